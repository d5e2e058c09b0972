/*
 * Checks how a plane picks its tick step, its grid greys, and the axes, grid lines and tick labels
 * it builds. The first tests call the static helpers for step and grey directly. The later ones
 * build whole planes and read the result back from the child shapes. Grid lines and tick labels
 * are direct children and are collected by exact class, while the axes are groups whose parts are
 * looked up by name. A plane's own name is put in front of its parts' names, so a plane called D
 * holds "D X-Axis". Positions are in drawing units measured from the graph's zero point.
 */
#include "MExpression.h"
#include "MFigurePreferences.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"
#include "PlaneFigureHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Children whose class is the given one, in list order.
template <class T> std::vector<T*> partsOf(const MShape& shape)
{
    // The pointers still belong to the shape, so it must outlive the result. A temporary plane
    // passed in here would leave them dangling.
    std::vector<T*> out;
    // dynamic_cast also lets derived classes through, so the class record is compared as well.
    // Only direct children are visited, which keeps the base lines inside the axis groups out of
    // the grid line counts.
    for (int i = 0; i < shape.count(); ++i)
        if (auto* part = dynamic_cast<T*>(shape.elementAt(i)))
            if (part->runtimeClass() == &T::classRecord)
                out.push_back(part);
    return out;
}

// Keeps the order of the list, so comparing the result with an expected vector checks the sequence
// as well as the names.
std::vector<CString> namesOf(const std::vector<MLabel*>& labels)
{
    std::vector<CString> out;
    for (const MLabel* label : labels)
        out.push_back(label->name());
    return out;
}

// Repeats one level in all three colour bytes: 33 (0x21) becomes 0x212121. The level must lie in
// 0..255, since a larger one would spill into the next byte.
int grey(int g)
{
    return g | (g << 8) | (g << 16);
}

} // namespace

// With k = plotSize / span drawing units per axis unit, a step is accepted once k * step exceeds
// 170. For 900 over 10, k is 90: a step of 1 is drawn 90 long and refused, a step of 2 is drawn
// 180 long and taken.
TEST(GeometryGraphAxesTest, ChoosesTheFirstStepDrawnLongerThan170)
{
    struct Case
    {
        double plotSize, span;
        int mode;
        bool wholeOnly;
        double value;
        // Expected text of the step expression. Null means the call must leave the expression at
        // its starting value.
        const char* text;
    };
    const Case cases[] = {
        {1800, 10, 1, false, 1, "1"},        // 1/10, 1/4, 1/2 give 18, 45, 90
        {1800, 10, 1, true, 1, "1"},         // fractions not tried
        {7200, 10, 1, false, 0.25, "1 / 4"}, // k = 720: 72, then 180
        {7200, 10, 1, true, 1, "1"},
        {900, 10, 1, false, 2, "2"},              // k = 90
        {100, 100, 1, false, 200, "200"},         // k = 1: u = 1000, u/5 fits
        {100, 1000, 1, false, 2000, "2000"},      // k = 0.1: u = 10000, u/5 fits
        {2880, 360, 2, false, 30, "30"},          // k = 8: 240
        {360, 3600, 2, false, 2880, "2880"},      // k = 0.1: doubled from 720
        {2800, 14, 3, false, M_PI / 2, "PI / 2"}, // k = 200: pi/4 gives 157
        {40000, 14, 3, false, M_PI / 12, "PI / 12"},
        {200, 10, 3, false, 4 * M_PI, "4PI"}, // k = 20: 2 pi doubled once
        {1800, 10, 7, false, 1, nullptr},     // unknown mode: 1, step left as it was
    };
    for (const Case& c : cases) {
        // Starting at 99 tells an untouched step from one that was set to 1. The unknown mode
        // returns 1 but must leave "99" behind.
        MExpression step(99);
        const double value =
            MGeometryGraph::chooseTickStep(c.plotSize, c.span, step, c.mode, c.wholeOnly);
        EXPECT_NEAR(value, c.value, 1e-9) << c.plotSize << " " << c.span << " " << c.mode;
        // The text is checked apart from the number because 0.25 would also match a decimal step,
        // while the row demands the exact fraction "1 / 4".
        EXPECT_EQ(step.toString(), CString(c.text ? c.text : "99")) << c.plotSize << " " << c.mode;
    }
}

