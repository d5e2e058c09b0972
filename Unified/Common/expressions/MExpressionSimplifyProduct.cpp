// The simplifiers of products under operations 600 and 601, and the merging of root factors they
// share. The two differ in what they leave standing: 600 merges powers of equal bases and
// multiplies sums out; 601 keeps sums as factors, so factored forms survive.
//
// Rules that are not written yet are skipped where they belong; each such place names the rule.
// A rule may turn the product into another kind (a zero factor, a single factor hoisted), so every
// step after such a rule first checks that the node is still a product.

#include "MExpression.h"

namespace {

// 3 * 0 * x -> 0, unless a matrix is below (0 times a matrix is a zero matrix of its size).
bool applyZeroRule(MExpression& node)
{
    return node.kind == MExpression::Product && node.children.count() > 1 && node.removeZeros();
}

// The first term-leaf factor first; roots, then sums, then logarithms last; vectors at the very
// end.
void orderFactors(MExpression& node)
{
    if (node.kind != MExpression::Product)
        return;
    node.moveFirstTermFactorToFront();
    node.moveRootsSumsLogsToEnd();
    node.moveVectorsToEnd();
}

void resimplify(MExpression& node, int operation)
{
    if (operation == 800)
        node.factorNode();
    else
        node.simplifyNode();
}

} // namespace

void MExpression::simplifyProduct()
{
    if (kind != Product)
        return;
    simplifyChildren();
    flattenNested();
    if (kind != Product || applyZeroRule(*this))
        return;
    combineRootFactors(801);
    if (kind != Product)
        return;
    // mergeAbsoluteValueFactors(801) belongs here (|a| * |b| -> |ab|); not written yet.
    flattenNested();
    mergeTermFactors();
    multiplyMatricesInProduct(801);
    scaleVectorInProduct(801);
    // absorbQuotientFactor(801) belongs here (a * b/c -> ab/c); not written yet.
    // mergePowersWithEqualBases belongs here (x^a * x^b -> x^(a+b)); not written yet.
    removeUnitFactor();
    collapseSingleChild();
    if (kind != Product)
        return;
    // distributeOverSum(801, 1) belongs here (sum factors multiplied out); not written yet.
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
    if (kind != Product)
        return;
    // absorbQuotientFactor(800) belongs here; not written yet.
    factorChildren();
    if (kind != Product)
        return;
    combineRootFactors(800);
    if (kind != Product)
        return;
    // mergeAbsoluteValueFactors(800) belongs here; not written yet.
    flattenNested();
    mergeTermFactors();
    multiplyMatricesInProduct(800);
    scaleVectorInProduct(800);
    // absorbQuotientFactor(800) belongs here; not written yet.
    removeUnitFactor();
    collapseSingleChild();
    orderFactors(*this);
}

// root(n, a) * root(n, b) -> root(n, a*b)
// root(m, a) * root(n, a) -> a^(1/m + 1/n) written as a root (not written yet, see below)
bool MExpression::combineRootFactors(int operation)
{
    if (kind != Product)
        return false;
    if (children.count() < 2)
        return true;
    bool changed = false;
    // Each merge removes one factor, so the scans end.
    for (int i = 0; i < children.count(); ++i) {
        MExpression* r = children.at(i);
        if (r->kind != Root || r->children.count() != 2)
            continue;
        bool rootChanged = false;
        int j = i + 1;
        while (j < children.count()) {
            MExpression* s = children.at(j);
            if (s->kind != Root || s->children.count() != 2) {
                ++j;
                continue;
            }
            if (r->children.at(0)->isEqual(*s->children.at(0))) {
                MExpression* radicand = new MExpression(*r->children.at(1) * *s->children.at(1));
                delete r->children.replaceAt(1, radicand);
                r->markChanged();
                markChanged();
                children.deleteAt(j);
                rootChanged = true;
                changed = true;
                continue;
            }
            // Equal radicands under different indices merge through the power with the summed
            // exponent 1/m + 1/n, turned back into a root by rationalExponentToRoot; that rule is
            // not written yet, so such a pair stays as two roots.
            ++j;
        }
        if (rootChanged)
            resimplify(*r, operation);
    }
    // The product may be simplified again inside this call (its state is 850 now); the number of
    // root factors has fallen, so that re-entry ends.
    if (changed)
        resimplify(*this, operation);
    return true;
}
