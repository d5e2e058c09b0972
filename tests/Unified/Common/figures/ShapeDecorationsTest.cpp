#include "PrimitivesTestSupport.h"

#include "AngleHelpers.h"
#include "Angles.h"
#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "PlaneFigureHelpers.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

using namespace PrimitivesTesting;

namespace {

const double kPi = 3.141592653589793;

MPoint polar(const MPoint& from, double degrees, double length)
{
    return MPoint(from.x + length * std::cos(degrees * kPi / 180),
                  from.y + length * std::sin(degrees * kPi / 180));
}

// Coordinates of p in the frame of a direction: along it, and across it (counter-clockwise
// positive).
void frameOf(const MPoint& origin, const MVector& direction, const MPoint& p, double& along,
             double& across)
{
    const MVector v = direction.normalized();
    const double dx = p.x - origin.x;
    const double dy = p.y - origin.y;
    along = dx * v.x + dy * v.y;
    across = -dx * v.y + dy * v.x;
}

// Distance from p to the line through a and b.
double distanceToLine(const MPoint& a, const MPoint& b, const MPoint& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::sqrt(dx * dx + dy * dy);
}

template <class T> T* childAt(const MShape& shape, int index)
{
    T* child = dynamic_cast<T*>(shape.elementAt(index));
    EXPECT_NE(child, nullptr) << "child " << index;
    return child;
}

std::vector<MPoint> verticesOf(const MSimplePolygon& polygon)
{
    std::vector<MPoint> points;
    MPoint p;
    for (int i = 0; polygon.pointAt(i, p); ++i)
        points.push_back(p);
    return points;
}

// The value of a label's single expression at x = value.
double labelValueAt(const MLabel& label, double value)
{
    MExpression* expression = label.content().singleExpression();
    double out = std::nan("");
    EXPECT_NE(expression, nullptr);
    if (expression) {
        EXPECT_TRUE(expression->evaluate(out, 'x', value)) << expression->toString().text();
    }
    return out;
}

std::unique_ptr<MLabel> textLabel(const char* text)
{
    return std::make_unique<MLabel>(text, MPoint(0, 0), 0x44);
}

} // namespace

TEST(ShapeDecorationsTest, AngleArcRadiusAndBisector)
{
    const struct
    {
        double degrees;
        double radius;
    } radii[] = {{90, 170}, {30, 381.97186342}, {10, 600}, {0, 600}, {-30, 170}, {200, 170}};
    for (const auto& c : radii)
        EXPECT_NEAR(angleArcRadius(c.degrees), c.radius, 1e-6) << c.degrees;

    const double h = std::sqrt(0.5);
    const struct
    {
        MPoint armA;
        MPoint armB;
        int reflex;
        double x;
        double y;
    } bisectors[] = {
        {{1, 0}, {0, 1}, 0, h, h},
        {{1, 0}, {0, 1}, 1, -h, -h},
        {{0, 1}, {1, 0}, 0, h, h},
        {{0, 1}, {1, 0}, 1, -h, -h},
        {{1, 0}, {-1, 0}, 0, 0, 1},
        {{-1, 0}, {1, 0}, 0, 0, -1},
        {{2, 0}, {-1, -1}, 0, std::cos(-67.5 * kPi / 180), std::sin(-67.5 * kPi / 180)},
    };
    for (const auto& c : bisectors) {
        const MVector d = MThreePointAngle(c.armA, MPoint(0, 0), c.armB, c.reflex).bisector();
        EXPECT_NEAR(d.x, c.x, 1e-12) << c.armA.x << "," << c.armA.y << " r" << c.reflex;
        EXPECT_NEAR(d.y, c.y, 1e-12) << c.armA.x << "," << c.armA.y << " r" << c.reflex;
    }
}

