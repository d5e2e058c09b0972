/*
 * Exercises the building blocks of curve plotting one at a time: placing closed and open dots,
 * marking jumps, advancing the sample position, clipping, refining a curve's entry into the plane
 * and making asymptotes. Most tests take a fresh graph from plane(), which has axis settings but
 * no elements, so element counts show exactly what a call added. Inputs are in graph units and
 * drawn positions in drawing units, 180 to the graph unit. A flag on several calls chooses the
 * direction: true works along x, false exchanges the roles of x and y.
 */
#include "PrimitivesTestSupport.h"

#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "PlaneCurveStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PrimitivesTesting;

namespace {

// -5..5 both ways, 180 drawing units per graph unit, tick modes as given; no parts.
MGeometryGraph plane(int xTickMode = 1, int yTickMode = 1)
{
    MGeometryGraph g;
    g.setExtents(-5, 5, -5, 5, 1800, 1800);
    // buildAxes is called for its side effect of storing the tick modes. The parts it draws are
    // then deleted, and the modes stay behind for the angle unit and step tests.
    g.buildAxes(false, false, false, false, xTickMode, yTickMode, false);
    while (g.count() > 0)
        g.deleteElementAt(0);
    return g;
}

} // namespace

TEST(GeometryGraphPointsTest, DotsOnlyOnThePlane)
{
    MGeometryGraph g = plane();
    MPointElement* corner = g.addPointElement(MPoint(5, 5));
    ASSERT_NE(corner, nullptr);
    // The corner belongs to the plane: 5 * 180 = 900 in both directions. A point only 0.001 beyond
    // the edge is refused below, and a refusal leaves the count unchanged.
    expectPoint(corner->location(), 900, 900, 1e-9);
    EXPECT_EQ(corner->style().width(), 72);
    EXPECT_EQ(corner->style().lineStyle(), 0x2000);
    EXPECT_EQ(g.count(), 1);
    EXPECT_EQ(g.addPointElement(MPoint(5.001, 0)), nullptr);
    EXPECT_EQ(g.addPointElement(MPoint(0, -5.001)), nullptr);
    EXPECT_EQ(g.count(), 1);
    // MShape's own dot maker is still reachable.
    EXPECT_NE(g.addPointElement(MPoint(1, 1), 0xFF), nullptr);
}

TEST(GeometryGraphPointsTest, OrderedPairsTakeTheAngleUnitOfTheXAxis)
{
    struct Case
    {
        int xTickMode;
        const char* x;
        const char* y;
        bool plotted;
        double gx, gy;
    };
    const Case cases[] = {
        {3, "pi/2", "sin(pi/2)", true, M_PI / 2, 1},
        {1, "pi/2", "sin(pi/2)", true, M_PI / 2, std::sin(M_PI / 2 * M_PI / 180)},
        {1, "2", "sin(30)", true, 2, 0.5},
        {1, "x", "3", false, 0, 0},
        {1, "9", "1", false, 0, 0}, // off the plane
    };
    for (const Case& c : cases) {
        MGeometryGraph g = plane(c.xTickMode, 1);
        MPointElement* dot = g.plotOrderedPair(MOrderedPair(MExpression(c.x), MExpression(c.y)));
        // The assertion also guards the dereference below: a dot is read only when one was
        // expected and delivered.
        ASSERT_EQ(dot != nullptr, c.plotted) << c.x << ", " << c.y;
        if (dot)
            expectPoint(dot->location(), 180 * c.gx, 180 * c.gy, 1e-6);
    }
}

TEST(GeometryGraphPointsTest, OpenPointIsAWhiteDotUnderARing)
{
    MGeometryGraph g = plane();
    MShape* open = g.addOpenPoint(MPoint(1, -2), 0x0000FF);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->count(), 2);
    // The order matters for drawing: the dot comes first and blanks out the curve, then the ring
    // goes on top. The dot's width of 80 equals the diameter of the ring, 2 * 40, so the blank
    // reaches the middle of the ring's stroke.
    auto* dot = dynamic_cast<MPointElement*>(open->elementAt(0));
    auto* ring = dynamic_cast<MSimpleCircle*>(open->elementAt(1));
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(ring, nullptr);
    expectPoint(dot->location(), 180, -360, 1e-9);
    EXPECT_EQ(dot->style().colorRef(), 0xFFFEFE);
    EXPECT_EQ(dot->style().width(), 80);
    expectPoint(ring->center(), 180, -360, 1e-9);
    EXPECT_DOUBLE_EQ(ring->radius(), 40);
    EXPECT_EQ(ring->style().width(), 20);
    EXPECT_EQ(ring->style().colorRef(), 0x0000FF);
    EXPECT_EQ(g.addOpenPoint(MPoint(6, 0), 0), nullptr);
    EXPECT_EQ(g.plotOpenOrderedPair(MOrderedPair(MExpression("y"), MExpression(1)), 0), nullptr);
    EXPECT_NE(g.plotOpenOrderedPair(MOrderedPair(MExpression("1/2"), MExpression(1)), 0), nullptr);
    // Only the first open point and the pair (1/2, 1) were added. The point off the plane and the
    // pair with a variable left nothing behind.
    EXPECT_EQ(g.count(), 2);
}

