// Arc radii, box overlaps, circle intersections, angle figures and kinds, the distance formula and
// the display form of coordinates; intersections are checked by measuring back to both centres.
#include "PlaneFigureHelpers.h"

#include "MExpression.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Evaluates an expression that needs no variable value. A failure is recorded and the test goes
// on; v starts as NaN, so if evaluate leaves it unset, the caller's comparison fails as well.
double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v));
    return v;
}

} // namespace

TEST(PlaneFigureHelpersTest, ArcRadiusAndAngleKinds)
{
    // Pairs of angle in degrees and radius. At 30 and 60 degrees the arc keeps a length of 200:
    // 381.971863 * pi/6 = 200 and 190.985932 * pi/3 = 200. That rule would give about 1146 at 10
    // degrees and 127 at 90, where 600 and 170 are expected instead.
    const double radii[][2] = {{90, 170}, {30, 381.971863}, {10, 600}, {60, 190.985932}};
    for (const auto& r : radii)
        EXPECT_NEAR(angleArcRadius(r[0]), r[1], 1e-6) << r[0];

    struct Case
    {
        int degrees;
        const char* name;
    };
    // Values on both sides of each change of kind. Whole degrees from 1 to 180 have a kind; 0, 181
    // and negative angles give the error text.
    const Case kinds[] = {{0, "Error 773"},  {1, "acute"},       {89, "acute"},
                          {90, "right"},     {91, "obtuse"},     {179, "obtuse"},
                          {180, "straight"}, {181, "Error 773"}, {-45, "Error 773"}};
    for (const Case& c : kinds)
        EXPECT_EQ(angleKindName(c.degrees), CString(c.name)) << c.degrees;
}

TEST(PlaneFigureHelpersTest, GrownBoxesOverlapWhenTheyTouch)
{
    MSimpleLineSegment left(0, 0, 100, 50);
    MSimpleLineSegment right(110, 0, 200, 50);
    // Margin and expected overlap. The gap is 110 - 100 = 10 and both boxes grow by the margin: 5
    // + 5 closes it exactly, which counts as overlap, while 4 + 4 leaves 2.
    const int cases[][2] = {{5, 1}, {4, 0}, {6, 1}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(boundsOverlap(&left, &right, c[0], false), c[1] != 0) << c[0];
        EXPECT_EQ(boundsOverlap(&right, &left, c[0], false), c[1] != 0) << c[0];
    }
    EXPECT_TRUE(boundsOverlap(&left, &left, 0, false));
    EXPECT_FALSE(boundsOverlap(&left, nullptr, 100, false));
}

TEST(PlaneFigureHelpersTest, CircleIntersections)
{
    struct Case
    {
        double ax, ay, r1, bx, by, r2;
        int count;
        double x1, y1, x2, y2; // when count > 0
    };
    // Two circles of radius 6 with centres 10 apart cross halfway, at x = 5, so y is plus or minus
    // the square root of 6^2 - 5^2.
    const double h = std::sqrt(36.0 - 25.0);
    // Touching circles give 1. Separate, nested and identical circles give 0, the last although
    // they share every point. A circle of radius 0 lying on the other one gives 1, and a NaN
    // radius gives 0. NAN in the expected points means that only the distances to the centres are
    // checked.
    const Case cases[] = {
        {0, 0, 5, 10, 0, 5, 1, 5, 0, 5, 0},        {0, 0, 6, 10, 0, 6, 2, 5, h, 5, -h},
        {0, 0, 2, 10, 0, 3, 0, 0, 0, 0, 0},        {0, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0},
        {0, 0, 10, 1, 0, 2, 0, 0, 0, 0, 0},        {3, 4, 5, 3, 14, 5, 1, 3, 9, 3, 9},
        {1, 1, 5, 4, 5, 5, 2, NAN, NAN, NAN, NAN}, {0, 0, 0, 3, 4, 5, 1, 0, 0, 0, 0},
        {0, 0, 1, 3, 4, NAN, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " r" << c.r1 << " and " << c.bx
                                        << "," << c.by << " r" << c.r2);
        // Marker coordinates that no case yields, so a write to the outputs shows up when the
        // count is 0.
        MPoint p1(-77, -77), p2(-77, -77);
        ASSERT_EQ(circleIntersections(c.ax, c.ay, c.r1, c.bx, c.by, c.r2, &p1, &p2), c.count);
        if (c.count == 0) {
            EXPECT_EQ(p1.x, -77); // left alone
            EXPECT_EQ(p2.y, -77);
            continue;
        }
        // Both outputs are checked even for a count of 1, so a touching point must be stored in p1
        // and p2 alike.
        for (const MPoint& p : {p1, p2}) {
            EXPECT_NEAR(std::hypot(p.x - c.ax, p.y - c.ay), c.r1, 1e-9);
            EXPECT_NEAR(std::hypot(p.x - c.bx, p.y - c.by), c.r2, 1e-9);
        }
        if (!std::isnan(c.x1)) {
            EXPECT_NEAR(p1.x, c.x1, 1e-9);
            EXPECT_NEAR(p1.y, c.y1, 1e-9);
            EXPECT_NEAR(p2.x, c.x2, 1e-9);
            EXPECT_NEAR(p2.y, c.y2, 1e-9);
        }
    }
    // The count is still returned when the caller wants no points.
    EXPECT_EQ(circleIntersections(0, 0, 6, 10, 0, 6, nullptr, nullptr), 2);
}

