// The simplifiers of products under operations 600 and 601, and the merging of root factors they
// share. The two differ in what they leave standing: 600 merges powers of equal bases and
// multiplies sums out; 601 keeps sums as factors, so factored forms survive.
//
// A rule may turn the product into another kind (a zero factor, a single factor hoisted), so every
// step after such a rule first checks that the node is still a product.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "CompilerHints.h"
#include "MNumber.h"

#include <cstdlib>

using namespace ExpressionRules;

namespace {

// 3 * 0 * x -> 0, unless a matrix is below (0 times a matrix is a zero matrix of its size).
bool applyZeroRule(MExpression& node)
{
    return node.kind == MExpression::Product && node.children.count() > 1 && node.removeZeros();
}

// Where a factor goes when the factors are ordered: 0 anything else, then roots, sums,
// logarithms, and vectors last.
int factorPlace(const MExpression& factor)
{
    switch (factor.kind) {
    case MExpression::Root:
        return 1;
    case MExpression::Sum:
        return 2;
    case MExpression::Logarithm:
        return 3;
    case MExpression::VectorVariable:
    case MExpression::Vector2D:
    case MExpression::Vector3D:
        return 4;
    default:
        return 0;
    }
}

// The first term-leaf factor first; roots, then sums, then logarithms last; vectors at the very
// end; each group keeping its order. The order is the whole effect: the simplifiers that call
// this mark the product finished right after.
void orderFactors(MExpression& node)
{
    if (node.kind != MExpression::Product)
        return;
    node.moveFirstTermFactorToFront();
    MNodeList& factors = node.children;
    const int count = factors.count();
    // Most products are in order already (a number times letters, or a term times one sum).
    bool ordered = true;
    for (int i = 1; i < count && ordered; ++i)
        ordered = factorPlace(*factors.at(i - 1)) <= factorPlace(*factors.at(i));
    if (ordered)
        return;
    // A stable sort by place: one pass per place over a copy of the list (a shallow one).
    const MNodeList before(factors);
    int index = 0;
    for (int place = 0; place <= 4; ++place) {
        for (MExpression* factor : before) {
            if (factorPlace(*factor) == place)
                factors.replaceAt(index++, factor);
        }
    }
}

// 1/m + 1/n; for integer indices the reduced fraction itself (1/2 + 1/3 -> 5/6), which the
// simplifier turns into the quotient of two integers.
MExpression reciprocalSum(const MExpression& m, const MExpression& n)
{
    int a = 0;
    int b = 0;
    if (m.getInteger(a) && n.getInteger(b) && a != 0 && b != 0 && std::abs(a) < 46341 &&
        std::abs(b) < 46341) {
        MNumber fraction(a + b, a * b, false, false);
        fraction.reduce();
        return MExpression(MTerm(fraction));
    }
    return MExpression(1) / m + MExpression(1) / n;
}

// The merging of combineRootFactors, for a product with two root factors at least. Kept apart
// from the common case of no root pair, which does without its working expressions.
ONDREL_NOINLINE void mergeRootFactors(MExpression& node, int operation)
{
    MNodeList& children = node.children;
    bool changed = false;
    // Each merge removes one factor, so the scans end.
    for (int i = 0; i < children.count(); ++i) {
        MExpression* r = children.at(i);
        if (r->kind != MExpression::Root || r->children.count() != 2)
            continue;
        bool rootChanged = false;
        int j = i + 1;
        while (j < children.count() && r->kind == MExpression::Root && r->children.count() == 2) {
            MExpression* s = children.at(j);
            if (s->kind != MExpression::Root || s->children.count() != 2) {
                ++j;
                continue;
            }
            if (r->children.at(0)->isEqual(*s->children.at(0))) {
                MExpression* radicand = new MExpression(*r->children.at(1) * *s->children.at(1));
                delete r->children.replaceAt(1, radicand);
                r->markChanged();
                node.markChanged();
                children.deleteAt(j);
                rootChanged = true;
                changed = true;
                continue;
            }
            if (r->children.at(1)->isEqual(*s->children.at(1))) {
                MExpression exponent = reciprocalSum(*r->children.at(0), *s->children.at(0));
                exponent.transform(kSimplifyExpand);
                MExpression merged = *r->children.at(1) ^ exponent;
                merged.rationalExponentToRoot(operation);
                r->takeOver(merged);
                node.markChanged();
                children.deleteAt(j);
                changed = true;
                continue;
            }
            ++j;
        }
        if (rootChanged)
            resimplify(*r, operation);
    }
    // The product may be simplified again inside this call (its state is 850 now); the number of
    // root factors has fallen, so that re-entry ends.
    if (changed)
        resimplify(node, operation);
}

// Every factor a finished nonzero term leaf: the rules of simplifyProduct come down to the first
// leaf taking the others' terms in order and standing for the product. Whether it applied.
bool mergeFinishedLeafFactors(MExpression& node)
{
    if (node.children.isEmpty())
        return false;
    for (const MExpression* child : node.children) {
        if (child->kind != MExpression::TermLeaf || child->state != MExpression::Simplified ||
            child->equalsInteger(0))
            return false;
    }
    if (node.children.count() > 1) {
        MExpression* first = node.children.at(0);
        for (int i = 1; i < node.children.count(); ++i)
            first->term *= node.children.at(i)->term;
        while (node.children.count() > 1)
            node.children.deleteAt(node.children.count() - 1);
        first->markChanged();
    }
    node.collapseSingleChild();
    return true;
}

} // namespace

