// Equality in value of expression trees, the one comparison answers, solution sets and the
// algebra rules use, and the containment search built on it.

#include "MEvaluation.h"
#include "MExpression.h"
#include "MExpressionVectorNodes.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"

#include "NumericHelpers.h"

#include <vector>

namespace {

bool hasVariableOtherThanEAndPi(const MExpression& node)
{
    MVariableList variables;
    node.collectVariables(variables);
    return variables.variableCount(1, 1) > 0;
}

// Lagrange derivatives [order, function, optional variable]: the variable is compared only when
// both name one, so f' written with and without its variable are the same derivative.
bool lagrangeDerivativesMatch(const MExpression& a, const MExpression& b)
{
    if (!a.children.at(0)->isEqual(*b.children.at(0)) ||
        !a.children.at(1)->isEqual(*b.children.at(1)))
        return false;
    if (a.children.count() == 3 && b.children.count() == 3)
        return a.children.at(2)->isEqual(*b.children.at(2));
    return true;
}

enum Verdict
{
    Unequal,
    Equal,
    Undecided
};

// The comparisons that need no simplification: term leaves as terms (equal coefficients, equal
// factor multisets), identical trees, and powers of constants by their values, so that 2^3
// equals 4^(3/2).
Verdict compareWithoutSimplifying(const MExpression& a, const MExpression& b)
{
    // Two term leaves are identical exactly when their terms are equal.
    if (a.kind == MExpression::TermLeaf && b.kind == MExpression::TermLeaf)
        return a.isIdentical(b) ? Equal : Unequal;
    if (a.isIdentical(b))
        return Equal;
    if (a.kind == MExpression::Power && b.kind == MExpression::Power &&
        !hasVariableOtherThanEAndPi(a) && !hasVariableOtherThanEAndPi(b)) {
        double valueA = 0;
        double valueB = 0;
        const bool same =
            a.evaluate(valueA) && b.evaluate(valueB) && almostEqual(valueA, valueB, 4);
        return same ? Equal : Unequal;
    }
    return Undecided;
}

// Two simplified nodes, kind by kind; children go through isEqual again.
bool compareNodes(const MExpression& a, const MExpression& b)
{
    if (a.kind == MExpression::LagrangeDerivative && b.kind == MExpression::LagrangeDerivative &&
        a.children.count() >= 2 && b.children.count() >= 2 && a.children.count() <= 3 &&
        b.children.count() <= 3)
        return lagrangeDerivativesMatch(a, b);
    if (a.kind != b.kind || a.children.count() != b.children.count())
        return false;
    if (a.kind < MExpression::Sum || a.kind > MExpression::Norm)
        return false;

    switch (a.kind) {
    case MExpression::Sum:
    case MExpression::Product:
        return a.childrenMatchUnordered(b);
    case MExpression::TermLeaf:
        return a.term == b.term;
    case MExpression::VectorVariable:
    case MExpression::Vector2D:
    case MExpression::Vector3D:
        return vectorObjectsEqual(a, b);
    case MExpression::IntegralNode:
        return a.integral && b.integral && a.integral->isEqual(*b.integral);
    case MExpression::MatrixNode:
        return a.matrix && b.matrix && *a.matrix == *b.matrix;
    case MExpression::SummationNode:
        return a.summation && b.summation && a.summation->isEqual(*b.summation);
    case MExpression::EvaluationNode:
        return a.evaluation && b.evaluation && *a.evaluation == *b.evaluation;
    case MExpression::Limit:
        // [variable, value approached, function, optional side]
        if (a.children.count() < 3 || !a.limitSidesMatch(b))
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!a.children.at(i)->isEqual(*b.children.at(i)))
                return false;
        }
        return true;
    case MExpression::Combinations: {
        // C(n, r) = C(n, n - r).
        if (a.children.count() != 2 || !a.children.at(0)->isEqual(*b.children.at(0)))
            return false;
        const MExpression& r = *a.children.at(1);
        if (r.isEqual(*b.children.at(1)))
            return true;
        return r.isEqual(*b.children.at(0) - *b.children.at(1));
    }
    default:
        // Quotients, powers, roots and logarithms compare operand by operand, and so do the
        // functions, compositions, derivatives and the other kinds with ordered operands.
        return a.childrenMatchInOrder(b);
    }
}

// The sides that are not simplified are compared through their simplified copies. The copies
// are compared node by node whatever state the simplification left them in, so this never loops
// back to isEqual for the same pair.
bool compareSimplifiedCopies(MSimplifiedCopy& first, MSimplifiedCopy& second)
{
    const MExpression* a = &first.node();
    const MExpression* b = &second.node();
    if (a->state != MExpression::Simplified)
        a = &first.simplified();
    if (b->state != MExpression::Simplified)
        b = &second.simplified();
    if (a->kind == MExpression::Invalid || b->kind == MExpression::Invalid)
        return false;
    const Verdict simplifiedVerdict = compareWithoutSimplifying(*a, *b);
    if (simplifiedVerdict != Undecided)
        return simplifiedVerdict == Equal;
    return compareNodes(*a, *b);
}

} // namespace

