/*
 * Checks where label-adding calls on a line segment or shape put their label, which extra children
 * (dots, arrows, bars, arcs) come with it, and which name, placement code and direction it ends up
 * with. Each test builds its own figures, calls the adders and reads the result back through child
 * indices, so the order in which an adder appends its parts is itself under test. Expected
 * positions are plain numbers because most figures lie on an axis. The state outside the figures
 * that matters is the thread's random generator, which the expression test seeds before drawing.
 * The last test renders a fully decorated segment and compares its ink with the reported bounds.
 */
#include "PrimitivesTestSupport.h"

#include "PlaneFigureHelpers.h"
#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>

using namespace PrimitivesTesting;

namespace {

// With length 1000 along +x, parameter t lands at x = 1000t, the left side is +y, and an offset
// from the line can be read directly as y.
MLineSegment axisSegment()
{
    return MLineSegment(0, 0, 1000, 0, CString("AB"));
}

// A one-letter text label, as generators pass their templates.
MLabel letterTemplate()
{
    // The name and the 0x44 placement are there to be told apart from results: the tests expect
    // the name to be replaced, and 0x44 to survive in '-' mode but not in the '(' or '2' modes.
    return MLabel("M", MPoint(), 0x44, CString("Template"));
}

// Half the diagonal of the label's box is the distance from its centre to a corner, so a label
// centred this far from a point cannot cover it at any angle.
double halfDiagonalOf(const MLabel& label)
{
    const QSize s = label.size();
    return std::hypot(double(s.width()), double(s.height())) / 2;
}

// Gives null when the child has another type, so a wrong child order shows up as a failed null
// check. The shape keeps ownership of what is returned.
template <typename T> T* childAs(const MShape& shape, int index)
{
    return dynamic_cast<T*>(shape.elementAt(index));
}

// Kept directions are unit vectors or zero, hence a much tighter tolerance than the 1e-9 used for
// coordinates in the hundreds.
void expectVector(const MVector& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
}

} // namespace

TEST(LineSegmentLabelsTest, LabelBesideTheSegment)
{
    // The anchor lies 50 plus the distance from the line, on the side chosen by the flag: distance
    // 20 on the left gives y = 70, distance 0 on the right gives y = -50.
    struct Case
    {
        bool side;
        double t;
        double distance;
        int mode;
        const char* name;
        double y;          // of the anchor, for the along and by-side modes
        int placement;     // -1: not checked
        double directionY; // 0: no direction kept
        const char* expected;
    };
    const Case cases[] = {
        {true, 0.5, 0, '(', "", 50, 128, 1, "AB Group Label"},
        {false, 0.5, 0, '(', "", -50, 128, -1, "AB Group Label"},
        {true, 0.5, 20, 'x', "Side", 70, 128, 1, "Side"},
        // '2' chooses the side code from the direction: straight up is 36, straight down 12.
        {true, 0.5, 20, '2', "", 70, 36, 1, "AB Group Label"},
        {false, 0.5, 0, '2', "", -50, 12, -1, "AB Group Label"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, char(c.mode)) + (c.side ? " left" : " right"));
        // A fresh segment per case keeps the label at index 1, directly after the base.
        MLineSegment ab = axisSegment();
        MLabel* label =
            ab.addLabel(letterTemplate(), c.side, c.t, c.distance, c.mode, CString(c.name), false);
        ASSERT_EQ(ab.count(), 2);
        EXPECT_EQ(ab.elementAt(1), label);
        // An empty name falls back to the group's name plus " Label"; a given name is used
        // unchanged.
        EXPECT_EQ(label->name(), CString(c.expected));
        expectPoint(label->anchor(), 500, c.y);
        EXPECT_EQ(label->placement(), c.placement);
        expectVector(label->direction(), 0, c.directionY);
        // Placing the label changes its anchor, name and placement but must leave the template's
        // content as it was.
        EXPECT_EQ(label->content(), letterTemplate().content());
    }

    // '-' centres the label its half diagonal (plus the distance) off the segment, with a dot.
    MLineSegment ab = axisSegment();
    // The last argument asks for the dot. It is appended before the label, so the children are
    // base, dot, label, and t = 0.25 puts both at x = 250.
    MLabel* centred = ab.addLabel(letterTemplate(), false, 0.25, 30, '-', CString(), true);
    ASSERT_EQ(ab.count(), 3);
    const auto* dot = childAs<MPointElement>(ab, 1);
    ASSERT_NE(dot, nullptr);
    expectPoint(dot->location(), 250, 0);
    EXPECT_EQ(dot->style().width(), 72);
    EXPECT_EQ(centred->placement(), 0x44);
    // With a label of zero size the next check would pass even if the half diagonal were left out
    // of the offset.
    ASSERT_GT(halfDiagonalOf(*centred), 0);
    expectPoint(centred->anchor(), 250, -(halfDiagonalOf(*centred) + 30), 1e-9);
    // A centred label keeps no direction, unlike the '(' and '2' cases above.
    expectVector(centred->direction(), 0, 0);
}

