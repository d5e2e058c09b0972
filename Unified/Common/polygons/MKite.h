// The kite of figures: two pairs of equal neighbouring sides, built from its top angle and its
// side lengths.
#pragma once

#include "MPolygon.h"

// Vertex 1 at (0, 0) holds the top angle; sides 1 and 4 (the top sides) are equal, sides 2 and 3
// (the bottom sides) are equal, and the diagonal from vertex 1 to vertex 3 is the axis of
// symmetry. A copy inside another shape is a plain MPolygon. Saved as int32 version 1 followed
// by the MPolygon form.
class MKite : public MPolygon
{
    M_DECLARE_SERIAL(MKite)

public:
    // No sides.
    explicit MKite(const CString& name = CString());
    // With d = asin(sin(topAngle / 2) * sideTop / sideBottom) the angle at vertex 3 is 2d and
    // the angles at vertices 2 and 4 are (360 - topAngle - 2d) / 2. No sides unless topAngle <
    // 180 and the sides close with 2d short of 180.
    MKite(double topAngle, double sideTop, double sideBottom, const CString& name);
    MKite(const MKite& other);
    MKite& operator=(const MKite& other)
    {
        assign(other);
        return *this;
    }
    ~MKite() override;

    void serialize(CArchive& ar) override;

    // ticks on the top sides (1 and 4), ticks + 1 on the bottom sides (2 and 3). Hides the
    // polygon's forms.
    void addSideTicks(int ticks, int rgb);
};