TEST(GeometryGraphPointsTest, JumpMarksFollowTheirCodes)
{
    const MExpression f("x + 1");
    struct Case
    {
        bool mark, jump;
        // With unequal codes 1 and 0, in either order, the jump gets one closed and one open dot.
        // Two codes of 2 give no mark at all.
        int previousMark, currentMark;
        double upper;
        int dots, opens;
    };
    const Case cases[] = {
        {true, true, 1, 0, 5, 1, 1},  {true, true, 0, 1, 5, 1, 1},
        {true, true, 1, 0, 1, 1, 0},  // open point at t only when upper > t
        {true, true, 2, 2, 5, 0, 0},  {false, true, 1, 1, 5, 0, 0},
        {true, false, 1, 1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        MGeometryGraph g = plane();
        // The function x + 1 is continuous, so the marks depend on the flags and codes passed in
        // and not on a jump found in the function.
        g.markJump(f, true, 'x', 1, 0.9, 0x00FF00, c.mark, c.jump, c.previousMark, c.currentMark,
                   c.upper);
        int dots = 0, opens = 0;
        for (int i = 0; i < g.count(); ++i) {
            // A closed dot is a bare MPointElement and an open one a shape holding dot and ring,
            // so the type of the top-level element tells them apart.
            if (auto* dot = dynamic_cast<MPointElement*>(g.elementAt(i))) {
                ++dots;
                EXPECT_EQ(dot->style().colorRef(), 0x00FF00);
            } else if (dynamic_cast<MShape*>(g.elementAt(i))) {
                ++opens;
            }
        }
        EXPECT_EQ(dots, c.dots) << c.previousMark << c.currentMark << " " << c.upper;
        EXPECT_EQ(opens, c.opens) << c.previousMark << c.currentMark << " " << c.upper;
    }
    // x = f(y): the point (f(1), 1) = (2, 1).
    MGeometryGraph g = plane();
    g.markJump(f, false, 'x', 1, 0.9, 0, true, true, 2, 1, 5);
    ASSERT_EQ(g.count(), 1);
    expectPoint(dynamic_cast<MPointElement*>(g.elementAt(0))->location(), 360, 180, 1e-9);
}

TEST(GeometryGraphPointsTest, StepsArePulledBackOntoNiceValues)
{
    struct Case
    {
        int tickMode;
        double t, step;
        double expectedT;
    };
    const Case cases[] = {
        {1, 0.95, 0.1, 1.0},     // u = 0.2, r = 1 lies between 0.95 and 1.05
        {1, 0.5, 6, 6.5},        // no table value: not pulled back
        {1, 0.1, 0.1, 0.2},      // r = 0.2 is t itself: not strictly inside
        {2, 85, 10, 90},         // u = 15
        {3, 1.5, 0.1, M_PI / 2}, // u = pi/12
        {5, 0.95, 0.1, 1.05},    // unknown mode
    };
    for (const Case& c : cases) {
        MGeometryGraph g = plane(c.tickMode, 1);
        // The value -99 cannot come from the cases, so the check on previous proves that it was
        // overwritten with the old t.
        double t = c.t, previous = -99;
        g.advanceStep(t, previous, c.step, true);
        EXPECT_NEAR(t, c.expectedT, 1e-12) << c.tickMode << " " << c.t;
        EXPECT_DOUBLE_EQ(previous, c.t);
    }
    // Along y the y axis's mode counts.
    MGeometryGraph g = plane(1, 2);
    double t = 85, previous = 0;
    g.advanceStep(t, previous, 10, false);
    EXPECT_DOUBLE_EQ(t, 90);
}

TEST(GeometryGraphPointsTest, ClipsSegmentsAndIntervalsToThePlottedArea)
{
    const MGeometryGraph g = plane();
    struct Case
    {
        double x1, y1, x2, y2;
        bool crosses;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 10, 0, true, 5, 0},   {0, 0, -10, 4, true, -5, 2}, {0, 0, 2, 10, true, 1, 5},
        {0, 0, 4, -10, true, 2, -5}, {0, 0, 5, 0, false, 0, 0},   {1, 1, 2, 2, false, 0, 0},
        {-10, 0, 10, 0, true, -5, 0}, // x = xMin is tested first
    };
    for (const Case& c : cases) {
        // The output starts at 77 so that a call without a crossing can be seen to leave x
        // untouched.
        double x = 77, y = 77;
        EXPECT_EQ(g.clipSegment(c.x1, c.y1, c.x2, c.y2, x, y), c.crosses) << c.x2 << ", " << c.y2;
        if (c.crosses) {
            EXPECT_DOUBLE_EQ(x, c.x);
            EXPECT_DOUBLE_EQ(y, c.y);
        } else {
            EXPECT_EQ(x, 77);
        }
    }

    MGeometryGraph wide;
    // The two ranges differ so that a mix-up of x and y would show in the results.
    wide.setExtents(-5, 5, -2, 3, 1000, 1000);
    double lo = -20, hi = 20, otherMin = 0, otherMax = 0;
    EXPECT_TRUE(wide.clipInterval(lo, hi, otherMin, otherMax, true));
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 5);
    EXPECT_EQ(otherMin, -2);
    EXPECT_EQ(otherMax, 3);
    lo = -20, hi = 1;
    // With the flag false the interval runs along y: -20 is cut to the lower y limit -2, 1 is
    // inside and stays, and the other range is now that of x.
    EXPECT_TRUE(wide.clipInterval(lo, hi, otherMin, otherMax, false));
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(otherMin, -5);
    lo = 2, hi = 2;
    // An interval of zero length is refused even though it lies inside the plane.
    EXPECT_FALSE(wide.clipInterval(lo, hi, otherMin, otherMax, true));
    lo = 9, hi = 12; // beyond the range: clipped to [9, 5], put in order
    EXPECT_TRUE(wide.clipInterval(lo, hi, otherMin, otherMax, true));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 9);
}