// For these sizes a search that just enlarges the step until it passes 170 would not end sensibly.
// Zero and negative sizes never reach 170, a comparison with NaN is false, and 1e-300 over 10
// would need a step near 1.7e303. The result must still be finite and positive, since ticks are
// laid out with it.
TEST(GeometryGraphAxesTest, ImpossibleScalesEndPromptly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = 1e-300;
    for (int mode : {1, 2, 3}) {
        for (const double size : {0.0, nan, tiny, -5.0}) {
            MExpression step;
            const double value = MGeometryGraph::chooseTickStep(size, 10, step, mode, false);
            EXPECT_TRUE(std::isfinite(value)) << mode << " " << size;
            EXPECT_GT(value, 0);
        }
        MExpression step;
        // A zero span has no usable scale, and the answer is 1 in each of the three modes.
        EXPECT_EQ(MGeometryGraph::chooseTickStep(1800, 0, step, mode, false), 1);
    }
}

// The base grey is divided by the thickness, so thicker lines get darker: 100 / 3 gives 33.
// Results are held to 0..255, as 210 / 0.5 = 420 shows by giving 255. A thickness of zero, below
// zero or NaN leaves the base grey as it is.
TEST(GeometryGraphAxesTest, GridGreyFollowsThicknessAndStaysInByteRange)
{
    struct Case
    {
        double base, thickness;
        int grey;
    };
    const Case cases[] = {
        {100, 1, 100},   {210, 1, 210},
        {60, 2, 30},     {100, 3, 33},
        {210, 0.5, 255}, {100, 0.01, 255},
        {60, 1e9, 0},    {100, 0, 100},
        {100, -2, 100},  {100, std::numeric_limits<double>::quiet_NaN(), 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGeometryGraph::thicknessGrey(c.base, c.thickness), c.grey)
            << c.base << " / " << c.thickness;
}

// 1800 units over a range of 10 give 180 per unit, so a step of 1 just passes 170. Lines then
// stand at -5..-1 and 1..5, ten each way, with none at 0 where the axis itself runs.
TEST(GeometryGraphAxesTest, SquarePlaneHasTenMajorLinesEachWayAndLabelsOffZero)
{
    const MGeometryGraph plane(-5, 5, -5, 5, 1800, 1800, true, true, true, true, "", 1, 1, false);
    // Drawn last, over the boxes that clear the grid behind the numbers.
    auto* xAxis = dynamic_cast<MLineSegment*>(plane.elementAt(plane.count() - 2));
    // Taking the axes by position from the end of the list checks the drawing order. Anything
    // appended after them would break these two lookups.
    auto* yAxis = dynamic_cast<MLineSegment*>(plane.elementAt(plane.count() - 1));
    ASSERT_NE(xAxis, nullptr);
    ASSERT_NE(yAxis, nullptr);
    EXPECT_EQ(xAxis->name(), CString("X-Axis Group"));
    EXPECT_EQ(yAxis->name(), CString("Y-Axis Group"));
    const auto* xBase = dynamic_cast<MSimpleLineSegment*>(plane.findElement("X-Axis", false));
    ASSERT_NE(xBase, nullptr);
    EXPECT_DOUBLE_EQ(xBase->startPoint().x, -1070); // 900 + 170 overshoot
    EXPECT_DOUBLE_EQ(xBase->endPoint().x, 1070);
    EXPECT_EQ(xBase->style().width(), 14);
    EXPECT_NE(plane.findElement("X-Axis Label", false), nullptr);
    EXPECT_NE(plane.findElement("Y-Axis Label", false), nullptr);

    // The axis base lines are of this class too, but they sit inside the axis groups and so do not
    // add to the 20.
    const auto lines = partsOf<MSimpleLineSegment>(plane);
    ASSERT_EQ(lines.size(), 20u);
    // The expected grey is worked out from the current thickness preference, so the test holds
    // whatever that preference is set to.
    const int majorGrey =
        grey(MGeometryGraph::thicknessGrey(100, MFigurePreferences::lineThicknessFactor()));
    for (const MSimpleLineSegment* line : lines) {
        EXPECT_EQ(line->style().colorRef(), majorGrey) << line->name().text();
        EXPECT_EQ(line->style().width(), 8);
    }
    // Vertical lines come first, from left to right, and the horizontal ones start at index 10.
    EXPECT_EQ(lines.front()->name(), CString("x = -5"));
    EXPECT_DOUBLE_EQ(lines.front()->startPoint().x, -900);
    EXPECT_DOUBLE_EQ(lines.front()->startPoint().y, -900); // stops at the bottom edge
    EXPECT_DOUBLE_EQ(lines.front()->endPoint().y, 900);
    EXPECT_EQ(lines[10]->name(), CString("y = -5"));
    EXPECT_DOUBLE_EQ(lines[10]->startPoint().x, -900);

    const auto labels = partsOf<MLabel>(plane);
    for (const MLabel* label : labels) {
        // The space after the 0 matters: it matches "x = 0 Label" but not a value that merely
        // begins with 0, such as 0.5.
        EXPECT_EQ(label->name().indexOf(" = 0 "), -1) << label->name().text();
        if (label->name().startsWith("x = ")) {
            // Labels of the x axis hang from a fixed distance below it, and those of the y axis
            // from a fixed distance to its left.
            EXPECT_DOUBLE_EQ(label->anchor().y, -7);
            EXPECT_EQ(label->placement(), 12);
        } else {
            EXPECT_DOUBLE_EQ(label->anchor().x, -45);
            EXPECT_EQ(label->placement(), 66);
        }
    }
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front()->name().left(5), CString("x = -"));
}

