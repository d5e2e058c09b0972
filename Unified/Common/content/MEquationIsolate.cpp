// Solving an equation for one letter in the explicit form the plotting code needs:
// variable^k = C, with C free of the variable.
#include "MEquation.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int kSimplify = 600;

MExpression simplified(MExpression value, int operation = kSimplify)
{
    value.simplify(operation);
    return value;
}

// A quotient's two operands; anything else over 1.
void splitQuotient(const MExpression& side, MExpression& numerator, MExpression& denominator)
{
    if (side.kind == MExpression::Quotient && side.children.count() == 2) {
        numerator = *side.children.at(0);
        denominator = *side.children.at(1);
    } else {
        numerator = side;
        denominator = MExpression(1);
    }
}

// The addends of a sum, or the node itself.
std::vector<const MExpression*> addendsOf(const MExpression& value)
{
    std::vector<const MExpression*> addends;
    if (value.kind == MExpression::Sum) {
        for (const MExpression* child : value.children)
            addends.push_back(child);
    } else {
        addends.push_back(&value);
    }
    return addends;
}

// The sum of the terms (0 for none, the term itself for one).
MExpression sumOf(const std::vector<MTerm>& terms)
{
    if (terms.empty())
        return MExpression(0);
    MExpression sum(terms[0]);
    for (size_t i = 1; i < terms.size(); ++i)
        sum = sum + MExpression(terms[i]);
    sum.simplify(605);
    return sum;
}

} // namespace

// 1. both sides simplified; L/M = P/Q cross-multiplied to D = LQ - MP, simplified.
// 2. D = sum of term leaves: terms with a positive power of the variable go to V, the others,
//    negated, to C.
// 3. V = variable^k * K, k the largest power dividing every term of V (at least 1) and K free
//    of the variable; then variable^k = C/K.
bool MEquation::isolateVariable(char variable, MEquation& out, int operation) const
{
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    splitQuotient(simplified(m_left), leftNumerator, leftDenominator);
    splitQuotient(simplified(m_right), rightNumerator, rightDenominator);
    const MExpression difference =
        simplified(leftNumerator * rightDenominator - leftDenominator * rightNumerator);
    if (!difference.containsVariable(variable))
        return false;

    std::vector<MTerm> varying;
    std::vector<MTerm> constant;
    for (const MExpression* addend : addendsOf(difference)) {
        if (addend->kind != MExpression::TermLeaf)
            return false;
        if (addend->term.exponentOf(variable) > 0) {
            varying.push_back(addend->term);
        } else {
            MTerm negated = addend->term;
            negated.negate();
            constant.push_back(negated);
        }
    }
    if (varying.empty())
        return false;

    // Dividing by the variable as long as every term allows is taking out the smallest power
    // at once; a loop over the powers would run as long as the exponents are large.
    int k = INT_MAX;
    for (const MTerm& term : varying)
        k = std::min(k, term.exponentOf(variable));
    for (MTerm& term : varying)
        term.setExponent(variable, term.exponentOf(variable) - k);
    const MExpression quotient = sumOf(varying);
    if (quotient.containsVariable(variable))
        return false;

    MExpression power(MExpression::Power, new MExpression(MTerm(variable, 1)), new MExpression(k));
    power.simplify(kSimplify);
    out = MEquation(power, simplified(sumOf(constant) / quotient, operation));
    return true;
}