void MExpression::simplifyProduct()
{
    if (kind != Product)
        return;
    if (mergeFinishedLeafFactors(*this))
        return;
    simplifyChildren();
    // Term leaves that were not finished (a typed letter) are now: the rules below would merge
    // them just the same.
    if (mergeFinishedLeafFactors(*this))
        return;
    flattenNested();
    if (kind != Product || applyZeroRule(*this))
        return;
    combineRootFactors(kResimplifyExpand);
    if (kind != Product)
        return;
    mergeAbsoluteValueFactors(kResimplifyExpand);
    if (kind != Product)
        return;
    flattenNested();
    mergeTermFactors();
    multiplyMatricesInProduct(kResimplifyExpand);
    scaleVectorInProduct(kResimplifyExpand);
    absorbQuotientFactor(kResimplifyExpand);
    if (kind != Product)
        return;
    mergePowersWithEqualBases();
    removeUnitFactor();
    collapseSingleChild();
    if (kind != Product)
        return;
    distributeOverSum(kResimplifyExpand, 1);
    orderFactors(*this);
}

void MExpression::factorProduct()
{
    if (kind != Product)
        return;
    factorChildren();
    flattenNested();
    // Unlike 600 the worker goes on: every later step leaves the number 0 alone.
    applyZeroRule(*this);
    collapseSingleChild();
    absorbQuotientFactor(kResimplifyFactor);
    if (kind != Product)
        return;
    factorChildren();
    if (kind != Product)
        return;
    combineRootFactors(kResimplifyFactor);
    if (kind != Product)
        return;
    mergeAbsoluteValueFactors(kResimplifyFactor);
    if (kind != Product)
        return;
    flattenNested();
    mergeTermFactors();
    multiplyMatricesInProduct(kResimplifyFactor);
    scaleVectorInProduct(kResimplifyFactor);
    absorbQuotientFactor(kResimplifyFactor);
    if (kind != Product)
        return;
    removeUnitFactor();
    collapseSingleChild();
    orderFactors(*this);
}

// root(n, a) * root(n, b) -> root(n, a*b)
// root(m, a) * root(n, a) -> a^(1/m + 1/n) written as a root: sqrt(x) * root(3, x) -> root(6, x^5)
bool MExpression::combineRootFactors(int operation)
{
    if (kind != Product)
        return false;
    // Fewer than two root factors make no pair; most products hold none.
    int roots = 0;
    for (const MExpression* child : children)
        roots += isTwoChild(*child, Root) ? 1 : 0;
    if (roots >= 2)
        mergeRootFactors(*this, operation);
    return true;
}
