// A linear equation graphed on a plane made from its set-up.
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MPolyLine.h"
#include "MSimplePolyLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Looks only at the graph's top-level elements and returns the first MShape named "Curve". Null is
// a normal result, which the test reads as a line that has no part on the plane.
MShape* curveOf(const MGeometryGraph& g)
{
    for (int i = 0; i < g.count(); ++i) {
        auto* shape = dynamic_cast<MShape*>(g.elementAt(i));
        if (shape && shape->name() == CString("Curve"))
            return shape;
    }
    return nullptr;
}

// The points of every piece of the curve in graph units.
std::vector<MPoint> curvePoints(const MGeometryGraph& g, const MShape& curve)
{
    std::vector<MPoint> out;
    for (int i = 0; i < curve.count(); ++i) {
        // An element that is not an MPolyLine leaves base null, and the loop condition below then
        // skips it.
        auto* line = dynamic_cast<MPolyLine*>(curve.elementAt(i));
        const MSimplePolyLine* base = line ? line->baseLine() : nullptr;
        for (int k = 0; base && k < base->pointCount(); ++k) {
            MPoint p;
            base->pointAt(k, p);
            out.push_back(g.pointToGraphUnits(p));
        }
    }
    return out;
}

} // namespace

TEST(LinearEquationGraphTest, LineAcrossThePlaneInTheColour)
{
    struct Case
    {
        int a, b, c;
        bool drawn;
    };
    // The last two rows expect no curve: one line lies outside the plane, and 0x + 0y = 3 holds at
    // no point at all.
    const Case cases[] = {
        {1, 1, 0, true},   // x + y = 0, corner to corner
        {2, -1, 3, true},  // y = 2x - 3
        {0, 1, 3, true},   // y = 3
        {2, 0, 6, true},   // x = 3
        {0, 1, 12, false}, // y = 12 misses the plane -10..10
        {0, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << "x + " << c.b << "y = " << c.c);
        const MLinearEquation line(c.a, c.b, c.c);
        std::unique_ptr<MGeometryGraph> g(
            line.makeGraph(-10, 10, -10, 10, 2000, 2000, true, true, true, true, 0x00ff00));
        ASSERT_NE(g, nullptr);
        int xMin, xMax, yMin, yMax;
        g->getRanges(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, -10);
        EXPECT_EQ(yMax, 10);
        MShape* curve = curveOf(*g);
        ASSERT_EQ(curve != nullptr, c.drawn);
        if (!curve)
            continue;
        EXPECT_EQ(curve->style().colorRef(), 0x00ff00);
        // The pieces have styles of their own, so the colour has to reach them as well as the
        // shape that holds them.
        for (int i = 0; i < curve->count(); ++i)
            EXPECT_EQ(curve->elementAt(i)->style().colorRef(), 0x00ff00);
        const std::vector<MPoint> points = curvePoints(*g, *curve);
        // Without this an empty list would let the loop below pass without checking a point.
        ASSERT_GE(points.size(), 2u);
        // Putting a point into the left side must give c back: for 2x - y = 3 the point (5, 7)
        // gives 10 - 7 = 3.
        for (const MPoint& p : points)
            EXPECT_NEAR(c.a * p.x + c.b * p.y, c.c, 0.01) << p.x << "," << p.y;
    }
}
