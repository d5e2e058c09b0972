/*
 * Runs typed relations, shaded regions, domain functions and piecewise functions through a plane
 * and inspects the elements left there. The helpers walk the element tree, either gathering line
 * vertices or counting the leaves that meet a condition. A relation or region returns the element
 * it drew, while function and piecewise commands return null even when they add parts, so their
 * tests look at the contents of the plane instead. The planes have 100 drawing units per graph
 * unit, and coordinates read from elements are in drawing units.
 */
#include "MElementStyle.h"
#include "MGeometryGraph.h"
#include "MPointElement.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kColour = 0x00AA00;

// -10..10 both ways, 100 drawing units per graph unit, no parts of its own.
MGeometryGraph emptyPlane()
{
    MGeometryGraph g(CString("Plane"));
    // 2000 units over a span of 20 give the 100 that graphPoints divides by; the two must change
    // together.
    g.setExtents(-10, 10, -10, 10, 2000, 2000);
    return g;
}

// Every vertex of the lines and curves drawn, in graph units.
void collectLinePoints(const MGeometryElement* element, std::vector<MPoint>& out)
{
    // Groups are entered recursively. A leaf that is neither a segment nor a polyline adds
    // nothing, so an empty result does not prove that nothing was drawn.
    if (auto* shape = dynamic_cast<const MShape*>(element)) {
        for (int i = 0; i < shape->count(); ++i)
            collectLinePoints(shape->elementAt(i), out);
    } else if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
        out.push_back(segment->startPoint());
        out.push_back(segment->endPoint());
    } else if (auto* line = dynamic_cast<const MSimplePolyLine*>(element)) {
        for (int i = 0; i < line->pointCount(); ++i) {
            MPoint p;
            line->pointAt(i, p);
            out.push_back(p);
        }
    }
}

std::vector<MPoint> graphPoints(const MGeometryElement* drawn)
{
    std::vector<MPoint> points;
    collectLinePoints(drawn, points);
    for (MPoint& p : points)
        p = MPoint(p.x / 100, p.y / 100);
    return points;
}

// Groups are not counted themselves: one holding two lines counts 2, an empty one 0.
int countLeaves(const MGeometryElement* element, const std::function<bool(const MGeometryElement*)>& is)
{
    if (auto* shape = dynamic_cast<const MShape*>(element)) {
        int n = 0;
        for (int i = 0; i < shape->count(); ++i)
            n += countLeaves(shape->elementAt(i), is);
        return n;
    }
    return is(element) ? 1 : 0;
}

} // namespace

