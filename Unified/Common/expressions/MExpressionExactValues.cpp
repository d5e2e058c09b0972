// Exact values of function nodes: an absolute value under factoring, the six trigonometric
// functions at the special angles (multiples of 30 and 45 degrees) and the inverse functions at
// the values those angles give.

#include "MExpression.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "MNumber.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <cmath>

namespace {

// c * sqrt(k) with c = p/q in lowest terms and k one of 1, 2, 3 (or 6 in passing).
struct SurdValue
{
    int p = 0;
    int q = 1;
    int k = 1;
};

SurdValue reduced(int p, int q, int k)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (p == 0)
        return {0, 1, 1};
    const int g = greatestCommonDivisor(p, q);
    return {p / g, q / g, k};
}

// sin of a whole multiple of 15 degrees in [0, 360) that is a multiple of 30 or of 45.
SurdValue sineOf(int degrees)
{
    int reference = degrees;
    int sign = 1;
    if (degrees > 90 && degrees <= 180) {
        reference = 180 - degrees;
    } else if (degrees > 180 && degrees <= 270) {
        reference = degrees - 180;
        sign = -1;
    } else if (degrees > 270) {
        reference = 360 - degrees;
        sign = -1;
    }
    switch (reference) {
    case 0:
        return {0, 1, 1};
    case 30:
        return {sign, 2, 1};
    case 45:
        return {sign, 2, 2};
    case 60:
        return {sign, 2, 3};
    default: // 90
        return {sign, 1, 1};
    }
}

// x / y; false when y is 0 (tan 90, csc 0, ...).
bool ratio(const SurdValue& x, const SurdValue& y, SurdValue& out)
{
    if (y.p == 0)
        return false;
    // (p1/q1) sqrt k1 / ((p2/q2) sqrt k2) = (p1 q2 / (q1 p2)) sqrt(k1 k2) / k2
    int p = x.p * y.q;
    int q = x.q * y.p;
    int k = 1;
    if (x.k != y.k) {
        k = x.k * y.k;
        q *= y.k;
    }
    out = reduced(p, q, k);
    return true;
}

MExpression surdExpression(const SurdValue& v)
{
    if (v.k == 1) {
        if (v.q == 1)
            return MExpression(v.p);
        return MExpression(v.p) / MExpression(v.q);
    }
    MExpression radical;
    makeSquareRoot(radical, MExpression(v.k));
    MExpression numerator = v.p == 1 ? radical : MExpression(v.p) * radical;
    if (v.q == 1)
        return numerator;
    return numerator / MExpression(v.q);
}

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

void becomeValue(MExpression& node, MExpression value)
{
    value.simplifyNode();
    node.takeOver(value);
    node.markChanged();
}

} // namespace

bool exactTrigValue(int function, MExpression& out, double angle, int degrees)
{
    if (function < 0 || function > 5 || !std::isfinite(angle))
        return false;
    if (!degrees)
        angle = radiansToDegrees(angle);
    const double steps = angle / 15;
    if (!isNearlyInteger(steps, 400) || std::fabs(steps) > 1e6)
        return false;
    int step = roundToInt(steps) % 24;
    if (step < 0)
        step += 24;
    // Multiples of 30 (even steps) and of 45 (steps divisible by 3) only.
    if (step % 2 != 0 && step % 3 != 0)
        return false;
    const int whole = step * 15;
    const SurdValue s = sineOf(whole);
    const SurdValue c = sineOf((whole + 90) % 360);
    const SurdValue one{1, 1, 1};
    SurdValue v;
    switch (function) {
    case 0:
        v = s;
        break;
    case 1:
        v = c;
        break;
    case 2:
        if (!ratio(s, c, v))
            return false;
        break;
    case 3:
        if (!ratio(one, s, v))
            return false;
        break;
    case 4:
        if (!ratio(one, c, v))
            return false;
        break;
    default:
        if (!ratio(c, s, v))
            return false;
        break;
    }
    out = surdExpression(v);
    return true;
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
    if (!exactInverseTrig(trigFunctionIndex(kind), &angle, *children.at(0), nullptr))
        return;
    if (angleUnit == AngleDegrees) {
        MExpression number =
            isNearlyInteger(angle, 400) ? MExpression(roundToInt(angle)) : MExpression(angle);
        becomeValue(*this, std::move(number));
    } else if (angleUnit == AngleRadians) {
        becomeValue(*this, degreesToRadiansExpression(angle));
    }
}
