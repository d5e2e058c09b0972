/*
 * Checks the figure primitives from four sides: exact numbers for geometry, shapes caught by a
 * recording paint device, bytes written to and read from an archive, and pixels of rendered
 * images. The geometry tests need no painter, while the later groups loop over samples() and put
 * each element through the same steps. Output arguments are preset to impossible values, so that a
 * write shows even where the call returns false. The line thickness factor and the OnlineExport
 * object reach beyond one figure, so both are undone before the code that follows.
 */
#include "PrimitivesTestSupport.h"

#include "DamagedLoadSupport.h"
#include "RandomNumbers.h"

#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace PrimitivesTesting;

// ---- Line calculations ----

TEST(PrimitivesTest, SegmentIntersection)
{
    // crosses and outWritten are separate columns because the return value does not tell whether
    // out was written: segments whose lines meet outside one of them give false and still store
    // the meeting point.
    struct Case
    {
        MSimpleLineSegment a;
        MSimpleLineSegment b;
        bool crosses;
        bool outWritten;
        MPoint out;
    };
    const Case cases[] = {
        // touching at an end point counts
        {{0, 0, 10, 0}, {10, 0, 10, 5}, true, true, {10, 0}},
        {{0, 0, 10, 10}, {10, 10, 20, 0}, true, true, {10, 10}},
        // parallel, and both vertical: no crossing, out untouched
        {{0, 0, 10, 0}, {0, 1, 10, 1}, false, false, {}},
        {{0, 0, 0, 10}, {1, 0, 1, 10}, false, false, {}},
        {{5, 0, 5 + 1e-12, 10}, {6, 0, 6, 10}, false, false, {}}, // within 1e-11 is vertical
        {{0, 0, 10, 10}, {0, 10, 10, 0}, true, true, {5, 5}},
        // the lines cross outside a: false, but out holds the crossing
        {{0, 0, 4, 4}, {0, 10, 10, 0}, false, true, {5, 5}},
        {{0, 0, 10, 0}, {5, -5, 5, 5}, true, true, {5, 0}},     // b vertical
        {{5, -5, 5, 5}, {0, 0, 10, 0}, true, true, {5, 0}},     // a vertical
        {{5, 1, 5, 5}, {0, 0, 10, 0}, false, true, {5, 0}},     // outside a's y range
        {{0, 0, 10, 0}, {20, -5, 20, 5}, false, true, {20, 0}}, // outside a's x range
    };
    for (const Case& c : cases) {
        // No row crosses at (-77, -77), so finding exactly these values afterwards, with tolerance
        // 0, proves that the call left out alone.
        MPoint out(-77, -77);
        EXPECT_EQ(segmentIntersection(c.a, c.b, out), c.crosses)
            << c.a.startPoint().x << "," << c.a.startPoint().y << " " << c.b.startPoint().x;
        if (c.outWritten)
            expectPoint(out, c.out.x, c.out.y);
        else
            expectPoint(out, -77, -77, 0);
        // The variant that returns the point gives (0, 0) for each row without a crossing, even
        // where out above received the meeting point of the lines. A caller can't tell this from a
        // real crossing at the origin and needs the bool form for that.
        const MPoint point = segmentIntersectionPoint(c.a, c.b);
        if (c.crosses)
            expectPoint(point, c.out.x, c.out.y);
        else
            expectPoint(point, 0, 0, 0);
    }
}

