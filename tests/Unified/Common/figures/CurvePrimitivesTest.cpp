/*
 * Checks Bezier chains, polygons and polylines as lists of points, together with the functions
 * that fit a cubic through given points. A typical test builds a shape point by point, applies an
 * operation and reads the result back by index, as rounded bounds or as a position signature.
 * Painting is checked through a device that records the polygons it receives. Each test makes its
 * own shapes, so no state passes between tests, but inside a test the order often matters because
 * later checks use the shape the earlier steps left behind.
 */
#include "PrimitivesTestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace PrimitivesTesting;

TEST(CurvePrimitivesTest, BezierCounts)
{
    struct Case
    {
        int points;
        int usable;
        int pieces;
        int anchors;
    };
    // Neighbouring pieces share an anchor, so k pieces take 3k + 1 points. One spare point (2, 5
    // or 8 in all) is left out of the usable count, while the two spare points of 6 are kept,
    // though they add no piece and no anchor.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 0, 1}, {4, 4, 1, 2},
                          {5, 4, 1, 2}, {6, 6, 1, 2}, {7, 7, 2, 3}, {8, 7, 2, 3}};
    for (const Case& c : cases) {
        MSimpleBezierFigure curve;
        for (int i = 0; i < c.points; ++i)
            curve.addPointXY(i, i * i);
        EXPECT_EQ(curve.usableCount(), c.usable) << c.points;
        EXPECT_EQ(curve.curveCount(), c.pieces) << c.points;
        EXPECT_EQ(curve.anchorCount(), c.anchors) << c.points;

        // Starts from a junk address and -1, so the checks pass only if the call sets both
        // outputs, with a null array when nothing is usable.
        MPoint* array = reinterpret_cast<MPoint*>(1);
        int count = -1;
        curve.toPointArray(array, count);
        EXPECT_EQ(count, c.usable);
        EXPECT_EQ(array == nullptr, c.usable == 0);
        for (int i = 0; i < count; ++i)
            expectPoint(array[i], i, i * i, 0);
        // The caller owns the array. Deleting null does nothing, which covers the case without
        // points.
        delete[] array;
    }

    // The dangling point of a 5-point chain is reachable by its index, the one after is not.
    MSimpleBezierFigure five;
    // The points run from (1, 0) to (5, 0), so none can be mistaken for the (0, 0) that an index
    // out of range returns.
    for (int i = 0; i < 5; ++i)
        five.addPointXY(i + 1, 0);
    expectPoint(five.controlPoint(4), 5, 0, 0);
    expectPoint(five.controlPoint(5), 0, 0, 0);
    expectPoint(five.controlPoint(-1), 0, 0, 0);
    MPoint p0;
    MPoint c1;
    MPoint c2;
    MPoint p1;
    EXPECT_TRUE(five.curve(0, p0, c1, c2, p1));
    expectPoint(p1, 4, 0, 0);
    // A second piece would need seven points, and this chain has five.
    EXPECT_FALSE(five.curve(1, p0, c1, c2, p1));
    EXPECT_FALSE(five.curve(-1, p0, c1, c2, p1));
}