TEST(LineSegmentLabelsTest, LabelsBeyondTheEnds)
{
    MLineSegment ab = axisSegment();
    // Measured on the template; the placed labels have the same content and so the same size,
    // which lets one value serve both ends.
    const double h = halfDiagonalOf(letterTemplate());
    // The distance argument does not enter the placement.
    MLabel* start = ab.addStartLabel(letterTemplate(), 300, '(', CString("A"));
    MLabel* end = ab.addEndLabel(letterTemplate(), 300, '(', CString());
    MLabel* centred = ab.addStartLabel(letterTemplate(), 0, '-', CString("C"));
    MLabel* bySide = ab.addEndLabel(letterTemplate(), 0, '2', CString("S"));

    // End labels sit 10 past the end, along the segment instead of beside it. The start label
    // points along -x and the end label along +x, so both face away from the line.
    expectPoint(start->anchor(), -10, 0);
    expectVector(start->direction(), -1, 0);
    EXPECT_EQ(start->placement(), 128);
    EXPECT_EQ(start->name(), CString("A"));
    expectPoint(end->anchor(), 1010, 0);
    expectVector(end->direction(), 1, 0);
    // An empty name stays empty here; the "Group Label" fallback of addLabel does not apply to end
    // labels.
    EXPECT_EQ(end->name(), CString());
    // In the '-' and '2' modes the half diagonal is added to the gap of 10, so the label's box
    // clears the end.
    expectPoint(centred->anchor(), -(h + 10), 0, 1e-9);
    EXPECT_EQ(centred->placement(), 0x44);
    expectPoint(bySide->anchor(), 1000 + h + 10, 0, 1e-9);
    EXPECT_EQ(bySide->placement(), 65); // right of the anchor
}

TEST(LineSegmentLabelsTest, ExtendingWithALabelMarksTheOldEnd)
{
    MLineSegment ab = axisSegment();
    // The label must stay at the old start, x = 0, although the segment now begins at -500. That
    // point is one third of the way along the new line (500 of 1500), so the expected anchor is
    // compared with a tolerance.
    MLabel* label =
        ab.extendStartWithLabel(500, letterTemplate(), true, true, 0, '(', CString("Old A"));
    expectPoint(ab.startPoint(), -500, 0);
    expectPoint(label->anchor(), 0, 50, 1e-9);
    const auto* arrow = childAs<MSimplePolygon>(ab, 1);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->name(), CString("AB Group Point 1 Arrow"));
    EXPECT_EQ(ab.elementAt(2), label);

    MLineSegment cd = axisSegment();
    // Without an arrow the label follows the base directly, giving two children. The right side
    // and distance 10 give y = -(50 + 10) = -60, still at the old end x = 1000.
    label = cd.extendEndWithLabel(250, letterTemplate(), false, false, 10, '(', CString());
    expectPoint(cd.endPoint(), 1250, 0);
    expectPoint(label->anchor(), 1000, -60, 1e-9);
    EXPECT_EQ(cd.count(), 2);

    // Shortened to nothing: every parameter is the same point, and nothing divides by zero (the
    // segment has no direction left, so the label sits on the point).
    MLineSegment ef = axisSegment();
    // Moving the start by -1000 on a segment 1000 long puts it exactly on the end.
    label = ef.extendStartWithLabel(-1000, letterTemplate(), true, false, 0, '(', CString());
    expectPoint(label->anchor(), 1000, 0, 1e-9);
}

