// Exact values of function nodes: an absolute value under factoring, the six trigonometric
// functions at the special angles (multiples of 30 and 45 degrees) and the inverse functions at
// the values those angles give.

#include "MExpression.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "ExactTrigValues.h"
#include "MNumber.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <cmath>
#include <cstdlib>

namespace {

int trigFunctionIndex(int kind)
{
    switch (kind) {
    case MExpression::Sine:
    case MExpression::ArcSine:
        return 0;
    case MExpression::Cosine:
    case MExpression::ArcCosine:
        return 1;
    case MExpression::Tangent:
    case MExpression::ArcTangent:
        return 2;
    case MExpression::Secant:
    case MExpression::ArcSecant:
        return 4;
    case MExpression::Cosecant:
    case MExpression::ArcCosecant:
        return 3;
    case MExpression::Cotangent:
    case MExpression::ArcCotangent:
        return 5;
    default:
        return -1;
    }
}

// The function by index at an angle in degrees; defined is false where its divisor is 0.
double functionValue(int function, double degrees, bool& defined)
{
    const double r = degreesToRadians(degrees);
    const double s = std::sin(r);
    const double c = std::cos(r);
    const bool overCosine = function == 2 || function == 4;
    const bool overSine = function == 3 || function == 5;
    defined = !(overCosine && almostEqual(c, 0, 4)) && !(overSine && almostEqual(s, 0, 4));
    if (!defined)
        return 0;
    switch (function) {
    case 0:
        return s;
    case 1:
        return c;
    case 2:
        return s / c;
    case 3:
        return 1 / s;
    case 4:
        return 1 / c;
    default:
        return c / s;
    }
}

void becomeValue(MExpression& node, MExpression value)
{
    value.simplifyNode();
    node.takeOver(value);
    node.markChanged();
}

} // namespace

bool exactInverseTrigAngle(int function, double& angle, const MExpression& argument, int* flag)
{
    if (flag)
        *flag = 0;
    double v = 0;
    if (function < 0 || function > 5 || argument.countVariables(0, 0) != 0 || !argument.evaluate(v))
        return false;
    // arcsin and arctan answer in [-90, 90], the others in [0, 180]; the first angle whose value
    // matches is taken (arccsc 2 is 30, not 150).
    static const int kSymmetric[] = {-90, -60, -45, -30, 0, 30, 45, 60, 90};
    static const int kUpper[] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
    const int* angles = function == 0 || function == 2 ? kSymmetric : kUpper;
    for (int i = 0; i < 9; ++i) {
        bool defined = false;
        const double value = functionValue(function, angles[i], defined);
        if (defined && almostEqual(value, v, 400)) {
            angle = angles[i];
            return true;
        }
    }
    return false;
}

MExpression degreesToRadianExpression(double degrees)
{
    MTerm numerator(int(SymbolPi), 1, 1);
    if (isNearlyInteger(degrees, 400) && std::fabs(degrees) < 1e9)
        numerator.setCoefficient(MNumber(roundToInt(degrees)));
    else
        numerator.setCoefficient(MNumber(degrees));
    MTerm denominator(180);
    reduceTermRatio(numerator, denominator);
    MExpression result(numerator);
    if (!(denominator.coefficient().isEqual(MNumber(1)) && denominator.variableCount(0, 0) == 0))
        result = result / MExpression(denominator);
    result.simplify(600);
    return result;
}

bool MExpression::isNumericAngle() const
{
    if (angleUnit == AngleDegrees)
        return countVariables(0, 0) == 0;
    if (angleUnit == AngleRadians)
        return countVariables(0, 1) == 0;
    return false;
}

// |u| under factoring: ||u|| -> |u|; u factored; |u| -> u or -u by the value of u, else u when
// u >= 0 by structure
void MExpression::simplifyAbsoluteValueFactored()
{
    if (kind != AbsoluteValue || children.count() != 1)
        return;
    flattenAbsoluteOfAbsolute();
    MExpression* u = children.at(0);
    u->factorNode();
    u->mergeEqualFactors();
    if (u->kind == Invalid) {
        reset();
        return;
    }
    double value = 0;
    if (u->evaluate(value)) {
        if (value < 0) {
            *u *= MExpression(-1);
            u->simplifyNode();
        }
        hoistChild(0);
        markChanged();
        return;
    }
    if (u->isNonNegative()) {
        hoistChild(0);
        markChanged();
    }
}

// sin 30 -> 1/2 in degrees, sin(pi/6) -> 1/2 in radians
void MExpression::exactTrigFunctionValue()
{
    const int function = trigFunctionIndex(kind);
    if (kind < Sine || kind > Cotangent || function < 0 || children.count() != 1)
        return;
    if (angleUnit != AngleDegrees && angleUnit != AngleRadians)
        return;
    const MExpression& u = *children.at(0);
    double v = 0;
    if (!u.isNumericAngle() || !u.evaluate(v))
        return;
    if (angleUnit == AngleRadians)
        v = radiansToDegrees(v);
    MExpression value;
    if (exactTrigValue(function, value, v, 1))
        becomeValue(*this, std::move(value));
}

// arcsin(1/2) -> 30 in degrees, pi/6 in radians
void MExpression::exactInverseTrigValue()
{
    const bool inverse =
        (kind >= ArcSine && kind <= ArcTangent) || (kind >= ArcSecant && kind <= ArcCotangent);
    if (!inverse || children.count() != 1)
        return;
    double angle = 0;
    if (!exactInverseTrigAngle(trigFunctionIndex(kind), angle, *children.at(0)))
        return;
    if (angleUnit == AngleDegrees) {
        MExpression number =
            isNearlyInteger(angle, 400) ? MExpression(roundToInt(angle)) : MExpression(angle);
        becomeValue(*this, std::move(number));
    } else if (angleUnit == AngleRadians) {
        becomeValue(*this, degreesToRadianExpression(angle));
    }
}