TEST(GeometryGraphPointsTest, NearEdgeMarginIsInDrawingUnits)
{
    const MGeometryGraph g = plane(); // 180 per unit: a margin of 90 is half a unit
    // -4.6 is 0.4 units from the edge, or 72 drawing units, which is within 90. -4.4 is 0.6 units
    // away, or 108, which is not.
    EXPECT_TRUE(g.isNearEdge(MPoint(-4.6, 0), 90));
    EXPECT_FALSE(g.isNearEdge(MPoint(-4.4, 0), 90));
    EXPECT_TRUE(g.isNearEdge(MPoint(0, 4.6), 90));
    EXPECT_FALSE(g.isNearEdge(MPoint(4.4, -4.4), 90));
}

TEST(GeometryGraphPointsTest, RefineStartFindsWhereTheCurveEntersThePlane)
{
    const MGeometryGraph g = plane();
    // y = x^2 enters -5..5 from above at x = -sqrt(5) coming from the left.
    const MExpression square("x^2");
    double t = 0, v = 0;
    // The call starts from a known point on the plane, (-2, 4), and searches a span of 1 before
    // it. At -3 the value is 9, off the plane, so the crossing lies between the two.
    ASSERT_TRUE(g.refineStart(square, -2, 4, t, v, 1, true));
    EXPECT_NEAR(t, -std::sqrt(5.0), 1e-5);
    // The slope at the crossing is about -4.5, so an error of 1e-5 in t grows to about 4.5e-5 in
    // v; hence the wider tolerance.
    EXPECT_NEAR(v, 5, 1e-4);
    // x = y^2 (curve in y): the same crossing with x and y exchanged.
    ASSERT_TRUE(g.refineStart(square, -2, 4, t, v, 1, false));
    EXPECT_NEAR(t, -std::sqrt(5.0), 1e-5);
    EXPECT_NEAR(v, 5, 1e-4);
    // Nothing to refine: the span is not a positive number.
    t = 42;
    EXPECT_FALSE(g.refineStart(square, -2, 4, t, v, -1, true));
    EXPECT_FALSE(g.refineStart(square, -2, 4, t, v, 0, true));
    EXPECT_FALSE(g.refineStart(square, -2, 4, t, v, std::numeric_limits<double>::infinity(), true));
    EXPECT_EQ(t, 42);
}

