// Solving an equation for one letter in the explicit form the plotting code needs:
// variable^k = C, with C free of the variable.
#include "MEquation.h"

#include "SimplifiedExpression.h"

#include <algorithm>
#include <climits>

// 1. both sides simplified; L/M = P/Q cross-multiplied to D = LQ - MP, simplified.
// 2. D = sum of term leaves split by the variable (splitByVariable): terms with a positive power
//    of it go to V, the others, negated, to C.
// 3. V = variable^k * K, k the largest power dividing every term of V (at least 1) and K free
//    of the variable (divideByTerm); then variable^k = C/K.
bool MEquation::isolateVariable(char variable, MEquation& out, int operation) const
{
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    simplified(m_left).splitFraction(leftNumerator, leftDenominator);
    simplified(m_right).splitFraction(rightNumerator, rightDenominator);
    const MExpression difference =
        simplified(leftNumerator * rightDenominator - leftDenominator * rightNumerator);
    if (!difference.containsVariable(variable))
        return false;

    MExpression varying;
    MExpression constant;
    if (!difference.splitByVariable(variable, varying, constant) ||
        !varying.containsVariable(variable))
        return false;

    // Dividing by the variable as long as every term allows is dividing by its smallest power
    // at once; a loop over the powers would run as long as the exponents are large.
    int k = INT_MAX;
    const int count = varying.kind == MExpression::Sum ? varying.children.count() : 1;
    for (int i = 0; i < count; ++i) {
        const MExpression& addend =
            varying.kind == MExpression::Sum ? *varying.children.at(i) : varying;
        if (addend.kind != MExpression::TermLeaf)
            return false;
        k = std::min(k, addend.term.exponentOf(variable));
    }
    MExpression quotient;
    if (k < 1 || !varying.divideByTerm(MTerm(variable, k), quotient))
        return false;
    quotient.simplify(kSimplifyFlatten);
    if (quotient.containsVariable(variable))
        return false;

    MExpression power(MExpression::Power, new MExpression(MTerm(variable, 1)), new MExpression(k));
    power.simplify(kSimplifyExpand);
    out = MEquation(power, simplified(constant / quotient, operation));
    return true;
}
