// The workers of roots, logarithms, trigonometric and inverse trigonometric functions and Leibniz
// derivatives: the order in which their rules run, perfect powers taken out of a root, and the
// exact value of a logarithm.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "NumericHelpers.h"

#include <cmath>
#include <vector>

using namespace ExpressionRules;

namespace {

// A root worker that starts again because its radicand changed (see simplifyRoot) does so with
// a simplified radicand, which normally changes no more; past this nesting the root is left as
// the run made it.
constexpr int kMaxRootRestarts = 8;
thread_local int t_rootRestarts = 0;

constexpr qint32 kDirectSquareTestBound = 1000000;

bool isOne(const MExpression& node)
{
    return node.equalsInteger(1);
}

// A plain letter: coefficient 1, exponent 1, no subscript.
bool plainLetter(const MExpression& node, char& letter)
{
    if (node.kind != MExpression::TermLeaf || !node.term.coefficient().isEqual(MNumber(1)))
        return false;
    int count = 0;
    MVariable* factors = node.term.factorArray(count, 1);
    const bool plain = count == 1 && factors[0].exponent == 1 && factors[0].subscript() == nullptr;
    if (plain)
        letter = factors[0].symbol;
    delete[] factors;
    return plain;
}

// Whether the k-th root of the radicand, a simplified term leaf, has nothing to take out: what
// the extraction below finds for it, read off without the copy, the factoring and the split.
// After factoring, such a leaf is unchanged (a whole coefficient is no quotient, a simplified
// term stays as it is), and the split takes out of it the k-th root of its coefficient and the
// whole k-th powers of its letters. Only the case of a real coefficient that is not negative is
// settled here; any other answers false and goes the long way.
bool nothingToTakeOut(const MExpression& radicand, int k)
{
    if (radicand.kind != MExpression::TermLeaf || !radicand.term.isSimplified())
        return false;
    const MNumber& coefficient = radicand.term.coefficient();
    if (coefficient.kind() != MNumber::KindInteger || !coefficient.isReal() ||
        coefficient.isLess(MNumber(0)))
        return false;
    const MVariableList& factors = radicand.term.variables();
    for (int i = 0; i < factors.count(); ++i) {
        if (factors.at(i).exponent >= k)
            return false;
    }
    // A square root of a whole number up to the bound, the common case, is read off the way
    // the extraction's own loop reads it (r = 2, 3, ... while r * r fits in what is left): the
    // outside stays 1 exactly when no r * r divides the number, and below the bound r * r
    // cannot overflow.
    const qint32 c = coefficient.integer();
    if (k == 2 && c <= kDirectSquareTestBound) {
        for (qint32 r = 2; r * r <= c; ++r) {
            if (c % (r * r) == 0)
                return false;
        }
        return true;
    }
    MNumber outside;
    MNumber inside;
    coefficient.extractRoot(k, outside, inside);
    return outside.kind() == MNumber::KindInteger && outside.isReal() && outside.integer() == 1;
}

// A whole number its worker leaves as it is, and which matches a copy of itself leaf by leaf:
// a simplified node over a simplified term with a whole coefficient and no letters.
bool isFinishedWholeLeaf(const MExpression& node)
{
    return node.kind == MExpression::TermLeaf && node.state == MExpression::Simplified &&
           node.term.isSimplified() && node.term.coefficient().kind() == MNumber::KindInteger &&
           node.term.variables().count() == 0;
}

} // namespace

// The simplification of such a root: its index, a finished leaf, stays; the root of a root
// does not apply; nothing comes out of the radicand (nothingToTakeOut is the extraction's own
// first test); the radicand, a finished leaf, stays; neither leaf is 0 or 1, so the trivial
// roots do not apply; and a whole radicand is no quotient to split.
bool ExpressionRules::isFinishedWholeRoot(const MExpression& node)
{
    if (!isTwoChild(node, MExpression::Root))
        return false;
    const MExpression& index = *node.children.at(0);
    const MExpression& radicand = *node.children.at(1);
    int k = 0;
    int c = 0;
    return index.kind == MExpression::TermLeaf && index.term.isSimplified() &&
           index.getInteger(k) && k >= 2 && radicand.getInteger(c) && c >= 2 &&
           nothingToTakeOut(radicand, k);
}

