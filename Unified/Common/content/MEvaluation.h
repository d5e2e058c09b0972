// An expression evaluated at one value, written f(a), or between two values, written with the
// evaluation bar: the object an evaluation node of an expression owns.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MPrintable.h"

class MExpression;
class MMathList;
class QFont;
class QPainter;

// Owns the expression and the one or two value lists. Form 1 evaluates at the first value,
// form 2 between the first (lower) and the second (upper) value; complete when the expression
// and the first value exist and the form is 1 or 2. The expression node of the evaluation kind
// copies, compares, hashes, writes, typesets and stores through it. Saved inside the node's
// record: int32 schema 1, int32 complete, then, when complete, int32 form, the expression
// record, the first list, int32 second present and the second list when present.
class MEvaluation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MEvaluation)

public:
    // Form 1, no parts.
    MEvaluation();
    // The expression at the value (each value becomes a one-item list).
    MEvaluation(const MExpression& expression, const MExpression& value, int form);
    // Form 2: the expression between first and second.
    MEvaluation(const MExpression& expression, const MExpression& first, const MExpression& second);
    // The words form (MEvaluationCompute.cpp): "eval [f] at [a]", "evaluate [f] from [a] to [b]",
    // with or without outer brackets; the values are math-list mark-up. Anything else leaves the
    // bar incomplete.
    explicit MEvaluation(const char* text);
    MEvaluation(const MEvaluation& other);
    MEvaluation& operator=(const MEvaluation& other);
    ~MEvaluation() override;

    void clear();
    bool isComplete() const;
    bool isValid() const;
    int form() const { return m_form; }
    const MExpression* expression() const { return m_expression; }
    const MMathList* firstValue() const { return m_first; }
    const MMathList* secondValue() const { return m_second; }

    // Incomplete bars equal only each other; the form is not compared.
    bool operator==(const MEvaluation& other) const;
    // 0 when incomplete; else h(expression) + 30000 h(first) + 200 h(second), wrapping.
    int hashValue() const;
    bool containsKind(int expressionKind) const;
    void invalidateCache();
    bool maxMagnitude(double& out) const;
    // ---- Computing (MEvaluationCompute.cpp) ----

    // A single equation whose left side is a bare letter: that letter and the right side.
    static bool variableAndValue(const MMathList& list, MExpression& variable, MExpression& value);
    // Form 2 with an expression, both values single expressions or both such equations.
    bool canCompute() const;
    // The expression at the upper value minus at the lower, unsimplified; out is untouched and
    // the result false when it cannot be built.
    bool compute(MExpression& out) const;
    // The value of that difference with the letter set to the value.
    bool evaluate(double& out, char letter, double value) const;

    // Form 1, a flat expression and a flat first value: sets within one text line.
    bool isFlat() const;
    // Sizes the value lists for drawing beside an expression in the font.
    void setValueFonts(const QFont& font);

    // "eval [f] at [a]", "eval [f] from [a] to [b]"; "Invalid Evaluation" otherwise.
    CString toString() const;
    // eval(f, a) or eval(f, a, b) where the values are single expressions, else [toString].
    CString inputText() const;

    // ---- Printable ----

    bool hasText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                 bool measureOnly) const;

    void serialize(CArchive& ar) override;

private:
    // One item: a flat expression, or a relation or compound inequality with flat sides.
    bool firstValueIsFlat() const;

    qint32 m_form = 1;
    MExpression* m_expression = nullptr;
    MMathList* m_first = nullptr;
    MMathList* m_second = nullptr;
};