TEST(ShapeDecorationsTest, AngleLabelCentreTouchesBothArms)
{
    // The worked cases: a 40 x 20 box in the quarter plane, in front of and behind the vertex, and
    // with the arms named the other way round.
    expectPoint(angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 40, 20, false), 20,
                10, 1e-9);
    expectPoint(angleLabelCentre(MPoint(0, 100), MPoint(0, 0), MPoint(100, 0), 40, 20, false), 20,
                10, 1e-9);
    expectPoint(angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 40, 20, true), -20,
                -10, 1e-9);

    // Any acute or obtuse angle: one box corner lies on each arm and the box stays inside.
    const MPoint vertex(300, -200);
    const double openings[][2] = {{0, 60}, {20, 150}, {100, 170}, {200, 250}, {-80, 30}};
    for (const auto& o : openings) {
        const MPoint a = polar(vertex, o[0], 1000);
        const MPoint b = polar(vertex, o[1], 1000);
        const int w = 120;
        const int hgt = 60;
        const MPoint c = angleLabelCentre(a, vertex, b, w, hgt, false);
        const MPoint corners[] = {
            MPoint(c.x - w / 2, c.y - hgt / 2), MPoint(c.x + w / 2, c.y - hgt / 2),
            MPoint(c.x + w / 2, c.y + hgt / 2), MPoint(c.x - w / 2, c.y + hgt / 2)};
        double nearestA = 1e9;
        double nearestB = 1e9;
        for (const MPoint& corner : corners) {
            nearestA = std::min(nearestA, distanceToLine(vertex, a, corner));
            nearestB = std::min(nearestB, distanceToLine(vertex, b, corner));
            // Inside the sweep from a to b, or on its edge.
            const double sweep = normalizeDegrees(o[1] - o[0]);
            const double at = normalizeDegrees(MVector(vertex, corner).angle() - o[0]);
            EXPECT_TRUE(at <= sweep + 1e-6 || at >= 360 - 1e-6) << o[0] << ".." << o[1];
        }
        EXPECT_NEAR(nearestA, 0, 1e-6) << o[0] << ".." << o[1];
        EXPECT_NEAR(nearestB, 0, 1e-6) << o[0] << ".." << o[1];
    }

    // A straight angle has no wedge: a finite spot, never NaN.
    const MPoint flat =
        angleLabelCentre(MPoint(100, 0), MPoint(0, 0), MPoint(-100, 0), 40, 20, false);
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
}

TEST(ShapeDecorationsTest, AngleArcRadiiNamesAndSides)
{
    const double r30 = 36000 / (kPi * 30);
    const struct
    {
        int count;
        double radius;
        double factor;
        double opening; // the arms at 0 and this many degrees
        std::vector<double> radii;
    } cases[] = {
        {3, 0, 1, 90, {85, 127.5, 170}}, // 400/pi clamped to 170, steps of 42.5
        {2, 600, 1, 90, {510, 600}},     // a step of 200 is capped at 90
        {1, 300, 5, 90, {300}},          // a given radius ignores the factor
        {1, 0, 2, 30, {r30 * 2}},        // the factor scales the computed radius
        {0, 300, 1, 90, {}},
        {-2, 300, 1, 90, {}},
    };
    for (const auto& c : cases) {
        MShape shape("S");
        const double outer = shape.addAngleArcs(c.count, MPoint(1000, 0), MPoint(0, 0),
                                                polar(MPoint(0, 0), c.opening, 1000), c.radius, 0,
                                                c.factor, CString("N"), 0x123456);
        ASSERT_EQ(shape.count(), int(c.radii.size())) << c.count;
        EXPECT_NEAR(outer, c.radii.empty() ? 0 : c.radii.back(), 1e-9) << c.count;
        for (int i = 0; i < shape.count(); ++i) {
            const MSimpleArc* arc = childAt<MSimpleArc>(shape, i);
            EXPECT_NEAR(arc->radius(), c.radii[i], 1e-9) << c.count << " arc " << i;
            EXPECT_EQ(arc->style().colorRef(), 0x123456);
            EXPECT_EQ(arc->style().color().alpha(), 255);
            expectPoint(arc->center(), 0, 0, 0);
            CString expected("N");
            if (c.count >= 2)
                expected.format("N %i", i + 1);
            EXPECT_STREQ(arc->name().text(), expected.text());
        }
    }

    // Four arcs on a 10-degree angle: outer 600, step 120 capped at 90.
    MShape four("S");
    EXPECT_NEAR(four.addAngleArcs(4, MPoint(1, 0), MPoint(0, 0), polar(MPoint(0, 0), 10, 1), 0, 0,
                                  1, CString("M"), 0),
                600, 1e-9);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(childAt<MSimpleArc>(four, i)->radius(), 330 + 90 * i, 1e-9);
}

TEST(ShapeDecorationsTest, AngleArcsCoverTheSideTheReflexFlagAsks)
{
    // Arms at 0 and 90 degrees, named in both orders; the arc spans (start, end).
    const struct
    {
        bool clockwise;
        int reflex;
        double start;
        double end;
    } cases[] = {{false, 0, 0, 90}, {true, 0, 0, 90}, {false, 1, 90, 360}, {true, 1, 90, 360}};
    for (const auto& c : cases) {
        const MPoint a = c.clockwise ? MPoint(0, 500) : MPoint(500, 0);
        const MPoint b = c.clockwise ? MPoint(500, 0) : MPoint(0, 500);
        MShape shape("S");
        shape.addAngleArcsFor(1, MThreePointAngle(a, MPoint(0, 0), b, c.reflex), 200, 1,
                              CString("Arc"), 0);
        const MSimpleArc* arc = childAt<MSimpleArc>(shape, 0);
        EXPECT_NEAR(arc->startAngle(), c.start, 1e-9) << c.clockwise << c.reflex;
        EXPECT_NEAR(arc->endAngle(), c.end, 1e-9) << c.clockwise << c.reflex;
    }
}

