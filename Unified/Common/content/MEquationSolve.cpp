// Solving an equation into its set of real solutions: the difference of the sides is factored
// and each factor handed to the solver of its form (MExpressionSolveFactors.cpp,
// MExpressionCoefficients.cpp, MExpressionDomain.cpp); candidates that do not satisfy the
// equation are dropped.
#include "MEquation.h"

#include "MSolutionSet.h"
#include "MSolveInterval.h"
#include "NumericHelpers.h"

#include <vector>

namespace {

// The factor solvers solve rewritten equations again (a root squared away, a logarithm
// exponentiated), and a rewrite can lead back to an equation of the same form; nesting deeper
// than this is refused as unsolvable.
constexpr int kMaxNestedSolves = 6;
thread_local int t_nestedSolves = 0;

struct NestingGuard
{
    NestingGuard() { ++t_nestedSolves; }
    ~NestingGuard() { --t_nestedSolves; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

bool hasVariableBelow(const MExpression& factor, int kind)
{
    return factor.hasSubexpressionOfKind(kind, 1);
}

// Candidates that do not satisfy the equation taken out before the working set joins the rest.
void dropExtraneous(const MEquation& equation, MSolutionSet& candidates)
{
    MSolutionSet extraneous;
    if (equation.checkSolutions(candidates, extraneous))
        candidates.subtract(extraneous);
}

// A variable inside a function, an exponent or a denominator: no polynomial, whatever degree
// the polynomial test gives (it reads 2^x - 1/2 as a constant).
bool variableOutsidePolynomial(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::TermLeaf:
        return false;
    case MExpression::Sum:
    case MExpression::Product:
        break;
    case MExpression::Quotient:
    case MExpression::Power:
        if (node.children.count() == 2 && node.children.at(1)->countVariables(1, 1) > 0)
            return true;
        break;
    default:
        return node.countVariables(1, 1) > 0;
    }
    for (const MExpression* child : node.children) {
        if (variableOutsidePolynomial(*child))
            return true;
    }
    return false;
}

} // namespace

// left = right -> d = left - right, factored (601) and over its numerator; per factor f of
// degree n (pi and e counted as numbers):
//   n = 0 nothing; n = 1 linear; n = 2 quadratic; x^n (a term) 0 with multiplicity n;
//   two terms c x^n + b pure power; else by the first kind found with the variable below it:
//   logarithm, power, root, absolute value (candidates checked); else trigonometric (restricted
//   to the interval and checked when one is given).
bool MEquation::solve(MSolutionSet& out, const MSolveInterval* interval, int excludeUndefined) const
{
    if (t_nestedSolves >= kMaxNestedSolves)
        return false;
    NestingGuard nesting;

    const int counting = out.countsMultiplicities() ? 1 : 0;
    MExpression d = m_left - m_right;
    if (d.countVariables(1, 1) != 1)
        return false;
    out.clear();

    d.simplify(kSimplifyFactor);
    if (d.kind == MExpression::Quotient) {
        MExpression top;
        d.numerator(top);
        d = std::move(top);
    }
    const MExpression factored(d);
    std::vector<MExpression> factors(size_t(qMax(1, d.factorCount())));
    d.copyFactorsInto(factors.data());

    int degrees = 0;
    if (m_left.angleUnit == MExpression::AngleDegrees && m_right.angleUnit != 0)
        degrees = 1;

    for (const MExpression& factor : factors) {
        MSolutionSet working;
        working.setCountMultiplicities(counting);
        // pi is a number here; e never counts as a variable, and is left in place so that
        // log(e, 5) keeps its base.
        const int n = variableOutsidePolynomial(factor) ? -1 : factor.degree(1, 0);
        bool checked = false;
        if (n == 0)
            continue;
        if (n == 1) {
            factor.solveLinear(working);
        } else if (n == 2) {
            if (!factor.solveQuadratic(working))
                return false;
        } else if (n > 2 && factor.kind == MExpression::TermLeaf) {
            out.addSolution(MExpression(0), n);
            continue;
        } else if (n > 2 && factor.termCount() == 2) {
            if (!factor.solvePurePower(working))
                return false;
        } else if (hasVariableBelow(factor, MExpression::Logarithm)) {
            if (!factor.solveLogarithmic(working))
                return false;
            checked = true;
        } else if (hasVariableBelow(factor, MExpression::Power)) {
            if (!factor.solveExponential(working))
                return false;
            checked = true;
        } else if (hasVariableBelow(factor, MExpression::Root)) {
            if (!factor.solveWithRoot(working))
                return false;
            checked = true;
        } else if (hasVariableBelow(factor, MExpression::AbsoluteValue)) {
            if (!factor.solveAbsoluteValueEquation(working))
                return false;
            checked = true;
        } else if (factor.containsTrigFunction()) {
            if (!factor.solveTrigonometric(working, degrees))
                return false;
            if (interval) {
                working.restrictToInterval(interval->lower, interval->lowerClosed, interval->upper,
                                           interval->upperClosed);
                checked = true;
            }
        } else {
            return false;
        }
        if (checked)
            dropExtraneous(*this, working);
        // Real solutions only, whatever a rewrite produced.
        working.removeImaginarySolutions();
        out.uniteWith(working);
    }

    if (factored.isEqual(MExpression(0)))
        out.setMode(MSolutionSet::AllReals);
    if (excludeUndefined)
        out.subtract(excludedValues());
    return true;
}

// A candidate is extraneous when the substituted sides differ in value: not equal once
// simplified, and numerically apart by 1e-11 or without a value. The numbers are compared first
// so that the costly simplified comparison runs only for candidates that look wrong.
bool MEquation::checkSolutions(const MSolutionSet& candidates, MSolutionSet& extraneous) const
{
    const MSolutionSet copy(candidates);
    extraneous.clear();
    if (copy.mode() != MSolutionSet::Listed || countVariables(1, 1) != 1)
        return false;
    int count = 0;
    CString letters;
    variables(count, letters, 1, 1);
    if (letters.length() < 1)
        return false;
    const char variable = letters.charAt(0);
    for (int i = 0; i < copy.count(); ++i) {
        MExpression candidate;
        copy.getSolution(i, candidate);
        MExpression left(m_left);
        MExpression right(m_right);
        left.substitute(variable, candidate, 1);
        right.substitute(variable, candidate, 1);
        double l = 0;
        double r = 0;
        const bool numeric = left.evaluate(l) && right.evaluate(r);
        if (numeric && equalWithin(l, r, 1e-11))
            continue;
        if (left.isNotEqual(right))
            extraneous.addSolution(candidate, 1);
    }
    return true;
}

MSolutionSet MEquation::excludedValues() const
{
    MSolutionSet right;
    MSolutionSet left;
    m_right.excludedValues(right, nullptr);
    m_left.excludedValues(left, nullptr);
    right.uniteWith(left);
    return right;
}