TEST(LineSegmentLabelsTest, ExtensionWithALabelWhereItLeaves)
{
    MLineSegment ab = axisSegment();
    // Unlike extendEndWithLabel, this leaves the segment's own end in place and appends a separate
    // child for the extra length, followed by the label.
    MLineSegment* extension =
        ab.addEndExtensionWithLabel(400, letterTemplate(), true, true, 0, '-', CString("L"));
    ASSERT_NE(extension, nullptr);
    ASSERT_EQ(ab.count(), 3);
    EXPECT_EQ(ab.elementAt(1), extension);
    // The extension starts 10 inside the segment, at 990, so the two lines overlap, and it reaches
    // 400 past the old end.
    expectPoint(extension->startPoint(), 990, 0);
    expectPoint(extension->endPoint(), 1400, 0);
    // The arrow sits on the extension's far end.
    ASSERT_EQ(extension->count(), 2);
    MPoint tip;
    // Vertex 0 of an arrowhead is its tip. Untrimmed, it stands 17.5 beyond the line's end: 1400 +
    // 17.5 = 1417.5.
    childAs<MSimplePolygon>(*extension, 1)->pointAt(0, tip);
    expectPoint(tip, 1417.5, 0, 1e-9);
    // The '-' label was centred at the end of this segment, then given the side placement.
    auto* label = childAs<MLabel>(ab, 2);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->name(), CString("L"));
    expectPoint(label->anchor(), 1000, halfDiagonalOf(*label), 1e-9);
    expectVector(label->direction(), 0, 1);
    // 36 is the code that '2' picks for a label straight above the line, here combined with the
    // centred anchor of '-'.
    EXPECT_EQ(label->placement(), 36);

    MLineSegment cd = axisSegment();
    extension =
        cd.addStartExtensionWithLabel(300, letterTemplate(), false, false, 0, '(', CString());
    // A start extension is drawn outward, so its end point is the far end, at -300. With no arrow
    // asked for, it holds just its base.
    expectPoint(extension->endPoint(), -300, 0);
    EXPECT_EQ(extension->count(), 1);
    expectPoint(childAs<MLabel>(cd, 2)->anchor(), 0, -50);

    MLineSegment none{CString("N")};
    // With nothing to extend, the call returns null and adds no label either. The plain label
    // calls behave differently, as WithoutBaseLabelsStillArrive shows.
    EXPECT_EQ(none.addStartExtensionWithLabel(300, letterTemplate(), true, true, 0, '(', CString()),
              nullptr);
    EXPECT_EQ(none.count(), 0);
}

