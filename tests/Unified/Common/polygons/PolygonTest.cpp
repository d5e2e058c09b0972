/*
 * Builds small polygons with hand-computable measures and checks construction, measuring,
 * reflection, placement, grid snapping, joining, copying, archiving and painting against those
 * numbers. Indices of vertices and sides start at 1, and vertex i is where side i starts, so two
 * sides share each corner and an edit has to move both. The figures come from a few builders that
 * add vertices in order, and a chain check is run after edits to show that the outline is still
 * closed. Reflection reverses the direction in which the sides follow one another, which is why
 * that check asks the polygon whether it is mirrored.
 */
#include "PrimitivesTestSupport.h"

#include "MLabel.h"
#include "MPolygon.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <cmath>
#include <initializer_list>
#include <memory>

using namespace PrimitivesTesting;

namespace {

// Vertices are added in list order, so list position k becomes vertex k + 1. The outline needs no
// closing point, because addVertex keeps the last side running back to the first vertex. The name
// reaches the sides too: "P" gives "P Side 1".
MPolygon polygonThrough(std::initializer_list<MPoint> points, const char* name = "P")
{
    MPolygon polygon{CString(name)};
    for (const MPoint& p : points)
        polygon.addVertex(p);
    return polygon;
}

// The concave dart of the figures: clockwise, reflex at vertex 4.
MPolygon dart()
{
    return polygonThrough({{0, 0}, {50, 100}, {100, 0}, {50, 30}}, "D");
}

// Clockwise from the origin with y upwards: side 1 climbs the left edge, side 4 runs back along
// the bottom, and vertex 3 is the corner opposite the origin.
MPolygon unitSquare(double side = 100)
{
    return polygonThrough({{0, 0}, {0, side}, {side, side}, {side, 0}}, "S");
}

// Every side ends where the next one starts, or (mirrored) where the previous one starts.
void expectClosedChain(const MPolygon& polygon)
{
    const int n = polygon.sideCount();
    // In a mirrored polygon side i ends where side i - 1 starts, so the neighbour is looked up
    // backwards.
    const int step = polygon.isMirrored() ? -1 : 1;
    for (int i = 1; i <= n; ++i) {
        // The index wraps at both ends: with n = 4, side 4 is followed by side 1, and in a
        // mirrored polygon side 1 is paired with side 4.
        const int neighbour = cycleIndex(i, step, n);
        // A fatal assertion leaves only this helper, not the calling test; it is here to keep the
        // next line from dereferencing a null side. A polygon without sides passes the loop
        // unchecked, so a caller that cares checks the count itself.
        ASSERT_NE(polygon.side(i), nullptr) << i;
        expectPoint(polygon.side(i)->endPoint(), polygon.side(neighbour)->startPoint().x,
                    polygon.side(neighbour)->startPoint().y, 1e-9);
    }
}

} // namespace

TEST(PolygonTest, RegularHexagonStandsOnTheAxisClockwise)
{
    // The constructor takes the number of sides and their length. Vertex 1 is the origin and the
    // last vertex is (100, 0), so the last side is the base, walked from right to left.
    const MPolygon hexagon(6, 100, CString("H"));
    ASSERT_EQ(hexagon.sideCount(), 6);
    expectPoint(hexagon.vertex(1), 0, 0, 1e-9);
    // The interior angle is 120 degrees, so side 1 leaves the origin at 120 degrees from the x
    // axis: 100 cos 120 = -50 and 100 sin 120 = 86.6.
    expectPoint(hexagon.vertex(2), -50, 86.60254037844386, 1e-9);
    expectPoint(hexagon.vertex(6), 100, 0, 1e-9);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(hexagon.side(i)->length(), 100, 1e-9) << i;
        EXPECT_NEAR(hexagon.angle(i), 120, 1e-9) << i;
        EXPECT_FALSE(hexagon.isReflexVertex(i)) << i;
    }
    // Six equilateral triangles of side 100, each 4330.127.
    EXPECT_NEAR(hexagon.area(), 25980.762113533, 1e-6);
    EXPECT_NEAR(hexagon.perimeter(), 600, 1e-9);
    expectPoint(hexagon.centroid(), 50, 86.60254037844386, 1e-9);
    // Clockwise: the centre lies right of every side.
    EXPECT_TRUE(hexagon.containsPoint(hexagon.centroid()));
    EXPECT_FALSE(hexagon.isMirrored());
    expectClosedChain(hexagon);
}

