// The rectangle of figures: a four-sided polygon with right angles, built from its height and
// width.
#pragma once

#include "MPolygon.h"

// Vertex 1 at (0, 0), vertex 2 at (0, height), vertex 3 at (width, height), vertex 4 at
// (width, 0): clockwise, side 1 up the left, side 2 across the top, side 3 down the right, side 4
// along the x axis. Made by the random rectangle makers and owned by their caller. Saved as
// int32 version 1 followed by the MPolygon form.
class MRectangle : public MPolygon
{
    M_DECLARE_SERIAL(MRectangle)

public:
    // No sides.
    explicit MRectangle(const CString& name = CString());
    MRectangle(double height, double width, const CString& name);
    MRectangle(const MRectangle& other);
    MRectangle& operator=(const MRectangle& other)
    {
        assign(other);
        return *this;
    }
    ~MRectangle() override;

    void serialize(CArchive& ar) override;
    MRectangle* clone() const override;
};