// Printed planes: a y tick label keeps off the y axis's line, and no tick label meets an axis
// name, also where the last step's label is as long as "360°" under the x axis's arrow tip.
TEST(GeometryGraphAxesTest, TickLabelsKeepOffTheYAxisAndTheAxisNames)
{
    struct Case
    {
        int xMin, xMax, yMin, yMax;
        double width, height;
        int xTickMode;
        const char* xName;
    };
    // Ranges that start at 0 put the y axis at the left end of the plot, the symmetric ones put it
    // in the middle, so labels are tried in both surroundings.
    const Case cases[] = {
        {0, 360, -2, 2, 1000, 1600, 2, "\u03B8"}, {0, 360, -2, 2, 1440, 1600, 2, "\u03B8"},
        {0, 360, -2, 2, 2880, 1600, 2, "\u03B8"}, {-5, 5, -5, 5, 1800, 1800, 1, "x"},
        {-7, 7, -2, 2, 1200, 1600, 3, "x"},       {-10, 10, -10, 10, 1000, 1000, 1, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xMax) + " over " + std::to_string(c.width));
        MGeometryGraph plane(CString("P"));
        // Height is passed before width here, although the cases list width first.
        plane.setExtents(c.xMin, c.xMax, c.yMin, c.yMax, c.height, c.width);
        plane.setXAxisName(c.xName);
        plane.setYAxisName("y");
        plane.buildAxes(true, true, false, true, c.xTickMode, 1, false);
        const auto* yBase = dynamic_cast<MSimpleLineSegment*>(plane.findElement("P Y-Axis", false));
        ASSERT_NE(yBase, nullptr);
        // The x axis's name must stay at index 0, because the position check at the end of the
        // loop reads that entry.
        const std::vector<const MLabel*> names = {
            dynamic_cast<const MLabel*>(plane.findElement("P X-Axis Label", false)),
            dynamic_cast<const MLabel*>(plane.findElement("P Y-Axis Label", false))};
        ASSERT_NE(names[0], nullptr);
        ASSERT_NE(names[1], nullptr);
        const std::vector<MLabel*> ticks = partsOf<MLabel>(plane);
        ASSERT_FALSE(ticks.empty());
        for (const MLabel* tick : ticks) {
            // A clear 20 units (a pixel and more at print resolution) between box and line.
            if (tick->name().startsWith("P y = ")) {
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                int lineMinX = 0, lineMaxX = 0;
                ASSERT_TRUE(tick->bounds(0, 0, minX, maxX, minY, maxY, false));
                // Overwrites the label's minY and maxY, which is harmless because only the
                // horizontal extents are compared.
                ASSERT_TRUE(yBase->bounds(0, 0, lineMinX, lineMaxX, minY, maxY, true));
                EXPECT_LE(maxX + 20, lineMinX) << tick->name().text();
            }
            for (const MLabel* name : names)
                EXPECT_FALSE(boundsOverlap(tick, name, 0, false))
                    << tick->name().text() << " and " << name->name().text();
        }
        // The x axis's name still stands below the axis, past the last tick label.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        ASSERT_TRUE(names[0]->bounds(0, 0, minX, maxX, minY, maxY, false));
        EXPECT_LT(maxY, 0);
        EXPECT_GT(minX, 0);
    }
}