// The computed radius depends on the angle, not on which arm is named first; it then agrees with
// the radius the bisector labels stand off by.
TEST(ShapeDecorationsTest, ArcRadiusIgnoresArmOrder)
{
    const MPoint vertex(0, 0);
    const MPoint a = polar(vertex, 10, 1000);
    const MPoint b = polar(vertex, 30, 1000);
    for (int reflex = 0; reflex <= 1; ++reflex) {
        MShape forward("F");
        MShape backward("B");
        const double r1 = forward.addAngleArcs(1, a, vertex, b, 0, reflex, 1, CString(), 0);
        const double r2 = backward.addAngleArcs(1, b, vertex, a, 0, reflex, 1, CString(), 0);
        EXPECT_NEAR(r1, 36000 / (kPi * 20), 1e-9) << reflex;
        EXPECT_NEAR(r2, r1, 1e-9) << reflex;
    }
}

TEST(ShapeDecorationsTest, RightAngleBracket)
{
    MShape shape("S");
    MShape* bracket = shape.addRightAngleBracket(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000),
                                                 1.0, 0xFF, CString("B"));
    ASSERT_EQ(shape.count(), 1);
    EXPECT_EQ(shape.elementAt(0), bracket);
    EXPECT_STREQ(bracket->name().text(), "B");
    ASSERT_EQ(bracket->count(), 2);
    const MSimpleLineSegment* first = childAt<MSimpleLineSegment>(*bracket, 0);
    const MSimpleLineSegment* second = childAt<MSimpleLineSegment>(*bracket, 1);
    EXPECT_STREQ(first->name().text(), "B Part 1");
    EXPECT_STREQ(second->name().text(), "B Part 2");
    expectPoint(first->startPoint(), 140, 0);
    expectPoint(first->endPoint(), 140, 140);
    expectPoint(second->startPoint(), 0, 140);
    expectPoint(second->endPoint(), 140, 140);
    for (const MGeometryElement* e : {static_cast<const MGeometryElement*>(bracket),
                                      static_cast<const MGeometryElement*>(first),
                                      static_cast<const MGeometryElement*>(second)}) {
        EXPECT_EQ(e->style().colorRef(), 0xFF);
        EXPECT_EQ(e->style().color().alpha(), 255);
        EXPECT_EQ(e->style().width(), 10);
        EXPECT_EQ(e->style().lineStyle(), 0x2000);
    }

    // Scaled, on a turned angle given as a record: strokes 280 long along each arm.
    const MPoint vertex(500, 200);
    const MThreePointAngle angle(polar(vertex, 30, 700), vertex, polar(vertex, 120, 50), 0);
    MShape* turned = shape.addRightAngleBracket(angle, 2.0, 0, CString("T"));
    const MPoint corner = polar(polar(vertex, 30, 280), 120, 280);
    expectPoint(childAt<MSimpleLineSegment>(*turned, 0)->startPoint(), polar(vertex, 30, 280).x,
                polar(vertex, 30, 280).y, 1e-9);
    expectPoint(childAt<MSimpleLineSegment>(*turned, 0)->endPoint(), corner.x, corner.y, 1e-9);
    expectPoint(childAt<MSimpleLineSegment>(*turned, 1)->startPoint(), polar(vertex, 120, 280).x,
                polar(vertex, 120, 280).y, 1e-9);
}

