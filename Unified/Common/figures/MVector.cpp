/*
 * Does the arithmetic, turning and comparing of plane displacements. Compound operators change the
 * vector in place, while the plain ones return a new value. Angle and vector convert both ways:
 * the angle constructor goes through a slope and normalized(), and angle() goes back through
 * atan2. Zero and equality tests use almostEqual with factor 4.
 */
#include "MVector.h"

#include "Angles.h"
#include "FigureHelpers.h"
#include "AngleHelpers.h"
#include "MPoint.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MVector, "CObject", 1)

MVector::MVector(const MPoint& from, const MPoint& to) : x(to.x - from.x), y(to.y - from.y) {}

MVector::MVector(const MPoint& point) : x(point.x), y(point.y) {}

MVector::MVector(double angleDegrees)
{
    const double a = normalizeDegreesSigned(angleDegrees);
    if (almostEqual(a, 90, 4)) {
        setXY(0, 1);
        return;
    }
    if (almostEqual(a, -90, 4)) {
        setXY(0, -1);
        return;
    }
    // The tangent is the slope at x = 1, which reaches only the right half-plane, so directions
    // beyond 90 either way are negated: 120 gives (1, -1.732), then (-1, 1.732), then (-0.5,
    // 0.866).
    MVector v(1, std::tan(degreesToRadians(a)));
    if (a > 90 || a < -90)
        v = -v;
    *this = v.normalized();
}

void MVector::serialize(CArchive& ar)
{
    serializePlaneValue(ar, x, y);
}

MVector& MVector::operator+=(const MVector& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

MVector& MVector::operator-=(const MVector& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

MVector& MVector::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    return *this;
}

void MVector::swapXY()
{
    std::swap(x, y);
}

MVector MVector::operator+(const MVector& other) const
{
    return MVector(x + other.x, y + other.y);
}

MVector MVector::operator*(double factor) const
{
    return MVector(x * factor, y * factor);
}

MVector MVector::operator/(double divisor) const
{
    if (almostEqual(divisor, 0, 4))
        return *this;
    return MVector(x / divisor, y / divisor);
}

MVector MVector::operator-() const
{
    return MVector(-x, -y);
}

double MVector::length() const
{
    return std::sqrt(x * x + y * y);
}

MVector MVector::normalized() const
{
    const double l = length();
    if (almostEqual(l, 0, 4))
        return MVector(0, 0);
    return MVector(x / l, y / l);
}

MVector MVector::rotated(double degrees) const
{
    return MVector(rotatePointAbout(MPoint(x, y), MPoint(0, 0), degrees));
}

double MVector::angle() const
{
    // Adding 0 turns a negative zero into a positive one: atan2(-0, -1) would give -180, outside
    // the half-open range, for the negation of (1, 0).
    return radiansToDegrees(std::atan2(y + 0.0, x + 0.0));
}

bool MVector::isEqual(const MVector& other) const
{
    return almostEqual(x, other.x, 4) && almostEqual(y, other.y, 4);
}

double angleBetweenVectors(const MVector& a, const MVector& b)
{
    // Lengths play no part; a zero vector has angle 0 and so counts as pointing along positive x,
    // 90 degrees from (0, 1).
    return angleBetweenDirections(a.angle(), b.angle());
}

bool isWithinRange(double x, double low, bool lowInclusive, double high, bool highInclusive)
{
    // The tolerance widens inclusive ends only. An exclusive end is a bare comparison, so a value
    // one rounding error above low still passes.
    const bool lowPasses = low < x || (lowInclusive && almostEqual(x, low, 4));
    const bool highPasses = x < high || (highInclusive && almostEqual(x, high, 4));
    return lowPasses && highPasses;
}
