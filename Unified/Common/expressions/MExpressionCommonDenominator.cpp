// Moving factors between products, sums and quotients: a product holding quotients becomes one
// quotient, a product holding a sum is multiplied out, a quotient reduces the leading term
// factors of its numerator and denominator, and a sum holding quotients is brought over a common
// denominator (two denominators first divided by their common factor).

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "CompilerHints.h"
#include "MNumber.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <utility>

using namespace ExpressionRules;

namespace {

// The most terms a product of sums is multiplied out into.
constexpr qint64 kMaxDistributedTerms = 4096;

// A quotient cleaned of the factors it shares, of unit factors and of a denominator 1.
void cancelAndTidy(MExpression& quotient)
{
    quotient.cancelCommonFactors();
    quotient.cancelLeadingTerms();
    for (MExpression* part : quotient.children) {
        for (int guard = part->children.count() + 1; guard > 0 && part->removeUnitFactor();
             --guard) {
        }
        part->collapseSingleChild();
    }
    quotient.removeUnitFactor();
}

// Written the same: simplified, integer coefficients with the same value and imaginary flag,
// and the same plain factors in the same order. Anything else (fractions, decimals, subscripts)
// counts as different.
bool isSameSimpleTerm(const MTerm& a, const MTerm& b)
{
    if (!a.isSimplified() || !b.isSimplified())
        return false;
    const MNumber& ca = a.coefficient();
    const MNumber& cb = b.coefficient();
    if (ca.kind() != MNumber::KindInteger || cb.kind() != MNumber::KindInteger ||
        ca.integer() != cb.integer() || ca.isImaginary() != cb.isImaginary())
        return false;
    const MVariableList& va = a.variables();
    const MVariableList& vb = b.variables();
    if (va.count() != vb.count())
        return false;
    for (int i = 0; i < va.count(); ++i) {
        const MVariable& fa = va.at(i);
        const MVariable& fb = vb.at(i);
        if (fa.subscript() || fb.subscript() || fa.symbol != fb.symbol ||
            fa.exponent != fb.exponent)
            return false;
    }
    return true;
}

// Reducing simplified terms leaves both as they are, read off the terms without reducing copies:
// real integer coefficients with no common divisor over a positive one, and combined letter
// lists without subscripts, zero exponents or a letter on both sides. (The ratio's gcd is 1
// and the denominator keeps its sign; no factor cancels and none recombines.)
bool reducesToItself(const MTerm& top, const MTerm& bottom)
{
    const MNumber& ct = top.coefficient();
    const MNumber& cb = bottom.coefficient();
    if (ct.kind() != MNumber::KindInteger || cb.kind() != MNumber::KindInteger ||
        ct.isImaginary() || cb.isImaginary() || cb.integer() <= 0)
        return false;
    const MVariableList& vt = top.variables();
    const MVariableList& vb = bottom.variables();
    if (!vt.isCombined() || !vb.isCombined())
        return false;
    for (int i = 0; i < vt.count(); ++i) {
        const MVariable& ft = vt.at(i);
        if (ft.exponent == 0 || ft.subscript())
            return false;
        for (int j = 0; j < vb.count(); ++j) {
            if (vb.at(j).symbol == ft.symbol)
                return false;
        }
    }
    for (int j = 0; j < vb.count(); ++j) {
        if (vb.at(j).exponent == 0 || vb.at(j).subscript())
            return false;
    }
    // Most pairs hold a 1 or -1, whose gcd with anything is 1.
    const qint32 a = ct.integer();
    const qint32 b = cb.integer();
    return b == 1 || a == 1 || a == -1 || greatestCommonDivisor(a, b) == 1;
}

// The first term-leaf factor of a part: the part itself, or the first term leaf of a product.
MExpression* leadingTerm(MExpression* part)
{
    if (part->kind == MExpression::TermLeaf)
        return part;
    if (part->kind != MExpression::Product)
        return nullptr;
    for (MExpression* child : part->children) {
        if (child->kind == MExpression::TermLeaf)
            return child;
    }
    return nullptr;
}

// The leading terms of a quotient reduced against each other and the quotient's parts tidied;
// when reducing leaves both terms as they are, nothing changes and the answer is false. Kept
// out of cancelLeadingTerms, whose common way out does without its working terms.
ONDREL_NOINLINE bool reduceLeadingTerms(MExpression& quotient, MExpression& top,
                                        MExpression& bottom)
{
    if (top.term.isSimplified() && bottom.term.isSimplified()) {
        MTerm reducedTop(top.term);
        MTerm reducedBottom(bottom.term);
        reduceTermRatio(reducedTop, reducedBottom);
        if (isSameSimpleTerm(reducedTop, top.term) && isSameSimpleTerm(reducedBottom, bottom.term))
            return false;
        // The reduced copies are what reducing the terms in place gives.
        top.term = std::move(reducedTop);
        bottom.term = std::move(reducedBottom);
    } else {
        reduceTermRatio(top.term, bottom.term);
    }
    top.term.simplify(kSimplifySimplest);
    bottom.term.simplify(kSimplifySimplest);
    top.markChanged();
    bottom.markChanged();
    quotient.markChanged();
    quotient.children.at(0)->tidy();
    quotient.children.at(1)->tidy();
    return true;
}

// The sum's closing clean-up after a common denominator.
void closeSum(MExpression& node)
{
    node.flattenNested();
    gatherLikeTerms(node);
    node.removeZeros();
}

// A term leaf the simplifier has finished and that is not 0.
bool isFinishedNonzeroLeaf(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.state == MExpression::Simplified &&
           !node.equalsInteger(0);
}

// a * b built by the arithmetic operators, with a the node itself instead of a copy of it.
MExpression* productTaking(MExpression* a, const MExpression& b)
{
    MExpression placeholder;
    auto* product = new MExpression(placeholder * b);
    delete product->children.replaceAt(0, a);
    return product;
}

int firstQuotientChild(const MExpression& node, int from)
{
    for (int i = from; i < node.children.count(); ++i) {
        if (isTwoChild(*node.children.at(i), MExpression::Quotient))
            return i;
    }
    return -1;
}

// The quotient factors of a product that holds one gathered into one quotient. Kept out of
// absorbQuotientFactor, whose common way out (no quotient factor) then stays short.
ONDREL_NOINLINE void absorbQuotientFactors(MExpression& product, int operation)
{
    // Each merge removes a factor, so this ends within the factor count.
    for (int guard = product.children.count(); guard > 0 && product.multiplyQuotientFactors();
         --guard) {
    }
    if (product.kind == MExpression::Product) {
        const int index = firstQuotientChild(product, 0);
        if (index < 0)
            return;
        MExpression* quotient = product.children.at(index);
        product.children.removeAt(index);
        // The lone other factor goes when this node takes the quotient over: it moves.
        if (product.children.count() == 1)
            *quotient->children.at(0) *= std::move(*product.children.at(0));
        else if (product.children.count() > 1)
            *quotient->children.at(0) *= product;
        quotient->markChanged();
        product.takeOver(*quotient);
        delete quotient;
        product.markChanged();
    }
    resimplifyIfAsked(product, operation);
}

} // namespace

