// Operation 601 on quotients: the order of the quotient rules under factoring, signs carried by
// factors of -1, and the cancelling of equal, opposite and power factors that taking a common
// factor out of a sum relies on.
#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"

#include <cstdlib>

namespace {

bool isMinusOne(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.term.variables().count() == 0 &&
           node.term.coefficient().isInteger(-1);
}

bool isPowerNode(const MExpression& node)
{
    return node.kind == MExpression::Power && node.children.count() == 2;
}

bool isOpposite(const MExpression& a, const MExpression& b)
{
    MExpression negated = -b;
    negated.simplify(kSimplifyExpand);
    return a.isEqual(negated);
}

// The exponent of a power when it is an integer constant; false for any other exponent.
bool integerExponent(const MExpression& power, int& out)
{
    int k = 0;
    if (!power.children.at(1)->getInteger(k))
        return false;
    out = k;
    return true;
}

// A term that can serve as a base taken out of another term: it has a variable and is not 0.
bool isExtractableBase(const MExpression& base)
{
    return base.kind == MExpression::TermLeaf && base.term.variables().count() > 0 &&
           !base.term.coefficient().isZero();
}

void setExponent(MExpression& power, const MExpression& exponent, int operation)
{
    *power.children.at(1) = exponent;
    power.children.at(1)->markChanged();
    power.markChanged();
    power.transform(operation);
}

} // namespace

// a/(b/c) -> a * (c/b) -> (a/b)/c -> a/(b c) -> zeros, decimals, common factors, leading terms,
// rationalise, sign of the denominator, unit factor, one child hoisted -> signs of -1 factors
void MExpression::factorQuotient()
{
    if (kind != Quotient)
        return;
    factorChildren();
    if (kind != Quotient || children.count() != 2)
        return;
    MExpression* denominator = children.at(1);
    if (denominator->kind == Quotient && denominator->children.count() == 2) {
        denominator->children.moveToFront(1);
        denominator->markChanged();
        kind = Product;
        markChanged();
        factorNode();
    }
    if (state == Factored)
        return;
    flattenQuotientOfQuotient(kResimplifyFactor);
    if (state == Factored)
        return;
    if (kind == Quotient)
        removeZeros();
    // 7/3.2 built by an earlier rule is one decimal, as the clean-up opening 601 would make it.
    if (kind == Quotient)
        divideDecimalTerms();
    if (kind == Quotient)
        cancelCommonFactors();
    if (kind == Quotient)
        cancelLeadingTerms();
    if (kind == Quotient)
        rationalizeDenominator(kResimplifyFactor);
    if (kind == Quotient)
        makeDenominatorPositive();
    if (kind == Quotient)
        removeUnitFactor();
    collapseSingleChild();

    if (kind == Quotient && children.count() == 2) {
        children.at(0)->normaliseMinusOnes();
        children.at(1)->normaliseMinusOnes();
    } else if (kind == Product) {
        normaliseMinusOnes();
    }
}

// (-1)(-1)x -> x; x(-1) -> (-1)x; (-1)(x + 2) -> -x - 2
bool MExpression::normaliseMinusOnes()
{
    if (kind != Product)
        return false;
    int minusOnes = 0;
    for (const MExpression* factor : children)
        minusOnes += isMinusOne(*factor) ? 1 : 0;
    if (minusOnes == 0)
        return false;
    const int removable = minusOnes - minusOnes % 2;
    int removed = 0;
    for (int i = children.count() - 1; i >= 0 && removed < removable; --i) {
        if (isMinusOne(*children.at(i))) {
            children.deleteAt(i);
            ++removed;
        }
    }
    markChanged();
    if (children.isEmpty()) {
        *this = MExpression(1);
        return true;
    }
    if (minusOnes % 2 == 0 || children.count() == 1) {
        collapseSingleChild();
        return true;
    }
    int at = -1;
    for (int i = 0; i < children.count() && at < 0; ++i) {
        if (isMinusOne(*children.at(i)))
            at = i;
    }
    if (children.count() == 2) {
        MExpression* other = children.at(1 - at);
        if (other->kind == Sum) {
            children.deleteAt(at);
            *other *= MExpression(-1);
            other->simplifyNode();
            other->factorNode();
            collapseSingleChild();
            return true;
        }
    }
    children.moveToFront(at);
    return true;
}

