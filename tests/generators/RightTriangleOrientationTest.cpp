#include "RightTriangleOrientation.h"

#include "MLineSegment.h"
#include "MTriangle.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A 3-4-5 right triangle with the right angle at vertex 2: side 1 (vertex 1 to 2) is 4 long,
// side 2 (vertex 2 to 3) is 3 long.
MTriangle rightTriangle()
{
    return MTriangle(MPoint(0, 0), MPoint(400, 0), MPoint(400, 300), CString());
}

// Where one of the original corners went, found by its distances to the other two (a mirror
// renumbers the vertices, so vertex(i) is not the image of corner i).
MPoint imageOfCorner(const MTriangle& t, int corner)
{
    // Corner 1 meets the sides of 400 and 500, corner 2 those of 400 and 300, corner 3 300 and 500.
    const double sums[] = {900.0, 700.0, 800.0};
    for (int i = 1; i <= 3; ++i) {
        const MPoint p = t.vertex(i);
        double sum = 0;
        for (int j = 1; j <= 3; ++j)
            if (j != i)
                sum += std::hypot(t.vertex(j).x - p.x, t.vertex(j).y - p.y);
        if (std::fabs(sum - sums[corner - 1]) < 1e-6)
            return p;
    }
    ADD_FAILURE() << "corner " << corner << " not found";
    return MPoint();
}

// The x direction original side i (corner i to corner i + 1) runs in when it lies flat: +1, -1,
// or 0 when it is not horizontal.
int flatDirection(const MTriangle& t, int side)
{
    const MPoint from = imageOfCorner(t, side), to = imageOfCorner(t, side % 3 + 1);
    if (std::fabs(from.y - to.y) > 1e-9)
        return 0;
    return to.x > from.x ? 1 : -1;
}

// Positive when the original corners 1, 2, 3 run counter-clockwise: a mirror flips the sign.
double signedArea(const MTriangle& t)
{
    const MPoint a = imageOfCorner(t, 1), b = imageOfCorner(t, 2), c = imageOfCorner(t, 3);
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

} // namespace

TEST(RightTriangleOrientation, StandardPositionLaysTheChosenSideFlatInItsDirection)
{
    struct Case
    {
        int side;
        StandardMirror mirror;
        int direction;
    };
    for (const Case c : {Case{1, StandardMirror::AcrossYAxis, 1}, Case{2, StandardMirror::None, -1},
                         Case{3, StandardMirror::None, -1}}) {
        SCOPED_TRACE(c.side);
        MTriangle t = rightTriangle();
        orientRightTriangle(t, true, c.side, c.mirror);
        EXPECT_EQ(flatDirection(t, c.side), c.direction);
        // The standard position spends no draw, so it is the same for every question.
        threadSrand(5);
        MTriangle again = rightTriangle();
        orientRightTriangle(again, true, c.side, c.mirror);
        const int next = randomInt(0, 32767);
        threadSrand(5);
        EXPECT_EQ(next, randomInt(0, 32767));
        EXPECT_NEAR(again.vertex(3).x, t.vertex(3).x, 1e-9);
        EXPECT_NEAR(again.vertex(3).y, t.vertex(3).y, 1e-9);
    }
}

TEST(RightTriangleOrientation, FreeOrientationReachesEverySideAndBothMirrorings)
{
    std::set<int> flatSides;
    std::set<bool> windings;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        MTriangle t = rightTriangle();
        orientRightTriangle(t, false, 1, StandardMirror::AcrossYAxis);
        int flat = 0;
        for (int side = 1; side <= 3; ++side)
            if (flatDirection(t, side) != 0) {
                flatSides.insert(side);
                ++flat;
            }
        EXPECT_EQ(flat, 1) << "seed " << seed;
        EXPECT_NEAR(std::fabs(signedArea(t)), 60000.0, 1e-6);
        windings.insert(signedArea(t) > 0);
    }
    EXPECT_EQ(flatSides, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(windings, (std::set<bool>{false, true}));
}