// index simplified (0 -> invalid) -> root of a root -> perfect powers out -> radicand simplified
// -> trivial roots -> root of a quotient split
void MExpression::simplifyRoot()
{
    if (kind != Root || children.count() != 2)
        return;
    children.at(0)->simplifyNode();
    if (children.at(0)->kind == Invalid || equalsNumber(*children.at(0), 0)) {
        reset();
        return;
    }
    // Most roots met hold a whole number with nothing to take out: the rules below leave such
    // a root as it is (see isFinishedWholeRoot), and the radicand's own run only marks it
    // finished, after which it matches the copy taken before it.
    if (isFinishedWholeRoot(*this)) {
        children.at(1)->simplifyNode();
        return;
    }
    flattenRootOfRoot();
    extractRootFactors(kResimplifyExpand);
    // What came out of the root leaves a product (2x * sqrt(2x)): its own worker finishes it, so
    // that a second run finds nothing left to do.
    if (kind != Root) {
        simplifyNode();
        return;
    }
    // A finished whole radicand is left as it is by its worker and matches the copy taken
    // before, so the test below could only find it unchanged.
    if (children.count() == 2 && !isFinishedWholeLeaf(*children.at(1))) {
        const MExpression before(*children.at(1));
        children.at(1)->simplifyNode();
        if (children.at(1)->kind == Invalid) {
            reset();
            return;
        }
        // A radicand that only now shows a root or a perfect power (sqrt((sqrt x)^1),
        // sqrt(-6/(3/3))) is worked on here rather than on the next run: the worker starts
        // again, and the radicand, already simplified, does not change a second time.
        if (t_rootRestarts < kMaxRootRestarts && !children.at(1)->isIdentical(before)) {
            ++t_rootRestarts;
            markChanged();
            simplifyNode();
            --t_rootRestarts;
            return;
        }
    }
    simplifyTrivialRoot();
    splitRootOfQuotient(kResimplifyExpand);
}

void MExpression::factorRoot()
{
    if (kind != Root || children.count() != 2)
        return;
    children.at(0)->simplifyNode();
    if (children.at(0)->kind == Invalid || equalsNumber(*children.at(0), 0)) {
        reset();
        return;
    }
    // As in simplifyRoot; here the radicand is not worked on at all.
    if (isFinishedWholeRoot(*this))
        return;
    flattenRootOfRoot();
    extractRootFactors(kResimplifyFactor);
    if (kind != Root) {
        factorNode();
        return;
    }
    simplifyTrivialRoot();
    splitRootOfQuotient(kResimplifyFactor);
}