TEST(PrimitivesTest, PointsAgainstALine)
{
    // The segments are short on purpose: many points below lie beyond their ends, which shows
    // which methods work on the unbounded line and which stop at the ends. dot has length 0 and so
    // no direction; each method has its own answer for it.
    const MSimpleLineSegment axis(0, 0, 10, 0);
    const MSimpleLineSegment diagonal(0, 0, 1, 1);
    const MSimpleLineSegment upright(0, 0, 0, 1);
    const MSimpleLineSegment dot(0, 2, 0, 2);

    // reflectPoint
    expectPoint(axis.reflectPoint(MPoint(3, 4)), 3, -4);
    expectPoint(upright.reflectPoint(MPoint(3, 4)), -3, 4);
    expectPoint(diagonal.reflectPoint(MPoint(3, 4)), 4, 3);
    // The line is y = 1 and the point lies 3 above it, so the image lies 3 below: 1 - 3 = -2.
    expectPoint(MSimpleLineSegment(0, 1, 10, 1).reflectPoint(MPoint(3, 4)), 3, -2);
    expectPoint(dot.reflectPoint(MPoint(3, 4)), 3, 0); // horizontal line through the start

    // footOf, inside the segment or not
    expectPoint(axis.footOf(MPoint(3, 4)), 3, 0);
    expectPoint(axis.footOf(MPoint(20, 5)), 20, 0);
    // Projection on the direction (1, 1): (3 * 1 + 4 * 1) / 2 = 3.5 for both coordinates, well
    // past the end at (1, 1).
    expectPoint(diagonal.footOf(MPoint(3, 4)), 3.5, 3.5);
    expectPoint(upright.footOf(MPoint(-7, 2)), 0, 2);
    // Without a direction the foot is (0, 0), not the start (0, 2). This differs from reflectPoint
    // and distanceToLine, which both fall back on the start point.
    expectPoint(dot.footOf(MPoint(3, 4)), 0, 0, 0);

    // distanceToLine
    EXPECT_DOUBLE_EQ(axis.distanceToLine(MPoint(3, 4)), 4);
    // x = 30 is far past the end at 10, yet the distance stays 4: the line is unbounded here and
    // the sign of the side is dropped.
    EXPECT_DOUBLE_EQ(axis.distanceToLine(MPoint(30, -4)), 4);
    // For the line y = x the distance is |3 - 4| / sqrt(2) = sqrt(0.5).
    EXPECT_NEAR(diagonal.distanceToLine(MPoint(3, 4)), std::sqrt(0.5), 1e-15);
    EXPECT_DOUBLE_EQ(dot.distanceToLine(MPoint(3, 6)), 5); // no line: distance to the point

    // containsPoint
    struct Contains
    {
        MPoint p;
        bool expected;
    };
    // Unlike the methods above, containsPoint stops at the ends, which themselves belong to the
    // segment. The tolerance across the line is tight: 1e-10 off is already outside.
    const Contains contains[] = {{{0, 0}, true},      {{10, 0}, true},  {{5, 0}, true},
                                 {{5, 1e-10}, false}, {{11, 0}, false}, {{-1, 0}, false}};
    for (const Contains& c : contains)
        EXPECT_EQ(axis.containsPoint(c.p), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(diagonal.containsPoint(MPoint(0.5, 0.5)));

    // isOnLeftSide: strictly left of the directed line
    struct Side
    {
        MSimpleLineSegment line;
        MPoint p;
        bool left;
    };
    // Left is meant for y pointing up: walking from (0, 0) to (10, 0), the point (5, 1) is on the
    // left. Reversing the ends flips the answer, points on the line are not left, and (-5, 1)
    // shows that the line also counts before its start.
    const Side sides[] = {{axis, {5, 1}, true},           {axis, {5, -1}, false},
                          {axis, {5, 0}, false},          {axis, {-5, 1}, true},
                          {{10, 0, 0, 0}, {5, 1}, false}, {{10, 0, 0, 0}, {5, -1}, true},
                          {upright, {-1, 5}, true},       {upright, {1, 5}, false}};
    for (const Side& s : sides)
        EXPECT_EQ(s.line.isOnLeftSide(s.p), s.left) << s.p.x << "," << s.p.y;
}

TEST(PrimitivesTest, SegmentMeasures)
{
    // The steps build on each other, so their order matters. The second argument is an offset,
    // which puts the end at (1 + 3, 1 + 4) = (4, 5) and makes the length 5.
    MSimpleLineSegment s(MPoint(1, 1), MVector(3, 4), CString("S"));
    expectPoint(s.endPoint(), 4, 5);
    EXPECT_DOUBLE_EQ(s.length(), 5);
    expectPoint(s.midpoint(), 2.5, 3);
    // The parameter counts segment lengths from the start and may exceed 1: (1 + 2 * 3, 1 + 2 * 4)
    // = (7, 9).
    expectPoint(s.pointAt(2), 7, 9);
    expectPoint(s.direction(), 0.6, 0.8);
    // Extending moves one end along the unit direction (0.6, 0.8): 5 units add (3, 4) to the end,
    // and the 10 units below take (6, 8) from the start, giving (-5, -7).
    s.extendEnd(5);
    expectPoint(s.endPoint(), 7, 9);
    s.extendStart(10);
    expectPoint(s.startPoint(), -5, -7);
    s.swapEnds();
    expectPoint(s.startPoint(), 7, 9);
    // Two segments are the same whichever end comes first, but a difference of 0.001 in one
    // coordinate is enough to tell them apart.
    EXPECT_TRUE(s.isSameSegment(MSimpleLineSegment(-5, -7, 7, 9)));
    EXPECT_TRUE(s.isSameSegment(MSimpleLineSegment(7, 9, -5, -7)));
    EXPECT_FALSE(s.isSameSegment(MSimpleLineSegment(7, 9, -5, -7.001)));

    // A segment of length 0 reports the direction (0, 0) instead of dividing by its length.
    // Extending it therefore adds nothing, and the end stays exactly where it was.
    const MSimpleLineSegment zero(3, 3, 3, 3);
    expectPoint(zero.direction(), 0, 0, 0);
    MSimpleLineSegment stays(zero);
    stays.extendEnd(10);
    expectPoint(stays.endPoint(), 3, 3, 0);
}

// ---- Straight and round primitives ----

TEST(PrimitivesTest, SegmentPaintsTruncatedEnds)
{
    // Both ends lose their fraction before the origin is added: 0.9 becomes 0 and 10.9 becomes 10,
    // so the line runs from 100 to 110. The size counts both end units, hence 11 by 1.
    const MSimpleLineSegment s(0.9, 0, 10.9, 0);
    ShapeRecordingDevice device;
    QPainter painter(&device);
    const QPen before(Qt::green);
    painter.setPen(before);
    EXPECT_EQ(s.paint(&painter, QPoint(100, 200), false), QSize(11, 1));
    EXPECT_EQ(painter.pen(), before); // the caller's pen comes back
    painter.end();
    ASSERT_EQ(device.lines().size(), 1);
    EXPECT_EQ(device.lines()[0], QLineF(100, 200, 110, 200));

    // Painting measures the truncated difference; size() comes from bounds, which truncate each
    // end toward zero.
    const MSimpleLineSegment slanted(-3.7, 2.2, 5.1, -8.9);
    // With the last argument true the call just measures and takes a null painter. The differences
    // 8.8 and -11.1 truncate to 8 and 11, plus 1 each: 9 by 12. The bounds instead run from -8 to
    // 2 in y, which makes 11.
    EXPECT_EQ(slanted.paint(nullptr, QPoint(0, 0), true), QSize(9, 12));
    EXPECT_EQ(slanted.size(), QSize(9, 11));
    expectExtent(boundsOf(slanted, true), -3, 5, -8, 2);
    // The offset is added before truncation: -3.7 + 10 = 6.3 gives 6, whereas truncating first
    // would give -3 + 10 = 7.
    expectExtent(boundsOf(slanted, false, 10, 10), 6, 15, 1, 12);
}

TEST(PrimitivesTest, DotPaintsDiscOfStyleWidth)
{
    // The centre is truncated to (10, -5) before the half-width is applied: 10 - 35 = -25 and 10 +
    // 35 = 45. That span of 70 plus 1 gives the size 71, and the pen flag adds nothing.
    MPointElement dot(10.7, -5.2);
    EXPECT_EQ(dot.style().width(), 72);
    expectExtent(boundsOf(dot, false), -25, 45, -40, 30); // half-width (72 - 1) / 2 = 35
    expectExtent(boundsOf(dot, true), -25, 45, -40, 30);
    EXPECT_EQ(dot.size(), QSize(71, 71));

    // The thickness factor does not apply to dots.
    const double old = MFigurePreferences::lineThicknessFactor();
    MFigurePreferences::setLineThicknessFactor(3);
    ShapeRecordingDevice device;
    QPainter painter(&device);
    dot.paint(&painter, QPoint(100, 0), false);
    painter.end();
    MFigurePreferences::setLineThicknessFactor(old);
    ASSERT_EQ(device.ellipses().size(), 1);
    // The disc is drawn with the full width of 72, a radius of 36 about (110, -5), so it is one
    // unit larger than the bounds, which use 35.
    EXPECT_EQ(device.ellipses()[0], QRectF(110 - 36, -5 - 36, 72, 72));

    EXPECT_TRUE(dot.isSamePoint(MPointElement(MPoint(10.7, -5.2))));
    EXPECT_FALSE(dot.isSamePoint(MPointElement(10.7, -5.3)));
}

TEST(PrimitivesTest, CircleDrawnAtLeastAsWideAsThePen)
{
    MSimpleCircle tiny(0, 0, 2);
    ShapeRecordingDevice device;
    QPainter painter(&device);
    tiny.paint(&painter, QPoint(0, 0), false);
    MSimpleCircle normal(50, 60, 30);
    normal.paint(&painter, QPoint(5, 5), false);
    painter.end();
    ASSERT_EQ(device.ellipses().size(), 2);
    EXPECT_EQ(device.ellipses()[0], QRectF(-5, -5, 10, 10)); // radius 5 for a 10-unit pen
    EXPECT_EQ(device.ellipses()[1], QRectF(25, 35, 60, 60));
    // Bounds keep the true radius.
    expectExtent(boundsOf(tiny, false), -2, 2, -2, 2);
    expectExtent(boundsOf(normal, false), 20, 80, 30, 90);
    // The pen flag widens each side by half of the 10-unit pen: 20 - 5 = 15 and 80 + 5 = 85.
    // size() leaves the pen out and gives 60 + 1.
    expectExtent(boundsOf(normal, true), 15, 85, 25, 95);
    EXPECT_EQ(normal.size(), QSize(61, 61));
}

TEST(PrimitivesTest, CircleTangentPoints)
{
    const double r = 100;
    const MSimpleCircle circle(MPoint(10, 20), r);
    MPoint touch(-1, -1);
    // A tangent point exists just for points strictly outside. On the circle or inside it the call
    // returns false and leaves touch as it was.
    EXPECT_FALSE(circle.tangentPoint(MPoint(10 + r, 20), touch, false)); // on the circle
    EXPECT_FALSE(circle.tangentPoint(MPoint(30, 30), touch, true));      // inside
    expectPoint(touch, -1, -1, 0);

    // From a distance of 2r the touch point is seen from the centre at an angle with cosine r / 2r
    // = 1/2, so 60 degrees: 50 to the right and about 86.6 up or down. The flag picks the side,
    // false for larger y and true for smaller y.
    ASSERT_TRUE(circle.tangentPoint(MPoint(10 + 2 * r, 20), touch, false));
    expectPoint(touch, 10 + r / 2, 20 + r * std::sqrt(3) / 2, 1e-9);
    ASSERT_TRUE(circle.tangentPoint(MPoint(10 + 2 * r, 20), touch, true));
    expectPoint(touch, 10 + r / 2, 20 - r * std::sqrt(3) / 2, 1e-9);

    // The radius to the touch point is perpendicular to the tangent line.
    const MPoint from(-250, 333);
    // This point has no round numbers to compare with, so the defining properties are checked
    // instead: a right angle at the touch point and a distance of r from the centre.
    ASSERT_TRUE(circle.tangentPoint(from, touch, true));
    const MVector radius(circle.center(), touch);
    const MVector tangent(touch, from);
    EXPECT_NEAR(radius.x * tangent.x + radius.y * tangent.y, 0, 1e-9);
    EXPECT_NEAR(radius.length(), r, 1e-9);
}

TEST(PrimitivesTest, CircleTransformations)
{
    MSimpleCircle c(10, -20, 30);
    // The radius takes the absolute value of the factor, 30 * 2 = 60, while the centre keeps the
    // sign: (10, -20) becomes (-20, 40).
    c.scale(-2); // turned through the origin, still a circle
    expectPoint(c.center(), -20, 40);
    EXPECT_EQ(c.radius(), 60);
    expectExtent(boundsOf(c, false), -80, 40, -20, 100);
    c.rotate3D(0, 30, 0);
    EXPECT_EQ(c.radius(), 60); // the radius stays in the 3D view
    // Although both basis vectors have length 2, the radius is not scaled: mapping to a basis,
    // like the 3D turn, may move the centre but leaves the radius alone.
    c.mapToBasis(MVector(2, 0), MVector(0, 2));
    EXPECT_EQ(c.radius(), 60);
    EXPECT_TRUE(c.isSameCircle(MSimpleCircle(c.center(), 60)));
    // The comparison is strict enough to see a difference of 1e-7 in the radius.
    EXPECT_FALSE(c.isSameCircle(MSimpleCircle(c.center(), 60.0000001)));
}

TEST(PrimitivesTest, ArcConstructionOrdersAngles)
{
    // The stored start is never above the stored end, and angles may be negative. Without minor,
    // the start drops by whole turns until it fits: 200..100 becomes -160..100, a sweep of 260.
    // With minor, the shorter of the two sweeps is taken: 200..100 becomes 100..200, and 10..350
    // becomes -10..10.
    struct Case
    {
        double start;
        double end;
        bool minor;
        double storedStart;
        double storedEnd;
    };
    const Case cases[] = {
        {350, 10, false, -10, 10},  {350, 10, true, -10, 10}, {10, 350, true, -10, 10},
        {10, 350, false, 10, 350},  {0, 180, true, 0, 180},   {200, 100, false, -160, 100},
        {200, 100, true, 100, 200}, {-90, 90, true, -90, 90}, {720, 45, false, 0, 45},
    };
    for (const Case& c : cases) {
        const MSimpleArc arc(MPoint(0, 0), 10, c.start, c.end, CString(), c.minor);
        EXPECT_DOUBLE_EQ(arc.startAngle(), c.storedStart) << c.start << ".." << c.end;
        EXPECT_DOUBLE_EQ(arc.endAngle(), c.storedEnd) << c.start << ".." << c.end;
    }

    MSimpleArc arc(MPoint(5, 5), 10, 0, 90, CString(), false);
    MPoint s;
    MPoint e;
    arc.endPoints(s, e);
    expectPoint(s, 15, 5);
    expectPoint(e, 5, 15);
    // Swapping gives the remaining part of the circle: the old end 90 becomes the start, and the
    // old start 0 goes up one turn to 360 to stay above it.
    arc.swapAngles();
    EXPECT_EQ(arc.startAngle(), 90);
    EXPECT_EQ(arc.endAngle(), 360);
    // The radii 10 and 99 do not matter to this comparison, whereas one degree of difference in an
    // end angle does.
    EXPECT_TRUE(arc.isSameArc(MSimpleArc(MPoint(5, 5), 99, 90, 360, CString(), false)));
    EXPECT_FALSE(arc.isSameArc(MSimpleArc(MPoint(5, 5), 10, 90, 359, CString(), false)));
}

TEST(PrimitivesTest, ArcBoundsSampleWholeDegrees)
{
    // Points are taken at one-degree steps from the start and rounded to the nearest unit. At 46
    // degrees 1000 * cos gives 694.7, so 695, where truncation would give 694.
    const MPoint c(0, 0);
    // The last whole degree (45) counts, the end 45.9 itself does not; a whole sweep takes its end.
    expectExtent(boundsOf(MSimpleArc(c, 1000, 0, 45.9, CString(), false), false), 707, 1000, 0,
                 707);
    expectExtent(boundsOf(MSimpleArc(c, 1000, 0, 46, CString(), false), false), 695, 1000, 0, 719);
    // The pen flag is set here but does not widen the box: -174 is just 1000 * cos(100) and 1000 *
    // sin(-10), rounded.
    expectExtent(boundsOf(MSimpleArc(c, 1000, -10, 100, CString(), false), true), -174, 1000, -174,
                 1000);
    // The last sample is at 90 degrees, where x is 0, so the half degree beyond it never makes x
    // negative. The offset (7, -7) then gives 7..1007 and -7..993.
    expectExtent(boundsOf(MSimpleArc(c, 1000, 0, 90.5, CString(), false), false, 7, -7), 7, 1007,
                 -7, 993);
}

TEST(PrimitivesTest, ArcTransformationsKeepTheArc)
{
    // A mirror reverses the turning sense, so the two angles change places to keep the start below
    // the end: in the x axis 0..90 turns into 0..-90 and is stored as -90..0. The basis that
    // exchanges x and y sends an angle a to 90 - a, which maps 0..90 onto itself.
    struct Case
    {
        const char* label;
        std::function<void(MSimpleArc&)> apply;
        MPoint centre;
        double start;
        double end;
    };
    // The first-quadrant arc of radius 100 about (0, 0).
    const Case cases[] = {
        {"rotate 90", [](MSimpleArc& a) { a.rotate(MPoint(0, 0), 90); }, {0, 0}, 90, 180},
        {"rotate about a point",
         [](MSimpleArc& a) { a.rotate(MPoint(100, 0), 180); },
         {200, 0},
         180,
         270},
        {"mirror in the x axis", [](MSimpleArc& a) { a.flipVertically(); }, {0, 0}, -90, 0},
        {"mirror in the y axis", [](MSimpleArc& a) { a.flipHorizontally(); }, {0, 0}, 90, 180},
        {"scale -1", [](MSimpleArc& a) { a.scale(-1); }, {0, 0}, 180, 270},
        {"translate", [](MSimpleArc& a) { a.translateBy(5, -5); }, {5, -5}, 0, 90},
        // No turn keeps the arc; a tilt keeps its turning sense; a view from behind reverses it.
        {"3D without turn", [](MSimpleArc& a) { a.rotate3D(0, 0, 0); }, {0, 0}, 0, 90},
        {"3D tilt", [](MSimpleArc& a) { a.rotate3D(0, 60, 0); }, {0, 0}, 0, 90},
        {"3D from behind", [](MSimpleArc& a) { a.rotate3D(0, 180, 0); }, {0, 0}, -90, 0},
        {"basis of the other hand",
         [](MSimpleArc& a) { a.mapToBasis(MVector(0, 1), MVector(1, 0)); },
         {0, 0},
         0,
         90},
        {"basis moving the centre",
         [](MSimpleArc& a) {
             // The centre must leave the origin first, or the doubled basis would have nothing to
             // move. It then goes from (10, 0) to (20, 0), while the radius remains 100.
             a.translateBy(10, 0);
             a.mapToBasis(MVector(2, 0), MVector(0, 2));
         },
         {20, 0},
         0,
         90},
    };
    for (const Case& c : cases) {
        // Each case starts from a new arc, so no transformation sees the result of the one before.
        MSimpleArc arc(MPoint(0, 0), 100, 0, 90, CString(), false);
        c.apply(arc);
        expectPoint(arc.center(), c.centre.x, c.centre.y, 1e-9);
        EXPECT_NEAR(arc.startAngle(), c.start, 1e-9) << c.label;
        EXPECT_NEAR(arc.endAngle(), c.end, 1e-9) << c.label;
        EXPECT_EQ(arc.radius(), 100) << c.label;
    }
}

TEST(PrimitivesTest, EllipseConstruction)
{
    // The diameters come vertical first, then horizontal: 100 is the height and 200 the width.
    const MSimpleEllipse e(MPoint(10, 20), 100, 200, CString("E"));
    const double k = 0.2761423749153967;
    // The outline is a closed chain of four cubic curves: from the left end over the top, right
    // and bottom back to the left, so the first and last points coincide. k is applied to whole
    // diameters, which puts the control points k * 200 = 55.2 away from the centre line for a
    // half-width of 100.
    const MPoint expected[] = {{-90, 20}, {-90, 20 + k * 100}, {10 - k * 200, 70},
                               {10, 70},  {10 + k * 200, 70},  {110, 20 + k * 100},
                               {110, 20}, {110, 20 - k * 100}, {10 + k * 200, -30},
                               {10, -30}, {10 - k * 200, -30}, {-90, 20 - k * 100},
                               {-90, 20}};
    // The table holds 13 points, and the loop relies on kPointCount not being larger.
    for (int i = 0; i < MSimpleEllipse::kPointCount; ++i)
        expectPoint(e.controlPoint(i), expected[i].x, expected[i].y);
    EXPECT_DOUBLE_EQ(e.horizontalDiameter(), 200);
    EXPECT_DOUBLE_EQ(e.verticalDiameter(), 100);
    expectPoint(e.center(), 10, 20);
    expectPoint(e.rightEnd(), 110, 20);
    expectPoint(e.topEnd(), 10, 70);

    expectExtent(boundsOf(e, false), -90, 110, -30, 70);
    expectExtent(boundsOf(e, true), -95, 115, -35, 75);
    EXPECT_TRUE(e.isSameEllipse(MSimpleEllipse(MPoint(10, 20), 100, 200)));
    EXPECT_FALSE(e.isSameEllipse(MSimpleEllipse(MPoint(10, 20), 200, 100)));
}

TEST(PrimitivesTest, EllipseTangentFromOutsidePoint)
{
    // A tilted base circle seen from a cone's apex: x^2 / 500^2 + y^2 / 30^2 = 1 from (0, 300)
    // has its tangent points at y = 30^2 / 300.
    const MSimpleEllipse base(MPoint(0, 0), 60, 1000);
    const double y = 900.0 / 300.0;
    const double x = 500 * std::sqrt(1 - y * y / 900);
    MPoint touch;
    double miss = -1;
    // The first argument picks the quarter in which to search: 1 has x and y positive, 2 has x
    // negative, 3 has both negative. The outside point lies on the matching side, above for 1 and
    // 2 and below for 3.
    ASSERT_TRUE(base.tangentPointFrom(1, MPoint(0, 300), touch, miss));
    EXPECT_EQ(miss, 0);
    // The exact point is about (497.5, 3). The wide tolerance of 0.5 allows for a scan that moves
    // in steps instead of solving the equation.
    expectPoint(touch, x, y, 0.5);
    ASSERT_TRUE(base.tangentPointFrom(2, MPoint(0, 300), touch, miss));
    expectPoint(touch, -x, y, 0.5);
    ASSERT_TRUE(base.tangentPointFrom(3, MPoint(0, -300), touch, miss));
    expectPoint(touch, -x, -y, 0.5);

    // The scan steps past a steep tangent without meeting the slope tolerance: no point, but the
    // nearest candidate and its slope difference come back.
    const MSimpleEllipse round(MPoint(0, 0), 100, 200);
    // Half-axes 100 and 50 put the exact tangent point at y = 50 * 50 / 300 = 8.33. Even with a
    // false result, touch and miss are written, so a caller may still choose to use the near hit.
    ASSERT_FALSE(round.tangentPointFrom(1, MPoint(0, 300), touch, miss));
    expectPoint(touch, 100 * std::sqrt(1 - 2500.0 / 300 / 300), 2500.0 / 300, 0.5);
    EXPECT_GT(miss, 0);
    EXPECT_LT(miss, 0.02);

    // Other quarter values give nothing and leave the outputs alone.
    touch = MPoint(-5, -5);
    miss = -1;
    EXPECT_FALSE(base.tangentPointFrom(0, MPoint(0, 300), touch, miss));
    EXPECT_FALSE(base.tangentPointFrom(5, MPoint(0, 300), touch, miss));
    expectPoint(touch, -5, -5, 0);
    EXPECT_EQ(miss, -1);
}

TEST(PrimitivesTest, EllipseExportedAsNativeShapeWhenPossible)
{
    // A native ellipse is expected just when exporting and when the axes are parallel to x and y;
    // in the other cases the outline is drawn as one path. rect describes the native shape and
    // stays empty where there is none.
    struct Case
    {
        const char* label;
        std::function<MSimpleEllipse()> make;
        bool native;
        QRectF rect;
    };
    const Case cases[] = {
        {"circle", [] { return MSimpleEllipse(MPoint(0, 0), 100, 100); }, true,
         QRectF(-50, -50, 100, 100)},
        {"axis-parallel", [] { return MSimpleEllipse(MPoint(10, 0), 100, 200); }, true,
         QRectF(-90, -50, 200, 100)},
        {"quarter turn",
         [] {
             MSimpleEllipse e(MPoint(0, 0), 100, 200);
             // The quarter turn leaves the axes parallel but exchanges width and height, so the
             // 200 by 100 shape comes out as 100 by 200.
             e.rotate(MPoint(0, 0), 90);
             return e;
         },
         true, QRectF(-50, -100, 100, 200)},
        {"turned by 30",
         [] {
             MSimpleEllipse e(MPoint(0, 0), 100, 200);
             e.rotate(MPoint(0, 0), 30);
             return e;
         },
         false, QRectF()},
        {"tilted circle turned by 30", // a turned circle is still a circle
         [] {
             MSimpleEllipse e(MPoint(0, 0), 100, 100);
             e.rotate(MPoint(0, 0), 30);
             return e;
         },
         true, QRectF(-50, -50, 100, 100)},
    };
    for (const Case& c : cases) {
        const MSimpleEllipse e = c.make();
        for (bool exporting : {false, true}) {
            // The pointer is null in the first round. In the second, the object lives until the
            // end of the loop body, so it is gone before the next case starts.
            std::unique_ptr<OnlineExport> flag(exporting ? new OnlineExport : nullptr);
            ShapeRecordingDevice device;
            QPainter painter(&device);
            const QSize size = e.paint(&painter, QPoint(0, 0), false);
            painter.end();
            EXPECT_EQ(size, e.size()) << c.label;
            const bool native = exporting && c.native;
            EXPECT_EQ(device.ellipses().size(), native ? 1 : 0) << c.label << exporting;
            EXPECT_EQ(device.paths(), native ? 0 : 1) << c.label << exporting;
            // EXPECT does not stop the test, so the list is checked again before its first entry
            // is read.
            if (native && !device.ellipses().isEmpty()) {
                const QRectF r = device.ellipses()[0];
                EXPECT_NEAR(r.left(), c.rect.left(), 1e-9) << c.label;
                EXPECT_NEAR(r.top(), c.rect.top(), 1e-9) << c.label;
                EXPECT_NEAR(r.width(), c.rect.width(), 1e-9) << c.label;
                EXPECT_NEAR(r.height(), c.rect.height(), 1e-9) << c.label;
            }
        }
    }
}

TEST(PrimitivesTest, PositionSignatures)
{
    // Each class's own formula, on positions where the rounding is visible.
    MSimpleLineSegment segment(1.4, 2.6, 3.5, -4.5);
    EXPECT_EQ(segment.positionSignature(), (1 * 100000 + 3) + (4 * 100000 - 4));
    MPointElement dot(2.5, -1.5);
    EXPECT_EQ(dot.positionSignature(), -1 * 3 + 3 * 190000);
    MSimpleCircle circle(1, 2, 7.5);
    EXPECT_EQ(circle.positionSignature(), 8 + 2 * 913 + 1 * 1710003);
    // Angles and radius round to 11, 100 and 10. The centre (50, 50) has no part in the sum, so
    // arcs that differ just in position share a signature.
    MSimpleArc arc(MPoint(50, 50), 10.4, 10.5, 100.4, CString(), false);
    EXPECT_EQ(arc.positionSignature(), 11 * 17 + 100 * 3 - 10 * 19);
    MSimpleEllipse ellipse(MPoint(3, 4), 10, 20);
    EXPECT_EQ(ellipse.positionSignature(), 10 * 337 + 4 * 91700 + 3 * 177000310 + 20);

    // Far-out figures wrap or clamp instead of trapping.
    MSimpleArc wide(MPoint(0, 0), 3e9, 0, 10, CString(), false);
    wide.positionSignature();
    MSimpleEllipse far(MPoint(1e12, -1e12), 1e10, 1e10);
    far.positionSignature();
}

// ---- Every saved class ----

TEST(PrimitivesTest, EverySavedClassRoundTripsAndClones)
{
    for (const Sample& sample : samples()) {
        std::unique_ptr<MGeometryElement> element(sample.make());
        // Values set by hand make a lost or default style show up as a difference in the bytes
        // compared below.
        element->style().setColor(0x123456, 200).setLineStyle(3);
        const QByteArray own = element->serializedBytes(false, -1);

        // own holds just the element's data, whereas the tagged form also names the class, so that
        // loading can create the right object without being told its type.
        const QByteArray tagged = storeTagged(*element);
        std::unique_ptr<CObject> object = loadTagged(tagged);
        ASSERT_NE(object, nullptr) << sample.label;
        EXPECT_EQ(object->runtimeClass(), element->runtimeClass()) << sample.label;
        const auto* loaded = dynamic_cast<const MGeometryElement*>(object.get());
        ASSERT_NE(loaded, nullptr) << sample.label;
        EXPECT_EQ(loaded->serializedBytes(false, -1), own) << sample.label;

        std::unique_ptr<MGeometryElement> copy(element->clone());
        EXPECT_EQ(copy->runtimeClass(), element->runtimeClass()) << sample.label;
        EXPECT_EQ(copy->serializedBytes(false, -1), own) << sample.label;
        copy->translateBy(1, 1); // a deep copy: the original does not move
        EXPECT_EQ(element->serializedBytes(false, -1), own) << sample.label;

        // Each class record makes an empty element of its own class.
        std::unique_ptr<CObject> blank(element->runtimeClass()->createObject());
        EXPECT_EQ(blank->runtimeClass(), element->runtimeClass()) << sample.label;
    }
}

TEST(PrimitivesTest, DamagedOrNewerDataIsRefused)
{
    for (const Sample& sample : samples()) {
        std::unique_ptr<MGeometryElement> element(sample.make());
        const QByteArray tagged = storeTagged(*element);
        // Each proper prefix is tried, starting with no bytes at all, so a cut inside the class
        // name, a number or a list has to raise the archive fault too.
        for (int length = 0; length < tagged.size(); ++length)
            EXPECT_THROW(loadTagged(tagged.left(length)), MArchiveException)
                << sample.label << " cut at " << length;

        // The class's own schema follows the element part.
        const QByteArray part =
            storedBytes([&](CArchive& ar) { element->MGeometryElement::serialize(ar); });
        // part is stored just for its length, which is the offset of the class's own schema
        // number. Four bytes are overwritten in place, so the rest of the data stays valid and the
        // number is the sole reason to refuse it.
        QByteArray newer = element->serializedBytes(false, -1);
        newer.replace(part.size(), 4, le32(2));
        std::unique_ptr<CObject> fresh(element->runtimeClass()->createObject());
        EXPECT_THROW(loadInto(*fresh, newer), MLoadingFutureVersionException) << sample.label;
    }
}

// Damaged files: whatever bytes a figure is read from, loading either throws the archive fault or
// gives exactly the element those bytes spell, and the loaded element still measures without
// overflow or endless loops.
TEST(PrimitivesTest, CorruptedFiguresLoadOrFailCleanly)
{
    // The archive hands back a raw pointer, and wrapping it at once makes the caller its owner.
    const auto load = [](CArchive& ar) {
        CObject* object = nullptr;
        ar >> object;
        return std::unique_ptr<CObject>(object);
    };
    // The results of these calls are dropped: they run so that a damaged but accepted element has
    // to survive measuring. The cast gives null for a null pointer or another class, and the
    // object is then just stored again.
    const auto save = [](std::unique_ptr<CObject>& object) {
        if (auto* loaded = dynamic_cast<MGeometryElement*>(object.get())) {
            loaded->size();
            loaded->boundingRect(3, -3);
            loaded->paint(nullptr, QPoint(0, 0), true);
            loaded->positionSignature();
            loaded->describe(1);
        }
        return storedBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(object.get()); });
    };
    // A fixed seed, also shown in the trace, keeps the damage the same from run to run, so a
    // failing sample and round can be repeated.
    const quint32 seed = 20240517;
    SCOPED_TRACE(seed);
    threadSrand(seed);
    for (const Sample& sample : samples()) {
        std::unique_ptr<MGeometryElement> element(sample.make());
        const QByteArray original = storeTagged(*element);
        for (int round = 0; round < 200; ++round)
            EXPECT_TRUE(loadsFaultOrAValidObject(damagedCopy(original, 4), load, save))
                << sample.label << ", round " << round;
    }
}

