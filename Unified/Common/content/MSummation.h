// The sum from an index assignment (i = 1) to an upper bound of a summand: the object a
// summation node of an expression owns.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPrintable.h"

class MEquation;
class MExpression;
class QFont;
class QPainter;

// Owns its index equation, upper bound and summand; all three exist or none (incomplete). The
// expression node of the summation kind copies, compares, hashes, writes, typesets and stores
// through it. Saved inside the node's record: int32 version 1, int32 complete, then, when
// complete, the equation's stream form and the two expression records.
class MSummation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MSummation)

public:
    MSummation();
    MSummation(const MSummation& other);
    // Words form: [sum from[i=1] to[n] of[i^2]] ("the sum", "thesum" too, any case). Leaves
    // the summation incomplete when the text is not one.
    explicit MSummation(const char* text);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;

    bool isComplete() const;
    bool isValid() const;
    // Incomplete summations equal only each other.
    bool isEqual(const MSummation& other) const;
    // 0 when incomplete; else h(index) * 30000 + h(bound) * 200 + h(summand), wrapping.
    int hashValue() const;
    bool maxMagnitude(double& out) const;
    bool containsKind(int expressionKind) const;
    void invalidateCache();

    const MEquation* index() const { return m_index; }
    const MExpression* upperBound() const { return m_upperBound; }
    const MExpression* summand() const { return m_summand; }

    // "sum from [i = 1] to [n] of [i^2]"; "Invalid Summation" when incomplete.
    CString plainText() const;
    // The bracketed form the expression parser reads back.
    CString inputText() const;

    static QFont sigmaFont(const QFont& base);
    static QFont limitFont(const QFont& base);

    // ---- Printable ----

    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    void serialize(CArchive& ar) override;

private:
    void clear();

    MEquation* m_index = nullptr;
    MExpression* m_upperBound = nullptr;
    MExpression* m_summand = nullptr;
};
