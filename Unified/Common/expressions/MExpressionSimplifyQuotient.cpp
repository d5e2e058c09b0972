// The simplifiers of quotients and limits (operation 600): the fixed order of the quotient rules,
// and a limit evaluated by putting the approached value in for the variable.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MVariable.h"

using ExpressionRules::mayCancelCommonFactors;

// cancel leading terms, common factors -> factor children, cancel -> simplify children, cancel,
// zeros, unit factor -> a/(b/c) -> a*(c/b) -> (a/b)/c -> a/(b*c) -> rationalise -> sign of the
// denominator -> unit factor -> one child hoisted -> the new kind simplified
void MExpression::simplifyQuotient()
{
    if (kind != Quotient)
        return;
    // cancel leading terms, common factors -> factor children, cancel
    cancelThenFactorChildren();

    if (kind == Quotient) {
        simplifyChildren();
        if (mayCancelCommonFactors(*this))
            cancelCommonFactors();
        // Where the first pass changed nothing, a second would only repeat its checks on the
        // same tree.
        bool reduced = false;
        cancelLeadingTerms(reduced);
        if (reduced)
            cancelLeadingTerms();
        removeZeros();
        removeUnitFactor();
        if (kind == Quotient && children.count() == 2 && children.at(1)->kind == Quotient) {
            // a/(d/e) -> a*(e/d)
            MExpression* divisor = children.at(1);
            if (divisor->children.count() == 2) {
                divisor->children.moveToFront(1);
                divisor->markChanged();
                kind = Product;
                markChanged();
                simplifyNode();
            }
        }
        flattenQuotientOfQuotient(kResimplifyExpand);
        rationalizeDenominator(kResimplifyExpand);
        makeDenominatorPositive();
        removeUnitFactor();
        collapseSingleChild();
    }

    // A node that is no longer a quotient is finished by its new kind's worker; a quotient is
    // finished here (running the quotient worker on it again would only repeat this sequence).
    if (kind != Quotient && state != Simplified)
        simplifyNode();
}

bool MExpression::simplifyLimit()
{
    if (kind != Limit)
        return false;
    simplifyChildren();
    if (kind != Limit)
        return false;
    if (resolveAbsoluteValuesInLimit() && children.count() >= 3)
        children.at(2)->simplifyNode();
    return limitBySubstitution(kResimplifyExpand);
}

// lim(v -> a) f -> f with v := a, when that is defined and nothing approaches infinity or jumps
bool MExpression::limitBySubstitution(int finish)
{
    if (kind != Limit || children.count() < 3)
        return false;
    if (containsSymbol(char(SymbolInfinity)) || hasSubexpressionOfKind(GreatestInteger, 1))
        return false;
    MExpression result;
    if (!children.at(2)->replaceAndCheck(*children.at(0), *children.at(1), result))
        return false;
    takeOver(result);
    markChanged();
    if (finish == kResimplifyFactor)
        factorNode();
    else
        simplifyNode();
    return true;
}