// A point list owns its points: a stored list that names one point twice, or holds another class,
// must not load (a shared point would be deleted twice).
TEST(PrimitivesTest, PointListRefusesSharedOrForeignItems)
{
    MSimplePolyLine plain(CString("L"));
    // An empty list ends in a two-byte count. Cutting it off leaves valid data up to the place
    // where the lists built below can be joined on.
    const QByteArray head = plain.serializedBytes(false, -1).left(
        plain.serializedBytes(false, -1).size() - 2); // without the empty count

    MPoint shared(1, 2);
    // The list holds the address of one stack object twice, so its stored form refers back to the
    // first point instead of spelling out a second one.
    CObList twice;
    twice.append(&shared);
    twice.append(&shared);
    const QByteArray sharedList = storedBytes([&](CArchive& ar) { twice.serialize(ar); });
    twice.clear();

    MVector vector(1, 2);
    CObList foreign;
    foreign.append(&vector);
    const QByteArray foreignList = storedBytes([&](CArchive& ar) { foreign.serialize(ar); });
    foreign.clear();

    MSimplePolyLine loaded;
    EXPECT_THROW(loadInto(loaded, head + sharedList), MArchiveBadIndex);
    // After the refusal no point may stay behind, as a half-loaded list would still refer to the
    // shared one. The same object is then used for the next attempts.
    EXPECT_EQ(loaded.pointCount(), 0);
    EXPECT_THROW(loadInto(loaded, head + foreignList), MArchiveUnknownClass);
    // A count far beyond the data is refused before anything is read.
    EXPECT_THROW(loadInto(loaded, head + hexBytes("FFFF") + le32(0x7FFFFFFF)), MArchiveEndOfStream);

    // The curve keeps its points in the same kind of list, so the same cut and the same shared
    // list have to be refused here as well.
    MSimpleBezierFigure curve;
    const QByteArray curveHead =
        curve.serializedBytes(false, -1).left(curve.serializedBytes(false, -1).size() - 2);
    EXPECT_THROW(loadInto(curve, curveHead + sharedList), MArchiveBadIndex);

    // Loading replaces earlier points instead of adding to them.
    MSimplePolyLine two;
    two.addPointXY(1, 1);
    two.addPointXY(2, 2);
    MSimplePolyLine target;
    target.addPointXY(9, 9);
    // Appending would leave three points, the old (9, 9) and the two loaded ones.
    loadInto(target, two.serializedBytes(false, -1));
    EXPECT_EQ(target.pointCount(), 2);
}