// What each command leaves in the error, and whether it returns an element.
TEST(GraphCommandRelationTest, CommandsAndTheirMessages)
{
    const struct
    {
        const char* command;
        const char* error;
        // False does not mean failure. Rows with an empty error and no element include commands
        // that add parts without returning them, such as function(x^2, x > 0), and relations that
        // miss the plane, such as x = 30.
        bool drawn;
    } cases[] = {
        {"system(y > x, y < 3)", "", true},
        {"SYSTEM(y >= x^2 - 4, y < 2)", "", true},
        {"system(y > x)", "system(inequality1, inequality2, ...)\nTwo or more inequalities required.",
         false},
        {"system(y > x, y < 2 $ 3)", "'y < 2 $ 3' contains an error", false},
        {"system y > x", "system(inequality1, inequality2, ...)", false},
        {"system(x*y > 1, y < 3)",
         "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like "
         "x < 4.",
         false},
        {"ShadeBetween(x^2, 4)", "", true},
        {"shadebetween(x^2, 4, -1, 1)", "", true},
        {"ShadeBetween(x^2, x = 4)", "Both parts must be a function of x, or both a function of y",
         false},
        {"ShadeBetween(x^2, 4, 0)",
         "ShadeBetween(func1, func2, [start, stop])\nExactly two expressions/equations required.  "
         "Start and stop are optional.",
         false},
        {"ShadeBetween(x*z, 4)", "Too many variables", false},
        {"ShadeBetween(x^2, y = x*z)", "Too many variables in second parameter", false},
        {"ShadeBetween(y < x, 4)", "First parameter must be an expression or equation", false},
        {"ShadeBetween(x, y < 4)", "Second parameter must be an expression or equation", false},
        {"ShadeBetween(x^2, x + y = 2)", "Isolate x or y on one side", false},
        {"ShadeBetween(x^2, 4, 1 $ 2, 2)", "Invalid expression '1 $ 2'", false},
        {"ShadeBetween(x^2, 4, a, 2)", "Could not approximate 'a'", false},
        {"ShadeBetween x^2", "ShadeBetween(func1, func2, [start, stop])", false},
        // A range typed for the region is refused where it is typed.
        {"ShadeBetween(x^2, 4, 1, 1)", "The ends of a range must differ.", false},
        {"ShadeBetween(x^2, 4, 2, 1)", "The lower end of a range must be less than the upper end.",
         false},
        {"function(x^2, 3)", "function(expression, domain)", false},
        {"function(x^2)", "function(expression, domain)", false},
        {"function(x^2, x > 0)", "", false},
        // The function command is known by its exact case; this one is typed text.
        {"Function(x, x>0)", "", false},
        {"piecewise [x] if [x < 0], [2] if [x >= 0]", "", false},
        {"[piecewise function [x] if [x < 0]]", "", false},
        {"piecewise [x] if", "piecewise [func1] if [cond1], [func2] if [cond2], ...", false},
        {"x = 3", "", true},
        {"2x + 3y = 6", "", true},
        {"y = y + 1", "", false},
        {"y = 2x + 1", "", true},
        {"x^2 - 3", "", true},
        {"y < x^2", "", true},
        {"(2, 3)", "", true},
        {"(20, 3)", "", false},
        {"x = 30", "", false},
        {"hello there", "", false},
        {"", "", false},
        // A typed exponent beyond the bound of stored ones is refused, and says so.
        {"x - e^100000", "Exponents are limited to 46340 in size", false},
        {"y = 2^(-50000)x", "Exponents are limited to 46340 in size", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MGeometryGraph g = emptyPlane();
        // The old message must be gone after a command that succeeds and also after one that
        // quietly draws nothing.
        CString error("stale");
        MGeometryElement* drawn =
            g.runUserCommand(CString(c.command), kColour, 1.0, CString("name"), error);
        EXPECT_STREQ(error.text(), c.error);
        EXPECT_EQ(drawn != nullptr, c.drawn);
        if (drawn) {
            EXPECT_EQ(drawn->name(), CString("name"));
            EXPECT_TRUE(g.containsElement(drawn));
        } else if (!error.isEmpty()) {
            // Only a reported error promises an untouched plane. A null result without one may
            // still have added parts, so the count is not checked in that case.
            EXPECT_EQ(g.count(), 0);
        }
    }
}

// Lines of typed equations lie on them: x = 3 is vertical, 2x + 3y = 6 crosses (3, 0) and (0, 2).
TEST(GraphCommandRelationTest, TypedEquationsAreDrawnOnTheirLines)
{
    const struct
    {
        const char* command;
        // The difference between the two sides of the equation, zero on the curve. This form also
        // serves vertical lines, where y cannot be computed from x: for x = 3 the point (3, 7)
        // gives 3 - 3 = 0.
        std::function<double(double, double)> residual;
    } cases[] = {
        {"x = 3", [](double x, double) { return x - 3; }},
        {"2x + 3y = 6", [](double x, double y) { return 2 * x + 3 * y - 6; }},
        {"y = 2x + 1", [](double x, double y) { return y - (2 * x + 1); }},
        {"x = y^2/4", [](double x, double y) { return x - y * y / 4; }},
        {"x^2/4 - 1", [](double x, double y) { return y - (x * x / 4 - 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MGeometryGraph g = emptyPlane();
        CString error;
        MGeometryElement* drawn = g.runUserCommand(CString(c.command), kColour, 1, CString(), error);
        ASSERT_NE(drawn, nullptr);
        const std::vector<MPoint> points = graphPoints(drawn);
        // Without this an element with no line vertices would pass the loop below unchecked.
        ASSERT_GE(points.size(), 2u);
        for (const MPoint& p : points) {
            EXPECT_NEAR(c.residual(p.x, p.y), 0, 0.01) << p.x << ", " << p.y;
            // Curves must also be cut off at the edges: y = 2x + 1 reaches the top at x = 4.5, and
            // no vertex may lie beyond that.
            EXPECT_TRUE(g.containsXY(p.x, p.y));
        }
    }
}

// The result takes the command's colour and thickness wherever it has lines.
TEST(GraphCommandRelationTest, ColourAndThicknessOfTypedRelations)
{
    for (const char* command : {"y = 2x + 1", "x = 3", "2x + 3y = 6", "(2, 3)"}) {
        SCOPED_TRACE(command);
        // Two planes, so that the command is drawn afresh at each thickness and neither drawing
        // can influence the other.
        MGeometryGraph thin = emptyPlane(), thick = emptyPlane();
        CString error;
        MGeometryElement* a = thin.runUserCommand(CString(command), kColour, 1.0, CString(), error);
        MGeometryElement* b = thick.runUserCommand(CString(command), kColour, 1.5, CString(), error);
        ASSERT_TRUE(a && b);
        // Counts the leaves of a wrong colour, so a single stray leaf fails the row.
        EXPECT_EQ(countLeaves(a, [](const MGeometryElement* leaf) {
                      return leaf->style().colorRef() != kColour;
                  }),
                  0);
        auto* leafA = dynamic_cast<MShape*>(a);
        auto* leafB = dynamic_cast<MShape*>(b);
        ASSERT_TRUE(leafA && leafB);
        // Goes down through the first child until that child is a leaf, so the check does not
        // depend on how deeply a command nests its groups. Each group on the way needs at least
        // one child.
        while (auto* inner = dynamic_cast<MShape*>(leafA->elementAt(0)))
            leafA = inner;
        while (auto* inner = dynamic_cast<MShape*>(leafB->elementAt(0)))
            leafB = inner;
        const int widthA = leafA->elementAt(0)->style().width();
        // The base width is taken from the thin drawing instead of being fixed here. Halves round
        // away from zero: a width of 15 would have to become 23, from 22.5.
        EXPECT_EQ(leafB->elementAt(0)->style().width(), int(std::lround(widthA * 1.5)));
    }
}

// A typed point is placed in a group of its own so that it can be named and coloured.
TEST(GraphCommandRelationTest, TypedPointIsGrouped)
{
    MGeometryGraph g = emptyPlane();
    CString error;
    auto* group = dynamic_cast<MShape*>(
        g.runUserCommand(CString("(2, -3)"), kColour, 1, CString("P"), error));
    // The cast is null both for a refused command and for a result that is not a group, so this
    // covers both.
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 1);
    auto* point = dynamic_cast<MPointElement*>(group->elementAt(0));
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->location().x, 200, 1e-9);
    EXPECT_NEAR(point->location().y, -300, 1e-9);
    // The point sits inside the group, so the plane itself gains one part, not two.
    EXPECT_EQ(g.count(), 1);
}

// The region between x^2 and 4 over the whole x range: shaded polygons in the command's colour.
TEST(GraphCommandRelationTest, ShadeBetweenShadesInTheCommandColour)
{
    MGeometryGraph g = emptyPlane();
    CString error;
    MGeometryElement* region =
        g.runUserCommand(CString("ShadeBetween(x^2, 4)"), kColour, 1, CString("R"), error);
    ASSERT_NE(region, nullptr);
    // The colour check below would also hold for a region without leaves, so at least one polygon
    // is required first.
    EXPECT_GT(countLeaves(region,
                          [](const MGeometryElement* leaf) {
                              return dynamic_cast<const MSimplePolygon*>(leaf) != nullptr;
                          }),
              0);
    EXPECT_EQ(countLeaves(region, [](const MGeometryElement* leaf) {
                  return leaf->style().colorRef() != kColour;
              }),
              0);
}

// One element goes through a failing and then a succeeding command, which shows that each run
// replaces both its result and its error.
TEST(GraphCommandRelationTest, ElementKeepsResultAndMessage)
{
    MGeometryGraph g = emptyPlane();
    MUserGraphElement element;
    element.command = "system(y > x)";
    // Any non-null value would serve, because the test only compares the pointer after the call
    // has replaced it.
    element.result = reinterpret_cast<MGeometryElement*>(&g); // stale, must be replaced
    CString error;
    // A system needs at least two inequalities, so this one is refused with a message.
    EXPECT_EQ(g.addUserElement(element, error), nullptr);
    EXPECT_EQ(element.result, nullptr);
    EXPECT_EQ(element.error, error);
    EXPECT_FALSE(error.isEmpty());
    element.command = "y = x";
    MGeometryElement* drawn = g.addUserElement(element, error);
    EXPECT_NE(drawn, nullptr);
    EXPECT_EQ(element.result, drawn);
    EXPECT_TRUE(element.error.isEmpty());
}

// function(x^2, x > 0) is the right half of the parabola, with nothing else brought over.
TEST(GraphCommandRelationTest, FunctionOnADomainDrawsOnlyThatPart)
{
    MGeometryGraph g = emptyPlane();
    // The axes give the plane parts of its own, and whatever the command adds starts at index
    // partsBefore. If axis or grid lines came along with the curve, their vertices would fail the
    // parabola check below.
    g.buildAxes(true, true, false, true, 1, 1, false);
    const int partsBefore = g.count();
    CString error;
    // Null with an empty error is how this command reports success; the drawing shows only in the
    // higher count.
    EXPECT_EQ(g.runUserCommand(CString("function(x^2, x > 0)"), kColour, 1, CString(), error),
              nullptr);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_GT(g.count(), partsBefore);
    std::vector<MPoint> points;
    for (int i = partsBefore; i < g.count(); ++i) {
        std::vector<MPoint> more = graphPoints(g.elementAt(i));
        points.insert(points.end(), more.begin(), more.end());
        // None of the added parts may be an empty group.
        EXPECT_GT(countLeaves(g.elementAt(i), [](const MGeometryElement*) { return true; }), 0);
    }
    // Keeps the loop below from passing on a few points or on none.
    ASSERT_GT(points.size(), 10u);
    double largestX = 0;
    for (const MPoint& p : points) {
        // A little slack at the open end of the domain. The left half of the parabola would bring
        // x values down to about -3.16 and fail clearly.
        EXPECT_GE(p.x, -0.01);
        EXPECT_NEAR(p.y, p.x * p.x, 0.05) << p.x;
        largestX = std::max(largestX, p.x);
    }
    EXPECT_GT(largestX, 3); // reaches the top edge at x = sqrt(10)
}

// The parts of a piecewise function already on the plane are not drawn a second time.
TEST(GraphCommandRelationTest, PiecewiseTypedTwiceDrawsOnce)
{
    // The conditions leave 0 <= x < 1 without a value, so the function consists of two separate
    // pieces.
    const char* command = "piecewise [x + 2] if [x < 0], [2 - x] if [x >= 1]";
    MGeometryGraph g = emptyPlane();
    MUserGraphElementList list;
    for (int i = 0; i < 2; ++i) {
        // Two separate elements with the same text: the second is applied to a plane that already
        // has the parts of the first.
        auto* element = new MUserGraphElement();
        element->command = command;
        list.add(element);
    }
    EXPECT_EQ(list.applyToPlane(g), 0); // piecewise commands return no element
    EXPECT_TRUE(list.elementAt(0)->error.isEmpty());
    EXPECT_TRUE(list.elementAt(1)->error.isEmpty());

    MGeometryGraph once = emptyPlane();
    CString error;
    once.runUserCommand(CString(command), kColour, 1, CString(), error);
    const auto leaves = [](const MGeometryElement*) { return true; };
    EXPECT_GT(countLeaves(&once, leaves), 0);
    // Only numbers are compared, not styles, since the list elements are given no colour here
    // while the single run uses kColour. Parts drawn a second time would make the first count
    // larger.
    EXPECT_EQ(countLeaves(&g, leaves), countLeaves(&once, leaves));
    EXPECT_EQ(g.count(), once.count());
}

// On a plane counting x in radians typed functions are read in radians, but the ends typed for
// ShadeBetween are plain numbers read in degrees.
TEST(GraphCommandRelationTest, AngleModeOfTypedRelations)
{
    MGeometryGraph g = emptyPlane();
    // The 3 makes the x axis count in radians. The loop after it removes the parts but leaves that
    // mode in place, and both checks below rely on it.
    g.buildAxes(false, false, false, false, 3, 1, false);
    while (g.count() > 0)
        g.deleteElementAt(0);
    CString error;
    MGeometryElement* curve = g.runUserCommand(CString("y = 3sin(x)"), kColour, 1, CString(), error);
    ASSERT_NE(curve, nullptr);
    // At x = 2 a reading in radians gives 3 sin(2) = 2.73, while degrees would give 0.10, far
    // outside the tolerance.
    for (const MPoint& p : graphPoints(curve))
        EXPECT_NEAR(p.y, 3 * std::sin(p.x), 0.05) << p.x;

    // The end 2sin(90) tells the modes apart: it is 2 in degrees but would be 1.79 in radians,
    // which would put the right edge at 179 instead of 200.
    MGeometryElement* region = g.runUserCommand(CString("ShadeBetween(-sin(x), 0, 0, 2sin(90))"),
                                                kColour, 1, CString(), error);
    ASSERT_NE(region, nullptr) << error.text();
    int left = 0, right = 0, bottom = 0, top = 0;
    // The box is in drawing units with y growing upwards, so bottom is the smaller number.
    ASSERT_TRUE(region->bounds(0, 0, left, right, bottom, top, false));
    EXPECT_NEAR(left, 0, 2);
    EXPECT_NEAR(right, 200, 2); // x from 0 to 2 sin(90 degrees) = 2
    EXPECT_NEAR(top, 0, 2);
    EXPECT_NEAR(bottom, -100, 2); // -sin(x) in radians reaches -1 at x = pi/2
}