TEST(ShapeDecorationsTest, ArrowheadMarkTriangleAndTickGeometry)
{
    // Each vertex in the frame of the direction (along, across), per unit of scale.
    const double c164 = std::cos(164 * kPi / 180);
    const double s164 = std::sin(164 * kPi / 180);
    const double c156 = std::cos(156 * kPi / 180);
    const double s156 = std::sin(156 * kPi / 180);
    const double barbAlong = 55 * c164 + 38 * c156;  // about -87.6
    const double barbAcross = 55 * s164 + 38 * s156; // about 30.6
    EXPECT_NEAR(barbAlong, -87.58, 0.01);
    EXPECT_NEAR(2 * barbAcross, 61.2, 0.05);
    const double arrow[][2] = {{0, 0},   {55 * c164, -55 * s164}, {barbAlong, -barbAcross},
                               {-64, 0}, {barbAlong, barbAcross}, {55 * c164, 55 * s164}};
    const double markDepth = 70 * std::cos(35 * kPi / 180); // about 57.3
    const double markHalf = 70 * std::sin(35 * kPi / 180);  // about 40.15
    const double mark[][2] = {{0, 0}, {-markDepth, -markHalf}, {-markDepth, markHalf}};

    const struct
    {
        MPoint point;
        MVector direction;
        double scale;
    } cases[] = {{{1000, 500}, {1, 0}, 1}, {{-200, 40}, {3, 4}, 2.5}, {{0, 0}, {0, -7}, 0.5}};
    for (const auto& c : cases) {
        MShape shape("S");
        MSimplePolygon* head = shape.addArrowhead(c.point, c.direction, c.scale, CString("H"));
        MSimplePolygon* triangle =
            shape.addMarkTriangle(c.point, c.direction, c.scale, CString("M"));
        MSimpleLineSegment* tick = shape.addTick(c.point, c.direction, c.scale, CString("T"));
        ASSERT_EQ(shape.count(), 3);
        EXPECT_EQ(shape.elementAt(0), head);
        EXPECT_EQ(shape.elementAt(1), triangle);
        EXPECT_EQ(shape.elementAt(2), tick);

        for (auto [polygon, expected, n] :
             {std::make_tuple(head, &arrow[0], 6), std::make_tuple(triangle, &mark[0], 3)}) {
            EXPECT_TRUE(polygon->isFilled());
            EXPECT_EQ(polygon->style().width(), 10);
            EXPECT_EQ(polygon->style().lineStyle(), 0x2100);
            EXPECT_EQ(polygon->style().colorRef(), 0);
            const std::vector<MPoint> points = verticesOf(*polygon);
            ASSERT_EQ(int(points.size()), n);
            for (int i = 0; i < n; ++i) {
                double along = 0;
                double across = 0;
                frameOf(c.point, c.direction, points[i], along, across);
                EXPECT_NEAR(along, expected[i][0] * c.scale, 1e-9) << polygon->name().text() << i;
                EXPECT_NEAR(across, expected[i][1] * c.scale, 1e-9) << polygon->name().text() << i;
            }
        }
        EXPECT_STREQ(head->name().text(), "H");
        EXPECT_STREQ(triangle->name().text(), "M");

        // The tick: 130 * scale across the direction, centred on the point, counter-clockwise end
        // first.
        EXPECT_STREQ(tick->name().text(), "T");
        EXPECT_TRUE(tick->style().isEqual(MElementStyle()));
        double along = 0;
        double across = 0;
        frameOf(c.point, c.direction, tick->startPoint(), along, across);
        EXPECT_NEAR(along, 0, 1e-9);
        EXPECT_NEAR(across, 65 * c.scale, 1e-9);
        frameOf(c.point, c.direction, tick->endPoint(), along, across);
        EXPECT_NEAR(along, 0, 1e-9);
        EXPECT_NEAR(across, -65 * c.scale, 1e-9);
    }
}

TEST(ShapeDecorationsTest, PointElements)
{
    MShape shape("S");
    MPointElement* dot = shape.addPointElement(MPoint(3, 4), 0x00FF00);
    MPointElement* point = shape.addPoint(MPoint(-5, 6));
    ASSERT_EQ(shape.count(), 2);
    expectPoint(dot->location(), 3, 4, 0);
    EXPECT_EQ(dot->style().width(), 1);
    EXPECT_EQ(dot->style().colorRef(), 0x00FF00);
    EXPECT_EQ(dot->style().color().alpha(), 255);
    EXPECT_TRUE(dot->name().isEmpty());
    expectPoint(point->location(), -5, 6, 0);
    EXPECT_EQ(point->style().width(), 60);
    EXPECT_EQ(point->style().colorRef(), 0);

    // The same dot from two coordinates.
    MPointElement* xy = shape.addPointElementXY(-7.5, 2.25, 0x0000FF);
    ASSERT_EQ(shape.count(), 3);
    EXPECT_EQ(shape.elementAt(2), xy);
    expectPoint(xy->location(), -7.5, 2.25, 0);
    EXPECT_EQ(xy->style().width(), dot->style().width());
    EXPECT_EQ(xy->style().colorRef(), 0x0000FF);
    EXPECT_EQ(xy->style().color().alpha(), 255);
    EXPECT_TRUE(xy->name().isEmpty());
}

