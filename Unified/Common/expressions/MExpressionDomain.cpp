// What the solver, the relations and the function plotter ask of an expression's domain and
// shape: excluded values, absolute-value equations, the split of a difference by a variable,
// division by a term, the root test and the holes and jumps of a plotted graph.
#include "MExpression.h"
#include "MExpressionRuleSupport.h"

#include "MEquation.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <cmath>

namespace {

bool hasVariable(const MExpression& node)
{
    return node.countVariables(1, 1) > 0;
}

// A side with no variable that is not 0 makes no value vanish; the equation need not be solved.
bool cannotVanish(const MExpression& node)
{
    if (hasVariable(node))
        return false;
    double v = 0;
    return node.evaluate(v) && v != 0.0;
}

// A term leaf with a negative power of its only letter (x^-2) is undefined at 0.
bool hasNegativePowerOfItsLetter(const MExpression& leaf)
{
    const char letter = leaf.singleVariableLetter(0);
    return letter != 0 && leaf.term.exponentOf(letter) < 0;
}

// Sums and products of term leaves without such a power exclude nothing: excludedValues would
// only unite the empty sets of their parts.
bool excludesNothing(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::TermLeaf:
        return !hasNegativePowerOfItsLetter(node);
    case MExpression::Sum:
    case MExpression::Product:
        for (const MExpression* child : node.children) {
            if (!excludesNothing(*child))
                return false;
        }
        return true;
    default:
        return false;
    }
}

MSolutionSet zeros(const MExpression& node, const MSolveInterval* interval)
{
    MSolutionSet set;
    node.solveEqualToZero(set, interval);
    return set;
}

} // namespace

// 1/x -> {0}; x/(x^2 - 4) -> {2, -2}; x^(x - 1) -> nothing unless base and exponent vanish
// together. Also the zero of a negative power (x^-1, (x - 2)^-3), which is a denominator
// written as a power.
MSolutionSet& MExpression::excludedValues(MSolutionSet& out, const MSolveInterval* interval) const
{
    out.clear();
    if (kind == Invalid || excludesNothing(*this))
        return out;
    if (kind == TermLeaf) {
        // x^-2 = 1/x^2 is undefined where x is 0.
        if (hasNegativePowerOfItsLetter(*this))
            out.addSolution(MExpression(0), 1);
        return out;
    }
    for (const MExpression* child : children) {
        MSolutionSet part;
        child->excludedValues(part, interval);
        out.uniteWith(part);
    }
    if (kind == Quotient && children.count() == 2 && !cannotVanish(*children.at(1))) {
        MSolutionSet roots;
        MEquation(*children.at(1), MExpression(0)).solve(roots, interval, 1);
        out.uniteWith(roots);
    } else if (kind == Power && children.count() == 2) {
        const MExpression& base = *children.at(0);
        const MExpression& exponent = *children.at(1);
        double e = 0;
        if (!hasVariable(exponent) && exponent.evaluate(e) && e < 0) {
            if (!cannotVanish(base))
                out.uniteWith(zeros(base, interval));
        } else if (!cannotVanish(base) && !cannotVanish(exponent)) {
            out.uniteWith(intersectSolutionSets(zeros(base, interval), zeros(exponent, interval)));
        }
    }
    return out;
}

// |x| - 2 = 0 -> x - 2 = 0 and -x - 2 = 0: {2, -2}. The candidates are not tested against the
// sign of the content; the solver tests them against its equation.
bool MExpression::solveAbsoluteValueEquation(MSolutionSet& out) const
{
    MExpression bars;
    if (!findFirstOfKind(AbsoluteValue, bars, 0) || bars.children.count() != 1)
        return false;
    const MExpression& inside = *bars.children.at(0);
    MSolutionSet result;
    result.setCountMultiplicities(out.countsMultiplicities());
    MExpression plus(*this);
    plus.replaceAll(bars, inside);
    MSolutionSet first;
    if (MEquation(plus, MExpression(0)).solve(first, nullptr, 1))
        result = first;
    MExpression minus(*this);
    minus.replaceAll(bars, -inside);
    MSolutionSet second;
    if (MEquation(minus, MExpression(0)).solve(second, nullptr, 1))
        result.uniteWith(second);
    out = result;
    return true;
}