TEST(PolygonTest, RegularPolygonsMatchTheirFormulas)
{
    const double pi = 3.141592653589793;
    for (int n : {3, 4, 5, 8, 12}) {
        SCOPED_TRACE(n);
        const MPolygon regular(n, 50, CString("R"));
        // Area n s² / (4 tan(pi / n)) with s² = 2500; for n = 4 the tangent is 1 and the result is
        // the square's 2500.
        EXPECT_NEAR(regular.area(), n * 2500 / (4 * std::tan(pi / n)), 1e-6);
        // Smallest and largest angle both equal to 180 (n - 2) / n means that no angle differs;
        // for n = 5 that is 108.
        EXPECT_NEAR(regular.smallestAngle(), 180.0 * (n - 2) / n, 1e-9);
        EXPECT_NEAR(regular.largestAngle(), 180.0 * (n - 2) / n, 1e-9);
        EXPECT_TRUE(regular.isNearlyRegular(0.001));
        EXPECT_FALSE(regular.isConcave());
        expectPoint(regular.vertex(n), 50, 0, 1e-9);
    }
}

TEST(PolygonTest, SidesAreBuiltVertexByVertexAndNamed)
{
    MPolygon polygon{CString("P")};
    // A single vertex already makes one side, which starts and ends on that vertex and so has
    // length 0.
    polygon.addVertex(MPoint(10, 20));
    ASSERT_EQ(polygon.sideCount(), 1);
    EXPECT_EQ(polygon.side(1)->length(), 0);
    EXPECT_EQ(polygon.side(1)->baseSegment()->name(), CString("P Side 1"));

    // Adding a vertex pulls the end of the last side onto it and appends a new side back to vertex
    // 1. With two vertices the outline therefore runs to (110, 20) and back.
    polygon.addVertex(MPoint(110, 20));
    ASSERT_EQ(polygon.sideCount(), 2);
    expectPoint(polygon.side(1)->endPoint(), 110, 20);
    expectPoint(polygon.side(2)->startPoint(), 110, 20);
    expectPoint(polygon.side(2)->endPoint(), 10, 20);

    // A decoration after the sides stays behind the sides that are inserted later.
    polygon.addElement(new MLabel("x", MPoint(0, 0), 0x44, CString("Decoration")));
    // The new side must go in before the label, since sides are counted from the front of the
    // element list. Elements are indexed from 0, so three sides take 0 to 2 and the label moves to
    // 3.
    polygon.addVertexXY(60, -40);
    ASSERT_EQ(polygon.sideCount(), 3);
    EXPECT_EQ(polygon.elementAt(3)->name(), CString("Decoration"));
    EXPECT_EQ(polygon.side(3)->baseSegment()->name(), CString("P Side 3"));
    // The element standing for a side is a group with its own name; the line inside it carries the
    // plain side name.
    EXPECT_EQ(polygon.side(3)->name(), CString("P Side 3 Group"));
    expectPoint(polygon.vertex(3), 60, -40);
    expectClosedChain(polygon);

    // Rebuilding from a list replaces the sides only.
    MSimplePolygon square(4, 10, false, CString());
    polygon.buildSidesFrom(square);
    // Four new sides plus the kept label make five elements. The empty list further down leaves
    // the label alone, so the count falls to 1.
    EXPECT_EQ(polygon.sideCount(), 4);
    EXPECT_EQ(polygon.count(), 5);
    polygon.buildSidesFrom(MSimplePolygon(false, CString()));
    EXPECT_EQ(polygon.sideCount(), 0);
    EXPECT_EQ(polygon.count(), 1);
}

