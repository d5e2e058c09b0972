// A displacement in the figure model's plane: layout units, y pointing up.
#pragma once

#include "CObject.h"

class MPoint;

// The twin of MPoint with the same layout and saved form; directions, offsets and basis vectors
// of figures are vectors. Copied by value, owns nothing.
class MVector : public CObject
{
    M_DECLARE_SERIAL(MVector)

public:
    MVector() = default;
    MVector(double x, double y) : x(x), y(y) {}
    // to - from
    MVector(const MPoint& from, const MPoint& to);
    MVector(const MVector& other) = default;
    MVector& operator=(const MVector& other) = default;

    // Same saved form as MPoint: int32 schema 1, double x, double y.
    void serialize(CArchive& ar) override;

    void setXY(double newX, double newY)
    {
        x = newX;
        y = newY;
    }

    double x = 0;
    double y = 0;
};
