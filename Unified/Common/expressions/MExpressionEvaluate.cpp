// Numeric evaluation of expression trees and the numeric utilities built on it: the largest
// magnitude in a tree, rounding a tree to a number, exact fractions of decimals, and perturbing
// numbers by a share of the value.

#include "MEvaluation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MExpressionVectorNodes.h"
#include "MSummation.h"

#include "MNumber.h"
#include "NumericHelpers.h"
#include "TextAndNumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kPi = 3.141592653589793;
const double kHalfPi = 1.5707963267948966;

// The two tolerance tests the algebra shares: |x| in effect below 1e-13, and a whole number
// within 400 units of rounding.
bool isZero(double x)
{
    return almostEqual(x, 0, 4);
}

bool isWhole(double x)
{
    return isNearlyInteger(x, 400);
}

double toRadians(double degrees)
{
    return degrees * kPi / 180;
}

double toDegrees(double radians)
{
    return radians * 180 / kPi;
}

bool evaluateNode(const MExpression& node, char letter, double value, double& out);

// Values of all children in order; false as soon as one has none.
bool evaluateChildren(const MExpression& node, char letter, double value, double* values, int count)
{
    if (node.children.count() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!evaluateNode(*node.children.at(i), letter, value, values[i]))
            return false;
    }
    return true;
}

// [base, exponent]. A negative base keeps a real value for exponents m/q with an odd q, so
// (-8)^(1/3) is -2 and (-8)^(2/3) is 4; q is capped at 99 so that a decimal exponent which only
// happens to approximate such a fraction does not take this route.
bool powerValue(double base, double exponent, double& out)
{
    if (isZero(base) && isZero(exponent))
        return false;
    if (almostEqual(exponent, 1, 4)) {
        out = base;
        return true;
    }
    if (exponent < 0) {
        if (isZero(base))
            return false;
        base = 1 / base;
        exponent = -exponent;
    }
    if (base < 0) {
        int m = 0;
        int q = 0;
        if (approximateFraction(exponent, &m, &q) && q >= 3 && q <= 99 && q % 2 == 1) {
            out = std::pow(-std::pow(-base, 1.0 / q), m);
            return true;
        }
    }
    out = std::pow(base, exponent);
    return true;
}

// [index, radicand]. A non-integer index counts as even, so it takes no negative radicand.
bool rootValue(double index, double radicand, double& out)
{
    if (isZero(index) || index < 0)
        return false;
    const int wholeIndex = isWhole(index) ? roundToInt(index) : 0;
    const bool oddIndex = wholeIndex % 2 != 0;
    if (radicand < 0 && !oddIndex)
        return false;
    out = radicand < 0 ? -std::pow(-radicand, 1 / index) : std::pow(radicand, 1 / index);
    return true;
}

bool logarithmValue(double base, double argument, double& out)
{
    if (base <= 0 || almostEqual(base, 1, 4) || argument <= 0)
        return false;
    out = std::log(argument) / std::log(base);
    return true;
}

bool trigValue(int kind, double angle, double& out)
{
    switch (kind) {
    case MExpression::Sine:
        out = std::sin(angle);
        return true;
    case MExpression::Cosine:
        out = std::cos(angle);
        return true;
    case MExpression::Tangent:
        // tan 90 degrees: cos(pi/2) is about 6e-17, which counts as zero.
        if (isZero(std::cos(angle)))
            return false;
        out = std::tan(angle);
        return true;
    case MExpression::Secant:
        if (isZero(std::cos(angle)))
            return false;
        out = 1 / std::cos(angle);
        return true;
    case MExpression::Cosecant:
        if (isZero(std::sin(angle)))
            return false;
        out = 1 / std::sin(angle);
        return true;
    case MExpression::Cotangent:
        if (isZero(std::sin(angle)))
            return false;
        out = std::cos(angle) / std::sin(angle);
        return true;
    default:
        return false;
    }
}

// The angle in radians; converted to degrees by the caller when the node asks for degrees.
bool inverseTrigValue(int kind, double argument, double& out)
{
    switch (kind) {
    case MExpression::ArcSine:
        if (argument > 1 || argument < -1)
            return false;
        out = std::asin(argument);
        return true;
    case MExpression::ArcCosine:
        if (argument > 1 || argument < -1)
            return false;
        out = std::acos(argument);
        return true;
    case MExpression::ArcTangent:
        out = std::atan(argument);
        return true;
    case MExpression::ArcSecant:
        if (argument > -1 && argument < 1)
            return false;
        out = std::acos(1 / argument);
        return true;
    case MExpression::ArcCosecant:
        if (argument > -1 && argument < 1)
            return false;
        out = std::asin(1 / argument);
        return true;
    default:
        return false;
    }
}