TEST(LineSegmentLabelsTest, DimensionLines)
{
    // Between two points: arrows 40 inside each end, bars 120 long across both ends, all in the
    // colour, the label beside the middle.
    MShape figure("F");
    // The shape gains one child, a segment group that owns everything else in the order base,
    // start arrow, end arrow, two bars, label. The returned label therefore belongs to that group,
    // not directly to the figure.
    MLabel* label = figure.addDimensionLine(letterTemplate(), MPoint(0, 0), MPoint(0, 1000),
                                            0x00FF00, 1, 0.5, 0, '(');
    ASSERT_EQ(figure.count(), 1);
    auto* dimension = childAs<MLineSegment>(figure, 0);
    ASSERT_NE(dimension, nullptr);
    ASSERT_EQ(dimension->count(), 6);
    expectPoint(dimension->startPoint(), 0, 40);
    expectPoint(dimension->endPoint(), 0, 960);
    MPoint tip;
    childAs<MSimplePolygon>(*dimension, 1)->pointAt(0, tip);
    // The tip stands 17.5 outside the shortened line: 40 - 17.5 = 22.5 at the start and 960 + 17.5
    // = 977.5 at the end, so neither arrow touches its bar.
    expectPoint(tip, 0, 22.5, 1e-9);
    childAs<MSimplePolygon>(*dimension, 2)->pointAt(0, tip);
    expectPoint(tip, 0, 977.5, 1e-9);
    const auto* bar1 = childAs<MSimpleLineSegment>(*dimension, 3);
    const auto* bar2 = childAs<MSimpleLineSegment>(*dimension, 4);
    ASSERT_NE(bar1, nullptr);
    ASSERT_NE(bar2, nullptr);
    expectPoint(bar1->startPoint(), -60, 0, 1e-9);
    expectPoint(bar1->endPoint(), 60, 0, 1e-9);
    expectPoint(bar2->midpoint(), 0, 1000, 1e-9);
    // Stops at 5 because the label, child 5, is not part of the coloured set.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dimension->elementAt(i)->style().colorRef(), 0x00FF00) << i;
        EXPECT_EQ(dimension->elementAt(i)->style().color().alpha(), 255) << i;
    }
    EXPECT_EQ(dimension->elementAt(5), label);
    // The dimension line's base has no name, so its group is plain "Group" and the default label
    // name builds on that.
    EXPECT_EQ(label->name(), CString("Group Label"));
    // The line runs upward, so its left side is -x and the label's offset of 50 becomes x = -50.
    expectPoint(label->anchor(), -50, 500, 1e-9);

    // Beside a segment: 10 inside the chosen part, 100 plus the offset off the segment, in blue.
    struct Case
    {
        double fromT;
        double toT;
        bool side;
        double offset;
        double fromX;
        double toX;
        double y;
    };
    // For the last row, 0.25 and 0.5 give x = 250 and 500, each pulled in by 10 to 260 and 490,
    // and y = 100 + 50 = 150.
    const Case cases[] = {
        {0, 1, true, 0, 10, 990, 100},
        {0, 1, false, 0, 10, 990, -100},
        {0.25, 0.5, true, 50, 260, 490, 150},
    };
    for (const Case& c : cases) {
        MLineSegment ab = axisSegment();
        MLabel* sideLabel =
            ab.addSideLabel(letterTemplate(), c.fromT, c.toT, c.side, 0.5, c.offset, 0, '(');
        // The segment gains a single child; the label is nested inside it, so it is looked up at
        // index 5 of the dimension line below.
        ASSERT_EQ(ab.count(), 2);
        auto* side = childAs<MLineSegment>(ab, 1);
        ASSERT_NE(side, nullptr);
        const auto* from = childAs<MSimpleLineSegment>(*side, 3);
        const auto* to = childAs<MSimpleLineSegment>(*side, 4);
        expectPoint(from->midpoint(), c.fromX, c.y, 1e-9);
        expectPoint(to->midpoint(), c.toX, c.y, 1e-9);
        EXPECT_EQ(side->baseSegment()->style().colorRef(), 0xFF0000);
        EXPECT_EQ(side->elementAt(5), sideLabel);
        // The label stands midway between the bars and another 50 outward from the dimension line:
        // (260 + 490) / 2 = 375 and 150 + 50 = 200 for the last row.
        expectPoint(sideLabel->anchor(), (c.fromX + c.toX) / 2, c.y + (c.side ? 50 : -50), 1e-9);
    }
}