// a * b * (c/d) -> (c * (a*b))/d; (a/b) * (c/d) -> (a*c)/(b*d)
bool MExpression::absorbQuotientFactor(int operation)
{
    if (kind != Product)
        return false;
    // Most products hold no quotient, and then nothing below changes them.
    if (firstQuotientChild(*this, 0) >= 0)
        absorbQuotientFactors(*this, operation);
    return true;
}

// 2 * x * (y + 3) -> (2x) * y + (2x) * 3
void MExpression::distributeOverSum(int operation, int simplifyRest)
{
    if (kind != Product)
        return;
    int index = -1;
    for (int i = 0; i < children.count() && index < 0; ++i) {
        if (children.at(i)->kind == Sum)
            index = i;
    }
    if (index < 0)
        return;
    // Terms that do not merge (roots, functions) make the multiplied-out sum as long as the
    // product of the sums' lengths; past a bound the product stays as it is.
    qint64 terms = 1;
    for (const MExpression* child : children) {
        if (child->kind == Sum)
            terms = std::min<qint64>(terms * std::max(1, child->children.count()),
                                     kMaxDistributedTerms + 1);
    }
    if (terms > kMaxDistributedTerms)
        return;
    MExpression* sum = children.at(index);
    children.removeAt(index);
    if (children.isEmpty()) {
        takeOver(*sum);
        delete sum;
        markChanged();
        resimplifyIfAsked(*this, operation);
        return;
    }
    markChanged();
    if (simplifyRest)
        simplifyNode();
    else
        flattenTree();

    auto* rest = new MExpression();
    rest->takeOver(*this);
    children.clear();
    kind = Sum;
    term = MTerm();
    children.reserve(sum->children.count());
    const bool leafRest = operation == kResimplifyExpand && isFinishedNonzeroLeaf(*rest);
    bool restPlaced = false;
    for (int i = 0; i < sum->children.count(); ++i) {
        MExpression* summand = sum->children.at(i);
        if (leafRest && isFinishedNonzeroLeaf(*summand)) {
            // What the product simplifier makes of rest * t for two such leaves: the rest's
            // leaf takes t's term. The last summand takes the rest itself, which no later
            // summand copies.
            const bool last = i + 1 == sum->children.count();
            auto* leaf = last && !restPlaced ? rest : new MExpression(*rest);
            restPlaced = restPlaced || last;
            leaf->term *= summand->term;
            leaf->state = Simplified;
            leaf->extentValid = 0;
            children.append(leaf);
            delete summand;
            continue;
        }
        auto* product = new MExpression();
        product->kind = Product;
        product->term = MTerm();
        product->children.append(restPlaced ? new MExpression(*rest) : rest);
        restPlaced = true;
        product->children.append(summand);
        product->markChanged();
        children.append(product);
    }
    // Otherwise the rest would be left unowned.
    if (!restPlaced)
        delete rest;
    sum->children.clear();
    delete sum;
    markChanged();
    if (operation == kResimplifyExpand)
        simplifyNode();
}