TEST(PlaneFigureHelpersTest, AngleShapeHasTwoNamedRays)
{
    // The start ray lies along the positive x axis. The end ray is turned 120 degrees: 1000 cos
    // 120 = -500 and 1000 sin 120 = 866.03.
    const MShape shape = makeAngleShape(120, 1000, CString("Q"));
    EXPECT_EQ(shape.name(), CString("Q"));
    ASSERT_EQ(shape.count(), 2);
    auto* start = dynamic_cast<MSimpleLineSegment*>(shape.elementAt(0));
    auto* end = dynamic_cast<MSimpleLineSegment*>(shape.elementAt(1));
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->name(), CString("Q Angle Start Ray"));
    EXPECT_EQ(end->name(), CString("Q Angle End Ray"));
    EXPECT_NEAR(start->endPoint().x, 1000, 1e-9);
    EXPECT_NEAR(start->endPoint().y, 0, 1e-9);
    EXPECT_NEAR(end->endPoint().x, -500, 1e-9);
    EXPECT_NEAR(end->endPoint().y, 1000 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_EQ(end->startPoint().x, 0);
    EXPECT_EQ(end->startPoint().y, 0);
}

TEST(PlaneFigureHelpersTest, DistanceFormulaKeepsItsParts)
{
    const MOrderedPair p(MExpression(1), MExpression(2));
    const MOrderedPair q(MExpression(4), MExpression(6));
    // The value is the root of (4 - 1)^2 + (6 - 2)^2 = 25, yet the result must remain a root over
    // a sum of powers; folding it to 5 would fail the kind checks.
    const MExpression d = distanceExpression(p, q);
    EXPECT_EQ(d.kind, MExpression::Root);
    EXPECT_TRUE(d.containsKind(MExpression::Power));
    EXPECT_TRUE(d.containsKind(MExpression::Sum));
    EXPECT_DOUBLE_EQ(valueOf(d), 5);

    const MOrderedPair r(MExpression("x"), MExpression(0));
    double v = 0;
    // With x = 1 the parts are (4 - 1)^2 = 9 and (6 - 0)^2 = 36.
    EXPECT_TRUE(distanceExpression(r, q).evaluate(v, 'x', 1));
    EXPECT_DOUBLE_EQ(v, std::sqrt(9.0 + 36.0));
}

TEST(PlaneFigureHelpersTest, CoordinatesPreparedForDisplay)
{
    MExpression rootTwo;
    makeSquareRoot(rootTwo, MExpression(2));
    const MExpression third = MExpression(1) / MExpression(3);

    // A root in x with approximateRootX: both to three places.
    MExpression x = rootTwo, y = third;
    // The third has no root of its own; the root in x is enough to turn both coordinates into
    // decimals.
    prepareCoordinatePair(x, y, true, false, false);
    EXPECT_TRUE(x.isDecimalLeaf());
    EXPECT_TRUE(y.isDecimalLeaf());
    EXPECT_DOUBLE_EQ(valueOf(x), 1.414);
    EXPECT_DOUBLE_EQ(valueOf(y), 0.333);

    // The root in y is not looked for.
    x = third;
    y = rootTwo;
    prepareCoordinatePair(x, y, true, false, false);
    EXPECT_TRUE(y.containsKind(MExpression::Root));
    EXPECT_FALSE(x.isDecimalLeaf());

    // approximateAlways, and a coordinate without a value stays as it is.
    x = MExpression(2) / MExpression(3);
    y = MExpression("t");
    prepareCoordinatePair(x, y, false, true, false);
    // 2/3 is rounded to 0.667, not cut off at 0.666.
    EXPECT_DOUBLE_EQ(valueOf(x), 0.667);
    EXPECT_TRUE(y.isIdentical(MExpression("t")));

    // Mixed numbers: 7/2 becomes a single number leaf of the same value.
    x = MExpression(7) / MExpression(2);
    y = MExpression(5);
    prepareCoordinatePair(x, y, false, false, true);
    EXPECT_EQ(x.kind, MExpression::TermLeaf);
    EXPECT_DOUBLE_EQ(valueOf(x), 3.5);
    EXPECT_DOUBLE_EQ(valueOf(y), 5);
}