TEST(GeometryGraphPointsTest, AngleUnitFollowsTheAxis)
{
    const MGeometryGraph g = plane(3, 1);
    MExpression alongX("sin(pi/2)");
    // The unit has to be set before evaluating, since it decides what the number inside sin means.
    // Here x uses radians and y degrees, and both expressions come to 1.
    g.setAngleUnit(alongX, true);
    double value = 0;
    ASSERT_TRUE(alongX.evaluate(value));
    EXPECT_NEAR(value, 1, 1e-12);
    MExpression alongY("sin(90)");
    g.setAngleUnit(alongY, false);
    ASSERT_TRUE(alongY.evaluate(value));
    EXPECT_NEAR(value, 1, 1e-12);
}

TEST(GeometryGraphPointsTest, HorizontalAsymptoteRunsEdgeToEdgeDashed)
{
    const MGeometryGraph g = plane();
    // The line is handed to the caller and is not added to the graph, so the test takes ownership
    // of it.
    std::unique_ptr<MLineSegment> line(g.makeHorizontalAsymptote(MExpression("(2x + 1)/(x - 1)"),
                                                                 0x0000FF, true));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), CString("Horizontal Asymptote Group"));
    EXPECT_EQ(line->style().width(), 16);
    EXPECT_EQ(line->style().lineStyle() & 0xFF, 1); // cap and join bits above
    const auto* base = dynamic_cast<MSimpleLineSegment*>(line->elementAt(0));
    ASSERT_NE(base, nullptr);
    // The leading coefficients give the limit 2 / 1 = 2, drawn at 2 * 180 = 360 and running from
    // -900 to 900. With the flag false the same limit becomes the vertical line x = 360.
    expectPoint(base->startPoint(), -900, 360, 1e-9);
    expectPoint(base->endPoint(), 900, 360, 1e-9);
    EXPECT_EQ(line->count(), 3); // the segment and two arrowheads

    std::unique_ptr<MLineSegment> vertical(
        g.makeHorizontalAsymptote(MExpression("(2x + 1)/(x - 1)"), 0, false));
    ASSERT_NE(vertical, nullptr);
    expectPoint(dynamic_cast<MSimpleLineSegment*>(vertical->elementAt(0))->startPoint(), 360,
                -900, 1e-9);

    // No line results when the limit is off the plane (here 9), when the function grows without
    // bound, or when it oscillates without settling.
    EXPECT_EQ(g.makeHorizontalAsymptote(MExpression("(9x + 1)/(x - 1)"), 0, true), nullptr);
    EXPECT_EQ(g.makeHorizontalAsymptote(MExpression("x^2/(x - 1)"), 0, true), nullptr);
    EXPECT_EQ(g.makeHorizontalAsymptote(MExpression("sin(x)"), 0, true), nullptr);
}

TEST(GeometryGraphPointsTest, BoundaryCurvesTakeTheirFirstPartsStyle)
{
    MShape first, second;
    auto* a = new MSimpleLineSegment(0, 0, 1, 1);
    a->style().setColor(0x0000FF, 255);
    first.addElement(a);
    // This part is given no colour, so finding the first part's colour on it later shows that the
    // style was copied across.
    first.addElement(new MSimpleLineSegment(1, 1, 2, 0));
    auto* b = new MSimpleLineSegment(0, 0, 1, 1);
    b->style().setColor(0x00FF00, 255);
    second.addElement(b);
    styleBoundaryCurves(&first, &second, true);
    EXPECT_EQ(first.elementAt(1)->style().colorRef(), 0x0000FF);
    EXPECT_EQ(first.elementAt(1)->style().width(), 25);
    EXPECT_EQ(b->style().width(), 30);
    EXPECT_EQ(b->style().lineStyle() & 0xFF, 7);
    EXPECT_EQ(b->style().colorRef(), 0x00FF00);
    MShape empty;
    // An empty shape has no first part to take a colour from, but its own width is still set. The
    // second curve may be null.
    styleBoundaryCurves(&empty, nullptr, true);
    EXPECT_EQ(empty.style().width(), 25);
}