// k-th root of (a^k b) -> a * (k-th root of b): sqrt(8x^3) -> 2x sqrt(2x)
void MExpression::extractRootFactors(int finish)
{
    if (kind != Root || children.count() != 2)
        return;
    int k = 0;
    // Only a whole index of 2 or more has perfect powers to take out; a root of index 1 is left
    // to the trivial-root rule, and other indices leave the root as it is.
    if (!children.at(0)->getInteger(k) || k < 2)
        return;
    // Most roots met again hold a radicand already cleared of powers.
    if (nothingToTakeOut(*children.at(1), k))
        return;
    // Worked on a copy, so that a root with nothing to take out is left exactly as it was.
    MExpression radicand(*children.at(1));
    radicand.transform(kSimplifyFactor);
    MExpression outside(1);
    MExpression inside(1);
    if (radicand.kind == Product) {
        const int count = radicand.children.count();
        std::vector<MExpression> outs(count);
        std::vector<MExpression> ins(count);
        bool signUnknownInside = false;
        for (int j = 0; j < count; ++j) {
            radicand.children.at(j)->splitForRoot(k, outs[j], ins[j]);
            signUnknownInside = signUnknownInside || knownSign(ins[j]) == 0;
        }
        // sqrt(-c X) = i sqrt(c X) only for X >= 0 (X = y + 1 at y = -3: sqrt(4) = 2, but
        // i sqrt(-4) = -2): while a factor of unknown sign stays inside, a negative constant
        // factor gives up its sign to the inside instead of i to the outside, as the other even
        // roots already do.
        if (k % 2 == 0 && signUnknownInside) {
            for (int j = 0; j < count; ++j) {
                const MExpression* factor = radicand.children.at(j);
                if (factor->kind != TermLeaf || !factor->term.coefficient().isReal() ||
                    !factor->term.coefficient().isLess(MNumber(0)))
                    continue;
                MExpression positive(*factor);
                positive.term.negate();
                positive.splitForRoot(k, outs[j], ins[j]);
                ins[j] *= MExpression(-1);
            }
        }
        for (int j = 0; j < count; ++j) {
            outside *= outs[j];
            inside *= ins[j];
        }
    } else {
        radicand.splitForRoot(k, outside, inside);
    }
    outside.flattenNested();
    outside.removeUnitFactor();
    outside.collapseSingleChild();
    if (outside.kind == Invalid || inside.kind == Invalid || isOne(outside) ||
        equalsNumber(outside, 1))
        return;
    resimplify(outside, finish);
    resimplify(inside, finish);
    MExpression root;
    makeRoot(root, *children.at(0), inside);
    root.simplifyTrivialRoot();
    outside *= root;
    takeOver(outside);
    markChanged();
    tidy();
}

// children simplified -> trivial logarithms -> decimal values -> exact value
void MExpression::simplifyLogarithm()
{
    if (kind != Logarithm)
        return;
    simplifyChildren();
    if (kind == Logarithm)
        simplifyTrivialLogarithm();
    if (kind == Logarithm)
        evaluateDecimalPowerOrLogarithm();
    if (kind == Logarithm)
        evaluateLogarithm();
}

void MExpression::factorLogarithm()
{
    if (kind != Logarithm)
        return;
    factorChildren();
    if (kind == Logarithm)
        simplifyTrivialLogarithm();
    if (kind == Logarithm)
        evaluateDecimalPowerOrLogarithm();
    if (kind == Logarithm)
        evaluateLogarithm();
}

// log_x x -> 1; log_2 8 -> 3 by value; otherwise the exact logarithm where one is known
bool MExpression::evaluateLogarithm()
{
    if (kind != Logarithm || children.count() != 2)
        return false;
    const MExpression& base = *children.at(0);
    const MExpression& argument = *children.at(1);
    if (base.isEqual(argument)) {
        MExpression one(1);
        takeOver(one);
        markChanged();
        return true;
    }
    double v = 0;
    if (evaluate(v) && std::fabs(v) < 2147483647.0 && almostEqual(v, roundToInt(v), 4)) {
        MExpression number(roundToInt(v));
        takeOver(number);
        markChanged();
        return true;
    }
    MExpression exact;
    if (exactLogarithm(argument, base, exact)) {
        takeOver(exact);
        markChanged();
        return true;
    }
    return false;
}

void MExpression::simplifyTrigFunction()
{
    simplifyChildren();
    if (kind != Invalid)
        exactTrigFunctionValue();
}

void MExpression::simplifyInverseTrigFunction()
{
    simplifyChildren();
    if (kind != Invalid)
        exactInverseTrigValue();
}

// d^n/dx^n f -> f differentiated n times, for a whole n from 1 to 9 and a plain letter x
void MExpression::simplifyLeibnizDerivative()
{
    if (kind != LeibnizDerivative)
        return;
    simplifyChildren();
    if (kind != LeibnizDerivative)
        return;
    mergeNestedLeibniz();
    char letter = 0;
    int order = 0;
    if (children.count() != 3 || !plainLetter(*children.at(2), letter) ||
        !children.at(0)->getInteger(order) || order < 1 || order > 9)
        return;
    MExpression result(*children.at(1));
    for (int i = 0; i < order; ++i) {
        if (!result.derivative(letter))
            return;
    }
    takeOver(result);
    markChanged();
}
