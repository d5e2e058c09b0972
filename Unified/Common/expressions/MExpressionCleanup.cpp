// Structural clean-up of expression trees: the small in-place rules that keep trees flat and tidy
// (no sum in a sum, no product in a product, no one-child sum or product, no zero terms, no unit
// factors, like term leaves collected) and the three whole-tree passes built from them.
//
// Rules work on one node, apply only to the kinds they name and leave every node they rewrite
// not simplified; the callers decide whether to simplify again. The whole-tree passes walk with
// an explicit stack, so the depth of a tree costs heap, not call stack.

#include "MExpression.h"

#include "MExpressionRuleSupport.h"

#include "MNumber.h"
#include "MVariable.h"

#include <algorithm>
#include <vector>

namespace {

using ExpressionRules::walkBottomUp;

// The last child at or before index from that is the number n, or -1. For a list holding a
// constant leaf whose coefficient is no real integer: only the full comparison settles that one.
Q_NEVER_INLINE int lastNumberOtherKind(const MNodeList& children, int from, int n)
{
    for (int i = from; i >= 0; --i) {
        const MExpression* node = children.at(i);
        if (node && node->equalsInteger(n))
            return i;
    }
    return -1;
}

// The last child that is the number n, or -1. Every sum, product and quotient simplified is
// scanned for zeros and unit factors, and nearly every child is a real integer or not a constant
// leaf: those are settled here with no call, so the usual scan saves no registers.
inline int lastNumberIndex(const MNodeList& children, int n)
{
    MExpression* const* const entries = children.begin();
    for (int i = children.count() - 1; i >= 0; --i) {
        const MExpression* node = entries[i];
        if (!node || node->kind != MExpression::TermLeaf || node->term.variables().count() != 0)
            continue;
        const MNumber& coefficient = node->term.coefficient();
        if (coefficient.kind() != MNumber::KindInteger || coefficient.isImaginary())
            return lastNumberOtherKind(children, i, n);
        if (coefficient.integer() == n)
            return i;
    }
    return -1;
}

// The node becomes the integer constant n; its display codes stay.
void becomeInteger(MExpression& node, int n)
{
    node.children.deleteAll();
    node.kind = MExpression::TermLeaf;
    node.term = MTerm(n);
    node.markChanged();
}

// Sums from this length on gather like terms by keys.
constexpr int kKeyedSumLength = 8;

// A key that like term leaves share: the number of letters and an order-free mix of each letter
// with its exponent. Only for a simplified leaf whose letters are combined, each once and without
// a subscript: there the letters are equal exactly when they are the same letter-exponent pairs,
// so two different keys are never like terms. 0 for any other node: the full test decides.
quint64 likeTermKey(const MExpression* node)
{
    if (!node || node->kind != MExpression::TermLeaf || node->term.state() != MTerm::Simplified)
        return 0;
    const MVariableList& letters = node->term.variables();
    if (!letters.isCombined())
        return 0;
    const int count = letters.count();
    quint64 mix = 0;
    for (int i = 0; i < count; ++i) {
        const MVariable& factor = letters.at(i);
        if (factor.subscript())
            return 0;
        for (int j = 0; j < i; ++j) {
            if (letters.at(j).symbol == factor.symbol)
                return 0;
        }
        quint64 pair = (quint64(quint8(factor.symbol)) << 32) ^ quint32(factor.exponent);
        pair *= 0x9E3779B97F4A7C15ull;
        mix += pair ^ (pair >> 29);
    }
    return (mix ^ (quint64(count) << 56)) | 1;
}

// Marks a child of a keyed sum that cannot gather with any other: no term leaf, or a leaf already
// gathered into an earlier one. Every real key is odd, so it equals none and is passed over at
// the cost of one comparison.
constexpr quint64 kNeverLike = 2;

// The first index from j on whose child may be like the target as far as the keys tell (a key of
// 0 tells nothing); keys ends in a 0 after the children, which stops the scan.
inline int nextKeyCandidate(const quint64* keys, int j, quint64 target)
{
    if (target == 0) {
        while (keys[j] == kNeverLike)
            ++j;
        return j;
    }
    while (keys[j] != target && keys[j] != 0)
        ++j;
    return j;
}

// likeTerms, settled in place for the usual pair: two finished terms whose combined lists hold
// no subscript. Lists of different lengths are never like; most pairs of a sum fail that way.
// Combined lists name each letter once, so equal lists pair every factor by its letter.
inline bool likeLeafTerms(const MTerm& a, const MTerm& b)
{
    if (!a.isSimplified() || !b.isSimplified())
        return likeTerms(a, b);
    const MVariableList& left = a.variables();
    const MVariableList& right = b.variables();
    if (!left.isCombined() || !right.isCombined())
        return likeTerms(a, b);
    const int count = left.count();
    if (count != right.count())
        return false;
    for (int i = 0; i < count; ++i) {
        if (left.at(i).subscript() || right.at(i).subscript())
            return likeTerms(a, b);
    }
    for (int i = 0; i < count; ++i) {
        const MVariable& factor = left.at(i);
        int j = 0;
        while (j < count && right.at(j).symbol != factor.symbol)
            ++j;
        if (j == count || right.at(j).exponent != factor.exponent)
            return false;
    }
    return a.coefficient().isImaginary() == b.coefficient().isImaginary();
}

// A term leaf with no variable factor other than e and pi.
bool isConstantLeaf(const MExpression* node)
{
    return node && node->kind == MExpression::TermLeaf && node->term.variableCount(1, 1) == 0;
}

bool hasDecimalCoefficient(const MExpression* node)
{
    return node->term.coefficient().kind() == MNumber::KindDecimal;
}

// Asked of every sum whose like terms are gathered; almost none holds such a child.
bool holdsMatrixOrVector(const MNodeList& children)
{
    for (const MExpression* child : children) {
        if (!child)
            continue;
        switch (child->kind) {
        case MExpression::MatrixNode:
        case MExpression::Vector2D:
        case MExpression::Vector3D:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Most leaves have an integer coefficient: the walk looks at the kind before any rewriting.
inline bool hasFractionCoefficient(const MExpression& leaf)
{
    const MNumber::Kind kind = leaf.term.coefficient().kind();
    return kind == MNumber::KindFraction || kind == MNumber::KindMixed;
}

// (3/4)x -> 3x/4 for one term leaf; whether it was rewritten. A mixed number holds its improper
// fraction.
bool fractionCoefficientToQuotient(MExpression& leaf)
{
    const MNumber coefficient = leaf.term.coefficient();
    if (coefficient.kind() != MNumber::KindFraction && coefficient.kind() != MNumber::KindMixed)
        return false;
    MTerm numeratorTerm = leaf.term.variablePart(0, 0);
    numeratorTerm.setCoefficient(MNumber(coefficient.numerator()));
    auto* numerator = new MExpression(numeratorTerm);
    if (coefficient.isImaginary())
        *numerator *= MExpression(MTerm(MNumber(1, true)));
    auto* denominator = new MExpression(MTerm(MNumber(coefficient.denominator())));
    leaf.children.deleteAll();
    leaf.kind = MExpression::Quotient;
    leaf.term = MTerm();
    leaf.children.append(numerator);
    leaf.children.append(denominator);
    leaf.markChanged();
    return true;
}

// The rewriting halves of flattenNested, removeZeros and removeUnitFactor. Those run on every
// sum, product and quotient simplified and nearly always find nothing to do; kept out of line,
// their work leaves the scans that decide it without a stack frame.

Q_NEVER_INLINE void spliceNested(MExpression& node)
{
    node.markChanged();
    // Products only: two matrices are never merged into one product list by splicing, since the
    // order of matrix factors is their meaning.
    const int kind = node.kind;
    MNodeList& children = node.children;
    bool matrixSeen = false;
    int i = 0;
    while (i < children.count()) {
        MExpression* child = children.at(i);
        const bool childHasMatrix =
            kind == MExpression::Product && child->containsKind(MExpression::MatrixNode);
        const bool splice = child->kind == kind && !(childHasMatrix && matrixSeen);
        matrixSeen = matrixSeen || childHasMatrix;
        if (!splice) {
            ++i;
            continue;
        }
        const int spliced = child->children.count();
        children.spliceChildren(i);
        child->children.clear();
        delete child;
        i += spliced;
    }
}

// The child at zero is the number 0.
Q_NEVER_INLINE int removeZeroAt(MExpression& node, int zero)
{
    if (node.kind == MExpression::Sum) {
        node.children.deleteAt(zero);
        node.markChanged();
        return 1;
    }
    if (node.kind == MExpression::Quotient && zero == node.children.count() - 1) {
        node.reset();
        return 1;
    }
    // 0 times a matrix is a zero matrix of its size, not the number 0.
    if (node.containsKind(MExpression::MatrixNode))
        return 0;
    becomeInteger(node, 0);
    return 1;
}

// The child at one is the number 1.
Q_NEVER_INLINE bool removeUnitFactorAt(MExpression& node, int one)
{
    if (node.kind == MExpression::Product) {
        if (node.children.count() < 2)
            return false;
        node.children.deleteAt(one);
        node.markChanged();
        return true;
    }
    if (one == 0 || node.children.count() != 2)
        return false;
    node.hoistChild(0);
    node.markChanged();
    return true;
}

} // namespace

// (3/4)x -> 3x/4, 2 1/3 -> 7/3, (2/3)i x -> (2x * i)/3
bool MExpression::fractionCoefficientsToQuotients()
{
    if (kind == TermLeaf)
        return fractionCoefficientToQuotient(*this);
    // Many nodes asked hold only leaves with whole coefficients: settled before any walk is set up.
    const bool plainLeavesOnly = std::all_of(children.begin(), children.end(), [](auto* child) {
        return child->kind == TermLeaf && !hasFractionCoefficient(*child);
    });
    if (plainLeavesOnly)
        return false;
    // The walk keeps, per node, whether a descendant changed: ancestors only drop their extent
    // cache, they stay in their state (a finished subtree is not revisited by the simplifier).
    // Leaves, most of the nodes, are rewritten from their parent's frame without one of their
    // own; a leaf that becomes a quotient is not descended into.
    struct Frame
    {
        MExpression* node;
        int next;
        bool changed;
    };
    ExpressionRules::WalkStack<Frame> stack;
    stack.push({this, 0, false});
    bool changedRoot = false;
    while (!stack.empty()) {
        Frame& top = stack.back();
        MExpression* node = top.node;
        if (top.next < node->children.count()) {
            MExpression* child = node->children.at(top.next++);
            if (child->kind == TermLeaf)
                top.changed =
                    (hasFractionCoefficient(*child) && fractionCoefficientToQuotient(*child)) ||
                    top.changed;
            else
                stack.push({child, 0, false});
            continue;
        }
        const bool changed = top.changed;
        if (changed)
            node->extentValid = 0;
        stack.pop();
        if (stack.empty())
            changedRoot = changed;
        else if (changed)
            stack.back().changed = true;
    }
    return changedRoot;
}

// (a + b) + (c + d) -> a + b + c + d; the same for products and compositions
void MExpression::flattenNested()
{
    if (kind != Sum && kind != Product && kind != Composition)
        return;
    for (const MExpression* child : children) {
        if (child->kind == kind) {
            spliceNested(*this);
            return;
        }
    }
}

// sum(x) -> x, product(x) -> x
void MExpression::collapseSingleChild()
{
    if ((kind != Sum && kind != Product) || children.count() != 1)
        return;
    hoistChild(0);
    markChanged();
}

// x + 0 -> x; x * 0 -> 0; 0 / x -> 0; x / 0 -> invalid. One zero per call, the last one found.
int MExpression::removeZeros()
{
    if ((kind != Sum && kind != Product && kind != Quotient) || children.count() < 2)
        return 0;
    const int zero = lastNumberIndex(children, 0);
    return zero < 0 ? 0 : removeZeroAt(*this, zero);
}

// x * 1 -> x, x / 1 -> x; 1 / x stays
bool MExpression::removeUnitFactor()
{
    if (kind != Product && kind != Quotient)
        return false;
    // The last 1 decides.
    const int one = lastNumberIndex(children, 1);
    return one >= 0 && removeUnitFactorAt(*this, one);
}

// 2x + 3 + 5x + 1 -> 7x + 4 (like term leaves; matrices and vectors of one size added)
bool MExpression::combineLikeTerms()
{
    if (kind != Sum)
        return false;
    // Only matrix and vector children add up: a sum without any skips both scans.
    bool mayChangeAgain = false;
    if (holdsMatrixOrVector(children)) {
        addMatricesInSum(kResimplifyExpand);
        addVectorsInSum(kResimplifyExpand);
        mayChangeAgain = true;
    }
    bool combined = false;
    // Gathering only nulls entries: the count and the entries' place stay until compact.
    const int count = children.count();
    MExpression* const* const entries = children.begin();
    // Long sums (a power of a sum multiplied out) compare every pair: keys skip most pairs. A
    // short sum's pairs cost less than its keys would. A pair skipped by its keys is no pair of
    // like terms, so a keyed run that gathered nothing leaves nothing for a second run either.
    const bool keyed = count >= kKeyedSumLength;
    std::vector<quint64> keys(keyed ? size_t(count) + 1 : 0);
    for (int i = 0; keyed && i < count; ++i) {
        const MExpression* child = entries[i];
        keys[size_t(i)] = child && child->kind == TermLeaf ? likeTermKey(child) : kNeverLike;
    }
    for (int i = 0; i < count; ++i) {
        MExpression* target = entries[i];
        if (!target || target->kind != TermLeaf)
            continue;
        for (int j = i + 1; j < count; ++j) {
            if (keyed) {
                j = nextKeyCandidate(keys.data(), j, keys[size_t(i)]);
                if (j == count)
                    break;
            }
            MExpression* other = entries[j];
            if (!other || other->kind != TermLeaf || !likeLeafTerms(target->term, other->term))
                continue;
            // A nonzero real and a nonzero imaginary coefficient do not add into one number.
            if (!addLikeTerm(target->term, other->term)) {
                mayChangeAgain = true;
                continue;
            }
            target->markChanged();
            // A sum of 0 may have lost its letters.
            if (keyed) {
                keys[size_t(i)] = likeTermKey(target);
                keys[size_t(j)] = kNeverLike;
            }
            children.clearAt(j);
            delete other;
            combined = true;
        }
    }
    if (combined) {
        children.compact();
        markChanged();
    }
    return combined || mayChangeAgain;
}

// 3 * x * (a + b) * 2y -> 6xy * (a + b): the first term-leaf factor absorbs the later ones
void MExpression::mergeTermFactors()
{
    if (kind != Product)
        return;
    MExpression* first = nullptr;
    bool merged = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children.at(i);
        if (child->kind != TermLeaf)
            continue;
        if (!first) {
            first = child;
            continue;
        }
        first->term *= child->term;
        children.clearAt(i);
        delete child;
        merged = true;
    }
    if (merged) {
        children.compact();
        first->markChanged();
        markChanged();
    }
}

// 2.5 / 2 -> 1.25; 7.5pi / pi -> 7.5; 2.5 / pi stays (no single term equals it)
int MExpression::divideDecimalTerms()
{
    if (kind != Quotient || children.count() != 2)
        return 0;
    const MExpression* numerator = children.at(0);
    const MExpression* denominator = children.at(1);
    if (!isConstantLeaf(numerator) || !isConstantLeaf(denominator))
        return 0;
    if (!hasDecimalCoefficient(numerator) && !hasDecimalCoefficient(denominator))
        return 0;
    MTerm quotient;
    if (!divideTerms(numerator->term, denominator->term, quotient))
        return 0;
    if (!quotient.coefficient().isValid()) {
        // A zero denominator: the node itself becomes invalid, so that isValid reports it.
        reset();
        return 1;
    }
    children.deleteAll();
    kind = TermLeaf;
    term = quotient;
    markChanged();
    return 1;
}

void MExpression::tidy()
{
    walkBottomUp(*this, [](MExpression& node) {
        switch (node.kind) {
        case Sum:
            node.flattenNested();
            // Twice: x + 0 + 0 first gathers its zeros into one, which removeZeros then drops.
            if (node.combineLikeTerms())
                node.combineLikeTerms();
            node.removeZeros();
            node.collapseSingleChild();
            break;
        case Product:
            // Each step sees what the node has become: a product of one quotient goes on through
            // the steps that also apply to quotients.
            node.collapseSingleChild();
            node.flattenNested();
            if (node.removeZeros())
                break;
            node.mergeTermFactors();
            node.multiplyMatricesInProduct(kResimplifyExpand);
            node.scaleVectorInProduct(kResimplifyExpand);
            node.removeUnitFactor();
            node.collapseSingleChild();
            break;
        case Quotient:
            node.removeUnitFactor();
            node.removeZeros();
            node.divideDecimalTerms();
            break;
        case Power:
            node.simplifyTrivialPower();
            break;
        default:
            break;
        }
    });
}

void MExpression::flattenTree()
{
    walkBottomUp(*this, [](MExpression& node) {
        if (node.kind == Sum || node.kind == Product) {
            node.flattenNested();
            node.collapseSingleChild();
        }
    });
}