// Both arguments must be whole numbers; a count below 1 (negative arguments, k above n, or a
// count beyond 31 bits) means no value.
bool countValue(int kind, double n, double k, double& out)
{
    if (!isWhole(n) || !isWhole(k))
        return false;
    const int count = kind == MExpression::Permutations
                          ? permutationCount(roundToInt(n), roundToInt(k))
                          : combinationCount(roundToInt(n), roundToInt(k));
    if (count < 1)
        return false;
    out = count;
    return true;
}

// The value of one node, its children first. Every node's value must be finite: an overflow or a
// NaN anywhere below would otherwise pass as a number (a NaN even compares unequal to every
// bound the domain tests use).
bool evaluateNodeValue(const MExpression& node, char letter, double value, double& out)
{
    double v[2] = {0, 0};
    switch (node.kind) {
    case MExpression::Sum:
    case MExpression::Product: {
        const bool isSum = node.kind == MExpression::Sum;
        double result = isSum ? 0 : 1;
        for (const MExpression* child : node.children) {
            double childValue = 0;
            if (!evaluateNode(*child, letter, value, childValue))
                return false;
            result = isSum ? result + childValue : result * childValue;
        }
        out = result;
        return true;
    }
    case MExpression::Quotient:
        if (!evaluateChildren(node, letter, value, v, 2) || isZero(v[1]))
            return false;
        out = v[0] / v[1];
        return true;
    case MExpression::Power:
        return evaluateChildren(node, letter, value, v, 2) && powerValue(v[0], v[1], out);
    case MExpression::TermLeaf:
        return node.term.evaluate(out, letter, value);
    case MExpression::AbsoluteValue:
        if (!evaluateChildren(node, letter, value, v, 1))
            return false;
        out = std::fabs(v[0]);
        return true;
    case MExpression::Root:
        return evaluateChildren(node, letter, value, v, 2) && rootValue(v[0], v[1], out);
    case MExpression::Logarithm:
        return evaluateChildren(node, letter, value, v, 2) && logarithmValue(v[0], v[1], out);
    case MExpression::Sine:
    case MExpression::Cosine:
    case MExpression::Tangent:
    case MExpression::Secant:
    case MExpression::Cosecant:
    case MExpression::Cotangent:
        if (!evaluateChildren(node, letter, value, v, 1))
            return false;
        if (node.angleUnit == MExpression::AngleDegrees)
            v[0] = toRadians(v[0]);
        return trigValue(node.kind, v[0], out);
    case MExpression::ArcSine:
    case MExpression::ArcCosine:
    case MExpression::ArcTangent:
    case MExpression::ArcSecant:
    case MExpression::ArcCosecant:
        if (!evaluateChildren(node, letter, value, v, 1) || !inverseTrigValue(node.kind, v[0], out))
            return false;
        if (node.angleUnit == MExpression::AngleDegrees)
            out = toDegrees(out);
        return true;
    case MExpression::ArcCotangent:
        if (!evaluateChildren(node, letter, value, v, 1))
            return false;
        out = node.angleUnit == MExpression::AngleDegrees ? 90 - toDegrees(std::atan(v[0]))
                                                          : kHalfPi - std::atan(v[0]);
        return true;
    case MExpression::GreatestInteger:
        if (!evaluateChildren(node, letter, value, v, 1))
            return false;
        // A value a rounding error below a whole number keeps its whole value instead of
        // dropping to the integer below. std::floor rather than an int conversion, so values
        // beyond the int range keep their magnitude.
        out = isWhole(v[0]) ? v[0] : std::floor(v[0]);
        return true;
    case MExpression::Factorial: {
        if (!evaluateChildren(node, letter, value, v, 1) || !isWhole(v[0]))
            return false;
        const int result = factorial(roundToInt(v[0]));
        if (result < 1)
            return false;
        out = result;
        return true;
    }
    case MExpression::Permutations:
    case MExpression::Combinations:
        return evaluateChildren(node, letter, value, v, 2) &&
               countValue(node.kind, v[0], v[1], out);
    case MExpression::EvaluationNode:
        return node.evaluation && node.evaluation->evaluate(out, letter, value);
    case MExpression::Norm: {
        // The value of the root the simplifier would write for it.
        MExpression root(node);
        return root.normToRoot() && evaluateNode(root, letter, value, out);
    }
    default:
        // Matrices, summations, limits, compositions, derivatives, integrals, vectors and
        // invalid nodes have no numeric value.
        return false;
    }
}

bool evaluateNode(const MExpression& node, char letter, double value, double& out)
{
    double result = 0;
    if (!evaluateNodeValue(node, letter, value, result) || !std::isfinite(result))
        return false;
    out = result;
    return true;
}

