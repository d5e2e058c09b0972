/*
 * Runs the commands line, rect, triangle, circle, ellipse and arc on a plane without axes and
 * checks the message and the class, geometry and style of what they draw. Segments, polygons and
 * ellipses come back in a group with a single child, which figureOf unwraps, whereas an arc comes
 * back as the MSpiral itself and must be handled apart. Positions are typed in graph units and
 * read back in drawing units, 100 to one.
 */
#include "MElementStyle.h"
#include "MGeometryGraph.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kBlue = 0xAA0000;

// -10..10 both ways, 100 drawing units per graph unit, no parts of its own.
MGeometryGraph emptyPlane(int xTickMode = 1)
{
    MGeometryGraph g(CString("Plane"));
    g.setExtents(-10, 10, -10, 10, 2000, 2000);
    // The call is made for its tick mode, which decides how angles in arguments are read. Deleting
    // the parts afterwards leaves that mode in place, and the angle test depends on it.
    g.buildAxes(false, false, false, false, xTickMode, 1, false);
    while (g.count() > 0)
        g.deleteElementAt(0);
    return g;
}

// The one figure of a shape command's group.
MGeometryElement* figureOf(MGeometryElement* drawn)
{
    auto* group = dynamic_cast<MShape*>(drawn);
    // Null for a null argument, for an element that is not a group and for a group with more or
    // fewer than one child, so callers need a single null check.
    return group && group->count() == 1 ? group->elementAt(0) : nullptr;
}

} // namespace