// 2880 units over 360 degrees give 8 per degree, so 30 degrees are drawn 240 long. That makes
// twelve vertical lines from 30 to 360, with none at 0.
TEST(GeometryGraphAxesTest, DegreeAxisFromTheOriginStepsByThirty)
{
    const MGeometryGraph plane(0, 360, -5, 5, 1800, 2880, true, true, false, true, "D", 2, 1,
                               false);
    const auto* xBase = dynamic_cast<MSimpleLineSegment*>(plane.findElement("D X-Axis", false));
    ASSERT_NE(xBase, nullptr);
    EXPECT_DOUBLE_EQ(xBase->startPoint().x, 0);
    EXPECT_DOUBLE_EQ(xBase->endPoint().x, 2880 + 170);
    auto* xAxis = dynamic_cast<MLineSegment*>(plane.findElement("D X-Axis Group", false));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_EQ(xAxis->count(), 3); // base, end arrowhead, axis name: no start arrowhead
    auto* yAxis = dynamic_cast<MLineSegment*>(plane.findElement("D Y-Axis Group", false));
    ASSERT_NE(yAxis, nullptr);
    // The y range runs to both sides of zero, so this axis has an arrowhead at each end besides
    // its base and name.
    EXPECT_EQ(yAxis->count(), 4);

    std::vector<CString> verticals;
    for (const MSimpleLineSegment* line : partsOf<MSimpleLineSegment>(plane))
        if (line->name().startsWith("D x = "))
            verticals.push_back(line->name());
    ASSERT_EQ(verticals.size(), 12u);
    EXPECT_EQ(verticals.front(), CString("D x = 30"));
    EXPECT_EQ(verticals.back(), CString("D x = 360"));

    // Only every second grid line carries a number, starting with 60, so labels stand 480 units
    // apart.
    const std::vector<CString> expected = {"D x = 60 Label",  "D x = 120 Label", "D x = 180 Label",
                                           "D x = 240 Label", "D x = 300 Label", "D x = 360 Label"};
    std::vector<CString> xLabels;
    for (const MLabel* label : partsOf<MLabel>(plane))
        if (label->name().startsWith("D x = ")) {
            xLabels.push_back(label->name());
            EXPECT_EQ(label->content().count(), 2); // the value, then the degree sign
        }
    EXPECT_EQ(xLabels, expected);
}

// 2800 units over 14 give 200 per unit: pi/4 is drawn 157 long and refused, pi/2 is drawn 314 long
// and taken. Four such steps (6.28) fit within 7 and a fifth (7.85) does not, which leaves eight
// labels without zero. Fractions must be reduced, so two halves read "PI".
TEST(GeometryGraphAxesTest, RadianLabelsStayExactMultiplesOfPi)
{
    const MGeometryGraph plane(-7, 7, -2, 2, 800, 2800, false, true, false, true, "", 3, 1, false);
    const std::vector<CString> expected = {
        "x = -2PI Label",   "x = -3PI / 2 Label", "x = -PI Label",     "x = -PI / 2 Label",
        "x = PI / 2 Label", "x = PI Label",       "x = 3PI / 2 Label", "x = 2PI Label"};
    std::vector<CString> xLabels;
    for (const CString& name : namesOf(partsOf<MLabel>(plane)))
        if (name.startsWith("x = "))
            xLabels.push_back(name);
    EXPECT_EQ(xLabels, expected);
    EXPECT_EQ(plane.findElement("X-Axis Label", false), nullptr); // names off
}

