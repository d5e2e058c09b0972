#include "PointToSegmentDistance.h"
#include "MPoint.h"

#include <gtest/gtest.h>

#include <cmath>

// Beside the segment the distance is the perpendicular one; beyond an end, the distance to that
// end; a segment of length 0 is its point.
TEST(PointToSegmentDistance, PerpendicularBesideAndToTheEndBeyond)
{
    struct Row
    {
        MPoint p, a, b;
        double expected;
    };
    const Row rows[] = {
        {MPoint(500, 300), MPoint(0, 0), MPoint(1000, 0), 300},
        {MPoint(500, -300), MPoint(1000, 0), MPoint(0, 0), 300},
        {MPoint(1300, 400), MPoint(0, 0), MPoint(1000, 0), 500},
        {MPoint(-30, -40), MPoint(0, 0), MPoint(1000, 0), 50},
        {MPoint(100, 0), MPoint(-100, 0), MPoint(100, 200), std::sqrt(20000.0)},
        {MPoint(3, 4), MPoint(0, 0), MPoint(0, 0), 5},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.expected, pointToSegmentDistance(row.p, row.a, row.b), 1e-9);
}
