// The general quadrilateral of figures, built from a base, the left side and three angles.
#pragma once

#include "MPolygon.h"

// Vertex 1 at (0, 0), vertex 4 on the positive x axis, vertex 2 above it: clockwise, side 1 the
// left side, side 2 the top, side 3 the right side, side 4 the base on the x axis. Angles that
// leave no quadrilateral (any of the four outside 0..180 exclusive) leave it without sides. Made
// by the random quadrilateral makers and owned by their caller; a copy inside another shape is a
// plain MPolygon. Saved as int32 version 1 followed by the MPolygon form.
class MQuadrilateral : public MPolygon
{
    M_DECLARE_SERIAL(MQuadrilateral)

public:
    // No sides.
    explicit MQuadrilateral(const CString& name = CString());
    // angle3 = 360 - angle1 - angle2 - angle4. Vertex 2 is side1 along angle1 degrees; vertex 3
    // is where the line from vertex 4 along 180 - angle4 meets the line from vertex 2 along
    // angle1 + angle2 - 180.
    MQuadrilateral(double base, double side1, double angle1, double angle2, double angle4,
                   const CString& name);
    MQuadrilateral(const MQuadrilateral& other);
    MQuadrilateral& operator=(const MQuadrilateral& other)
    {
        assign(other);
        return *this;
    }
    ~MQuadrilateral() override;

    void serialize(CArchive& ar) override;

    // With t = percent * 180 / 100: two neighbouring angles summing to within t of 180 (a pair
    // of sides nearly parallel), or two neighbouring sides nearly equal (compared relative to
    // side 1, 1, 2 and 3 in turn).
    bool looksSpecial(double percent) const;
};