TEST(ShapeDecorationsTest, BisectorLabelsStandOffByMode)
{
    // A 60-degree angle at (100, 200) opening toward 45 degrees.
    const MPoint vertex(100, 200);
    const MPoint a = polar(vertex, 15, 800);
    const MPoint b = polar(vertex, 75, 800);
    const MVector inner(45.0);
    std::unique_ptr<MLabel> labelTemplate = textLabel("40");
    const QSize size = labelTemplate->size();
    const double halfDiagonal =
        std::sqrt(double(size.width()) * size.width() + double(size.height()) * size.height()) / 2;
    ASSERT_GT(halfDiagonal, 0);

    // distance from the vertex to the anchor, and whether the anchor lies in the opening.
    const struct
    {
        int mode;
        int inside;
        double distance;
        int placement; // -1: chosen from the direction
    } cases[] = {
        {'-', 1, halfDiagonal + 30 + 10, 0x44},
        {'2', 1, 30 + 10, -1},
        {'<', 1, 30 + 10, 128}, // only '-' and '2' have rules of their own here
        {0, 0, 30 + 10, 128},
        {'-', 0, halfDiagonal + 30 + 10, 0x44},
    };
    for (const auto& c : cases) {
        MShape shape("S");
        MLabel* label = shape.addAngleLabel(*labelTemplate, a, vertex, b, 30, c.mode,
                                            CString(" Angle Label "), c.inside);
        ASSERT_EQ(shape.count(), 1);
        EXPECT_EQ(shape.elementAt(0), label);
        EXPECT_STREQ(label->name().text(), "Angle Label");
        double along = 0;
        double across = 0;
        frameOf(vertex, inner, label->anchor(), along, across);
        EXPECT_NEAR(along, c.inside ? c.distance : -c.distance, 1e-9) << c.mode;
        EXPECT_NEAR(across, 0, 1e-9) << c.mode;
        if (c.placement >= 0)
            EXPECT_EQ(label->placement(), c.placement) << c.mode;
        else
            EXPECT_EQ(label->placement(), 33) << c.mode; // above right
        if (c.mode != '-') {
            // The direction points from the vertex along the bisector, to the side asked.
            EXPECT_NEAR(label->direction().x, (c.inside ? inner : -inner).x, 1e-12);
            EXPECT_NEAR(label->direction().y, (c.inside ? inner : -inner).y, 1e-12);
        }
    }

    // The same with the arc radius of the angle: hasArc adds angleArcRadius(60), the flag picks
    // the reflex bisector.
    const double arc = angleArcRadius(60);
    const struct
    {
        int mode;
        int flag;
        int hasArc;
        double distance;
    } atCases[] = {
        {0, 0, 1, arc + 10 + 25},     {0, 0, 0, 40 + 10 + 25},
        {0, 1, 1, -(arc + 10 + 25)},  {'-', 0, 1, halfDiagonal + arc + 10 + 25},
        {'2', 1, 0, -(40 + 10 + 25)},
    };
    for (const auto& c : atCases) {
        MShape shape("S");
        MLabel* label = shape.addAngleLabelAt(*labelTemplate, a, vertex, b, 25, c.mode,
                                              CString("L"), c.flag, c.hasArc);
        double along = 0;
        double across = 0;
        frameOf(vertex, inner, label->anchor(), along, across);
        EXPECT_NEAR(along, c.distance, 1e-9) << c.mode << c.flag << c.hasArc;
        EXPECT_NEAR(across, 0, 1e-9) << c.mode << c.flag << c.hasArc;
    }

    // Beside a point: the centred and side modes stand off by the half diagonal as well.
    const struct
    {
        int mode;
        double distance;
        int placement;
    } pointCases[] = {{'-', halfDiagonal + 10 + 70, 0x44},
                      {'2', halfDiagonal + 10 + 70, 65},
                      {'x', 10 + 70, 128}};
    for (const auto& c : pointCases) {
        MShape shape("S");
        MLabel* label = shape.addLabelAtPoint(*labelTemplate, MPoint(-50, 60), MVector(20, 0), 70,
                                              c.mode, CString("P"));
        expectPoint(label->anchor(), -50 + c.distance, 60, 1e-9);
        EXPECT_EQ(label->placement(), c.placement) << c.mode;
    }
}

TEST(ShapeDecorationsTest, LabelsWedgedIntoTheAngle)
{
    std::unique_ptr<MLabel> labelTemplate = textLabel("128");
    const QSize size = labelTemplate->size();

    // A right angle on the axes: with no push the label's box fills the corner.
    {
        MShape shape("S");
        MLabel* label = shape.addAngleLabelAt(*labelTemplate, MPoint(1000, 0), MPoint(0, 0),
                                              MPoint(0, 1000), 0, '<', CString("W"), 0, 0);
        EXPECT_EQ(label->placement(), 0x44);
        const MRect box = label->boundingRect(0, 0);
        EXPECT_NEAR(box.left, 0, 1);
        EXPECT_NEAR(box.bottom, 0, 1);
        EXPECT_NEAR(box.right, size.width(), 2);
        EXPECT_NEAR(box.top, size.height(), 2);
    }

    // A 50-degree angle: the box touches both arms, then the push moves it straight out.
    const MPoint vertex(-300, 100);
    const MPoint a = polar(vertex, 10, 900);
    const MPoint b = polar(vertex, 60, 900);
    MShape shape("S");
    MLabel* touching = shape.addAngleLabelAt(*labelTemplate, a, vertex, b, 0, '<', CString(), 0, 1);
    MLabel* pushed = shape.addAngleLabelFor(*labelTemplate, MThreePointAngle(a, vertex, b, 0), 80,
                                            '<', CString(), 1);
    const MRect box = touching->boundingRect(0, 0);
    const MPoint corners[] = {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                              MPoint(box.right, box.top), MPoint(box.left, box.top)};
    double nearestA = 1e9;
    double nearestB = 1e9;
    for (const MPoint& corner : corners) {
        nearestA = std::min(nearestA, distanceToLine(vertex, a, corner));
        nearestB = std::min(nearestB, distanceToLine(vertex, b, corner));
    }
    EXPECT_LT(nearestA, 2.0);
    EXPECT_LT(nearestB, 2.0);
    const MVector out(vertex, touching->anchor());
    const MVector moved(touching->anchor(), pushed->anchor());
    EXPECT_NEAR(moved.length(), 80, 1e-9);
    EXPECT_NEAR(angleBetweenVectors(out, moved), 0, 1e-9);

    // With the outside flag the box sits behind the vertex.
    MLabel* behind = shape.addAngleLabelAt(*labelTemplate, a, vertex, b, 0, '<', CString(), 1, 0);
    double along = 0;
    double across = 0;
    frameOf(vertex, MVector(35.0), behind->anchor(), along, across);
    EXPECT_LT(along, 0);
}

