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

namespace {

void becomeValue(MExpression& node, MExpression value)
{
    value.simplifyNode();
    node.takeOver(value);
    node.markChanged();
}

} // namespace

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
    const int function = trigNameIndex(kind);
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
    if (!exactInverseTrig(trigNameIndex(kind), &angle, *children.at(0), nullptr))
        return;
    if (angleUnit == AngleDegrees) {
        MExpression number =
            isNearlyInteger(angle, 400) ? MExpression(roundToInt(angle)) : MExpression(angle);
        becomeValue(*this, std::move(number));
    } else if (angleUnit == AngleRadians) {
        becomeValue(*this, degreesToRadiansExpression(angle));
    }
}
