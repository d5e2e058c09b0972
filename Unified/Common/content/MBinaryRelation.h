// The common part of equations and inequalities: two expressions set side by side, shown,
// queried and simplified together.
#pragma once

#include "MExpression.h"
#include "MPrintable.h"

class MSimplifyOptions;
class QFont;
class QPainter;

// Owns its left and right side. Has no class record: the content holder and the summation
// write a relation inside their own records with the stream operators of MEquation and
// MInequality. Drawing is left to the concrete relation, which knows its sign.
class MBinaryRelation : public MPrintable
{
public:
    // 0 on both sides.
    MBinaryRelation();
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other);
    ~MBinaryRelation() override;

    // Copies of the sides.
    MExpression leftSide() const { return m_left; }
    MExpression rightSide() const { return m_right; }

    // Asked of the sum left + right, so a variable on both sides counts once.
    int countVariables(int excludeE, int excludePi) const;
    // The distinct letters of both sides in order of first appearance.
    void variables(int& count, CString& letters, int excludeE, int excludePi) const;
    // False as soon as one side has none, else the larger of the two.
    bool maxMagnitude(double& out) const;
    void simplifySides(int operation, MSimplifyOptions* options = nullptr);
    void invalidateCache();
    // Both sides typeset on one line.
    bool isFlat() const;
    // Either side is not a usable tree.
    bool hasInvalidSide() const;
    bool containsKind(int expressionKind) const;

    // ---- Printable ----

    // Both sides have a text form in the format.
    bool hasText(int format) const override;
    // The two sides, left first.
    MPrintableList children() const override;
    int maxDecimalPlaces() const override;

protected:
    // Copies both sides and nothing else; nothing happens on self-assignment.
    void assignSides(const MBinaryRelation& other);
    // left, " symbol ", right: the sides in the font, the sign in its Symbol version.
    void typesetWithSign(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                         const QString& sign, bool measureOnly) const;
    // left word right, joined without letting neighbours run together.
    CString joinedText(int format, const CString& word) const;

    MExpression m_left;
    MExpression m_right;
};
