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
    // (x1, y1), (x2, y1), (x2, y2), (x1, y2) in that order: clockwise only when x2 - x1 and
    // y2 - y1 have opposite signs.
    MRectangle(double x1, double x2, double y1, double y2, const CString& name);
    MRectangle(const MRectangle& other);
    // Empty, then assign from other.
    explicit MRectangle(const MPolygon& other);
    MRectangle& operator=(const MRectangle& other)
    {
        assign(other);
        return *this;
    }
    ~MRectangle() override;

    void serialize(CArchive& ar) override;
    MRectangle* clone() const override;

    // Brackets "<name> Angle <i> Right Angle Bracket" at vertices 1 to 4; returns the fourth.
    MShape* addRightAngleBrackets(double size, int rgb);
    // ticks13 ticks at the middle of sides 1 and 3, ticks24 on sides 2 and 4.
    using MPolygon::addSideTicks;
    void addSideTicks(int ticks13, int ticks24, int rgb);
    // Four brackets, 1 tick on sides 1 and 3, and on sides 2 and 4 1 tick when the rectangle is
    // a square, else 2.
    void markRectangle(int rgb);
    // The longer of sides 1 and 2 within percent of the shorter: longer * percent / 100 >
    // longer - shorter.
    bool isNearlySquare(double percent) const;
};
