/*
 * Draws equations on a plane of 100 drawing units per graph unit and compares the ends of each
 * line with the plane's edges. The first test goes through addEquationLine, which gives a segment
 * with arrowheads, or null for an equation that has no line to show. The second goes through
 * graphLinearEquation, whose result holds polylines instead.
 */
#include "PrimitivesTestSupport.h"

#include "MEquation.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MLinearEquation.h"
#include "MPolyLine.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

using namespace PrimitivesTesting;

TEST(GeometryGraphEquationLineTest, LinesRunFromEdgeToEdge)
{
    struct Case
    {
        const char* equation;
        bool drawn;
        double x1, y1, x2, y2; // graph units, smaller x first
    };
    // "y = 2x + 1" leaves through the bottom at x = -5.5 and the top at x = 4.5, while "2y = x"
    // leaves through the sides. "y = x + 30" is already at y = 20 on the left edge, above the
    // plane.
    const Case cases[] = {
        {"x + y = 0", true, -10, 10, 10, -10}, // corner to corner, C and D not taken twice
        {"y = 3", true, -10, 3, 10, 3},
        {"x = -4", true, -4, -10, -4, 10},
        {"X = 2", true, 2, -10, 2, 10},        // upper-case letters count as x and y
        {"x = 12", false, 0, 0, 0, 0},         // off the plane
        {"y = 2x + 1", true, -5.5, -10, 4.5, 10},
        {"2y = x", true, -10, -5, 10, 5},
        {"y = x^2", false, 0, 0, 0, 0},        // not linear
        {"z = 3", false, 0, 0, 0, 0},
        {"x + z = 3", false, 0, 0, 0, 0},
        {"x + y + z = 3", false, 0, 0, 0, 0},
        {"y = x + 30", false, 0, 0, 0, 0},     // misses the plane
        {"3 = 3", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MGeometryGraph plane;
        plane.setExtents(-10, 10, -10, 10, 2000, 2000); // 100 per unit
        MLineSegment* line = plane.addEquationLine(MEquation(c.equation));
        ASSERT_EQ(line != nullptr, c.drawn) << c.equation;
        // A refused equation must also leave the plane without a new child.
        EXPECT_EQ(plane.count(), c.drawn ? 1 : 0) << c.equation;
        if (!line)
            continue;
        const auto* base = dynamic_cast<MSimpleLineSegment*>(line->elementAt(0));
        ASSERT_NE(base, nullptr);
        SCOPED_TRACE(c.equation);
        expectPoint(base->startPoint(), 100 * c.x1, 100 * c.y1, 1e-6);
        expectPoint(base->endPoint(), 100 * c.x2, 100 * c.y2, 1e-6);
        EXPECT_EQ(base->style().width(), 20);
        EXPECT_EQ(line->count(), 3); // the segment and an arrowhead at each end
    }
}

// The three numbers are a, b and c of ax + by = c, so (2, 0, 6) is x = 3 and (1, -1, 0) is y = x.
// With a and b both zero there is no line to draw.
TEST(GeometryGraphEquationLineTest, LinearEquationsPlotThroughTheFunctionPlotter)
{
    MGeometryGraph plane;
    plane.setExtents(-10, 10, -10, 10, 2000, 2000);
    EXPECT_EQ(plane.graphLinearEquation(MLinearEquation(0, 0, 3), 0, 0.01, nullptr), nullptr);
    EXPECT_EQ(plane.count(), 0);

    MShape* vertical = plane.graphLinearEquation(MLinearEquation(2, 0, 6), 0x0000FF, 0.01, nullptr);
    ASSERT_NE(vertical, nullptr);
    MPoint first, last;
    // A vertical line is no function of x, yet it comes back in the same form as a sloped one,
    // with a polyline as its first child.
    auto* piece = dynamic_cast<MPolyLine*>(vertical->elementAt(0));
    ASSERT_NE(piece, nullptr);
    piece->firstPoint(first);
    piece->lastPoint(last);
    expectPoint(first, 300, -1000, 1e-6); // x = 3 from the bottom edge to the top
    expectPoint(last, 300, 1000, 1e-6);

    MShape* sloped = plane.graphLinearEquation(MLinearEquation(1, -1, 0), 0, 0.01, nullptr);
    ASSERT_NE(sloped, nullptr); // y = x, corner to corner
    piece = dynamic_cast<MPolyLine*>(sloped->elementAt(0));
    ASSERT_NE(piece, nullptr);
    piece->firstPoint(first);
    piece->lastPoint(last);
    expectPoint(first, -1000, -1000, 1e-6);
    expectPoint(last, 1000, 1000, 1e-6);
}
