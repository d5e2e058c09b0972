// Rationalising a denominator: the factor that clears it of roots and of the imaginary unit, and
// the quotient multiplied by it above and below.
#include "MExpression.h"

#include "MNumber.h"

namespace {

bool hasVariableExponentPower(const MExpression& node)
{
    if (node.kind == MExpression::Power && node.children.count() == 2 &&
        node.children.at(1)->countVariables(0, 0) > 0)
        return true;
    for (const MExpression* child : node.children) {
        if (hasVariableExponentPower(*child))
            return true;
    }
    return false;
}

// a + b -> a - b
MExpression conjugate(const MExpression& sum)
{
    MExpression out(sum);
    MExpression* second = out.children.at(1);
    *second = -*second;
    second->simplifyNode();
    out.markChanged();
    return out;
}

} // namespace

bool rationalizingFactor(const MExpression& denominator, MExpression& factor)
{
    MExpression c(denominator);
    c.transform(kSimplifyDivideOut);
    if (c.kind != MExpression::Sum && c.kind != MExpression::Product &&
        c.kind != MExpression::TermLeaf && c.kind != MExpression::Root)
        return false;
    if (c.isRootFree(1))
        return false;
    const int terms = c.kind == MExpression::Sum ? c.children.count() : 1;
    const bool hasRoot = c.containsNodeOfKind(MExpression::Root);

    // Only i stands in the way: 1/(2i) takes -i, 1/(1 + i) its conjugate.
    if (!hasRoot && terms == 1 && c.kind == MExpression::TermLeaf) {
        MExpression f(1);
        const MNumber coefficient = c.term.coefficient();
        if (coefficient.isImaginary())
            f *= MExpression(MNumber(1, true));
        if (coefficient.value() > 0)
            f *= MExpression(-1);
        f.tidy();
        f.simplifyNode();
        factor = std::move(f);
        return true;
    }
    if (!hasRoot && terms == 2) {
        factor = conjugate(c);
        factor.markChanged();
        return true;
    }

    if (c.kind == MExpression::Root && c.children.count() == 2) {
        int k = 0;
        if (!c.children.at(0)->getInteger(k) || k < 2 || hasVariableExponentPower(c))
            return false;
        if (k == 2) {
            factor = c;
            return true;
        }
        const MExpression& radicand = *c.children.at(1);
        MExpression f(c);
        if (radicand.kind == MExpression::TermLeaf &&
            radicand.term.coefficient().kind() == MNumber::KindInteger &&
            radicand.term.coefficient().isReal()) {
            *f.children.at(1) = radicand.term.rootCompletion(k);
        } else {
            *f.children.at(1) = radicand ^ MExpression(k - 1);
        }
        f.markChanged();
        f.simplifyNode();
        factor = std::move(f);
        return true;
    }

    if (c.kind == MExpression::Product) {
        MExpression f(1);
        bool any = false;
        for (const MExpression* child : c.children) {
            MExpression part;
            if (rationalizingFactor(*child, part)) {
                f *= part;
                any = true;
            }
        }
        if (!any)
            return false;
        f.tidy();
        factor = std::move(f);
        return true;
    }

    if (c.kind == MExpression::Sum && terms == 2 && c.hasOnlySquareRoots()) {
        factor = conjugate(c);
        return true;
    }
    return false;
}

// a/b -> (a F)/(b F) for the factor F that clears b of roots and of i
bool MExpression::rationalizeDenominator(int finish)
{
    if (kind != Quotient || children.count() != 2 || children.at(1)->isRootFree(1))
        return false;
    MExpression f;
    if (!rationalizingFactor(*children.at(1), f))
        return false;
    MExpression numerator(*children.at(0));
    MExpression denominator(*children.at(1));
    numerator *= f;
    numerator.simplifyNode();
    denominator *= std::move(f);
    denominator.simplifyNode();
    // A factor that leaves a root below (a nested root such as sqrt(sqrt 2 + 1) + 1) would only
    // trade one root for another: the quotient stays as it was, with the value it had.
    if (!denominator.isRootFree(1) || denominator.kind == Invalid || numerator.kind == Invalid)
        return false;
    *children.at(0) = std::move(numerator);
    *children.at(1) = std::move(denominator);
    markChanged();
    tidy();
    if (finish == kResimplifyFactor)
        factorNode();
    else
        simplifyNode();
    return true;
}