TEST(PolygonTest, IndicesOutsideTheSidesYieldNothing)
{
    MPolygon triangle = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    MPoint out(7, 7);
    MPoint a, b, c;
    // For three sides these are the index just below the range, a negative one and the one just
    // past the end. Index 4 must not wrap round to vertex 1.
    for (int i : {0, -1, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(triangle.side(i), nullptr);
        // A failed getVertex leaves the output point untouched, hence the (7, 7) set beforehand,
        // while vertex() answers a bad index with (0, 0).
        EXPECT_FALSE(triangle.getVertex(i, out));
        expectPoint(out, 7, 7);
        expectPoint(triangle.vertex(i), 0, 0);
        EXPECT_FALSE(triangle.angleVertices(i, a, b, c));
        EXPECT_EQ(triangle.angle(i), 0);
        expectPoint(triangle.bisectorAt(i), 0, 0);
    }
    triangle.setVertex(4, MPoint(99, 99));
    expectPoint(triangle.vertex(1), 0, 0);

    // Two vertices give two sides lying on each other: there is no angle and no area, and even a
    // point on the line does not count as inside.
    const MPolygon segment = polygonThrough({{0, 0}, {10, 0}});
    EXPECT_FALSE(segment.angleVertices(1, a, b, c));
    EXPECT_EQ(segment.area(), 0);
    EXPECT_FALSE(segment.containsPoint(MPoint(5, 0)));
    const MPolygon empty;
    expectPoint(empty.centroid(), 0, 0);
    EXPECT_EQ(empty.longestSide(), 0);
    EXPECT_EQ(empty.longestSideLength(), 0);
}

TEST(PolygonTest, SetVertexMovesBothSideEnds)
{
    MPolygon square = unitSquare();
    // Vertex 1 is the wrap-around case: it starts side 1 and ends side 4, the last one.
    square.setVertex(1, MPoint(-20, -10));
    expectPoint(square.side(1)->startPoint(), -20, -10);
    expectPoint(square.side(4)->endPoint(), -20, -10);
    square.setVertex(3, MPoint(130, 120));
    expectPoint(square.side(2)->endPoint(), 130, 120);
    expectPoint(square.side(3)->startPoint(), 130, 120);
    expectClosedChain(square);
}

TEST(PolygonTest, AreaIsTheEnclosedAreaOnConvexAndConcavePolygons)
{
    struct Case
    {
        const char* label;
        MPolygon polygon;
        double area;
    };
    // The dart is a triangle of 5000 less the notch of 1500 under vertex 4; the L shape is 40000
    // less a missing 10000. The counter-clockwise square shows that the direction of the outline
    // does not change the sign.
    const Case cases[] = {
        {"square", unitSquare(), 10000},
        {"right triangle", polygonThrough({{0, 0}, {0, 40}, {30, 0}}), 600},
        // The fan from vertex 1 would give 6500 here.
        {"dart", dart(), 3500},
        {"L shape",
         polygonThrough({{0, 0}, {0, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 0}}), 30000},
        {"counter-clockwise square", polygonThrough({{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
         10000},
        {"two vertices", polygonThrough({{0, 0}, {100, 0}}), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.polygon.area(), c.area, 1e-9) << c.label;
}

TEST(PolygonTest, AnglesSidesAndClearances)
{
    // A 3-4-5 triangle times ten: side 1 is 40, side 2 is 50 and side 3 is 30, with the right
    // angle at vertex 1.
    const MPolygon triangle = polygonThrough({{0, 0}, {0, 40}, {30, 0}});
    EXPECT_NEAR(triangle.angle(1), 90, 1e-12);
    EXPECT_NEAR(triangle.angle(2) + triangle.angle(3), 90, 1e-12);
    EXPECT_EQ(triangle.longestSide(), 2);
    EXPECT_EQ(triangle.shortestSide(), 3);
    EXPECT_NEAR(triangle.longestSideLength(), 50, 1e-12);
    EXPECT_NEAR(triangle.shortestSideLength(), 30, 1e-12);
    EXPECT_EQ(triangle.largestAngleVertex(), 1);
    EXPECT_NEAR(triangle.smallestAngle(), triangle.angle(2), 1e-12);
    // A triangle's clearance is the height onto the opposite side.
    EXPECT_NEAR(triangle.vertexClearance(1), 24, 1e-12);
    EXPECT_NEAR(triangle.vertexClearance(2), 40, 1e-12);
    EXPECT_NEAR(triangle.vertexClearance(3), 30, 1e-12);
    EXPECT_NEAR(triangle.smallestVertexSideDistance(), 24, 1e-12);
    // The result is the angle itself, not its vertex. Angle 2 is about 36.87 and angle 3 about
    // 53.13, so 40 is nearer to the former (3.13 against 13.13) and 50 to the latter.
    EXPECT_NEAR(triangle.angleClosestTo(40), triangle.angle(2), 1e-12);
    EXPECT_NEAR(triangle.angleClosestTo(50), triangle.angle(3), 1e-12);

    // Ties go to the first: every side of the square is longest and shortest.
    const MPolygon square = unitSquare();
    EXPECT_EQ(square.longestSide(), 1);
    EXPECT_EQ(square.shortestSide(), 1);
    EXPECT_EQ(square.largestAngleVertex(), 1);
    // A square's corner is 100 from the two sides it does not touch.
    EXPECT_NEAR(square.vertexClearance(2), 100, 1e-12);

    // The reflex corner counts its reflex measure when the measures are compared.
    const MPolygon d = dart();
    EXPECT_TRUE(d.isReflexVertex(4));
    // angle(4) is the measure below 180, about 118.07, so the reflex measure is about 241.93. That
    // is the nearest to 300 among the dart's corners.
    EXPECT_NEAR(d.angleClosestTo(300), 360 - d.angle(4), 1e-9);
    // Its bisector points into the dart, away from the opening at the bottom.
    EXPECT_GT(d.bisectorAt(4).y, 0.99);
    // The bisector is a unit vector. At the top corner it points straight down, so y is -1 and the
    // two limits enclose it.
    EXPECT_GT(d.bisectorAt(2).y, -1.01);
    EXPECT_LT(d.bisectorAt(2).y, -0.99);
}

TEST(PolygonTest, ShapeTests)
{
    const MPolygon equilateral(3, 100, CString("E"));
    // Angles 5, 5 and 170.
    const double h = 50 * std::tan(5 * 3.141592653589793 / 180);
    const MPolygon thin = polygonThrough({{0, 0}, {50, h}, {100, 0}});
    EXPECT_TRUE(thin.hasExtremeAngle(20, 20));
    EXPECT_FALSE(equilateral.hasExtremeAngle(20, 20));
    // The angles are 60 and the sides 100, so both ranges hold them. The two refusals below lift
    // one lower limit each past the real value: 61 over 60, then 101 over 100.
    EXPECT_TRUE(equilateral.isWellShaped(50, 70, 90, 110));
    EXPECT_FALSE(equilateral.isWellShaped(61, 70, 90, 110));
    EXPECT_FALSE(equilateral.isWellShaped(50, 70, 101, 110));
    EXPECT_FALSE(thin.isWellShaped(4, 180, 0, 1000) && thin.isWellShaped(6, 180, 0, 1000));

    // Nearly regular: sides within the ratio, then the angles.
    const MPolygon stretched = polygonThrough({{0, 0}, {0, 100}, {104, 100}, {104, 0}});
    // Sides of 100 and 104 differ by 4 percent, which lies between the tolerances 3 and 5; the
    // angles are right angles and play no part.
    EXPECT_FALSE(stretched.isNearlyRegular(3));
    EXPECT_TRUE(stretched.isNearlyRegular(5));
    // The sides are equal to within a hundredth, but the angles are 60 and 120, so it is the angle
    // test that refuses it.
    const MPolygon rhombus = polygonThrough({{0, 0}, {50, 86.6}, {150, 86.6}, {100, 0}});
    EXPECT_FALSE(rhombus.isNearlyRegular(5));
    // The repeated vertex gives a side of length 0, which is refused even with a tolerance of 50.
    EXPECT_FALSE(polygonThrough({{0, 0}, {0, 0}, {10, 0}}).isNearlyRegular(50));

    const MPolygon d = dart();
    EXPECT_TRUE(d.isConcave());
    EXPECT_FALSE(unitSquare().isConcave());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(d.isReflexVertex(i)) << i;
    EXPECT_FALSE(equilateral.isConcave());

    // Sides 1 and 3 are the two diagonals of a square and cross at (50, 50).
    const MPolygon bowTie = polygonThrough({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
    EXPECT_TRUE(bowTie.crossesItself());
    EXPECT_FALSE(d.crossesItself());
    EXPECT_FALSE(unitSquare().crossesItself());

    const MPolygon square = unitSquare();
    EXPECT_TRUE(square.containsPoint(MPoint(50, 50)));
    // This point lies on side 1: the boundary counts as inside.
    EXPECT_TRUE(square.containsPoint(MPoint(0, 50)));
    EXPECT_FALSE(square.containsPoint(MPoint(150, 50)));
}

TEST(PolygonTest, ReflectionTurnsTheChainRound)
{
    MPolygon triangle = polygonThrough({{0, 0}, {0, 40}, {30, 0}});
    triangle.addElement(new MLabel("A", MPoint(-20, -20), 0x44, CString("Label")));
    const MSimpleLineSegment yAxis(0, 0, 0, 100, CString());
    // Each side is mirrored and its ends are swapped, while the sides keep their places. Side 1
    // ran from (0, 0) to (0, 40) and now runs from (0, 40) to (0, 0), which is where side 3
    // starts.
    triangle.reflect(yAxis);

    EXPECT_TRUE(triangle.isMirrored());
    // Vertex i is the image of the former vertex i + 1.
    expectPoint(triangle.vertex(1), 0, 40);
    expectPoint(triangle.vertex(2), -30, 0);
    expectPoint(triangle.vertex(3), 0, 0);
    expectClosedChain(triangle);
    // The sides are clockwise again: the interior is on their right.
    EXPECT_TRUE(triangle.containsPoint(MPoint(-5, 5)));
    EXPECT_NEAR(triangle.area(), 600, 1e-9);
    expectPoint(dynamic_cast<MLabel*>(triangle.elementAt(3))->anchor(), 20, -20);

    // A second reflection swaps the ends back, so the original numbering returns along with the
    // positions.
    triangle.reflect(yAxis);
    EXPECT_FALSE(triangle.isMirrored());
    expectPoint(triangle.vertex(1), 0, 0);
    expectPoint(triangle.vertex(2), 0, 40);
    expectClosedChain(triangle);
}

// After a reflection vertex i and the end of side i - 1 are different corners; moving both would
// tear the outline open.
TEST(PolygonTest, MirroredPolygonKeepsItsOutlineWhenVerticesMove)
{
    MPolygon d = dart();
    d.reflect(MSimpleLineSegment(0, 0, 100, 0, CString()));
    ASSERT_TRUE(d.isMirrored());
    // In the mirrored dart vertex 2 starts side 2 and ends side 3, not side 1, so setVertex has to
    // pick the other neighbour.
    d.setVertex(2, MPoint(120, 10));
    expectClosedChain(d);
    expectPoint(d.vertex(2), 120, 10);

    // The reflex corner (the image of former vertex 4) is found again at vertex 3.
    MPolygon again = dart();
    again.reflect(MSimpleLineSegment(0, 0, 0, 100, CString()));
    EXPECT_TRUE(again.isReflexVertex(3));
    EXPECT_FALSE(again.isReflexVertex(4));
    EXPECT_NEAR(again.area(), 3500, 1e-9);
    // Vertex 1 is the image of the former vertex 2, and a reflection keeps distances.
    EXPECT_NEAR(again.vertexClearance(1), dart().vertexClearance(2), 1e-9);

    EXPECT_TRUE(again.snapVerticesToGrid(7, 7));
    expectClosedChain(again);

    // The new corner still becomes the last vertex, although the chain it is inserted into runs
    // backwards.
    again.addVertex(MPoint(-50, 50));
    EXPECT_EQ(again.sideCount(), 5);
    expectPoint(again.vertex(5), -50, 50);
    expectClosedChain(again);
}

TEST(PolygonTest, PlacementMovesTheWholeFigure)
{
    MPolygon triangle = polygonThrough({{100, 100}, {130, 200}, {200, 90}});
    // The label sits exactly on vertex 1, so it shows later whether decorations take part in the
    // turns and shifts. It is read again through this pointer, which works because the polygon
    // keeps the object itself and not a copy.
    auto* label = new MLabel("A", MPoint(100, 100), 0x44, CString("Label"));
    triangle.addElement(label);

    // The turn is about the start of the side, so vertex 2 stays at (130, 200).
    triangle.alignSideWithXAxis(2);
    expectPoint(triangle.side(2)->direction(), 1, 0, 1e-12);
    expectPoint(triangle.vertex(2), 130, 200, 1e-9);

    // Walking a bottom side from right to left puts the interior, which is on the right hand,
    // above it.
    triangle.alignSideAgainstXAxis(3);
    expectPoint(triangle.side(3)->direction(), -1, 0, 1e-12);
    // The clockwise figure stands above its bottom side.
    EXPECT_GT(triangle.centroid().y, triangle.vertex(3).y);

    triangle.moveVertexToOrigin(2);
    expectPoint(triangle.vertex(2), 0, 0, 1e-9);
    triangle.moveCentroidToOrigin();
    expectPoint(triangle.centroid(), 0, 0, 1e-9);
    // The label moved with its vertex.
    expectPoint(label->anchor(), triangle.vertex(1).x, triangle.vertex(1).y, 1e-9);

    triangle.scaleLongestSideTo(1000);
    EXPECT_NEAR(triangle.longestSideLength(), 1000, 1e-9);

    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        // A fixed seed makes the random choice repeatable. Which side is picked is left open, so
        // the check accepts a horizontal side at any position, pointing either way.
        threadSrand(seed);
        triangle.alignRandomSide(50);
        bool horizontal = false;
        for (int i = 1; i <= 3; ++i)
            horizontal = horizontal || std::fabs(triangle.side(i)->direction().y) < 1e-12;
        EXPECT_TRUE(horizontal) << "seed " << seed;
    }

    // With three coinciding vertices the longest side is 0 and no factor could bring it to 100, so
    // the figure must stay where it is.
    MPolygon flat = polygonThrough({{5, 5}, {5, 5}, {5, 5}});
    flat.scaleLongestSideTo(100);
    expectPoint(flat.vertex(1), 5, 5);
}

TEST(PolygonTest, SnappingToTheGrid)
{
    MPolygon triangle = polygonThrough({{1.4, 2.6}, {4.2, 1.9}, {3.5, -0.4}});
    EXPECT_TRUE(triangle.snapVerticesToGrid(1, 1));
    expectPoint(triangle.vertex(1), 1, 3);
    expectPoint(triangle.vertex(2), 4, 2);
    // A half goes up.
    expectPoint(triangle.vertex(3), 4, 0);
    expectClosedChain(triangle);

    MPolygon small = polygonThrough({{10, 10}, {20, 40}, {40, 10}});
    // On so coarse a grid the three vertices fall onto (0, 0). The result is false, yet the
    // vertices have been moved: a caller that needs the old figure must keep a copy.
    EXPECT_FALSE(small.snapVerticesToGrid(1000, 1000));
    expectPoint(small.vertex(1), 0, 0);
    expectPoint(small.vertex(2), 0, 0);
}

TEST(PolygonTest, ReflectingAVertexAcrossItsDiagonal)
{
    MPolygon square = unitSquare();
    square.reflectVertex(2);
    // The mirror line runs through the neighbours (0, 0) and (100, 100), so (0, 100) lands on
    // (100, 0), the place of vertex 4.
    expectPoint(square.vertex(2), 100, 0, 1e-9);
    square.setVertex(2, MPoint(40, 60));
    MPolygon kite = square;
    kite.reflectVertex(2);
    // Mirrored across the line y = x from (0, 0) to (100, 100).
    expectPoint(kite.vertex(2), 60, 40, 1e-9);
    EXPECT_TRUE(kite.isConcave());
    // And back: a reflex corner is mirrored across the same diagonal.
    kite.reflectVertex(2);
    expectPoint(kite.vertex(2), 40, 60, 1e-9);
    expectClosedChain(kite);

    MPolygon triangle = polygonThrough({{0, 0}, {0, 40}, {30, 0}});
    // Here the neighbours are joined by a side. Mirroring would send the corner to (0, -40) and
    // turn the clockwise outline round, so a triangle is left as it is.
    triangle.reflectVertex(2);
    expectPoint(triangle.vertex(2), 0, 40);
}

TEST(PolygonTest, GridBoundsAndCodes)
{
    const MPolygon triangle = polygonThrough({{2.5, 1}, {6, 1}, {3, 4.2}});
    int minX = 9, maxX = 9, minY = 9, maxY = 9;
    triangle.gridBounds(minX, maxX, minY, maxY);
    // The bounds include the origin, so the minimum is 0 although the smallest x is 2.5, and 4.2
    // is rounded up to 5. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ((std::vector<int>{minX, maxX, minY, maxY}), (std::vector<int>{0, 6, 0, 5}));
    triangle.gridBoundsWithMargin(minX, maxX, minY, maxY);
    // The margin adds 1 to the upper limits, while a lower limit that is 0 stays 0.
    EXPECT_EQ((std::vector<int>{minX, maxX, minY, maxY}), (std::vector<int>{0, 7, 0, 6}));

    const MPolygon across = polygonThrough({{-2.5, -1}, {3, 4}, {1, -3.2}});
    across.gridBoundsWithMargin(minX, maxX, minY, maxY);
    // Rounding goes outwards before the margin is added: -2.5 becomes -3 and then -4, -3.2 becomes
    // -4 and then -5, and the exact 3 and 4 become 4 and 5.
    EXPECT_EQ((std::vector<int>{minX, maxX, minY, maxY}), (std::vector<int>{-4, 4, -5, 5}));

    EXPECT_EQ(triangle.leftmostVertex(), 1);
    EXPECT_EQ(triangle.rightmostVertex(), 2);
    // Vertices 1 and 2 share y = 1; the first one wins the tie.
    EXPECT_EQ(triangle.bottommostVertex(), 1);
    EXPECT_EQ(triangle.topmostVertex(), 3);

    int code1 = -1, code2 = -1, code3 = -1;
    // A code is 100 x + y: 2 and 3 give 203, -4 and 5 give -400 + 5 = -395. There is no third
    // vertex, so the third output keeps its -1.
    polygonThrough({{2, 3}, {-4, 5}}).vertexCodes(code1, code2, code3);
    EXPECT_EQ(code1, 203);
    EXPECT_EQ(code2, -395);
    EXPECT_EQ(code3, -1);
}

TEST(PolygonTest, JoiningAtAVertexOverlapsTheAngles)
{
    // Both polygons are on the heap because the joined group takes in these very objects rather
    // than copies.
    auto* first = new MPolygon(polygonThrough({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, "A"));
    auto* second = new MPolygon(polygonThrough({{500, 500}, {450, 600}, {600, 550}}, "B"));
    // Refused are an index of 0, an index past the triangle's three vertices, and a polygon joined
    // to itself. A refusal leaves both polygons with the caller, who goes on to use them here.
    EXPECT_EQ(joinPolygonsAtVertex(first, 0, second, 1, 1), nullptr);
    EXPECT_EQ(joinPolygonsAtVertex(first, 1, second, 4, 1), nullptr);
    EXPECT_EQ(joinPolygonsAtVertex(first, 1, first, 2, 1), nullptr);

    std::unique_ptr<MShape> group(joinPolygonsAtVertex(first, 3, second, 2, 1));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), CString());
    EXPECT_EQ(group->elementAt(0), first);
    EXPECT_EQ(group->elementAt(1), second);
    // The second polygon is the one that moves: its vertex is brought onto (100, 100) and it is
    // turned until both bisectors agree, so that the angles lie over each other.
    expectPoint(second->vertex(2), 100, 100, 1e-9);
    expectPoint(second->bisectorAt(2), first->bisectorAt(3).x, first->bisectorAt(3).y, 1e-9);
}

TEST(PolygonTest, CopiesKeepTheClassAndTheSides)
{
    MPolygon square = unitSquare();
    square.addElement(new MLabel("S", MPoint(50, 50), 0x44, CString("Centre")));
    std::unique_ptr<MPolygon> copy(square.clone());
    EXPECT_EQ(copy->runtimeClass(), &MPolygon::classRecord);
    EXPECT_EQ(copy->sideCount(), 4);
    EXPECT_EQ(copy->count(), 5);
    // Different addresses show that the sides were copied and are not shared between the two
    // polygons.
    EXPECT_NE(copy->side(1), square.side(1));

    MShape holder("Holder");
    holder.addCopy(square);
    // Copying the holder knows its element only through the base class; the element must still
    // come out as a polygon with a working side count.
    MShape copied(holder);
    auto* inner = dynamic_cast<MPolygon*>(copied.elementAt(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->sideCount(), 4);
    expectPoint(inner->vertex(3), 100, 100);
}

TEST(PolygonTest, ArchiveRoundTrip)
{
    MPolygon d = dart();
    d.addElement(new MLabel("D", MPoint(50, 50), 0x44, CString("Label")));
    // Ticks make side 2 hold more than its line, so the round trip also covers sides with contents
    // of their own.
    d.side(2)->addTicks(2, 0.5, 1.0, 255, MVector());
    const QByteArray stored = storeTagged(d);

    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MPolygon*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->runtimeClass(), &MPolygon::classRecord);
    EXPECT_EQ(loaded->sideCount(), 4);
    EXPECT_EQ(loaded->count(), d.count());
    for (int i = 1; i <= 4; ++i)
        expectPoint(loaded->vertex(i), d.vertex(i).x, d.vertex(i).y);
    EXPECT_NEAR(loaded->area(), 3500, 1e-9);
    // Storing the loaded object must give identical bytes, which also covers state that the checks
    // above do not look at.
    EXPECT_EQ(storeTagged(*loaded), stored);

    // Loading into a polygon that holds something replaces all of it.
    MPolygon reused = unitSquare();
    loadInto(reused, d.serializedBytes(false, -1));
    EXPECT_EQ(reused.sideCount(), 4);
    // The square's four sides are gone: had loading appended, the count would be higher than that
    // of the stored dart.
    EXPECT_EQ(reused.count(), d.count());
    expectPoint(reused.vertex(2), 50, 100);
}

// A labelled copy of a figure with the bare figure's lines taken out keeps only its labels; the
// polygon around them must still load back. Taking a decoration alone keeps every side.
TEST(PolygonTest, RemovingMatchedSidesLeavesAPolygonThatLoadsBack)
{
    MShape bare;
    bare.addCopy(dart());
    MShape labelled(bare);
    auto* polygon = dynamic_cast<MPolygon*>(labelled.elementAt(0));
    ASSERT_NE(polygon, nullptr);
    for (int side : {1, 3})
        polygon->labelSide(side, MLabel("7", MPoint(0, 0), 0x44, CString()), 20, 0, true);

    // The bare figure's lines are taken out of the labelled copy, so the labels of sides 1 and 3
    // are the two leaves that remain.
    EXPECT_TRUE(labelled.removeMatchingElements(bare));
    EXPECT_EQ(labelled.leafCount(), 2);
    const QByteArray stored = storeTagged(labelled);
    std::unique_ptr<CObject> object;
    ASSERT_NO_THROW(object = loadTagged(stored));
    auto* loaded = dynamic_cast<MShape*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->leafCount(), 2);
    EXPECT_EQ(storeTagged(*loaded), stored);

    MPolygon marked = dart();
    marked.addElement(new MLabel("D", MPoint(50, 50), 0x44, CString("Label")));
    EXPECT_TRUE(marked.removeEqualElements(MLabel("D", MPoint(50, 50), 0x44, CString("Label"))));
    ASSERT_NO_THROW(object = loadTagged(storeTagged(marked)));
    ASSERT_NE(dynamic_cast<MPolygon*>(object.get()), nullptr);
    EXPECT_EQ(dynamic_cast<MPolygon*>(object.get())->sideCount(), 4);
    // The third side without its segment: the first two stay sides.
    EXPECT_TRUE(marked.removeEqualElements(MSimpleLineSegment(marked.vertex(3), marked.vertex(4))));
    ASSERT_NO_THROW(object = loadTagged(storeTagged(marked)));
    ASSERT_NE(dynamic_cast<MPolygon*>(object.get()), nullptr);
    // Sides are counted from the front without a gap. With the third one broken the count stops at
    // 2, although the fourth still has its line.
    EXPECT_EQ(dynamic_cast<MPolygon*>(object.get())->sideCount(), 2);
}

// The side count is the last int32 of the form; it must name sides that are really stored.
TEST(PolygonTest, ArchiveRefusesNewerVersionsAndDamagedSideCounts)
{
    MPolygon d = dart();
    d.addElement(new MLabel("D", MPoint(50, 50), 0x44, CString("Label")));
    const QByteArray bytes = d.serializedBytes(false, -1);
    const int countAt = bytes.size() - 4;
    // The form ends with two 4-byte integers, the version and then the side count. Finding them
    // from the end spares the test from knowing the length of what precedes them.
    const int versionAt = bytes.size() - 8;

    QByteArray newer = bytes;
    newer.replace(versionAt, 4, le32(2));
    MPolygon target;
    EXPECT_THROW(loadInto(target, newer), MLoadingFutureVersionException);

    struct Case
    {
        qint32 count;
        bool accepted;
    };
    // Five children: four sides and the label.
    const Case cases[] = {{4, true},  {0, true},   {3, true},          {5, false},
                          {6, false}, {-1, false}, {0x7FFFFFFF, false}};
    // A count below four is accepted, since the leading elements it names are real sides and the
    // rest become plain elements. Five would make the label a side, and the others are negative or
    // larger than the number of elements.
    for (const Case& c : cases) {
        QByteArray damaged = bytes;
        damaged.replace(countAt, 4, le32(quint32(c.count)));
        // A fresh target for each case keeps a refused load from affecting the next one.
        MPolygon loaded;
        if (c.accepted) {
            EXPECT_NO_THROW(loadInto(loaded, damaged)) << c.count;
            EXPECT_EQ(loaded.sideCount(), c.count);
        } else {
            EXPECT_THROW(loadInto(loaded, damaged), MArchiveException) << c.count;
        }
    }

    // Truncated anywhere: an archive fault, never a crash.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        // The cuts start with empty input and stay below the full size, so no complete archive is
        // among them. The expected type is the general exception, because where the cut falls
        // decides which fault is met first.
        MPolygon loaded;
        EXPECT_THROW(loadInto(loaded, bytes.left(cut)), MException) << cut;
    }
}

TEST(PolygonTest, PaintedInkLiesInsideTheBounds)
{
    MPolygon hexagon(6, 600, CString("H"));
    hexagon.translateBy(700, -1500);
    // A width of 20 puts 10 units of ink on either side of the line, which is the first part of
    // the slack below.
    for (int i = 1; i <= 6; ++i)
        hexagon.side(i)->baseSegment()->style().setWidth(20);
    hexagon.side(1)->addTicks(2, 0.5, 1.0, 255, MVector());

    const QPoint origin(50, -40);
    Extent ink;
    ASSERT_TRUE(inkExtent(render(hexagon, origin), ink));
    // The bounds are taken with the same origin as the rendering, so both extents are in the same
    // coordinates.
    const Extent box = boundsOf(hexagon, true, origin.x(), origin.y());
    // Segments leave their pen out of the bounds: half the width, and antialiasing.
    const int slack = 10 + 2 * kUnitsPerPixel;
    EXPECT_GE(ink.minX, box.minX - slack);
    EXPECT_LE(ink.maxX, box.maxX + slack);
    EXPECT_GE(ink.minY, box.minY - slack);
    EXPECT_LE(ink.maxY, box.maxY + slack);
    // The whole outline was drawn.
    EXPECT_LE(ink.minX, 50 + 700 - 300 + slack);
    // A hexagon of side 600 reaches from 300 left of vertex 1 to 900 right of it. With the shift
    // of 700 and the origin of 50 that is 450 to 1650, so ink that stopped short would show a
    // missing side.
    EXPECT_GE(ink.maxX, 50 + 700 + 900 - slack);
}
