// A displacement in the figure model's plane: layout units, y pointing up.
#pragma once

#include "CObject.h"

class MPoint;

// The twin of MPoint with the same layout and saved form; directions, offsets and basis vectors
// of figures are vectors. Copied by value, owns nothing. Angles are degrees, counter-clockwise
// from the positive x axis. Fuzzy equality (isEqual) is the one test of equal points in the whole
// figure model.
class MVector : public CObject
{
    M_DECLARE_SERIAL(MVector)

public:
    MVector() = default;
    MVector(double x, double y) : x(x), y(y) {}
    // to - from
    MVector(const MPoint& from, const MPoint& to);
    MVector(const MVector& other) = default;
    MVector(const MPoint& point);
    // The unit vector at the angle. Exactly (0, 1) and (0, -1) at 90 and -90 (after bringing the
    // angle into (-180, 180]), so vertical directions carry no rounding error.
    explicit MVector(double angleDegrees);
    MVector& operator=(const MVector& other) = default;

    // Same saved form as MPoint: int32 schema 1, double x, double y.
    void serialize(CArchive& ar) override;

    void setXY(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    MVector& operator+=(const MVector& other);
    MVector& operator-=(const MVector& other);
    MVector& operator*=(double factor);
    void swapXY();

    MVector operator+(const MVector& other) const;
    MVector operator*(double factor) const;
    // A divisor that is 0 under almostEqual (factor 4) leaves the vector unchanged.
    MVector operator/(double divisor) const;
    MVector operator-() const;

    double length() const;
    // (0, 0) when the length is 0 under almostEqual (factor 4).
    MVector normalized() const;
    // Turned counter-clockwise about (0, 0).
    MVector rotated(double degrees) const;
    // atan2 in degrees, in (-180, 180]; (0, 0) gives 0.
    double angle() const;

    // Both coordinates equal under almostEqual with factor 4: an absolute tolerance of 1e-13 near
    // zero that grows with the size of the coordinates. Accepts points as well.
    bool isEqual(const MVector& other) const;
    bool isNotEqual(const MVector& other) const { return !isEqual(other); }

    double x = 0;
    double y = 0;
};

// The smaller angle between the two directions, in [0, 180], whatever the order.
double angleBetweenVectors(const MVector& a, const MVector& b);

// low < x (or x equal to low under almostEqual, factor 4, when lowInclusive), and x < high (or
// equal to high when highInclusive). An inclusive end therefore admits values just outside it.
bool isWithinRange(double x, double low, bool lowInclusive, double high, bool highInclusive);