// (6x^2 * (y + 1))/(4x) -> (3x * (y + 1))/2
bool MExpression::cancelLeadingTerms()
{
    bool reduced = false;
    return cancelLeadingTerms(reduced);
}

bool MExpression::cancelLeadingTerms(bool& reduced)
{
    reduced = false;
    if (!isTwoChild(*this, Quotient))
        return false;
    MExpression* top = leadingTerm(children.at(0));
    MExpression* bottom = leadingTerm(children.at(1));
    if (!top || !bottom)
        return false;
    // A zero denominator is left for removeZeros to make invalid.
    if (!bottom->term.coefficient().isValid() || bottom->term.coefficient().isZero() ||
        !top->term.coefficient().isValid())
        return false;
    // Most quotients share nothing in their leading terms: when reducing leaves both terms
    // exactly as they are, the quotient is left alone (nothing marked, nothing tidied).
    if (top->term.isSimplified() && bottom->term.isSimplified() &&
        reducesToItself(top->term, bottom->term))
        return true;
    reduced = reduceLeadingTerms(*this, *top, *bottom);
    return true;
}

// d1 = 2x, d2 = 4x -> d1 = 1, d2 = 2
void reduceDenominators(MExpression& d1, MExpression& d2)
{
    d1.factorNode();
    d2.factorNode();
    MExpression g = greatestCommonFactor(d1, d2);
    if (g.equalsInteger(1))
        return;
    g.factorNode();
    MExpression q1 = d1 / g;
    MExpression q2 = d2 / g;
    d1 = std::move(q1);
    d2 = std::move(q2);
    cancelAndTidy(d1);
    cancelAndTidy(d2);
}

namespace {

// The quotient children of a sum that holds one brought over a common denominator. Kept out of
// addFractions, whose common way out (no quotient child) then stays short.
ONDREL_NOINLINE void addQuotientChildren(MExpression& node, int operation)
{
    // Each pass removes one quotient child or ends the rule, so the loop ends within the child
    // count.
    for (int guard = node.children.count() + 1; guard > 0 && node.kind == MExpression::Sum;
         --guard) {
        const int first = firstQuotientChild(node, 0);
        if (first < 0)
            break;
        const int second = firstQuotientChild(node, first + 1);
        MExpression* q1 = node.children.at(first);
        if (second >= 0) {
            MExpression* q2 = node.children.at(second);
            MExpression d1(*q1->children.at(1));
            MExpression d2(*q2->children.at(1));
            d1.factorNode();
            d2.factorNode();
            reduceDenominators(d1, d2);
            MExpression* a = q1->children.at(0);
            MExpression* c = q2->children.at(0);
            if (holdsContentObject(*a) || holdsContentObject(*c)) {
                delete q1->children.replaceAt(0, new MExpression((*a * d2) + (*c * d1)));
            } else {
                // Both numerators move into a*d2 + c*d1: q2 goes and q1's numerator is replaced.
                MExpression placeholder;
                auto* sum = new MExpression(placeholder + placeholder);
                delete sum->children.replaceAt(0, productTaking(a, d2));
                delete sum->children.replaceAt(1, productTaking(c, d1));
                q1->children.replaceAt(0, sum);
                q2->children.removeAt(0);
            }
            if (!d2.equalsInteger(1))
                *q1->children.at(1) *= d2;
            q1->markChanged();
            node.children.deleteAt(second);
            if (!q1->containsVariables(1))
                q1->simplifyNode();
            node.markChanged();
            node.collapseSingleChild();
            continue;
        }
        node.children.removeAt(first);
        node.collapseSingleChild();
        MExpression* a1 = q1->children.at(0);
        MExpression* d1 = q1->children.at(1);
        if (holdsContentObject(*a1) || holdsContentObject(*d1)) {
            const MExpression a(*a1);
            const MExpression d(*d1);
            delete q1;
            node *= d;
            node += a;
            node /= d;
        } else {
            // The quotient's own numerator and denominator move into (rest*d1 + a1)/d1; the
            // operators place a copy of their operand second, where the part itself goes.
            q1->children.clear();
            delete q1;
            const MExpression placeholder;
            node *= *d1;
            node += placeholder;
            delete node.children.replaceAt(1, a1);
            node /= placeholder;
            delete node.children.replaceAt(1, d1);
        }
        resimplify(node, operation);
        closeSum(node);
        return;
    }
    resimplify(node, operation);
}

} // namespace

// 1/x + 1/y -> (1*y + 1*x)/(x*y); 1 + 1/x -> (1*x + 1)/x
bool MExpression::addFractions(int operation)
{
    if (kind != Sum || firstQuotientChild(*this, 0) < 0)
        return false;
    addQuotientChildren(*this, operation);
    return true;
}