// Each command on a fresh plane: the message left, and for a drawn figure its class.
TEST(GraphCommandShapeTest, CommandsAndTheirMessages)
{
    // None covers refused commands as well as text that is no command and draws nothing. Other is
    // a drawn element that must not be an arc.
    enum Figure { None, Segment, Polygon, Ellipse, Arc, Other };
    const struct
    {
        // The edges belong to the plane: (10, 10) is accepted while 10.5 is not. Circles are
        // checked by extent as well as by centre, so circle(9, 0, 2) is refused because it reaches
        // x = 11.
        const char* command;
        // For line, a wrong count, an empty argument, an unknown letter and a missing parenthesis
        // all give the same usage text, not a message about the particular argument.
        const char* error;
        Figure figure;
    } cases[] = {
        {"line(0, 0, 3, 4)", "", Segment},
        {"LINE(1,1,2,2)", "", Segment},
        {"  line(10, 10, -10, -10)  ", "", Segment},
        {"line(0, 0, 3)", "line(x1, y1, x2, y2)\nExactly four values required.", None},
        {"line(0, 0, 3, a)", "line(x1, y1, x2, y2)\nExactly four values required.", None},
        {"line", "line(x1, y1, x2, y2)\nExactly four values required.", None},
        {"line(0,,0,1,1)", "line(x1, y1, x2, y2)\nExactly four values required.", None},
        {"line(-11, 0, 0, 0)", "First point is not on graph", None},
        {"line(0, 0, 0, 10.5)", "Second point is not on graph", None},
        {"rect(1, 1, 3, 4)", "", Polygon},
        {"rect(1, 1, 3)",
         "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.", None},
        {"rect(1, 1, 30, 4)", "Second point is not on graph", None},
        {"triangle(0, 0, 1, 0, 0, 1)", "", Polygon},
        {"triangle(0, 0, 1, 0, 0)",
         "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.", None},
        {"triangle(0, 0, 1, 0, 0, 11)", "Third point is not on graph", None},
        {"triangle(0, 0, 1, -12, 0, 1)", "Second point is not on graph", None},
        {"circle(0, 0, 3)", "", Ellipse},
        {"circle(9, 0, 2)", "Circle goes off graph", None},
        {"circle(0, 0, 0)", "Radius must be positive", None},
        {"circle(11, 0, 1)", "Center is not on graph", None},
        {"circle(1, 2)", "circle(xCenter, yCenter, radius)\nExactly three values required.", None},
        {"ellipse(0, 0, 3, 2)", "", Ellipse},
        {"ellipse(0, 0, -1, 2)", "Radii must be positive", None},
        {"ellipse(0, 0, 11, 2)", "Ellipse goes off graph", None},
        {"ellipse(0, 11, 1, 1)", "Center is not on graph", None},
        {"ellipse(0, 0, 1)",
         "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.", None},
        {"arc(0, 0, 3, 0, 90)", "", Arc},
        {"arc(12, 0, 5, 150, 210)", "", Arc},
        {"arc(0, 0, 0, 0, 90)", "Radius must be positive", None},
        {"arc(0, 0, 20, 0, 90)", "Arc goes off graph", None},
        {"arc(0, 0, 3, 45, 45)", "Internal error", None},
        {"arc(0, 0, 3, 0)",
         "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.",
         None},
        // Known by the whole name: longer words are no shape commands.
        {"arcsin(x)", "", Other},
        {"arccos(x)", "", Other},
        {"circles(0, 0, 1)", "", None},
        {"lines", "", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MGeometryGraph g = emptyPlane();
        CString error("stale");
        MGeometryElement* drawn = g.runUserCommand(CString(c.command), kBlue, 1.0, CString(), error);
        EXPECT_STREQ(error.text(), c.error);
        switch (c.figure) {
        case None:
            EXPECT_EQ(drawn, nullptr);
            break;
        case Segment:
            // The cast is null for a wrong class and for a missing figure alike, so a refused
            // command fails here too.
            EXPECT_NE(dynamic_cast<MSimpleLineSegment*>(figureOf(drawn)), nullptr);
            break;
        case Polygon:
            EXPECT_NE(dynamic_cast<MSimplePolygon*>(figureOf(drawn)), nullptr);
            break;
        case Ellipse:
            EXPECT_NE(dynamic_cast<MSimpleEllipse*>(figureOf(drawn)), nullptr);
            break;
        case Arc:
            EXPECT_NE(dynamic_cast<MSpiral*>(drawn), nullptr);
            break;
        case Other:
            EXPECT_NE(drawn, nullptr);
            EXPECT_EQ(dynamic_cast<MSpiral*>(drawn), nullptr);
            break;
        }
        if (drawn) {
            EXPECT_TRUE(g.containsElement(drawn));
        } else if (c.figure == None) {
            // A refused shape must not leave a half-built group or figure behind.
            EXPECT_EQ(g.count(), 0);
        }
    }
}

TEST(GraphCommandShapeTest, SegmentInDrawingUnitsWithStyleAndPlaneName)
{
    MGeometryGraph g = emptyPlane();
    CString error;
    MGeometryElement* drawn = g.runUserCommand(CString("line(0, 0, 3, 4)"), kBlue, 1.0,
                                               CString("ignored"), error);
    ASSERT_NE(drawn, nullptr);
    // The name passed in is not used for a line: the group takes the name of the plane, unlike the
    // typed relations, which take the given name.
    EXPECT_EQ(drawn->name(), CString("Plane"));
    auto* segment = dynamic_cast<MSimpleLineSegment*>(figureOf(drawn));
    ASSERT_NE(segment, nullptr);
    EXPECT_NEAR(segment->startPoint().x, 0, 1e-9);
    EXPECT_NEAR(segment->endPoint().x, 300, 1e-9);
    EXPECT_NEAR(segment->endPoint().y, 400, 1e-9);
    EXPECT_EQ(segment->style().width(), 20);
    EXPECT_EQ(segment->style().colorRef(), kBlue);
    EXPECT_EQ(segment->style().color().alpha(), 255);
}

TEST(GraphCommandShapeTest, ThicknessScalesTheWidth)
{
    const struct
    {
        double thickness;
        // 20 drawing units times the thickness, for example 20 * 0.65 = 13.
        int width;
    } cases[] = {{0.65, 13}, {1.0, 20}, {1.5, 30}};
    for (const auto& c : cases) {
        for (const char* command : {"line(0, 0, 3, 4)", "circle(0, 0, 2)", "arc(0, 0, 2, 0, 90)"}) {
            SCOPED_TRACE(command);
            MGeometryGraph g = emptyPlane();
            CString error;
            MGeometryElement* drawn =
                g.runUserCommand(CString(command), kBlue, c.thickness, CString(), error);
            ASSERT_NE(drawn, nullptr);
            auto* arc = dynamic_cast<MSpiral*>(drawn);
            // The MSpiral is a container, so its width is read from its first child; the other
            // commands have their figure inside the group.
            MGeometryElement* figure = arc ? arc->elementAt(0) : figureOf(drawn);
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->style().width(), c.width);
        }
    }
}

