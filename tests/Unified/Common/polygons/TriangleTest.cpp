/*
 * Builds triangles from sides, angles and points and compares their measures, added lines and
 * joined pairs with values worked out by hand or by a second formula. Side 1 runs from vertex 1 to
 * vertex 2, side 2 on to vertex 3 and side 3 back to vertex 1, and most of the expected indexes
 * and positions follow from that order. Lines added to a triangle become children of the triangle
 * or of one of its sides, so the tests look for them in both places. Requests that cannot be met
 * are expected to return null or zero values and leave the shape unchanged. The later tests cover
 * reflection, joining, which hands both triangles to a new group, the stored form and painting.
 */
#include "PrimitivesTestSupport.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MTriangle.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace PrimitivesTesting;

namespace {

// Not a number makes each ordering comparison false, so a triangle check written as a search for
// bad values could let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The side count is asserted first because the vertices are meaningful only for three sides. That
// assertion leaves this helper alone; the calling test carries on.
void expectVertices(const MTriangle& t, MPoint a, MPoint b, MPoint c, double tolerance = 1e-9)
{
    ASSERT_EQ(t.sideCount(), 3);
    expectPoint(t.vertex1(), a.x, a.y, tolerance);
    expectPoint(t.vertex2(), b.x, b.y, tolerance);
    expectPoint(t.vertex3(), c.x, c.y, tolerance);
}

// The right triangle of the edge cases: vertices (0, 0), (0, 40), (30, 0).
MTriangle rightTriangle(const char* name = "T")
{
    // The legs of 40 and 30 give a hypotenuse of 50 and an area of 600, which the tests below use.
    return MTriangle(MPoint(0, 0), MPoint(0, 40), MPoint(30, 0), CString(name));
}

// Zero for perpendicular vectors, which is how the obtuse triangle's orthocentre is checked.
double dot(const MVector& a, const MVector& b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

TEST(TriangleTest, ConstructionsFromSidesAndAngles)
{
    const double root3 = std::sqrt(3.0);
    struct Case
    {
        const char* label;
        MTriangle triangle;
        MPoint v2;
        MPoint v3;
    };
    // Vertex 1 is at the origin and side 3 lies along the x axis, its length being the first
    // number. In the SAS rows the angle is at vertex 1 and the last number is side 1. In the last
    // two rows the first angle is at vertex 1 and the second at vertex 2, facing the base: 100,
    // 45, 45 leaves 90 degrees at vertex 3 and puts vertex 2 at (100, 100).
    const Case cases[] = {
        {"SSS 3 4 5", MTriangle(3, 4, 5, 1, CString()), {0, 4}, {3, 0}},
        {"SSS equilateral", MTriangle(100, 100, 100, 1977, CString()), {50, 50 * root3}, {100, 0}},
        {"SAS 100 60 100", MTriangle(100, 60, 100, CString()), {50, 50 * root3}, {100, 0}},
        {"SAS 200 90 50", MTriangle(200, 90, 50, CString()), {0, 50}, {200, 0}},
        {"ASA 100 30 60", MTriangle(100, 30, 60, 19.77, CString()), {100, 100 / root3}, {100, 0}},
        {"AAS 100 45 45", MTriangle(100, 45, 45, 1.977, CString()), {100, 100}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        expectVertices(c.triangle, MPoint(0, 0), c.v2, c.v3);
        // Clockwise: the centroid lies right of every side.
        EXPECT_TRUE(c.triangle.containsPoint(c.triangle.centroid()));
        EXPECT_NEAR(c.triangle.angle1() + c.triangle.angle2() + c.triangle.angle3(), 180, 1e-9);
    }

    const MTriangle sss(3, 4, 5, 1, CString());
    // The three lengths given become side 3, side 1 and side 2 in that order. The 5 is thus side
    // 2, which faces vertex 1, where the right angle is.
    EXPECT_NEAR(sss.side1Length(), 4, 1e-12);
    EXPECT_NEAR(sss.side2Length(), 5, 1e-12);
    EXPECT_NEAR(sss.side3Length(), 3, 1e-12);
    EXPECT_NEAR(sss.angle1(), 90, 1e-12);
    const MTriangle asa(100, 30, 60, 19.77, CString());
    // With 90 degrees left for vertex 3, side 1 is the hypotenuse: 100 / cos 30 = 200 / root 3,
    // about 115.5.
    EXPECT_NEAR(asa.side1Length(), 200 / root3, 1e-9);
    EXPECT_NEAR(asa.angle1(), 30, 1e-9);
    EXPECT_NEAR(asa.angle2(), 60, 1e-9);
    EXPECT_NEAR(asa.angle3(), 90, 1e-9);

    const MTriangle given(MPoint(5, 5), MPoint(9, 1), MPoint(2, -3), CString("G"));
    expectVertices(given, MPoint(5, 5), MPoint(9, 1), MPoint(2, -3));
    EXPECT_EQ(given.side(1)->baseSegment()->name(), CString("G Side 1"));
}

TEST(TriangleTest, ImpossibleInputsGiveTheFixedRightTriangle)
{
    struct Case
    {
        const char* label;
        MTriangle triangle;
    };
    // Sides must be positive and satisfy the strict triangle inequality, so 1, 2, 3 fails because
    // 1 + 2 only equals 3. Angles must be above 0 and below 180, and two given angles must leave
    // something for the third: 100 + 80 leaves nothing. The constructor neither throws nor builds
    // an empty shape.
    const Case cases[] = {
        {"SSS degenerate 1 2 3", MTriangle(1, 2, 3, 1, CString())},
        {"SSS too long", MTriangle(10, 2, 3, 1, CString())},
        {"SSS zero", MTriangle(0, 5, 5, 1, CString())},
        {"SSS negative", MTriangle(-4, 5, 5, 1, CString())},
        {"SSS not a number", MTriangle(kNaN, 5, 5, 1, CString())},
        {"SAS straight angle", MTriangle(100, 180, 100, CString())},
        {"SAS zero angle", MTriangle(100, 0, 100, CString())},
        {"SAS reflex angle", MTriangle(100, 200, 100, CString())},
        {"SAS zero side", MTriangle(0, 60, 100, CString())},
        {"SAS negative side", MTriangle(100, 60, -5, CString())},
        {"ASA angles reach 180", MTriangle(100, 100, 80, 19.77, CString())},
        {"ASA zero angle", MTriangle(100, 0, 80, 19.77, CString())},
        {"ASA negative side", MTriangle(-100, 30, 60, 19.77, CString())},
        {"ASA infinite",
         MTriangle(std::numeric_limits<double>::infinity(), 30, 60, 1.977, CString())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The replacement has legs of 100 and is a complete triangle, so callers get three sides
        // even for impossible input and cannot detect the failure from the side count.
        expectVertices(c.triangle, MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
    }
}

TEST(TriangleTest, CentresOfKnownTriangles)
{
    const MTriangle t = rightTriangle();
    expectPoint(t.centroid(), 10, 40.0 / 3, 1e-9);
    // In a right triangle the circumcentre is the middle of the hypotenuse, here (15, 20), and the
    // circumradius is half of it, 25. The inradius is (30 + 40 - 50) / 2 = 10.
    expectPoint(t.circumcenter(), 15, 20, 1e-9);
    EXPECT_NEAR(t.circumradius(), 25, 1e-9);
    EXPECT_NEAR(t.area(), 600, 1e-9);
    expectPoint(t.incenter(), 10, 10, 1e-9);
    EXPECT_NEAR(t.inradius(), 10, 1e-9);
    // The altitudes of a right triangle meet at the right angle.
    expectPoint(t.orthocenter(), 0, 0, 1e-9);

    // In an equilateral triangle the four centres coincide, so the centroid serves as the
    // reference for the other three.
    const MTriangle equilateral(300, 300, 300, 1, CString());
    const MPoint c = equilateral.centroid();
    for (const MPoint& centre :
         {equilateral.incenter(), equilateral.circumcenter(), equilateral.orthocenter()})
        expectPoint(centre, c.x, c.y, 1e-9);

    // An obtuse triangle: the incentre as the side-weighted mean of the vertices, the orthocentre
    // outside, beyond the obtuse corner.
    const MTriangle obtuse(MPoint(0, 0), MPoint(20, 30), MPoint(200, 0), CString());
    const double a = obtuse.side2Length();  // opposite vertex 1
    const double b = obtuse.side3Length();  // opposite vertex 2
    const double cc = obtuse.side1Length(); // opposite vertex 3
    const double sum = a + b + cc;
    // Each vertex is weighted by the length of the side facing it. Vertex 1 is the origin, so its
    // term drops out of the sums and a appears only in the divisor.
    expectPoint(obtuse.incenter(), (b * 20 + cc * 200) / sum, (b * 30) / sum, 1e-9);
    EXPECT_NEAR(obtuse.inradius(), 2 * obtuse.area() / sum, 1e-9);
    EXPECT_NEAR(obtuse.area(), 3000, 1e-9);
    const MPoint h = obtuse.orthocenter();
    // Side 3 is horizontal, so the altitude from vertex 2 is the line x = 20. The altitude from
    // vertex 1 is perpendicular to (180, -30) and climbs 6 units for each unit to the right, so
    // they meet at y = 120.
    EXPECT_NEAR(h.x, 20, 1e-9);
    EXPECT_NEAR(dot(MVector(obtuse.vertex1(), h), MVector(obtuse.vertex2(), obtuse.vertex3())), 0,
                1e-6);
    EXPECT_NEAR(h.y, 120, 1e-9);
    EXPECT_FALSE(obtuse.containsPoint(h));
    EXPECT_NEAR(pointDistance(obtuse.circumcenter(), obtuse.vertex2()), obtuse.circumradius(),
                1e-9);
    EXPECT_NEAR(pointDistance(obtuse.circumcenter(), obtuse.vertex3()), obtuse.circumradius(),
                1e-9);
}

TEST(TriangleTest, WithoutThreeSidesEverythingIsEmpty)
{
    // A triangle given only a name has no sides at all, a state that the measures and the add
    // methods must handle.
    MTriangle empty{CString("E")};
    EXPECT_EQ(empty.area(), 0);
    EXPECT_EQ(empty.side1Length(), 0);
    EXPECT_EQ(empty.longestSideLength(), 0);
    expectPoint(empty.incenter(), 0, 0);
    expectPoint(empty.circumcenter(), 0, 0);
    expectPoint(empty.orthocenter(), 0, 0);
    expectPoint(empty.bisectorDirection(1), 0, 0);
    expectPoint(empty.bisectorFoot(1), 0, 0);
    EXPECT_EQ(empty.oppositeSide(1), nullptr);
    EXPECT_EQ(empty.addAltitude(1, 1), nullptr);
    EXPECT_EQ(empty.addMedian(1), nullptr);
    EXPECT_EQ(empty.addAngleBisector(1), nullptr);
    EXPECT_EQ(empty.addAltitudeConstruction(1, 0), nullptr);
    EXPECT_EQ(empty.addMedianConstruction(1, true), nullptr);
    EXPECT_EQ(empty.addAngleBisectorConstruction(1, 1), nullptr);
    // The refused additions above must not have left partly built children behind.
    EXPECT_EQ(empty.count(), 0);

    MTriangle t = rightTriangle();
    EXPECT_EQ(t.oppositeSide(0), nullptr);
    EXPECT_EQ(t.oppositeSide(4), nullptr);
    // Vertex i faces the side that does not touch it: side 2 for vertex 1, side 3 for vertex 2,
    // side 1 for vertex 3. Numbers outside 1 to 3 give null.
    EXPECT_EQ(t.oppositeSide(1), t.side2());
    EXPECT_EQ(t.oppositeSide(2), t.side3());
    EXPECT_EQ(t.oppositeSide(3), t.side1());
    EXPECT_EQ(t.addAltitude(4, 1), nullptr);
    expectPoint(t.bisectorDirection(0), 0, 0);

    // A quadrilateral copied into a triangle is no triangle.
    MPolygon square(4, 100, CString());
    // The copy keeps its four sides although its class is MTriangle, so the measures must go by
    // the side count and not by the class.
    const MTriangle four(square);
    EXPECT_EQ(four.sideCount(), 4);
    EXPECT_EQ(four.area(), 0);
    EXPECT_EQ(four.side1Length(), 0);
}

// In a right triangle the altitude from an acute corner is one of the legs. addAltitude then
// returns the existing side, compared here by pointer, and draws no second line over it.
TEST(TriangleTest, AltitudesAtRightAnglesAreSides)
{
    struct Case
    {
        const char* label;
        MPoint v1, v2, v3;
        int from;
        int mark;
        int side;          // the side returned
        int bracketVertex; // 0: no bracket
    };
    const MPoint o(0, 0);
    // The mark matters here for the altitude from vertex 3: with 0 these rows expect no bracket,
    // with 1 they expect one at the right angle. From vertices 1 and 2 the bracket is expected
    // even with 0.
    const Case cases[] = {
        // Right angle at vertex 1.
        {"3 4 5 from 2", o, {0, 400}, {300, 0}, 2, 0, 1, 1},
        {"3 4 5 from 3", o, {0, 400}, {300, 0}, 3, 0, 3, 0},
        {"3 4 5 from 3 marked", o, {0, 400}, {300, 0}, 3, 1, 3, 1},
        // Right angle at vertex 2.
        {"right at 2 from 3", o, {0, 400}, {300, 400}, 3, 0, 2, 0},
        {"right at 2 from 1", o, {0, 400}, {300, 400}, 1, 0, 1, 2},
        // Right angle at vertex 3.
        {"right at 3 from 1", o, {300, 400}, {300, 0}, 1, 0, 3, 3},
        {"right at 3 from 2", o, {300, 400}, {300, 0}, 2, 0, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MTriangle t(c.v1, c.v2, c.v3, CString("T"));
        EXPECT_EQ(t.addAltitude(c.from, c.mark), t.side(c.side));
        // Looks for a bracket at each of the three corners, so one drawn at the wrong vertex fails
        // as well as a missing one.
        for (int v = 1; v <= 3; ++v) {
            CString name;
            name.format("T Angle %i Right Angle Bracket", v);
            EXPECT_EQ(t.findElement(name, false) != nullptr, v == c.bracketVertex) << v;
        }
    }
}

TEST(TriangleTest, AltitudesMediansAndBisectors)
{
    MTriangle t(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), CString("T"));
    auto* altitude = dynamic_cast<MLineSegment*>(t.addAltitude(2, 1));
    ASSERT_NE(altitude, nullptr);
    EXPECT_EQ(altitude->name(), CString("T Point 2 Altitude Group"));
    expectPoint(altitude->startPoint(), 100, 300, 1e-9);
    expectPoint(altitude->endPoint(), 100, 0, 1e-9);
    // The altitude becomes a child of the side it falls on, whereas the median below is appended
    // to the triangle itself.
    EXPECT_TRUE(t.side3()->containsElement(altitude));
    // Positions are fractions along the side from its own start. Side 3 runs from vertex 3 at x =
    // 400 to vertex 1 at x = 0, so the foot at x = 100 is 300 / 400 = 0.75 of the way.
    EXPECT_NEAR(t.altitudeFootPosition(2), 0.75, 1e-12);

    MLineSegment* median = t.addMedian(1);
    ASSERT_NE(median, nullptr);
    EXPECT_EQ(median->name(), CString("T Point 1 Median Group"));
    // The middle of side 2, between (100, 300) and (400, 0).
    expectPoint(median->endPoint(), 250, 150, 1e-9);
    EXPECT_EQ(t.elementAt(t.count() - 1), median);

    // The bisector divides the opposite side in the ratio of the adjacent sides.
    MLineSegment* bisector = t.addAngleBisector(3);
    ASSERT_NE(bisector, nullptr);
    const MPoint foot = t.bisectorFoot(3);
    expectPoint(bisector->endPoint(), foot.x, foot.y);
    EXPECT_TRUE(t.side1()->containsPoint(foot) || t.side1()->distanceTo(foot) < 1e-9);
    EXPECT_NEAR(pointDistance(foot, t.vertex1()) / pointDistance(foot, t.vertex2()),
                t.side3Length() / t.side2Length(), 1e-9);
    // The direction has length 1 and makes equal angles with the two sides that meet at vertex 3.
    // It is found separately from the foot, so both are checked.
    const MVector d = t.bisectorDirection(3);
    EXPECT_NEAR(d.length(), 1, 1e-12);
    EXPECT_NEAR(angleBetweenVectors(d, MVector(t.vertex3(), t.vertex1())),
                angleBetweenVectors(d, MVector(t.vertex3(), t.vertex2())), 1e-9);

    // Obtuse at vertex 2: the foot from vertex 1 lies beyond the start of side 2 and is reported
    // negative; the foot from vertex 2 lies on side 3, 180 of its 200 from its start.
    const MTriangle obtuse(MPoint(0, 0), MPoint(20, 30), MPoint(200, 0), CString());
    EXPECT_LT(obtuse.altitudeFootPosition(1), 0);
    EXPECT_NEAR(obtuse.altitudeFootPosition(2), 0.9, 1e-12);
    // A counter-clockwise triangle finds the same foot.
    const MTriangle reversed(MPoint(0, 0), MPoint(400, 0), MPoint(100, 300), CString());
    // Side 1 now runs from x = 0 to x = 400, and the foot from vertex 3 is at x = 100, a quarter
    // of the way.
    EXPECT_NEAR(reversed.altitudeFootPosition(3), 0.25, 1e-12);
}

TEST(TriangleTest, ConstructionsFromTheVertices)
{
    MTriangle t(MPoint(0, 0), MPoint(150, 400), MPoint(500, 0), CString("T"));
    // Taken before the construction, because its helper lines are added to side 3, where the foot
    // of the perpendicular lies. At least five new children are expected there.
    const int side3Before = t.side3()->count();
    MShape* perpendicular = t.addAltitudeConstruction(2, 0);
    ASSERT_NE(perpendicular, nullptr);
    auto* height = dynamic_cast<MLineSegment*>(perpendicular);
    ASSERT_NE(height, nullptr);
    expectPoint(height->endPoint(), 150, 0, 1e-9);
    EXPECT_GT(t.side3()->count(), side3Before + 4);

    MLineSegment* median = t.addMedianConstruction(3, true);
    ASSERT_NE(median, nullptr);
    // Side 1 faces vertex 3, and its middle is (75, 200).
    expectPoint(median->endPoint(), 75, 200, 1e-9);
    // The perpendicular bisector of side 1 with its arcs went onto side 1.
    EXPECT_GE(t.side1()->count(), 1 + 4 + 1);

    auto* bisector = dynamic_cast<MLineSegment*>(t.addAngleBisectorConstruction(1, 1));
    ASSERT_NE(bisector, nullptr);
    EXPECT_EQ(bisector->name(), CString("T Group"));
    // Only the direction and a minimum length are fixed. The constructed line runs on past the
    // opposite side, so its end is not the foot.
    const MVector along(bisector->startPoint(), bisector->endPoint());
    EXPECT_NEAR(angleBetweenVectors(along, t.bisectorDirection(1)), 0, 1e-9);
    // Long enough to pass the foot of the bisector.
    EXPECT_GT(along.length(), pointDistance(t.vertex1(), t.bisectorFoot(1)));
}

// After a reflection side 2 runs from vertex 2 to vertex 1; the side facing vertex 1 is the one
// between vertices 2 and 3.
TEST(TriangleTest, MirroredTriangleStillFacesTheRightSides)
{
    MTriangle t(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), CString("T"));
    t.flipHorizontally();
    ASSERT_TRUE(t.isMirrored());
    for (int i = 1; i <= 3; ++i) {
        const MLineSegment* opposite = t.oppositeSide(i);
        ASSERT_NE(opposite, nullptr) << i;
        // A side that touches the vertex would be at distance 0, so a distance above 1 shows that
        // the facing side was picked.
        EXPECT_GT(opposite->distanceTo(t.vertex(i)), 1) << i;
    }
    EXPECT_NEAR(t.area(), 60000, 1e-9);
    auto* altitude = dynamic_cast<MLineSegment*>(t.addAltitude(3, 0));
    ASSERT_NE(altitude, nullptr);
    // The altitude is twice the area over its base: 120000 / 316.2, about 379.5. The reflection
    // changes neither the area nor the lengths.
    EXPECT_NEAR(altitude->length(), 2 * 60000 / pointDistance(t.vertex1(), t.vertex2()), 1e-9);
    MLineSegment* median = t.addMedian(2);
    const MPoint middle = midpoint(t.vertex1(), t.vertex3());
    expectPoint(median->endPoint(), middle.x, middle.y, 1e-9);
    const MPoint foot = t.bisectorFoot(1);
    // The foot must lie on the facing side and away from vertex 1; a foot computed on an adjacent
    // side would fail here.
    EXPECT_LT(t.oppositeSide(1)->distanceTo(foot), 1e-9);
    EXPECT_GT(pointDistance(foot, t.vertex1()), 1);
}

TEST(TriangleTest, JoiningAlongASide)
{
    // Held as raw pointers because a successful join puts these very objects, not copies, into the
    // group, which then owns them. Wrapping them in smart pointers as well would delete them
    // twice.
    auto* first = new MTriangle(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), CString("A"));
    auto* second = new MTriangle(*first);
    second->setName(CString("B"));
    // The second triangle is made half as large and moved away, so the join has to scale, turn and
    // shift it to fit the first.
    second->scale(0.5);
    second->translateBy(1000, 1000);

    // Side numbers outside 1 to 3 and joining a triangle to itself give null. Both triangles stay
    // with the caller and remain usable, as the successful join below shows.
    EXPECT_EQ(joinTrianglesAtSide(first, 0, second, 1), nullptr);
    EXPECT_EQ(joinTrianglesAtSide(first, 1, second, 4), nullptr);
    EXPECT_EQ(joinTrianglesAtSide(first, 1, first, 1), nullptr);

    std::unique_ptr<MShape> group(joinTrianglesAtSide(first, 1, second, 1));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->elementAt(0), first);
    EXPECT_EQ(group->elementAt(1), second);
    // A parallelogram: the copy is scaled back, turned half round about the shared side's middle.
    expectPoint(second->vertex1(), 100, 300, 1e-9);
    expectPoint(second->vertex2(), 0, 0, 1e-9);
    // A half turn about (50, 150), the middle of the shared side, sends (400, 0) to (100 - 400,
    // 300 - 0) = (-300, 300).
    expectPoint(second->vertex3(), -300, 300, 1e-9);

    // Every pair of sides, with a second triangle given either way round (a counter-clockwise
    // one lands on the same side first and is turned over): side B covers side A, end on end,
    // and the two triangles lie on opposite sides of it.
    for (bool clockwise : {true, false}) {
        for (int a = 1; a <= 3; ++a) {
            for (int b = 1; b <= 3; ++b) {
                SCOPED_TRACE(testing::Message() << clockwise << " " << a << " " << b);
                auto* base =
                    new MTriangle(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), CString("L"));
                // Swapping the two points reverses the way round without changing the triangle's
                // shape: (0, 0), (50, 120), (200, 10) runs clockwise and (0, 0), (200, 10), (50,
                // 120) the other way.
                const MPoint far = clockwise ? MPoint(200, 10) : MPoint(50, 120);
                const MPoint near = clockwise ? MPoint(50, 120) : MPoint(200, 10);
                auto* other = new MTriangle(MPoint(0, 0), near, far, CString("R"));
                std::unique_ptr<MShape> pair(joinTrianglesAtSide(base, a, other, b));
                ASSERT_NE(pair, nullptr);
                const MLineSegment* shared = base->side(a);
                const MLineSegment* laid = other->side(b);
                // Each sum of two distances is zero only if both ends meet. Two clockwise
                // triangles on opposite sides of a line run along it in opposite directions, so
                // start meets end. A triangle that was turned over runs the same way as its
                // partner, so start meets start.
                const double reversed = pointDistance(laid->startPoint(), shared->endPoint()) +
                                        pointDistance(laid->endPoint(), shared->startPoint());
                const double along = pointDistance(laid->startPoint(), shared->startPoint()) +
                                     pointDistance(laid->endPoint(), shared->endPoint());
                EXPECT_NEAR(clockwise ? reversed : along, 0, 1e-9);
                // Two of the other triangle's vertices lie on the shared side, so the one further
                // than 1 unit from it is the free corner. The same search below finds the base
                // triangle's own.
                MPoint apex;
                for (int i = 1; i <= 3; ++i) {
                    if (shared->distanceTo(other->vertex(i)) > 1)
                        apex = other->vertex(i);
                }
                MPoint own;
                for (int i = 1; i <= 3; ++i) {
                    if (shared->distanceTo(base->vertex(i)) > 1)
                        own = base->vertex(i);
                }
                EXPECT_NE(shared->sideOf(apex), shared->sideOf(own));
            }
        }
    }
}

TEST(TriangleTest, JoiningAtAVertexMakesVerticalAngles)
{
    auto* first = new MTriangle(MPoint(0, 0), MPoint(100, 300), MPoint(400, 0), CString("A"));
    auto* second =
        new MTriangle(MPoint(900, 900), MPoint(950, 1100), MPoint(1200, 950), CString("B"));
    // A vertex number of 0 is refused, and the same two triangles can still be joined afterwards.
    EXPECT_EQ(joinTrianglesAtVertex(first, 2, second, 0, 1), nullptr);
    std::unique_ptr<MShape> group(joinTrianglesAtVertex(first, 2, second, 3, 1));
    ASSERT_NE(group, nullptr);
    expectPoint(second->vertex3(), 100, 300, 1e-9);
    const MVector a = first->bisectorAt(2);
    const MVector b = second->bisectorAt(3);
    // At the shared point the two bisectors must point in exactly opposite directions, which is
    // what makes the angles vertical. Only the second triangle is moved there; its vertex 3 lands
    // on the first one's vertex 2.
    expectPoint(b, -a.x, -a.y, 1e-9);
}

TEST(TriangleTest, ArchiveAndCopiesKeepTheClass)
{
    MTriangle t = rightTriangle();
    t.addMedian(1);
    const QByteArray stored = storeTagged(t);
    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MTriangle*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->runtimeClass(), &MTriangle::classRecord);
    expectVertices(*loaded, MPoint(0, 0), MPoint(0, 40), MPoint(30, 0));
    // Three sides and the median added before storing.
    EXPECT_EQ(loaded->count(), 4);
    // Storing the loaded triangle again must give the same bytes, which also covers details the
    // checks above do not read.
    EXPECT_EQ(storeTagged(*loaded), stored);

