// Plotted functions against the expression engine's own discontinuity search: every vertical
// asymptote it reports on the plane is a dashed line there, every hole an open point at the
// limit of the function, and the curve leaves a gap of a step at each hole.
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Gives the solutions on the plane -10..10 in rising order. A set whose mode is not Listed yields
// an empty vector, and a solution that cannot be evaluated is skipped, as is NaN, which fails both
// range comparisons.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int i = 0; set.mode() == MSolutionSet::Listed && i < set.count(); ++i) {
        MExpression value;
        double v = 0;
        if (set.getSolution(i, value) && value.evaluate(v) && v >= -10 && v <= 10)
            out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(GeometryGraphDiscontinuityTest, MarksSitWhereTheEngineFindsDiscontinuities)
{
    struct Case
    {
        const char* f;
        // Fixing the counts keeps a case from passing when the engine and the plot both miss the
        // same discontinuity.
        int holes, asymptotes; // on the plane -10..10
    };
    // In the fifth row (x - 3) cancels from (x - 3)(x + 3) / ((x - 3)(x + 2)). That leaves a hole
    // at 3 with the limit 6 / 5 and an asymptote at -2.
    const Case cases[] = {
        {"(x^2 - 4)/(x - 2)", 1, 0},        {"1/(x - 3)", 0, 1},
        {"(x + 1)/((x + 1)(x - 2))", 1, 1}, {"x/(x^2 - 1)", 0, 2},
        {"(x^2 - 9)/(x^2 - x - 6)", 1, 1},  {"1/(x - 12)", 0, 0}, // off the plane
        {"(x^2 - 2x)/(2x)", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const MExpression f(c.f);
        MSolutionSet holes, asymptotes;
        // The search reaches one unit past the plane on each side, so a discontinuity on the very
        // edge is not lost. valuesOf then cuts the results back to the plane.
        MSolveInterval widened{-11, 0, 11, 0};
        ASSERT_TRUE(f.findDiscontinuities(holes, asymptotes, &widened));
        const std::vector<double> holeXs = valuesOf(holes), asymptoteXs = valuesOf(asymptotes);
        EXPECT_EQ(int(holeXs.size()), c.holes);
        EXPECT_EQ(int(asymptoteXs.size()), c.asymptotes);

        MGeometryGraph g;
        g.setExtents(-10, 10, -10, 10, 2000, 2000);
        MShape* curve = g.plotFunction(f, 0, 0xFF0000, 1, 1, 1, 0, 0.01, nullptr);
        ASSERT_NE(curve, nullptr);
        std::vector<double> lines;
        std::vector<MPoint> openPoints;
        // The group may be absent when there is nothing to mark. Both lists then stay empty and
        // must match empty results from the engine.
        if (auto* marks = dynamic_cast<MShape*>(g.findElement("Discontinuities", false))) {
            for (int i = 0; i < marks->count(); ++i) {
                if (auto* line = dynamic_cast<MLineSegment*>(marks->elementAt(i))) {
                    // Work on copies, because pointToGraphUnits converts its argument in place and
                    // the drawn line must keep its own points.
                    MPoint start = line->startPoint(), end = line->endPoint();
                    g.pointToGraphUnits(start);
                    g.pointToGraphUnits(end);
                    EXPECT_NEAR(start.x, end.x, 1e-9);
                    // An asymptote spans the full height of the plane, from -10 to 10.
                    EXPECT_NEAR(std::fabs(end.y - start.y), 20, 1e-6);
                    lines.push_back(start.x);
                } else if (auto* dot = dynamic_cast<MPointElement*>(marks->elementAt(i))) {
                    MPoint p = dot->location();
                    openPoints.push_back(g.pointToGraphUnits(p));
                }
            }
        }
        std::sort(lines.begin(), lines.end());
        ASSERT_EQ(lines.size(), asymptoteXs.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(lines[i], asymptoteXs[i], 1e-9);
        ASSERT_EQ(openPoints.size(), holeXs.size());
        // The open points are not sorted as the lines are. Each case has at most one hole, so
        // pairing by index is enough.
        for (size_t i = 0; i < holeXs.size(); ++i) {
            const double a = holeXs[i];
            double below = 0, above = 0;
            // The function has no value at the hole itself. The mean of two values 1e-7 to either
            // side stands in for the limit, as the slope's effect cancels: near 2 the first row
            // gives about 4 on both sides.
            ASSERT_TRUE(f.evaluateAt(a - 1e-7, below, 'x'));
            ASSERT_TRUE(f.evaluateAt(a + 1e-7, above, 'x'));
            EXPECT_NEAR(openPoints[i].x, a, 1e-9);
            EXPECT_NEAR(openPoints[i].y, (below + above) / 2, 1e-5);
        }
        // a gap of about one step (0.14 here, samples pulled onto multiples of 0.2) at each hole,
        // and no sample at an asymptote
        std::vector<double> xs;
        for (int i = 0; i < curve->count(); ++i) {
            auto* line = dynamic_cast<MPolyLine*>(curve->elementAt(i));
            const MSimplePolyLine* base = line ? line->baseLine() : nullptr;
            for (int k = 0; base && k < base->pointCount(); ++k) {
                MPoint p;
                base->pointAt(k, p);
                xs.push_back(g.pointToGraphUnits(p).x);
            }
        }
        for (double a : holeXs) {
            // The starting values lie far outside the plane, so a side without samples fails the
            // 0.3 limit. A sample exactly on the hole counts as above it and fails the 0.05 limit.
            double below = -100, above = 100;
            for (double x : xs) {
                if (x < a)
                    below = std::max(below, x);
                else
                    above = std::min(above, x);
            }
            EXPECT_GE(a - below, 0.05) << a;
            EXPECT_LE(a - below, 0.3) << a;
            EXPECT_GE(above - a, 0.05) << a;
            EXPECT_LE(above - a, 0.3) << a;
        }
        for (double x : xs) {
            for (double a : asymptoteXs)
                EXPECT_GT(std::fabs(x - a), 1e-6) << x;
        }
    }
}