TEST(LineSegmentLabelsTest, LengthLabels)
{
    struct Case
    {
        double length;
        double roundTo;
        double scale;
        const char* shown;
    };
    // A length of zero or less means the measured length, 1234, divided by the scale, where scale
    // 0 means no scaling: 1234 / 100 = 12.34, shown as 12.3. A positive length is taken as already
    // scaled: 7.25 / 0.5 = 14.5 steps, rounded up to 15, gives 7.5.
    const Case cases[] = {
        {0, 0.1, 100, "12.3"},
        {0, 1, 0, "1234"},
        {-5, 1, 1, "1234"},
        {7.25, 0.5, 100, "7.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MLineSegment ab(0, 0, 1234, 0, CString("AB"));
        MLabel* label = ab.addLengthLabel(true, c.length, c.roundTo, c.scale);
        EXPECT_EQ(label->content().plainText(), CString(c.shown));
        EXPECT_EQ(label->name(), CString("AB Group Label"));
        expectPoint(label->anchor(), 617, 50);
        EXPECT_EQ(label->placement(), 128);
    }
}

TEST(LineSegmentLabelsTest, ExpressionLabelsEqualTheLengthAtTheVariable)
{
    const MExpression x("x");
    struct Case
    {
        int length;
        int step;
        int variableValue;
        double scale;
        double baseLength;
        int target;
        int spread; // what the operation must hand on
    };
    // The spread is the target divided by |variable value| + 1, held between 5 and 25. In the
    // third row 1234 / 100 rounds to 12 and 12 / 3 = 4 is raised to 5; in the fourth 123.4 rounds
    // to 125 and 125 / 5 = 25.
    const Case cases[] = {
        {12, 1, 3, 0, 1000, 12, 5},    // 12 / 4 = 3, raised to 5
        {200, 1, 1, 0, 1000, 200, 25}, // 200 / 2 = 100, lowered to 25
        {0, 1, 2, 100, 1234, 12, 5},   // the base's length over the scale
        {0, 5, -4, 10, 1234, 125, 25}, // rounded to the step; |-4| + 1 = 5
    };
    for (const Case& c : cases) {
        for (quint32 seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE(::testing::Message() << "length " << c.length << " seed " << seed);
            MLineSegment ab(0, 0, c.baseLength, 0, CString("AB"));
            // Must come directly before the call: the expression is made from random draws, and
            // the comparison below replays them from the same seed.
            threadSrand(seed);
            MLabel* label = ab.addExpressionLabel(x, c.variableValue, false, 0, true, c.length,
                                                  c.step, c.scale);
            const MExpression* shown = label->content().singleExpression();
            ASSERT_NE(shown, nullptr);
            double value = 0;
            // Whatever form was drawn, putting the variable's value into it must give back the
            // target length.
            ASSERT_TRUE(shown->evaluate(value, 'x', c.variableValue));
            EXPECT_NEAR(value, c.target, 1e-9);
            expectPoint(label->anchor(), c.baseLength / 2, -50);

            // The same draws with the spread the operation should have computed.
            threadSrand(seed);
            // This label is never added to a shape, so the test has to own and delete it.
            const std::unique_ptr<MLabel> expected(makeExpressionLabel(
                randomLinearExpression(x, c.variableValue, c.target, c.spread, true), CString(), 9,
                0));
            // The texts agree when both sides drew the same terms, which also ties
            // addExpressionLabel to this order and number of draws.
            EXPECT_EQ(label->content().inputText(), expected->content().inputText());
        }
    }
}

TEST(LineSegmentLabelsTest, CalloutIntoAnAngle)
{
    // The middle point is the vertex, so this is the 90 degree angle between +x and +y, with its
    // bisector along (s, s).
    const MThreePointAngle right(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);
    MShape figure("F");
    // The direction (3, 3) is deliberately not of unit length: it sets where the line comes from,
    // while 500 alone sets how long it is.
    MLabel* label = figure.addAngleCallout(letterTemplate(), 2, right, MVector(3, 3), 500, 0, '(',
                                           0xFF, CString("Callout"));
    ASSERT_EQ(figure.count(), 3);
    EXPECT_NE(childAs<MSimpleArc>(figure, 0), nullptr);
    EXPECT_NE(childAs<MSimpleArc>(figure, 1), nullptr);
    auto* arrowLine = childAs<MLineSegment>(figure, 2);
    ASSERT_NE(arrowLine, nullptr);

    // The arrow points at half the arc radius along the bisector; its line was trimmed so the
    // tip stands 18 inside that point.
    const double reach = angleArcRadius(90) * 0.5;
    const double s = std::sqrt(0.5);
    const MPoint target(s * reach, s * reach);
    expectPoint(arrowLine->startPoint(), target.x + 500 * s, target.y + 500 * s, 1e-9);
    // Trimming pulls the line back 35.5 from the target and the tip reaches 17.5 beyond the line,
    // which leaves 35.5 - 17.5 = 18 between tip and target.
    expectPoint(arrowLine->endPoint(), target.x + 35.5 * s, target.y + 35.5 * s, 1e-9);
    ASSERT_EQ(arrowLine->count(), 3);
    MPoint tip;
    childAs<MSimplePolygon>(*arrowLine, 1)->pointAt(0, tip);
    expectPoint(tip, target.x + 18 * s, target.y + 18 * s, 1e-9);
    EXPECT_EQ(arrowLine->elementAt(2), label);
    EXPECT_EQ(label->name(), CString("Callout"));
    // The label goes 10 past the tail of the arrow line, 500 + 10 = 510 from the target, facing
    // away from the angle.
    expectPoint(label->anchor(), target.x + 510 * s, target.y + 510 * s, 1e-9);
    expectVector(label->direction(), s, s);

    // From three points and the reflex flag: no arcs, and the target on the reflex side.
    MShape other("G");
    other.addAngleCallout(letterTemplate(), 0, MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000),
                          MVector(-1, 0), 300, 0, '(', 0, CString(), 1);
    ASSERT_EQ(other.count(), 1);
    const auto* reflexLine = childAs<MLineSegment>(other, 0);
    // The reflex side of the right angle measures 360 - 90 = 270 degrees and its bisector points
    // to (-s, -s), which makes both coordinates of the target negative.
    const double reflexReach = angleArcRadius(270) * 0.5;
    // The direction (-1, 0) moves the tail 300 to the left of the target and leaves y unchanged.
    EXPECT_NEAR(reflexLine->startPoint().x, -s * reflexReach - 300, 1e-9);
    EXPECT_NEAR(reflexLine->startPoint().y, -s * reflexReach, 1e-9);
}

