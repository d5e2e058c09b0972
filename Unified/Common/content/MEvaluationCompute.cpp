// The evaluation bar read from words, and the value of a bar between two values: the expression
// at the upper value minus the expression at the lower one.

#include "MEvaluation.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "TextHelpers.h"

#include <memory>
#include <utility>

namespace {

// Values are math-list mark-up, wrapped as wide as a page line.
constexpr int kValueWrapWidth = 8640;

// The list comes from new and the caller takes ownership; the constructor stores it straight in a
// member.
MMathList* readValue(const CString& markup)
{
    auto* list = new MMathList();
    readValueMarkup(*list, markup, kValueWrapWidth);
    return list;
}

// Leaves out unchanged when the keyword has no bracketed argument.
bool argument(const CString& words, const char* keyword, CString& out)
{
    int open = 0;
    int close = 0;
    if (!findKeywordArgument(words, keyword, &open, &close, 0))
        return false;
    // Takes only what lies strictly between the brackets: with open at 5 and close at 7, the one
    // character at 6.
    out = words.mid(open + 1, close - open - 1);
    return true;
}

} // namespace

// words := '['? ("eval" | "evaluate") '[' f ']' ("at" '[' a ']' | "from" '[' a ']' ("to" '[' b
// ']')?) ']'?
MEvaluation::MEvaluation(const char* text)
{
    CString words(text ? text : "");
    words.strip(" ");
    // Both ends must be brackets, so "eval [f] at [a]" keeps its closing one while "[eval [f] at
    // [a]]" loses the outer pair.
    if (words.length() >= 2 && words.charAt(0) == '[' && words.charAt(words.length() - 1) == ']')
        words = words.mid(1, words.length() - 2);
    // The removed brackets may have enclosed blanks, which would shift the four letters tested
    // next.
    words.strip(" ");
    CString head = words.left(4);
    head.toLower();
    if (head != "eval")
        return; // "evaluate" begins with "eval" as well
    words.replaceCaseInsensitive("evaluate", "eval");

    CString fromText, toText, evalText, atText;
    const bool hasFrom = argument(words, "from", fromText);
    const bool hasTo = argument(words, "to", toText);
    const bool hasEval = argument(words, "eval", evalText);
    const bool hasAt = argument(words, "at", atText);
    if (!hasEval)
        return;
    // "at" excludes "from" and "to", and without "at" a "from" is required. "from" alone passes
    // and gives form 2 without a second value, which canCompute() refuses.
    if (hasAt ? (hasFrom || hasTo) : !hasFrom)
        return;

    // Nothing is allocated before this point, so each earlier return leaves the null defaults in
    // place.
    m_expression = new MExpression(evalText.text());
    m_expression->simplify(kSimplifyFlatten);
    if (hasAt) {
        m_form = 1;
        m_first = readValue(atText);
        return;
    }
    m_form = 2;
    m_first = readValue(fromText);
    if (hasTo)
        m_second = readValue(toText);
}

bool MEvaluation::variableAndValue(const MMathList& list, MExpression& variable, MExpression& value)
{
    const MEquation* equation = list.singleEquation();
    if (!equation)
        return false;
    const MExpression left = equation->leftSide();
    if (!left.isBareLetter(0, 0))
        return false;
    left.variableAsExpression(variable, MVariable('x', 1));
    value = equation->rightSide();
    return true;
}

bool MEvaluation::canCompute() const
{
    if (m_form != 2 || !m_expression || !m_first || !m_second)
        return false;
    if (m_first->singleExpression() && m_second->singleExpression())
        return true;
    // Scratch results; only the success of both calls matters.
    MExpression variable, value;
    return variableAndValue(*m_first, variable, value) &&
           variableAndValue(*m_second, variable, value);
}

// eval f from a to b -> f(v := b) - f(v := a), unsimplified
bool MEvaluation::compute(MExpression& out) const
{
    if (!canCompute())
        return false;
    const MExpression* a = m_first->singleExpression();
    const MExpression* b = m_second->singleExpression();
    if (a && b) {
        // Without a variable both ends are equal, as 5 - 5, so the answer is 0 and no replacement
        // is tried.
        if (m_expression->countVariables(1, 1) == 0) {
            out = MExpression(0);
            return true;
        }
        MExpression v;
        m_expression->variableAsExpression(v, MVariable('x', 1));
        // Replacement works on copies, keeping the owned expression intact. For x^2 from 1 to 3
        // they become 3^2 and 1^2, and out receives their difference.
        MExpression upper(*m_expression);
        MExpression lower(*m_expression);
        if (!upper.replaceAll(v, *b) || !lower.replaceAll(v, *a))
            return false;
        out = upper - lower;
        return true;
    }
    MExpression w1, lowValue, w2, highValue;
    if (!variableAndValue(*m_first, w1, lowValue) || !variableAndValue(*m_second, w2, highValue))
        return false;
    // Here the equations name the letter, so others stay: xy from x=1 to x=3 gives 3y - 1y.
    MExpression upper(*m_expression);
    MExpression lower(*m_expression);
    if (!upper.replaceAll(w2, highValue) || !lower.replaceAll(w1, lowValue))
        return false;
    out = upper - lower;
    return true;
}

bool MEvaluation::evaluate(double& out, char letter, double value) const
{
    MExpression difference;
    // Letters left by the replacement get their value here: 3y - 1y with y = 5 gives 10.
    return compute(difference) && difference.evaluate(out, letter, value);
}