// ---- Drawing ----

TEST(PrimitivesTest, InkLiesInsideReportedBounds)
{
    for (const Sample& sample : samples()) {
        std::unique_ptr<MGeometryElement> element(sample.make());
        const QImage image = render(*element, QPoint(0, 0));
        Extent ink;
        ASSERT_TRUE(inkExtent(image, ink)) << sample.label;

        // The two boxes limit the ink from both sides: it may not go past the box with the pen,
        // and it must reach the box without it. Bounds that are too small fail the first group of
        // checks, and bounds that are too large fail the second.
        const Extent withPen = boundsOf(*element, true);
        const Extent plain = boundsOf(*element, false);
        // Antialiasing may touch one pixel beyond the geometry. Classes whose bounds ignore the
        // pen have ink outside them: half a pen width along a line, and up to two pen widths
        // where a miter join sharpens a narrow corner (Qt's miter limit 2 is in pen widths).
        const int margin =
            2 * kUnitsPerPixel + (sample.boundsHonourPen ? 0 : 2 * element->style().pen(0).width());
        EXPECT_GE(ink.minX, withPen.minX - margin) << sample.label;
        EXPECT_LE(ink.maxX, withPen.maxX + margin) << sample.label;
        EXPECT_GE(ink.minY, withPen.minY - margin) << sample.label;
        EXPECT_LE(ink.maxY, withPen.maxY + margin) << sample.label;
        // ... and the ink reaches the geometry's extremes.
        const int reach = 2 * kUnitsPerPixel;
        EXPECT_LE(ink.minX, plain.minX + reach) << sample.label;
        EXPECT_GE(ink.maxX, plain.maxX - reach) << sample.label;
        EXPECT_LE(ink.minY, plain.minY + reach) << sample.label;
        EXPECT_GE(ink.maxY, plain.maxY - reach) << sample.label;

        // Painting at an origin is painting the element moved there.
        std::unique_ptr<MGeometryElement> moved(element->clone());
        // The images are compared pixel for pixel, so adding the origin while painting must round
        // exactly as moving the stored coordinates does.
        moved->translateBy(40, -60);
        EXPECT_EQ(render(*element, QPoint(40, -60)), render(*moved, QPoint(0, 0))) << sample.label;
    }
}