    // The triangle's own version comes first in its form.
    QByteArray newer = t.serializedBytes(false, -1);
    ASSERT_GT(newer.size(), 4);
    MTriangle fresh;
    // The unaltered bytes are loaded first, so that the exception below can be put down to the
    // changed version alone.
    loadInto(fresh, newer);
    EXPECT_EQ(fresh.sideCount(), 3);
    newer.replace(0, 4, le32(2));
    MTriangle refused;
    EXPECT_THROW(loadInto(refused, newer), MLoadingFutureVersionException);

    MShape holder("H");
    holder.addCopy(t);
    // Copying the holder copies its children as well, and the triangle inside must still be an
    // MTriangle after this second copy.
    const MShape copy(holder);
    auto* inner = dynamic_cast<MTriangle*>(copy.elementAt(0));
    ASSERT_NE(inner, nullptr);
    EXPECT_NEAR(inner->area(), 600, 1e-9);
}

TEST(TriangleTest, PaintedInkLiesInsideTheBounds)
{
    MTriangle t(MPoint(300, -1700), MPoint(700, -400), MPoint(1700, -1500), CString("T"));
    t.addAltitude(2, 1);
    t.addMedian(1);
    t.addAngleBisector(3);

    const QPoint origin(30, -20);
    Extent ink;
    ASSERT_TRUE(inkExtent(render(t, origin), ink));
    const Extent box = boundsOf(t, true, origin.x(), origin.y());
    // Allows for rounding to whole pixels and for the width of the lines: two pixels in drawing
    // units and 5 units more.
    const int slack = 5 + 2 * kUnitsPerPixel;
    EXPECT_GE(ink.minX, box.minX - slack);
    EXPECT_LE(ink.maxX, box.maxX + slack);
    EXPECT_GE(ink.minY, box.minY - slack);
    EXPECT_LE(ink.maxY, box.maxY + slack);
    // The bounds alone would also hold if little were painted. The outermost vertices are at x =
    // 300 and 1700, and the origin moves them by 30, so the ink must reach 330 on the left and
    // 1730 on the right.
    EXPECT_LE(ink.minX, 330);
    EXPECT_GE(ink.maxX, 1730);
}