void MExpression::cancelQuotientFactors(int operation, int mode)
{
    for (MExpression* child : children)
        child->cancelQuotientFactors(operation, mode);
    if (kind != Quotient || children.count() != 2)
        return;
    MNodeList numerator;
    MNodeList denominator;
    splitOperandFactors(numerator, denominator);
    int signs = 0;

    for (int i = 0; i < numerator.count();) {
        bool numeratorGone = false;
        for (int j = 0; j < denominator.count() && !numeratorGone;) {
            MExpression* n = numerator.at(i);
            MExpression* d = denominator.at(j);
            const bool nPower = isPowerNode(*n);
            const bool dPower = isPowerNode(*d);
            int k = 0;
            // Two numbers that plainly differ in value, and from each other's opposite, meet
            // only the last of the steps below, which would find them neither equal nor
            // opposite.
            if (!nPower && !dPower &&
                ExpressionRules::differInValue(*n, *d, ExpressionRules::ValueSigns::Both)) {
                ++j;
                continue;
            }
            if (nPower && dPower && n->children.at(0)->isEqual(*d->children.at(0))) {
                // x^5 / x^2 -> x^3; x^2 / x^5 -> x^-3
                setExponent(*n, *n->children.at(1) - *d->children.at(1), operation);
                denominator.deleteAt(j);
                continue;
            }
            if (nPower && dPower && isOpposite(*n->children.at(0), *d->children.at(0))) {
                if (integerExponent(*d, k)) {
                    setExponent(*n, *n->children.at(1) - *d->children.at(1), operation);
                    denominator.deleteAt(j);
                    signs += std::abs(k);
                    continue;
                }
                if (integerExponent(*n, k)) {
                    setExponent(*d, *d->children.at(1) - *n->children.at(1), operation);
                    numerator.deleteAt(i);
                    signs += std::abs(k);
                    numeratorGone = true;
                    continue;
                }
                ++j;
                continue;
            }
            if (nPower && d->kind == TermLeaf && isExtractableBase(*n->children.at(0))) {
                const int taken = extractPower(d->term, n->children.at(0)->term);
                if (taken > 0) {
                    d->markChanged();
                    setExponent(*n, *n->children.at(1) - MExpression(taken), operation);
                    ++j;
                    continue;
                }
            }
            if (dPower && n->kind == TermLeaf && isExtractableBase(*d->children.at(0))) {
                const int taken = extractPower(n->term, d->children.at(0)->term);
                if (taken > 0) {
                    n->markChanged();
                    auto* moved = new MExpression(*d);
                    setExponent(*moved, MExpression(taken) - *d->children.at(1), operation);
                    numerator.append(moved);
                    denominator.deleteAt(j);
                    continue;
                }
            }
            if (dPower && (d->children.at(0)->isEqual(*n) || isOpposite(*d->children.at(0), *n))) {
                // n / b^m -> b^(1 - m), with a sign when n = -b
                if (!d->children.at(0)->isEqual(*n))
                    ++signs;
                auto* moved = new MExpression(*d);
                setExponent(*moved, MExpression(1) - *d->children.at(1), operation);
                delete numerator.replaceAt(i, moved);
                denominator.deleteAt(j);
                continue;
            }
            if (nPower && (n->children.at(0)->isEqual(*d) || isOpposite(*n->children.at(0), *d))) {
                if (!n->children.at(0)->isEqual(*d))
                    ++signs;
                setExponent(*n, *n->children.at(1) - MExpression(1), operation);
                denominator.deleteAt(j);
                continue;
            }
            if (n->isEqual(*d) || isOpposite(*n, *d)) {
                if (!n->isEqual(*d))
                    ++signs;
                numerator.deleteAt(i);
                denominator.deleteAt(j);
                numeratorGone = true;
                continue;
            }
            ++j;
        }
        if (!numeratorGone)
            ++i;
    }

    // Mode 1 (the only one) leaves what remains of a power in the numerator, as above.
    Q_UNUSED(mode);
    numerator.unwrapFirstPowers();
    denominator.unwrapFirstPowers();
    numerator.removeUnitFactors();
    denominator.removeUnitFactors();
    const bool negate = signs % 2 != 0;
    if (negate)
        numerator.negate();
    assembleQuotient(numerator, denominator);
    markChanged();
    if (negate)
        cancelLeadingTerms();
}