// The tree becomes one simplified number leaf; the root keeps its display codes.
void replaceByNumber(MExpression& node, double number)
{
    node.reset();
    node.deleteEmbeddedObjects();
    node.kind = MExpression::TermLeaf;
    node.term = MTerm(MNumber(number));
    node.term.setSimplified(1);
    node.state = MExpression::Simplified;
}

} // namespace

bool MExpression::evaluate(double& out, char variable, double value) const
{
    return evaluateNode(*this, variable, value, out);
}

bool MExpression::maxMagnitude(double& out) const
{
    if (kind == TermLeaf) {
        term.maxMagnitude(out);
        return true;
    }
    // A content node asks its object; the vector variable, the summation and the evaluation bar
    // answer.
    if (kind == VectorVariable && vectorVariable)
        return vectorVariable->maxMagnitude(out);
    if (kind == SummationNode && summation)
        return summation->maxMagnitude(out);
    if (kind == EvaluationNode && evaluation)
        return evaluation->maxMagnitude(out);
    if (kind == MatrixNode)
        return matrix && matrix->maxMagnitude(out);
    if (kind == IntegralNode && integral)
        return integral->maxMagnitude(out);
    if (isEmbeddedKind(kind))
        return false;
    out = 0;
    for (const MExpression* child : children) {
        double childMagnitude = 0;
        if (!child->maxMagnitude(childMagnitude))
            return false;
        if (childMagnitude > out)
            out = childMagnitude;
    }
    return true;
}

bool MExpression::exceedsMagnitude(double limit) const
{
    double magnitude = 0;
    return maxMagnitude(magnitude) && limit < magnitude;
}

bool MExpression::roundValue(int denominator)
{
    double v = 0;
    if (!evaluate(v))
        return false;
    replaceByNumber(*this, roundToFraction(v, denominator));
    return true;
}

bool MExpression::roundValueToMultiple(double step)
{
    double v = 0;
    if (!evaluate(v))
        return false;
    // roundToMultiple rounds through an int; far outside that range std::round gives the same
    // half-away-from-zero result without being cut off at the int bounds.
    const double steps = step != 0 ? v / step : 0;
    const double rounded =
        std::fabs(steps) < 2e9 ? roundToMultiple(v, step) : step * std::round(steps);
    // A step so small that the count of steps overflows leaves no number to write.
    if (!std::isfinite(rounded))
        return false;
    replaceByNumber(*this, rounded);
    return true;
}

bool MExpression::isIntegerConstant() const
{
    if (kind != TermLeaf || term.variableCount(0, 0) != 0)
        return false;
    MNumber coefficient = term.coefficient();
    qint32 whole = 0;
    return coefficient.isValid() && coefficient.getInteger(whole);
}

bool MExpression::toExactFraction()
{
    if (isIntegerConstant())
        return true;
    if (kind == Quotient && children.count() == 2 && children.at(0)->isIntegerConstant() &&
        children.at(1)->isIntegerConstant())
        return true;
    if (kind != TermLeaf || term.variableCount(0, 0) != 0 || term.isImaginary())
        return false;
    const MNumber coefficient = term.coefficient();
    if (coefficient.kind() != MNumber::KindDecimal)
        return false;
    const double v = coefficient.value();

    int numerator = 0;
    int denominator = 1;
    if (!approximateFraction(v, &numerator, &denominator)) {
        // No close fraction: keep as many decimal places as fit a 32-bit numerator. A value
        // that does not fit even as a whole number has no such form.
        const double intLimit = 2147483647.0;
        if (!(std::fabs(v) < intLimit))
            return false;
        denominator = 1;
        while (denominator <= std::numeric_limits<int>::max() / 10 &&
               std::fabs(v * denominator * 10.0) < intLimit)
            denominator *= 10;
        numerator = roundToInt(v * denominator);
        reduceByGcd(numerator, denominator);
    }

    MExpression result(numerator);
    if (denominator != 1)
        result = MExpression(numerator) / MExpression(denominator);
    // The root keeps its display codes, as it does when rounded.
    result.quotientStyle = quotientStyle;
    result.productSignStyle = productSignStyle;
    result.negativeNumberStyle = negativeNumberStyle;
    result.imaginaryStyle = imaginaryStyle;
    result.angleUnit = angleUnit;
    *this = std::move(result);
    return true;
}

void MExpression::perturbNumbersByPercent(int percentOfValue, int minimumRange, int percent,
                                          int keepPositive)
{
    int range = minimumRange;
    double v = 0;
    if (evaluate(v)) {
        const double share = std::fabs(percentOfValue * v / 100);
        const int shareRange = roundToInt(share);
        if (shareRange >= minimumRange)
            range = shareRange;
    }
    // perturbNumbers draws decimal steps from ten times the range; a share of a huge value
    // would overflow that, and is far beyond any useful wrong answer anyway.
    range = std::min(range, std::numeric_limits<int>::max() / 10);
    perturbNumbers(range, percent, keepPositive, 0);
}