TEST(ShapeDecorationsTest, InkModeCentresTheInkInTheWedge)
{
    // Text with a descent: the ink, not the nominal box, keeps 10 units off both arms of a right
    // angle on the axes.
    const MPoint vertex(400, -1600);
    for (const char* text : {"gy", "70", "Ag"}) {
        std::unique_ptr<MLabel> labelTemplate = textLabel(text);
        MShape shape("S");
        MLabel* label = shape.addAngleLabelAt(*labelTemplate, MPoint(1900, -1600), vertex,
                                              MPoint(400, -100), 0, 'A', CString(), 0, 0);
        EXPECT_EQ(label->placement(), 0x44);
        Extent ink;
        ASSERT_TRUE(inkExtent(render(*label, QPoint(0, 0)), ink)) << text;
        EXPECT_NEAR(ink.minX - vertex.x, 10, 5) << text;
        EXPECT_NEAR(ink.minY - vertex.y, 10, 5) << text;
    }
}

// A thread keeps the ink boxes it measured for wedged labels: every text still lands where a
// thread that never measured anything puts it, however many texts were wedged before it.
TEST(ShapeDecorationsTest, InkModeKeepsEachTextsOwnInk)
{
    const MPoint vertex(400, -1600);
    const std::vector<const char*> texts = {"gy", "70", "Ag", "W", "gy"};
    const auto wedged = [&vertex](const char* text) {
        std::unique_ptr<MLabel> labelTemplate = textLabel(text);
        MShape shape("S");
        return shape
            .addAngleLabelAt(*labelTemplate, MPoint(1900, -1600), vertex, MPoint(400, -100), 0,
                             'A', CString(), 0, 0)
            ->anchor();
    };
    for (const char* text : texts) {
        MPoint fresh;
        std::thread first([&] { fresh = wedged(text); });
        first.join();
        const MPoint here = wedged(text);
        EXPECT_EQ(here.x, fresh.x) << text;
        EXPECT_EQ(here.y, fresh.y) << text;
    }
}

TEST(ShapeDecorationsTest, AngleMeasureLabelOrBracket)
{
    const MThreePointAngle right(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);
    {
        MShape shape("S");
        EXPECT_EQ(shape.addAngleMeasure(right, 0, 0, 1), nullptr);
        ASSERT_EQ(shape.count(), 1);
        const MShape* bracket = childAt<MShape>(shape, 0);
        EXPECT_EQ(bracket->count(), 2);
        EXPECT_EQ(bracket->style().colorRef(), 255);
        EXPECT_TRUE(bracket->name().isEmpty());
    }

    const struct
    {
        MThreePointAngle angle;
        double measure;
        double roundTo;
        int bracketForRight;
        const char* text;
    } cases[] = {
        {right, 0, 0, 0, "90\xC2\xB0"},
        {right, 45.3, 5, 1, "45\xC2\xB0"},
        {right, 88.6, 5, 0, "90\xC2\xB0"},
        {MThreePointAngle(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 1), 0, 0, 1,
         "270\xC2\xB0"},
        {right, 37.5, 0, 1, "37.5\xC2\xB0"},
    };
    for (const auto& c : cases) {
        MShape shape("S");
        MLabel* label = shape.addAngleMeasure(c.angle, c.measure, c.roundTo, c.bracketForRight);
        ASSERT_NE(label, nullptr) << c.text;
        ASSERT_EQ(shape.count(), 1);
        EXPECT_STREQ(label->content().plainText().text(), c.text);
        EXPECT_EQ(label->placement(), 0x44);
        EXPECT_TRUE(label->name().isEmpty());
    }

    // The label is set in 9-point black text (size in twentieths of a point).
    std::unique_ptr<MLabel> made(makeNumberLabel(45.0, "\xC2\xB0", 9, 0));
    ASSERT_EQ(made->content().count(), 2);
    EXPECT_EQ(made->content().itemAt(0)->fontSize(), 180);
    EXPECT_STREQ(made->content().plainText().text(), "45\xC2\xB0");
    std::unique_ptr<MLabel> length(makeNumberLabel(3.5, "cm", 12, 0));
    EXPECT_STREQ(length->content().plainText().text(), "3.5 cm");
    std::unique_ptr<MLabel> spaced(makeNumberLabel(2, " in", 12, 0));
    EXPECT_STREQ(spaced->content().plainText().text(), "2 in");
    std::unique_ptr<MLabel> bare(makeNumberLabel(7, "", 12, 0));
    EXPECT_EQ(bare->content().count(), 1);
}

