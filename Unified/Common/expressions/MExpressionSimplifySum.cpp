// The simplifier of sums (operation 600): its fixed sequence of rules, and the like-terms rule for
// summands that hold functions.

#include "MExpression.h"

#include "MNumber.h"

namespace {

// A summand split into its real constant factors and the rest: 3 sin x -> (3, sin x),
// -2x sqrt x -> (-2, x sqrt x), sin x -> (1, sin x). The rest is what two like summands share,
// their greatest common factor once the coefficients are set aside; false when nothing but
// constants is left.
bool splitCoefficient(const MExpression& summand, MExpression& coefficient, MExpression& rest)
{
    MNumber product(1);
    MNodeList others;
    auto takeFactor = [&](const MExpression& factor) {
        if (factor.kind == MExpression::TermLeaf) {
            const MNumber c = factor.term.coefficient();
            if (!c.isReal())
                return false;
            product = product.multiply(c);
            if (factor.term.variableCount(0, 0) > 0) {
                MTerm variables = factor.term;
                variables.setUnitCoefficient();
                others.append(new MExpression(variables));
            }
            return true;
        }
        others.append(new MExpression(factor));
        return true;
    };
    bool ok = true;
    if (summand.kind == MExpression::Product) {
        for (const MExpression* factor : summand.children)
            ok = ok && takeFactor(*factor);
    } else {
        ok = takeFactor(summand);
    }
    if (!ok || !product.isValid() || others.isEmpty()) {
        others.deleteAll();
        return false;
    }
    coefficient = MExpression(product);
    if (others.count() == 1) {
        MExpression* only = others.at(0);
        others.removeAt(0);
        rest = std::move(*only);
        delete only;
    } else {
        MExpression product;
        product.kind = MExpression::Product;
        product.children = std::move(others);
        product.markChanged();
        rest = std::move(product);
    }
    rest.simplify(605);
    return true;
}

bool isLikeFunctionCandidate(const MExpression& summand)
{
    return summand.kind != MExpression::Quotient && summand.containsFunction();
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
    combineLikeTerms();
    combineLikeFunctionTerms();
    combineLikeTerms();

    if (kind == Sum && children.count() > 1)
        removeZeros();
    collapseSingleChild();

    if (kind == Sum)
        addFractions(801);
    collapseSingleChild();
}

// c1 g + c2 g -> (c1 + c2) g for real constants c1, c2 and a g holding a function:
// 2 sqrt x + 3 sqrt x -> 5 sqrt x, sin x - sin x -> 0
void MExpression::combineLikeFunctionTerms()
{
    if (kind != Sum || children.count() < 2 || !containsFunction())
        return;
    // Each pass either removes a child or moves j on, so the scan ends.
    for (int j = 0; j + 1 < children.count(); ++j) {
        bool combined = false;
        for (int i = j + 1; i < children.count();) {
            MExpression* cj = children.at(j);
            MExpression* ci = children.at(i);
            MExpression qj, gj, qi, gi;
            const bool alike = isLikeFunctionCandidate(*cj) && isLikeFunctionCandidate(*ci) &&
                               !haveDifferentFunctionNodes(*cj, *ci) &&
                               equalIgnoringCoefficients(*cj, *ci) &&
                               splitCoefficient(*cj, qj, gj) && splitCoefficient(*ci, qi, gi) &&
                               gj.containsFunction() && gj.isEqual(gi);
            if (!alike) {
                ++i;
                continue;
            }
            MExpression s = qj + qi;
            s.simplifyNode();
            if (!s.isRealConstantLeaf()) {
                ++i;
                continue;
            }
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
            MExpression term = s * gj;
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
