// A point (x, y) whose coordinates are expressions, printed inline in question text and used by
// the coordinate-plane topics to compare, fingerprint, name and disguise points.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MPrintable.h"

class CArchive;
class MPoint;
class QFont;
class QPainter;

// Owns its two expressions. Held by an MMathObject of kind 908 and by graph points; generators
// build answers and wrong answers from it. Writes "[(x, y)]" into math-list mark-up. Saved by
// class name through CArchive.
class MOrderedPair : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedPair)

public:
    // (0, 0).
    MOrderedPair();
    MOrderedPair(const MOrderedPair& other);
    MOrderedPair(const MExpression& x, const MExpression& y);
    // Each coordinate as a number; a whole value becomes an integer.
    explicit MOrderedPair(const MPoint& point);
    ~MOrderedPair() override;

    MOrderedPair& operator=(const MOrderedPair& other);

    const MExpression& x() const { return m_x; }
    const MExpression& y() const { return m_y; }
    void setX(const MExpression& x) { m_x = x; }
    void setY(const MExpression& y) { m_y = y; }

    // Equal in value coordinate by coordinate (equalExpressionPair).
    bool operator==(const MOrderedPair& other) const;
    bool operator!=(const MOrderedPair& other) const { return !(*this == other); }
    // 5 * fingerprint(x) + fingerprint(y), wrapping.
    int hashValue() const;

    // "(x, y)" with the plain texts of the coordinates.
    CString toString() const;
    // "[(x, y)]" with the typed texts, the form the math-list mark-up reads back.
    CString inputText() const;

    // "origin", "x-axis", "y-axis" or the quadrant "I" to "IV"; empty when a coordinate has no
    // numeric value.
    CString quadrantName() const;

    // A different nearby point for a wrong answer: each coordinate moved by a whole multiple
    // of step, at most about |range| away, never both left in place. A step without a numeric
    // value moves by multiples of itself; a zero step moves by 1 instead.
    MOrderedPair randomNeighbour(double range, const MExpression& step) const;
    // Disguises the pair in place by swaps, sign changes and shifts of up to range. Returns
    // false, the pair unchanged, when no change could be made (such as (0, 0) with range 0).
    bool perturb(int range);

    // Per-kind queries of the content holder.
    bool hasInvalidPart() const;
    bool containsKind(int expressionKind) const;
    // False when either coordinate has none, else the larger.
    bool maxMagnitude(double& out) const;
    void invalidateCache();

    // ---- Printable ----

    // "(" x "," y ")": LaTeX uses \left( \right) unless both coordinates are flat.
    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    // In the base font.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // "(" x ", " y ")" in the font, the parentheses stretched over the content.
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    // int32 schema 1, expression x, expression y.
    void serialize(CArchive& ar) override;

private:
    MExpression m_x;
    MExpression m_y;
};

// One comparison for every value that keeps two expressions in the same two places (a pair's
// x and y, the sides of a relation): first with first and second with second, in value.
bool equalExpressionPair(const MExpression& firstA, const MExpression& secondA,
                         const MExpression& firstB, const MExpression& secondB);
bool equalExpressionPair(const MOrderedPair& a, const MOrderedPair& b);

// Whether two different entries of the array are equal in value.
bool hasDuplicatePairs(const MOrderedPair* pairs, int count);

// "(" e1 ", " e2 ", " ... ")" in the font, the parentheses stretched over the elements; shared by
// pairs and tuples. Measures only without an active painter.
void typesetParenthesisedRow(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                             const MExpression* const* elements, int count, bool measureOnly);