bool MExpression::isEqual(const MExpression& other) const
{
    if (kind == Invalid || other.kind == Invalid)
        return false;
    // Simplified nodes of different kinds never compare equal below; most pairs the quotient
    // rules compare end here.
    if (kind != other.kind && state == Simplified && other.state == Simplified)
        return false;
    const Verdict verdict = compareWithoutSimplifying(*this, other);
    if (verdict != Undecided)
        return verdict == Equal;
    if (state == Simplified && other.state == Simplified)
        return compareNodes(*this, other);

    MSimplifiedCopy first(*this);
    MSimplifiedCopy second(other);
    return compareSimplifiedCopies(first, second);
}

const MExpression& MSimplifiedCopy::simplified()
{
    if (!m_made) {
        m_copy = *m_node;
        m_copy.simplify(kSimplifyExpand);
        m_made = true;
    }
    return m_copy;
}

bool MExpression::isEqualReusing(MSimplifiedCopy& first, MSimplifiedCopy& second)
{
    const MExpression& x = first.node();
    const MExpression& y = second.node();
    if (x.kind == Invalid || y.kind == Invalid)
        return false;
    const Verdict verdict = compareWithoutSimplifying(x, y);
    if (verdict != Undecided)
        return verdict == Equal;
    if (x.state == Simplified && y.state == Simplified)
        return compareNodes(x, y);
    return compareSimplifiedCopies(first, second);
}

bool MExpression::childrenMatchInOrder(const MExpression& other) const
{
    if (children.count() != other.children.count())
        return false;
    for (int i = 0; i < children.count(); ++i) {
        if (!children.at(i)->isEqual(*other.children.at(i)))
            return false;
    }
    return true;
}

bool MExpression::childrenMatchUnordered(const MExpression& other) const
{
    if (children.count() != other.children.count())
        return false;
    // Each child here takes the first still unmatched child there that equals it. Most sums and
    // products have a few operands, so the marks of the matched ones stay on the stack.
    const int n = other.children.count();
    constexpr int kInlineMarks = 16;
    bool inlineMarks[kInlineMarks] = {};
    std::vector<bool> manyMarks;
    if (n > kInlineMarks)
        manyMarks.assign(size_t(n), false);
    const auto matched = [&](int j) {
        return n > kInlineMarks ? manyMarks[size_t(j)] : inlineMarks[j];
    };
    const auto mark = [&](int j) {
        if (n > kInlineMarks)
            manyMarks[size_t(j)] = true;
        else
            inlineMarks[j] = true;
    };
    const auto simplified = [](const MNodeList& list) {
        for (const MExpression* child : list) {
            if (child->state != Simplified)
                return false;
        }
        return true;
    };
    if (simplified(children) && simplified(other.children)) {
        for (const MExpression* child : children) {
            int found = -1;
            for (int j = 0; j < n && found < 0; ++j) {
                if (!matched(j) && other.children.at(j)->isEqual(*child))
                    found = j;
            }
            if (found < 0)
                return false;
            mark(found);
        }
        return true;
    }
    // A child that is not simplified is compared through a simplified copy of it. Every child
    // here may meet every child there, so each copy is made once, on first need, and kept for
    // the other pairs: the simplifier is deterministic, so a kept copy is the one each pair
    // would have made.
    std::vector<MSimplifiedCopy> mine;
    std::vector<MSimplifiedCopy> theirs;
    mine.reserve(size_t(n));
    theirs.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        mine.emplace_back(*children.at(i));
        theirs.emplace_back(*other.children.at(i));
    }
    for (int i = 0; i < n; ++i) {
        int found = -1;
        for (int j = 0; j < n && found < 0; ++j) {
            if (!matched(j) && isEqualReusing(theirs[size_t(j)], mine[size_t(i)]))
                found = j;
        }
        if (found < 0)
            return false;
        mark(found);
    }
    return true;
}

bool MExpression::limitSidesMatch(const MExpression& other) const
{
    // -1 from the left, 1 from the right, 0 two-sided: three children, or a fourth that is
    // neither -1 nor 1.
    const auto side = [](const MExpression& limit) {
        if (limit.children.count() != 4)
            return 0;
        const MExpression& direction = *limit.children.at(3);
        if (direction.isEqual(MExpression(-1)))
            return -1;
        if (direction.isEqual(MExpression(1)))
            return 1;
        return 0;
    };
    return side(*this) == side(other);
}

bool MExpression::containsValue(const MExpression& target) const
{
    if (isEqual(target))
        return true;
    for (const MExpression* child : children) {
        if (child->containsValue(target))
            return true;
    }
    return kind == TermLeaf && target.kind == TermLeaf && variablesDivide(term, target.term);
}