TEST(ShapeDecorationsTest, AngleExpressionLabelTakesTheMeasureAtTheValue)
{
    const MExpression x("x");
    const MThreePointAngle sixty(polar(MPoint(0, 0), 0, 1000), MPoint(0, 0),
                                 polar(MPoint(0, 0), 60, 1000), 0);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        MShape shape("S");
        // value 0: the target is the angle's own measure.
        MLabel* fromAngle = shape.addAngleExpressionLabel(sixty, x, 7, 0, 0, 0, 1);
        ASSERT_NE(fromAngle, nullptr);
        EXPECT_NEAR(labelValueAt(*fromAngle, 7), 60, 1e-9) << "seed " << seed;
        // A given value is rounded to the step: 47 to 45.
        MLabel* given = shape.addAngleExpressionLabel(sixty, x, 3, 16, 1, 47, 5);
        EXPECT_NEAR(labelValueAt(*given, 3), 45, 1e-9) << "seed " << seed;
        EXPECT_EQ(shape.count(), 2);

        // Target 120 at x = 2: the spread 120 / 3 = 40 is capped at 25, so the coefficient stays
        // within 60 -+ 25/8.
        MLabel* capped = shape.addAngleExpressionLabel(sixty, x, 2, 0, 0, 120, 1);
        const double g = labelValueAt(*capped, 1) - labelValueAt(*capped, 0);
        EXPECT_GE(g, 57) << "seed " << seed;
        EXPECT_LE(g, 63) << "seed " << seed;
        EXPECT_NEAR(labelValueAt(*capped, 2), 120, 1e-9);
    }
}

TEST(ShapeDecorationsTest, AngleExpressionLabelsForSeveralAngles)
{
    const MExpression x("x");
    const MPoint o(0, 0);
    const MThreePointAngle a1(polar(o, 0, 1000), o, polar(o, 120, 1000), 0);
    const MThreePointAngle a2(polar(o, 120, 1000), o, polar(o, 180, 1000), 0);
    const MThreePointAngle a3(polar(o, 180, 1000), o, polar(o, 270, 1000), 0);
    const MThreePointAngle a4(polar(o, 270, 1000), o, polar(o, 360, 1000), 0);

    for (quint32 seed = 1; seed <= 10; ++seed) {
        threadSrand(seed);
        MShape two("S");
        ASSERT_TRUE(
            two.addAngleExpressionLabels(a1, a2, x, 20, 0, MExpression("A+B-180"), 0, 0, 1, 0));
        ASSERT_EQ(two.count(), 2);
        EXPECT_NEAR(labelValueAt(*childAt<MLabel>(two, 0), 20), 120, 1e-9);
        EXPECT_NEAR(labelValueAt(*childAt<MLabel>(two, 1), 20), 60, 1e-9);

        // Mode 1 keeps the first a plain measure.
        MShape kept("S");
        ASSERT_TRUE(
            kept.addAngleExpressionLabels(a1, a2, x, 20, 0, MExpression("A+B-180"), 0, 0, 1, 1));
        ASSERT_EQ(kept.count(), 2);
        EXPECT_STREQ(childAt<MLabel>(kept, 0)->content().plainText().text(), "120\xC2\xB0");

        // Three angles, the right angle kept as a number: it gets a bracket.
        MShape three("S");
        ASSERT_TRUE(three.addAngleExpressionLabels(a1, a2, a3, x, 10, 0, MExpression("A+B+C-270"),
                                                   0, 0, 0, 1, 3, 0));
        ASSERT_EQ(three.count(), 3);
        EXPECT_NEAR(labelValueAt(*childAt<MLabel>(three, 0), 10), 120, 1e-9);
        EXPECT_NEAR(labelValueAt(*childAt<MLabel>(three, 1), 10), 60, 1e-9);
        EXPECT_EQ(childAt<MShape>(three, 2)->count(), 2);

        // Four angles round a point.
        MShape four("S");
        ASSERT_TRUE(four.addAngleExpressionLabels(
            a1, a2, a3, a4, x, 5, 0, MExpression("A+B+C+D-360"), 0, 0, 0, 0, 1, 0, 0, 0));
        ASSERT_EQ(four.count(), 4);
        const double expected[] = {120, 60, 90, 90};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(labelValueAt(*childAt<MLabel>(four, i), 5), expected[i], 1e-9);
    }

    // A relation that never involves the variable: false, nothing added.
    MShape none("S");
    EXPECT_FALSE(none.addAngleExpressionLabels(a1, a2, x, 20, 0, MExpression("A-A+1"), 0, 0, 1, 0));
    EXPECT_EQ(none.count(), 0);
}