TEST(CurvePrimitivesTest, BezierBuildingAndComparing)
{
    MSimpleBezierFigure curve;
    // Continuing needs an anchor to start from, so on an empty curve nothing is added.
    curve.continueCurve(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_EQ(curve.pointCount(), 0);
    curve.appendCurve(MPoint(0, 0), MPoint(0, 10), MPoint(10, 10), MPoint(10, 0));
    curve.appendCurve(MPoint(99, 99), MPoint(10, -10), MPoint(20, -10), MPoint(20, 0));
    ASSERT_EQ(curve.pointCount(), 7);
    expectPoint(curve.controlPoint(3), 10, 0, 0);
    expectPoint(curve.controlPoint(4), 10, -10, 0); // the second p0 is not appended
    expectPoint(curve.startPoint(), 0, 0, 0);

    // The same points in reverse order count as the same curve, whichever of the two is asked.
    MSimpleBezierFigure backwards;
    for (int i = 6; i >= 0; --i)
        backwards.addPoint(curve.controlPoint(i));
    EXPECT_TRUE(curve.isSameCurve(backwards));
    EXPECT_TRUE(backwards.isSameCurve(curve));
    MSimpleBezierFigure moved(curve);
    // A shift of 1e-6 is already enough to make the curves differ.
    moved.translateBy(0, 1e-6);
    EXPECT_FALSE(curve.isSameCurve(moved));

    // Bounds of the arch piece reach its sampled top, 3/4 of the control height.
    MSimpleBezierFigure arch;
    arch.appendCurve(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    // At t = 0.5 each inner control point weighs 3/8, so the top is 3/8 * (100 + 100) = 75.
    expectExtent(boundsOf(arch, false), 0, 100, 0, 75);
    expectExtent(boundsOf(arch, true, 10, 20), 10, 110, 20, 95);
    // The 75 is the sampled top, not the control height of 100. The sum comes to 4 + 2 * 700075 =
    // 1400154.
    EXPECT_EQ(arch.positionSignature(), 4 + 2 * (0 * 10300000 + 75 + 0 * 115000 + 100 * 7000));

    MSimpleBezierFigure empty;
    int minX = 1;
    int maxX = 1;
    int minY = 1;
    int maxY = 1;
    EXPECT_FALSE(empty.bounds(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(empty.size(), QSize(0, 0));
    MSimpleBezierFigure single;
    single.addPointXY(5.6, -7.6);
    // Coordinates go to the nearest integer, 5.6 to 6 and -7.6 to -8; cutting the fraction would
    // give 5 and -7.
    expectExtent(boundsOf(single, false), 6, 6, -8, -8);
}

TEST(CurvePrimitivesTest, RegularPolygons)
{
    // The first vertex is the origin and the first side rises from it, so the triangle's last
    // vertex ends up on the x axis at the side length.
    const MSimplePolygon triangle(3, 100, false, CString("T"));
    ASSERT_EQ(triangle.pointCount(), 3);
    MPoint p;
    ASSERT_TRUE(triangle.pointAt(0, p));
    expectPoint(p, 0, 0, 1e-9);
    ASSERT_TRUE(triangle.pointAt(1, p));
    expectPoint(p, 50, 50 * std::sqrt(3), 1e-9);
    ASSERT_TRUE(triangle.pointAt(2, p));
    expectPoint(p, 100, 0, 1e-9);
    EXPECT_FALSE(triangle.pointAt(3, p));
    EXPECT_FALSE(triangle.pointAt(-1, p));

    const MSimplePolygon square(4, 10, true, CString());
    const MPoint corners[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(square.pointAt(i, p));
        expectPoint(p, corners[i].x, corners[i].y, 1e-12);
    }
    EXPECT_TRUE(square.isFilled());
    // A count of zero or less gives an empty polygon instead of failing.
    EXPECT_EQ(MSimplePolygon(0, 10, false, CString()).pointCount(), 0);
    EXPECT_EQ(MSimplePolygon(-3, 10, false, CString()).pointCount(), 0);
}

TEST(CurvePrimitivesTest, PolygonComparisonAndSignature)
{
    MSimplePolygon a(false, CString("A"));
    a.addPointXY(0.4, 0.6);
    a.addPointXY(100.5, -0.5);
    a.addPointXY(50, 80.2);
    // The same ring begun one vertex later, under another name: neither the starting vertex nor
    // the name counts in the comparison.
    MSimplePolygon turned(false, CString("B"));
    turned.addPointXY(100.5, -0.5);
    turned.addPointXY(50, 80.2);
    turned.addPointXY(0.4, 0.6);
    EXPECT_TRUE(a.isSamePolygon(turned));
    turned.addPointXY(1, 1);
    EXPECT_FALSE(a.isSamePolygon(turned));

    // The signature is taken from snapped copies of the vertices; doing it again gives the same
    // value.
    MSimplePolygon filled(a);
    filled.setFilled(true);
    const int first = a.positionSignature();
    EXPECT_EQ(a.positionSignature(), first);
    // Starts from the vertex count and XORs in x * 214700 + y for each snapped vertex. Halves snap
    // upward here: (100.5, -0.5) becomes (101, 0). As XOR ignores order, the starting vertex does
    // not affect the result.
    quint32 h = 3u * 110117u;
    h ^= quint32(0 * 214700 + 1);
    h ^= quint32(101 * 214700 + 0);
    h ^= quint32(50 * 214700 + 80);
    EXPECT_EQ(first, int(h));
    // A filled polygon returns the bitwise complement, so it never shares a signature with its own
    // outline.
    EXPECT_EQ(filled.positionSignature(), ~first);

    // The top vertex at about 86.6 is reported as 86, unlike the curve point that went from 5.6 to
    // 6.
    expectExtent(boundsOf(MSimplePolygon(3, 100, false, CString()), true), 0, 100, 0, 86);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    EXPECT_FALSE(MSimplePolygon().bounds(0, 0, minX, maxX, minY, maxY, false));
}

TEST(CurvePrimitivesTest, PolygonPaintNeedsThreeVertices)
{
    MSimplePolygon two(true, CString());
    two.addPointXY(0, 0);
    two.addPointXY(30, 40);
    MSimplePolygon three(two);
    three.addPointXY(60, 0);
    MSimplePolyLine one;
    one.addPointXY(3, 3);
    MSimplePolyLine line;
    line.addPointXY(0, 0);
    line.addPointXY(10, 5);

    ShapeRecordingDevice device;
    QPainter painter(&device);
    // With too few vertices paint draws nothing but still returns the size, counting both end
    // pixels: 30 + 1 by 40 + 1.
    EXPECT_EQ(two.paint(&painter, QPoint(0, 0), false), QSize(31, 41));
    EXPECT_EQ(one.paint(&painter, QPoint(0, 0), false), QSize(1, 1));
    EXPECT_TRUE(device.polygons().isEmpty());
    three.paint(&painter, QPoint(1, 2), false);
    line.paint(&painter, QPoint(1, 2), false);
    line.paint(&painter, QPoint(1, 2), false); // the buffer is reused
    painter.end();
    ASSERT_EQ(device.polygons().size(), 3);
    EXPECT_EQ(device.polygons()[0].mode, QPaintEngine::OddEvenMode);
    EXPECT_EQ(device.polygons()[0].points,
              (QVector<QPointF>{QPointF(1, 2), QPointF(31, 42), QPointF(61, 2)}));
    EXPECT_EQ(device.polygons()[1].mode, QPaintEngine::PolylineMode);
    // The second drawing of the line must hold just its two points, with nothing left in the
    // buffer from the earlier calls.
    EXPECT_EQ(device.polygons()[2].points, (QVector<QPointF>{QPointF(1, 2), QPointF(11, 7)}));
}

TEST(CurvePrimitivesTest, PolyLineOperations)
{
    MSimplePolyLine line(CString("L"));
    MPoint p;
    EXPECT_FALSE(line.firstPoint(p));
    EXPECT_FALSE(line.lastPoint(p));
    line.addPointXY(0, 0);
    line.addPointXY(1, 0.001);
    line.addPointXY(2, 0);
    line.addPointXY(2, 5);
    // The angle is the limit from which a vertex counts as straight. At (1, 0.001) the line meets
    // at about 179.89 degrees, so that point goes, while the right angle at (2, 0) stays.
    line.removeNearlyStraightPoints(179);
    ASSERT_EQ(line.pointCount(), 3);
    ASSERT_TRUE(line.pointAt(1, p));
    expectPoint(p, 2, 0, 0);

    // A run of nearly straight points collapses to its ends.
    MSimplePolyLine straight;
    for (int i = 0; i <= 10; ++i)
        straight.addPointXY(i, (i % 2) * 1e-4);
    straight.removeNearlyStraightPoints(170);
    EXPECT_EQ(straight.pointCount(), 2);

    MSimplePolyLine rotated;
    rotated.addPointXY(1, 0.001);
    rotated.addPointXY(2, 0);
    rotated.addPointXY(2, 5);
    rotated.addPointXY(0, 0);
    MSimplePolyLine reversed;
    reversed.addPointXY(2, 5);
    reversed.addPointXY(2, 0);
    reversed.addPointXY(0, 0);
    // A polyline is open, so it may be read from either end, but its points cannot be shifted
    // round as in a polygon.
    EXPECT_TRUE(line.isSamePolyLine(reversed));
    EXPECT_FALSE(line.isSamePolyLine(rotated));

    MSimplePolyLine target;
    target.addPointXY(-1, -1);
    // The points are appended after those already in the target, here in reverse: (-1, -1), then
    // (2, 5), (2, 0) and (0, 0).
    line.movePointsTo(target, true);
    EXPECT_EQ(line.pointCount(), 0);
    EXPECT_FALSE(line.firstPoint(p));
    ASSERT_EQ(target.pointCount(), 4);
    ASSERT_TRUE(target.pointAt(1, p));
    expectPoint(p, 2, 5, 0);
    ASSERT_TRUE(target.lastPoint(p));
    expectPoint(p, 0, 0, 0);
    line.addPointXY(7, 7); // the emptied source is still usable
    ASSERT_TRUE(line.firstPoint(p));
    expectPoint(p, 7, 7, 0);

    // A polygon's vertex list takes them as well.
    MSimplePolygon outline(false, CString());
    MSimplePolyLine three;
    three.addPointXY(0, 0);
    three.addPointXY(5, 0);
    three.addPointXY(5, 5);
    three.movePointsTo(outline, false);
    EXPECT_EQ(three.pointCount(), 0);
    ASSERT_EQ(outline.pointCount(), 3);
    ASSERT_TRUE(outline.pointAt(2, p));
    expectPoint(p, 5, 5, 0);

    target.movePointsTo(target, false); // onto itself: nothing to do, and no endless loop
    EXPECT_EQ(target.pointCount(), 4);
    auto* owned = new MPoint(9, 9);
    // The line takes over the heap point and must free it. A null pointer is ignored, so the count
    // goes from 4 to 5, not 6.
    target.appendOwnedPoint(owned);
    target.appendOwnedPoint(nullptr);
    EXPECT_EQ(target.pointCount(), 5);
    target.deleteElements();
    EXPECT_EQ(target.pointCount(), 0);
}

TEST(CurvePrimitivesTest, PointListTransformations)
{
    MSimplePolyLine line;
    line.addPointXY(1, 2);
    line.addPointXY(-3, 4);
    MSimplePolyLine empty;
    const std::function<void(MGeometryElement&)> operations[] = {
        [](MGeometryElement& e) { e.scale(2); },
        [](MGeometryElement& e) { e.rotate(MPoint(1, 1), 90); },
        [](MGeometryElement& e) { e.translateBy(1, -1); },
        [](MGeometryElement& e) { e.flipHorizontally(); },
        [](MGeometryElement& e) { e.rotate3D(10, 20, 30); },
        [](MGeometryElement& e) { e.mapToBasis(MVector(0, 1), MVector(-1, 0)); },
    };
    // One row per operation, in the same order. For the rotation about (1, 1), the point (1, 2)
    // has the offset (0, 1), which turns to (-1, 0) and gives (0, 1).
    const MPoint expected[][2] = {{{2, 4}, {-6, 8}},
                                  {{0, 1}, {-2, -3}},
                                  {{2, 1}, {-2, 3}},
                                  {{-1, 2}, {3, 4}},
                                  {projectRotatedPoint(MPoint(1, 2), 10, 20, 30),
                                   projectRotatedPoint(MPoint(-3, 4), 10, 20, 30)},
                                  {{-2, 1}, {-4, -3}}};
    for (int i = 0; i < 6; ++i) {
        // Works on a copy, so each operation starts from the same two points.
        MSimplePolyLine copy(line);
        operations[i](copy);
        MPoint p;
        ASSERT_TRUE(copy.pointAt(0, p));
        expectPoint(p, expected[i][0].x, expected[i][0].y, 1e-12);
        ASSERT_TRUE(copy.pointAt(1, p));
        expectPoint(p, expected[i][1].x, expected[i][1].y, 1e-12);
        operations[i](empty); // an empty list is left alone
        EXPECT_EQ(empty.pointCount(), 0);
    }
}

TEST(CurvePrimitivesTest, FitCubicThroughPoints)
{
    const MPoint q0(0, 0);
    const MPoint q1(30, 90);
    const MPoint q2(120, 80);
    const MPoint q3(150, 0);
    // Samples a known cubic, so a correct fit must give back its control points q1 and q2.
    const auto at = [&](double t) {
        double x = 0;
        double y = 0;
        bezierPoint(q0, q1, q2, q3, t, &x, &y);
        return MPoint(x, y);
    };

    MPoint r0;
    MPoint r1;
    MPoint r2;
    MPoint r3;
    // The end directions are fixed, which leaves the two handle lengths unknown; the x and y of
    // the one point at t = 0.4 settle them.
    ASSERT_TRUE(fitCubicThroughPoint(q0, MVector(q0, q1), at(0.4), MVector(q2, q3), q3, r0, r1, r2,
                                     r3, 0.4));
    expectPoint(r1, q1.x, q1.y, 1e-9);
    expectPoint(r2, q2.x, q2.y, 1e-9);
    expectPoint(r3, q3.x, q3.y, 0);

    // Without directions both inner control points are unknown. Two points with their parameters
    // give the four equations needed.
    ASSERT_TRUE(fitCubicThroughTwoPoints(q0, at(0.25), at(0.7), q3, r0, r1, r2, r3, 0.25, 0.7));
    expectPoint(r1, q1.x, q1.y, 1e-9);
    expectPoint(r2, q2.x, q2.y, 1e-9);

    // The chord-length default passes through the given points too.
    ASSERT_TRUE(fitCubicThroughTwoPoints(q0, at(0.3), at(0.6), q3, r0, r1, r2, r3, 0, 1));
    EXPECT_TRUE(MVector(r0).isEqual(q0));

    // A point that needs a handle pointing backwards cannot be reached.
    r1 = MPoint(-7, -7);
    // Both handles run along x and both ends have y = 0, so any such curve stays on y = 0 and
    // cannot reach (75, -50).
    EXPECT_FALSE(fitCubicThroughPoint(q0, MVector(1, 0), MPoint(75, -50), MVector(1, 0), q3, r0, r1,
                                      r2, r3, 0.5));
    // A failed fit leaves the outputs alone, so r1 still holds its marker.
    expectPoint(r1, -7, -7, 0);
    // All points in one place give no system at all.
    EXPECT_FALSE(
        fitCubicThroughPoint(q0, MVector(1, 0), q0, MVector(1, 0), q0, r0, r1, r2, r3, -1));
    EXPECT_FALSE(fitCubicThroughTwoPoints(q0, q0, q0, q0, r0, r1, r2, r3, 0, 0));
    expectPoint(r1, -7, -7, 0);
}