// 1440 units over 2 give 720 per unit, so a tenth is drawn 72 long and a quarter 180. Each
// direction gets eight lines without zero: two at whole values and six between them.
TEST(GeometryGraphAxesTest, QuarterStepsUseMinorGreyBetweenWholeValues)
{
    const MGeometryGraph plane(-1, 1, -1, 1, 1440, 1440, false, true, true, false, "", 1, 1, false);
    const double t = MFigurePreferences::lineThicknessFactor();
    const int major = grey(MGeometryGraph::thicknessGrey(100, t));
    const int minor = grey(MGeometryGraph::thicknessGrey(210, t));
    int majors = 0, minors = 0;
    for (const MSimpleLineSegment* line : partsOf<MSimpleLineSegment>(plane)) {
        const bool whole = line->name() == CString("x = -1") || line->name() == CString("x = 1") ||
                           line->name() == CString("y = -1") || line->name() == CString("y = 1");
        EXPECT_EQ(line->style().colorRef(), whole ? major : minor) << line->name().text();
        (whole ? majors : minors)++;
    }
    EXPECT_EQ(majors, 4);
    EXPECT_EQ(minors, 12); // -0.75 .. 0.75 without 0, both ways
    EXPECT_TRUE(partsOf<MLabel>(plane).empty());
}

// A range that stays above zero: the plotted area, its grid lines and the axes' ends must all
// cover xMin..xMax (measured from |xMin| the area sat at -2..6 while the grid sat at 2..10).
TEST(GeometryGraphAxesTest, RangeAboveZeroKeepsGridInsideThePlottedArea)
{
    // The scales come out as 200 per x unit and 400 per y unit. The x axis therefore runs from 400
    // to 2000 + 170, although zero itself lies outside the plot.
    const MGeometryGraph plane(2, 10, 3, 7, 1600, 1600, false, true, false, false, "P", 1, 1, true);
    const double sx = plane.xScale();
    const double sy = plane.yScale();
    const auto* xBase = dynamic_cast<MSimpleLineSegment*>(plane.findElement("P X-Axis", false));
    const auto* yBase = dynamic_cast<MSimpleLineSegment*>(plane.findElement("P Y-Axis", false));
    ASSERT_NE(xBase, nullptr);
    ASSERT_NE(yBase, nullptr);
    EXPECT_DOUBLE_EQ(xBase->startPoint().x, 2 * sx);
    EXPECT_DOUBLE_EQ(xBase->endPoint().x, 10 * sx + 170);
    EXPECT_DOUBLE_EQ(yBase->startPoint().y, 3 * sy);
    EXPECT_DOUBLE_EQ(yBase->endPoint().y, 7 * sy + 170);
    int gridLines = 0;
    for (const MSimpleLineSegment* line : partsOf<MSimpleLineSegment>(plane)) {
        if (!line->name().startsWith("P x = ") && !line->name().startsWith("P y = "))
            continue;
        ++gridLines;
        for (const MPoint& end : {line->startPoint(), line->endPoint()}) {
            // The 170 overshoot belongs to the axes alone, so both ends of a grid line must stay
            // inside the range. The 1e-9 only absorbs rounding.
            EXPECT_GE(end.x, 2 * sx - 1e-9) << line->name().text();
            EXPECT_LE(end.x, 10 * sx + 1e-9) << line->name().text();
            EXPECT_GE(end.y, 3 * sy - 1e-9) << line->name().text();
            EXPECT_LE(end.y, 7 * sy + 1e-9) << line->name().text();
        }
    }
    // Without this the loop would also pass on a plane that has no grid lines.
    EXPECT_GT(gridLines, 0);
}
