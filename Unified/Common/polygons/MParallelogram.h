// The parallelogram of figures, built from its base, angle and slanted side, with its marks of
// congruent parts and its altitudes between opposite sides.
#pragma once

#include "MPolygon.h"

// Vertex 1 at (0, 0), vertex 2 the slanted side along the angle, vertex 3 = vertex 2 + (base, 0),
// vertex 4 = (base, 0): clockwise, sides 1 and 3 the slanted sides, sides 2 and 4 the bases.
// MRhombus shares this layout. Saved as int32 version 1 followed by the MPolygon form.
class MParallelogram : public MPolygon
{
    M_DECLARE_SERIAL(MParallelogram)

public:
    // No sides.
    explicit MParallelogram(const CString& name = CString());
    MParallelogram(double base, double angle, double side, const CString& name);
    MParallelogram(const MParallelogram& other);
    // Empty, then assign from other.
    explicit MParallelogram(const MPolygon& other);
    MParallelogram& operator=(const MParallelogram& other)
    {
        assign(other);
        return *this;
    }
    ~MParallelogram() override;

    void serialize(CArchive& ar) override;
    MParallelogram* clone() const override;

    // With parallelMarks: 1 parallel mark on sides 1 and 3, 2 on sides 2 and 4. Otherwise 1 arc
    // at vertices 1 and 3, 2 at vertices 2 and 4, and ticks: 1 on every side when sides 1 and 2
    // are equal, else 1 on sides 1 and 3 and 2 on sides 2 and 4.
    void markCongruentParts(bool parallelMarks, int rgb);
    // The altitude from the point at fraction along side 2 onto side 4 ("<name> Altitude 2-4"),
    // or along side 1 onto side 3 ("<name> Altitude 1-3").
    MShape* addAltitude24(double fraction, int markRightAngle);
    MShape* addAltitude13(double fraction, int markRightAngle);
    // An altitude onto side 1 or 2 (3 counts as 1, 4 as 2), started from whichever end of the
    // opposite side keeps its foot on the side when the following side is at least as long;
    // from a random end otherwise. Null for a side outside 1..4.
    MShape* addAltitude(int side, int markRightAngle);

    // Nearly a rhombus (|side1 - side2| < side1 * percent / 100) or nearly a rectangle (angle 1
    // within 7 degrees of 90, whatever percent says).
    bool looksSpecial(double percent) const;
};
