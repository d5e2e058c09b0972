// The simplifier of sums (operation 600): its fixed sequence of rules, and the like-terms rule for
// summands that hold functions.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"

using namespace ExpressionRules;

namespace {

bool isLikeFunctionCandidate(const MExpression& summand)
{
    return summand.kind != MExpression::Quotient && summand.containsFunction();
}

// Whether two summands may be like function terms. Term leaves hold no function, so the
// common sum of term leaves is judged without a walk.
bool hasTwoLikeFunctionCandidates(const MExpression& sum)
{
    int found = 0;
    for (const MExpression* summand : sum.children) {
        if (summand->kind != MExpression::TermLeaf && isLikeFunctionCandidate(*summand) &&
            ++found == 2)
            return true;
    }
    return false;
}

} // namespace

// children simplified (a quotient factored) -> flatten -> like terms -> like function terms ->
// like terms -> last zero dropped -> one child hoisted -> fractions added -> one child hoisted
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
    // Like constants are gathered before zeros go, so 0 + 0 + x is x in one pass.
    gatherLikeTerms(*this);

    if (kind == Sum && children.count() > 1)
        removeZeros();
    collapseSingleChild();

    if (kind == Sum)
        addFractions(kResimplifyExpand);
    collapseSingleChild();
}

// c1 g + c2 g -> (c1 + c2) g for real constants c1, c2 and a g holding a function:
// 2 sqrt x + 3 sqrt x -> 5 sqrt x, sin x - sin x -> 0
void MExpression::combineLikeFunctionTerms()
{
    // Fewer than two candidates make no pair, and then nothing below changes the sum.
    if (kind != Sum || !hasTwoLikeFunctionCandidates(*this))
        return;
    // Each pass either removes a child or moves j on, so the scan ends.
    for (int j = 0; j + 1 < children.count(); ++j) {
        bool combined = false;
        for (int i = j + 1; i < children.count();) {
            MExpression* cj = children.at(j);
            MExpression* ci = children.at(i);
            const bool alike = isLikeFunctionCandidate(*cj) && isLikeFunctionCandidate(*ci) &&
                               !haveDifferentFunctionNodes(*cj, *ci) &&
                               equalIgnoringCoefficients(*cj, *ci);
            MExpression g;
            if (alike)
                g = greatestCommonFactor(*cj, *ci);
            if (!alike || !g.containsFunction()) {
                ++i;
                continue;
            }
            MExpression qj = *cj / g;
            MExpression qi = *ci / g;
            qj.simplifyNode();
            qi.simplifyNode();
            if (!qj.isRealConstantLeaf() || !qi.isRealConstantLeaf()) {
                ++i;
                continue;
            }
            MExpression s = std::move(qj) + std::move(qi);
            s.simplifyNode();
            if (s.equalsInteger(0)) {
                if (children.count() == 2) {
                    MExpression zero(0);
                    takeOver(zero);
                    markChanged();
                    return;
                }
                delete children.at(i);
                children.removeAt(i);
                delete children.at(j);
                children.removeAt(j);
                markChanged();
                combined = false;
                i = j + 1;
                if (j >= children.count())
                    break;
                continue;
            }
            MExpression term = std::move(s) * std::move(g);
            cj->takeOver(term);
            cj->markChanged();
            delete children.at(i);
            children.removeAt(i);
            markChanged();
            combined = true;
        }
        if (combined) {
            MExpression* cj = children.at(j);
            cj->removeUnitFactor();
            cj->flattenNested();
            cj->mergeTermFactors();
            cj->collapseSingleChild();
        }
    }
    // a - a + b - b: every pair cancelled.
    if (children.isEmpty()) {
        MExpression zero(0);
        takeOver(zero);
        markChanged();
    }
}