TEST(LineSegmentLabelsTest, WithoutBaseLabelsStillArrive)
{
    MLineSegment none{CString("N")};
    // With no base the point on the line degenerates to the origin and the direction to zero, so
    // the usual offset of 50 vanishes and the anchor is exactly (0, 0).
    MLabel* label = none.addLabel(letterTemplate(), true, 0.5, 0, '(', CString(), false);
    expectPoint(label->anchor(), 0, 0, 0);
    EXPECT_EQ(label->name(), CString("N Group Label"));
    MLabel* length = none.addLengthLabel(true, 0, 1, 0);
    EXPECT_EQ(length->content().plainText(), CString("0"));
    EXPECT_EQ(none.count(), 2);
}

TEST(LineSegmentLabelsTest, RenderedInkStaysInsideTheBounds)
{
    MLineSegment ab(300, -1000, 1700, -1300, CString("AB"));
    // Set before the arrows are added, because the pen width decides how far the heads stand off
    // the ends.
    ab.baseSegment()->style().setWidth(20);
    ab.addArrows(1.0, true);
    ab.addMarks(2, 0.3, 1.0, MVector(), 0xFF);
    ab.addTicks(3, 0.7, 1.0, 0, MVector());
    ab.addEndPoints(0);
    ab.addSideLabel(letterTemplate(), 0, 1, true, 0.5, 0, 0, '(');
    ab.addLengthLabel(false, 0, 1, 0);
    ab.addStartLabel(letterTemplate(), 0, '(', CString("A"));
    ab.addEndLabel(letterTemplate(), 0, '-', CString("B"));

    Extent bounds;
    // Uses the same zero offset as the rendering below; otherwise the two extents could not be
    // compared.
    ASSERT_TRUE(ab.bounds(0, 0, bounds.minX, bounds.maxX, bounds.minY, bounds.maxY, true));
    const QImage image = render(ab, QPoint(0, 0));
    Extent ink;
    ASSERT_TRUE(inkExtent(image, ink));
    // Lines report their bounds without the pen: half the widest pen and a pixel of rounding.
    const int slack = 10 + 2 * kUnitsPerPixel;
    EXPECT_GE(ink.minX, bounds.minX - slack);
    EXPECT_LE(ink.maxX, bounds.maxX + slack);
    EXPECT_GE(ink.minY, bounds.minY - slack);
    EXPECT_LE(ink.maxY, bounds.maxY + slack);
    // Something was drawn near each end of the figure, not just in one corner.
    EXPECT_LE(ink.minX, 300);
    EXPECT_GE(ink.maxX, 1700);
}