// 3x^2 - 5 + y by x -> 3x^2 = 5 - y
bool MExpression::splitByVariable(char letter, MExpression& withVariable,
                                  MExpression& withoutVariable) const
{
    withVariable = MExpression(0);
    withoutVariable = MExpression(0);
    if (kind != Sum && kind != TermLeaf)
        return false;
    const int count = kind == Sum ? children.count() : 1;
    for (int i = 0; i < count; ++i) {
        const MExpression& addend = kind == Sum ? *children.at(i) : *this;
        if (addend.kind != TermLeaf)
            return false;
        if (addend.term.exponentOf(letter) > 0)
            withVariable = withVariable + addend;
        else
            withoutVariable = withoutVariable - addend;
    }
    withVariable.tidy();
    withoutVariable.tidy();
    return true;
}

// (x^3 + 2x) / x -> x^2 + 2; x^3 + 2 does not divide
bool MExpression::divideByTerm(const MTerm& divisor, MExpression& out) const
{
    if (kind != Sum && kind != TermLeaf)
        return false;
    const int count = kind == Sum ? children.count() : 1;
    MExpression sum(0);
    for (int i = 0; i < count; ++i) {
        const MExpression& addend = kind == Sum ? *children.at(i) : *this;
        MTerm quotient;
        if (addend.kind != TermLeaf || !variablesDivide(addend.term, divisor) ||
            !divideTerms(addend.term, divisor, quotient))
            return false;
        sum = sum + MExpression(quotient);
    }
    sum.tidy();
    out = std::move(sum);
    return true;
}

bool MExpression::isRootFree(int allowEAndPi) const
{
    switch (kind) {
    case TermLeaf: {
        MTerm simplified(term);
        simplified.simplify(kSimplifyExpand);
        if (simplified.isImaginary())
            return false;
        return allowEAndPi ||
               (!simplified.containsSymbol('e') && !simplified.containsSymbol(char(SymbolPi)));
    }
    case Root: {
        // Its simplified copy would be this root again.
        if (ExpressionRules::isFinishedWholeRoot(*this))
            return false;
        MExpression copy(*this);
        copy.markChanged();
        copy.simplifyNode();
        return copy.kind != Root && copy.isRootFree(allowEAndPi);
    }
    case Power: {
        MExpression copy(*this);
        copy.markChanged();
        copy.simplifyNode();
        return copy.kind != Root && !copy.hasSubexpressionOfKind(Root, 0);
    }
    default:
        for (const MExpression* child : children) {
            if (!child->isRootFree(allowEAndPi))
                return false;
        }
        return true;
    }
}

namespace {

// A hole at the sample x: f fails there, has values on both sides that differ (a step of 0.05 at
// least) and that do not run away to an asymptote (neighbours within 25), and the other sample
// has a value. inward is the direction of the other sample.
bool holeAt(const MExpression& f, char letter, double x, double other, double inward)
{
    double v = 0;
    double before = 0;
    double after = 0;
    double inner = 0;
    double otherValue = 0;
    if (f.evaluate(v, letter, x))
        return false;
    if (!f.evaluate(before, letter, x - 0.001) || !f.evaluate(after, letter, x + 0.001))
        return false;
    if (std::fabs(after - before) < 0.05)
        return false;
    const double near = inward < 0 ? before : after;
    if (!f.evaluate(inner, letter, x + 0.002 * inward) || std::fabs(inner - near) > 25)
        return false;
    return f.evaluate(otherValue, letter, other);
}

} // namespace

bool MExpression::findJumpMarks(double x0, double x1, char letter, int& left, int& right) const
{
    if (x1 < x0)
        std::swap(x0, x1);
    if (holeAt(*this, letter, x1, x0, -1)) {
        left = 0;
        right = 2;
        return true;
    }
    if (holeAt(*this, letter, x0, x1, 1)) {
        left = 2;
        right = 0;
        return true;
    }
    if (kind != GreatestInteger) {
        for (const MExpression* child : children) {
            if (child->findJumpMarks(x0, x1, letter, left, right))
                return true;
        }
        return false;
    }
    double g0 = 0;
    double g1 = 0;
    if (!evaluate(g0, letter, x0) || !evaluate(g1, letter, x1) || almostEqual(g0, g1, 4))
        return false;
    left = 2;
    right = 2;
    double u0 = 0;
    double u1 = 0;
    if (children.count() >= 1 && children.at(0)->evaluate(u0, letter, x0) &&
        children.at(0)->evaluate(u1, letter, x1)) {
        if (std::fabs(g1 - u1) > std::fabs(g0 - u0)) {
            left = 1;
            right = 0;
        } else {
            left = 0;
            right = 1;
        }
    }
    return true;
}
