// Two inequalities joined by "and" or "or", also written chained (e1 < e2 <= e3) when they share
// the middle expression: the bounds of a triangle's third side, the conditions of piecewise
// functions, typed answers of the inequality topics.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MInequality.h"
#include "MPrintable.h"

class QFont;

// Owns its two inequalities. Held by an MMathObject of kind 808 and written into math-list
// mark-up as "[" inputText "]". A joiner other than And or Or marks an object that did not
// parse: it draws nothing, has no text and writes "ERROR 197.7". Saved by class name: int32
// schema 1, the first inequality, the second, int32 joiner.
class MCompoundInequality : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MCompoundInequality)

public:
    enum Joiner
    {
        NoJoiner = 0,
        And = 55,
        Or = 56
    };

    // 1 < 1 and 1 > 1.
    MCompoundInequality();
    // e1 rel1 e2 and e2 rel2 e3.
    MCompoundInequality(const MExpression& e1, int rel1, const MExpression& e2, int rel2,
                        const MExpression& e3);
    // The joiner is kept when it is And or Or, else NoJoiner.
    MCompoundInequality(const MInequality& first, int joiner, const MInequality& second);
    // "a or b", "a and b" (one blank each side of the word; lower, upper or capitalised) or the
    // chained "e1 < e2 <= e3"; anything else, or invalid parts, gives NoJoiner.
    explicit MCompoundInequality(const CString& text);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    ~MCompoundInequality() override;

    const MInequality& first() const { return m_first; }
    const MInequality& second() const { return m_second; }
    int joiner() const { return m_joiner; }

    // The joiner is And or Or and no side of either inequality is an invalid node.
    bool isValid() const;
    // Joined by "and", both relations pointing the same way (< or <=, or > or >=) and the
    // first's right side equal in value to the second's left side.
    bool isChained() const;
    // First with first and second with second, or crosswise; the joiner is not compared.
    bool operator==(const MCompoundInequality& other) const;
    bool operator!=(const MCompoundInequality& other) const { return !(*this == other); }
    // a + b for "and", 7a - 7b for "or", -1 without a joiner (a, b the parts' fingerprints).
    int hashValue() const;
    // "and": both hold with the variable set to the value; "or": either. The second is asked
    // only when the first leaves the answer open.
    bool isSatisfiedAt(const MExpression& value, const MExpression& variable) const;

    // Per-kind queries of the content holder, over both inequalities.
    void invalidateCache();
    bool hasInvalidPart() const;
    bool containsKind(int expressionKind) const;
    // False when either part has none, else the larger.
    bool maxMagnitude(double& out) const;
    bool isFlat() const;

    bool hasInputText() const { return isValid(); }
    // Plain texts: "e1 < e2 <= e3" chained, one inequality when both are equal, else "a and b"
    // or "a or b"; "ERROR 197.7" without a joiner.
    CString inputText() const;
    // "[" inputText "]".
    CString bracketText() const;
    // "e1 < e2 <= e3" style debug text; the input text.
    CString toString() const { return inputText(); }

    // ---- Printable ----

    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    // In the base font; nothing, and the empty extent, without a joiner.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    void serialize(CArchive& ar) override;

private:
    // The parts are equal, so one of them says it all.
    bool partsEqual() const;

    MInequality m_first;
    MInequality m_second;
    qint32 m_joiner = And;
};