TEST(GraphCommandShapeTest, RectangleAndEllipseGeometry)
{
    MGeometryGraph g = emptyPlane();
    CString error;
    auto* rectangle = dynamic_cast<MSimplePolygon*>(
        figureOf(g.runUserCommand(CString("rect(1, 1, 3, 4)"), kBlue, 1, CString(), error)));
    ASSERT_NE(rectangle, nullptr);
    // The typed corners (1, 1) and (3, 4) are completed to four, going round the outline from the
    // first one. The comparison is by index, so another starting corner or direction would fail.
    const double expected[4][2] = {{100, 100}, {300, 100}, {300, 400}, {100, 400}};
    ASSERT_EQ(rectangle->pointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        MPoint p;
        ASSERT_TRUE(rectangle->pointAt(i, p));
        EXPECT_NEAR(p.x, expected[i][0], 1e-9);
        EXPECT_NEAR(p.y, expected[i][1], 1e-9);
    }
    // Drawn on the plane that already holds the rectangle; figureOf looks only into the new group,
    // so that does not matter.
    auto* ellipse = dynamic_cast<MSimpleEllipse*>(
        figureOf(g.runUserCommand(CString("ellipse(1, -2, 3, 2)"), kBlue, 1, CString(), error)));
    ASSERT_NE(ellipse, nullptr);
    // Radii are typed but diameters are read back: 3 graph units give 2 * 3 * 100 = 600.
    EXPECT_NEAR(ellipse->horizontalDiameter(), 600, 1e-6);
    EXPECT_NEAR(ellipse->verticalDiameter(), 400, 1e-6);
    EXPECT_NEAR(ellipse->center().x, 100, 1e-6);
    EXPECT_NEAR(ellipse->center().y, -200, 1e-6);
}

// The arc's box, not its centre, must lie on the plane; the box is measured where it is drawn.
TEST(GraphCommandShapeTest, ArcBoxIsMeasuredAtItsCentre)
{
    MGeometryGraph g = emptyPlane();
    CString error;
    auto* arc = dynamic_cast<MSpiral*>(
        g.runUserCommand(CString("arc(12, 0, 5, 150, 210)"), kBlue, 1, CString(), error));
    ASSERT_NE(arc, nullptr);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(arc->bounds(0, 0, left, right, bottom, top, false));
    // The centre at x = 12 is off the plane, but the arc passes through 180 degrees, where x = 12
    // - 5 = 7.
    EXPECT_NEAR(left, 700, 2);
    // Both ends, at 150 and 210 degrees, lie on the right edge of the box: 12 - 5 cos(30 degrees)
    // = 7.67, or about 767 drawing units.
    EXPECT_NEAR(right, 1200 - 500 * std::cos(M_PI / 6), 2);
    // Drawn at the origin it would fit; drawn at its centre (20, 0) it does not.
    EXPECT_EQ(g.runUserCommand(CString("arc(20, 0, 3, 0, 90)"), kBlue, 1, CString(), error),
              nullptr);
    // This box runs from x = 20 to 23, wholly beyond the edge at 10.
    EXPECT_STREQ(error.text(), "Arc goes off graph");
}

// Arguments are read in radians only when the x axis counts in radians.
TEST(GraphCommandShapeTest, AngleModeOfTheArguments)
{
    for (int mode : {1, 3}) {
        MGeometryGraph g = emptyPlane(mode);
        CString error;
        auto* segment = dynamic_cast<MSimpleLineSegment*>(figureOf(
            g.runUserCommand(CString("line(0, 0, 5cos(pi), 1)"), kBlue, 1, CString(), error)));
        ASSERT_NE(segment, nullptr) << error.text();
        // In mode 1 the argument means pi degrees, about 3.14, whose cosine is nearly 1, so the
        // end lies near 499; in mode 3 the cosine is -1 and the end lies at -500.
        const double x = mode == 3 ? -5 : 5 * std::cos(M_PI / 180 * M_PI);
        EXPECT_NEAR(segment->endPoint().x, 100 * x, 1e-6);
    }
}