TEST(ShapeDecorationsTest, LinearExpressionCore)
{
    const MExpression x("x");
    const struct
    {
        int xValue;
        int target;
        int spread;
        bool positive;
        int low;
        int high;
    } cases[] = {
        {5, 17, 16, false, 1, 5},  // e = 3, s = 2
        {5, 17, 40, false, -2, 8}, // s = 5, 0 drawn again
        {0, 9, 16, false, -1, 3},  // e = 1 when x is 0
        {4, 20, 7, false, 5, 5},   // s = 0: no draw
        {3, -12, 16, true, 1, 1},  // low raised above high: g = 1 without a draw
    };
    for (const auto& c : cases) {
        for (quint32 seed = 1; seed <= 30; ++seed) {
            threadSrand(seed);
            int g = 0;
            int k = 0;
            const MExpression e =
                linearExpressionCore(x, c.xValue, c.target, c.spread, &g, &k, c.positive);
            EXPECT_GE(g, c.low) << c.target << " seed " << seed;
            EXPECT_LE(g, c.high) << c.target << " seed " << seed;
            if (c.low < c.high) {
                EXPECT_NE(g, 0);
            }
            EXPECT_EQ(k, c.target - c.xValue * g);
            double value = 0;
            ASSERT_TRUE(e.evaluate(value, 'x', c.xValue));
            EXPECT_NEAR(value, c.target, 1e-9) << e.toString().text();
        }
    }

    // Exact values: a fraction at a fractional x, and no form for a value that is not rational.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        const MExpression e =
            randomLinearExpressionFor(x, MExpression("3/2"), MExpression("1/4"), 16, false);
        double value = 0;
        ASSERT_TRUE(e.evaluate(value, 'x', 1.5)) << e.toString().text();
        EXPECT_NEAR(value, 0.25, 1e-9) << e.toString().text();
    }
    EXPECT_TRUE(randomLinearExpressionFor(x, MExpression(3), MExpression("x+1"), 16, false)
                    .isEqual(MExpression(0)));
}

TEST(ShapeDecorationsTest, DecorationsDrawInsideTheShapeBounds)
{
    const MPoint vertex(300, -1700);
    const MThreePointAngle angle(MPoint(1800, -1700), vertex, polar(vertex, 50, 1500), 0);
    MShape shape("Figure");
    shape.addAngleArcsFor(2, angle, 0, 1, CString("Arc"), 0xFF0000);
    shape.addAngleMeasure(angle, 0, 1, 1);
    shape.addRightAngleBracket(MPoint(1800, -300), MPoint(1800, -1700), vertex, 1.5, 0,
                               CString("Bracket"));
    shape.addArrowhead(MPoint(1800, -1700), MVector(1, 0), 2, CString("Head"));
    shape.addMarkTriangle(MPoint(1000, -1700), MVector(1, 0), 2, CString("Mark"));
    shape.addTick(MPoint(700, -1700), MVector(1, 0), 2, CString("Tick"));
    shape.addPoint(vertex);
    // A text label's run trims its box to the letters: an upright letter without a descender
    // sits on the baseline (the tail of an upright Q in "Arial" dips a little below it).
    std::unique_ptr<MLabel> labelTemplate = textLabel("P");
    shape.addLabelAtPoint(*labelTemplate, vertex, MVector(-1, -1), 40, '-', CString("Q"));
    ASSERT_EQ(shape.count(), 9);

    Extent bounds;
    ASSERT_TRUE(shape.bounds(0, 0, bounds.minX, bounds.maxX, bounds.minY, bounds.maxY, false));
    Extent ink;
    ASSERT_TRUE(inkExtent(render(shape, QPoint(0, 0)), ink));
    // The bounds of segments, arcs and polygons leave the pen out: the mitred tip of the
    // arrowhead (a 32-degree point on a 10-unit pen) reaches 5 / sin 16 = 18.1 beyond its vertex.
    const int margin = 19 + kUnitsPerPixel;
    EXPECT_GE(ink.minX, bounds.minX - margin);
    EXPECT_LE(ink.maxX, bounds.maxX + margin);
    EXPECT_GE(ink.minY, bounds.minY - margin);
    EXPECT_LE(ink.maxY, bounds.maxY + margin);
    // And the ink spans the figure (the labels' nominal boxes reach a little above their ink).
    EXPECT_GT(ink.maxX - ink.minX, (bounds.maxX - bounds.minX) * 9 / 10);
    EXPECT_GT(ink.maxY - ink.minY, (bounds.maxY - bounds.minY) * 9 / 10);
}
