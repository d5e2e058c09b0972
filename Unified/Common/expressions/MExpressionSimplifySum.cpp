// The simplifier of sums (operation 600): its fixed sequence of rules, and the like-terms rule for
// summands that hold functions.
//
// Rules that are not written yet are skipped where they belong; each such place names the rule.

#include "MExpression.h"

// children simplified (a quotient factored) -> flatten -> like terms -> like function terms ->
// like terms -> last zero dropped -> one child hoisted
void MExpression::simplifySum()
{
    if (kind != Sum)
        return;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children.at(i);
        // A quotient child is factored so that its numerator and denominator can cancel before
        // the sum looks at it.
        if (child->kind == Quotient)
            child->factorNode();
        else
            child->simplifyNode();
        if (child->kind == Product)
            child->simplifyNode();
        if (child->kind == Invalid) {
            reset();
            return;
        }
    }

    flattenNested();
    combineLikeTerms();
    combineLikeFunctionTerms();
    combineLikeTerms();

    // One zero per pass: 0 + 0 + x keeps a zero, which the next pass drops.
    if (children.count() > 1)
        removeZeros();
    collapseSingleChild();

    // addFractions(801) belongs here (quotients over a common denominator); not written yet.
    collapseSingleChild();
}

// 2 sqrt x + 3 sqrt x -> 5 sqrt x, sin x - sin x -> 0
void MExpression::combineLikeFunctionTerms()
{
    if (kind != Sum || children.count() < 2 || !containsFunction())
        return;
    // The pairing of two summands needs equalIgnoringCoefficients (summands equal up to their
    // coefficients) and greatestCommonFactor (the shared function part that the coefficients
    // multiply); neither is written yet, so no pair is combined and the sum stays as it is.
}