TEST(PrimitivesTest, FilledPolygonUsesStyleColour)
{
    // The y values are negative because layout y points up, while image rows count down: the
    // layout point (1000, -600) lands at pixel (500, 300).
    MSimplePolygon triangle(true, CString());
    triangle.addPointXY(200, -200);
    triangle.addPointXY(1800, -200);
    triangle.addPointXY(1000, -1800);
    triangle.style().setColor(0xFF0000, 255); // blue
    const QImage image = render(triangle, QPoint(0, 0));
    EXPECT_EQ(image.pixelColor(500, 300), QColor(0, 0, 255)); // (1000, -600) in layout units
    triangle.setFilled(false);
    // At that height the triangle spans x from 400 to 1600, so the pixel is far from the outline
    // and stays fully transparent once the filling is off.
    EXPECT_EQ(qAlpha(render(triangle, QPoint(0, 0)).pixel(500, 300)), 0);
}

// Generation workers draw figures on their own threads, on images.
TEST(PrimitivesTest, WorkerThreadDrawsTheSameImages)
{
    // The images made here are the reference. The worker builds its own elements from samples()
    // and shares none with this thread.
    std::vector<QImage> onGuiThread;
    for (const Sample& sample : samples()) {
        std::unique_ptr<MGeometryElement> element(sample.make());
        onGuiThread.push_back(render(*element, QPoint(0, 0)));
    }
    std::vector<QImage> onWorker;
    std::thread worker([&] {
        for (const Sample& sample : samples()) {
            std::unique_ptr<MGeometryElement> element(sample.make());
            onWorker.push_back(render(*element, QPoint(0, 0)));
        }
    });
    // onWorker is filled by the worker without a lock, so it may be read just after this join.
    worker.join();
    // The loop below indexes both vectors by one counter, so a difference in length has to end the
    // test here.
    ASSERT_EQ(onWorker.size(), onGuiThread.size());
    for (size_t i = 0; i < onWorker.size(); ++i)
        EXPECT_EQ(onWorker[i], onGuiThread[i]) << samples()[i].label;
}
