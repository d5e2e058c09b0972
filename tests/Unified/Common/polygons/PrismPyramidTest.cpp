// Prisms and pyramids over a polygon: the view chosen, the children and their names, the hidden
// lines against an independent visibility test, labels, edge queries and the saved form.
#include "PrimitivesTestSupport.h"
#include "SolidTestSupport.h"

#include "MException.h"
#include "MLabel.h"
#include "MPrism.h"
#include "MPyramid.h"
#include "MRectangle.h"
#include "MRectangularPrism.h"
#include "MRectangularPyramid.h"
#include "RandomNumbers.h"

#include <memory>
#include <set>

using namespace PrimitivesTesting;
using namespace SolidTesting;

namespace {

// The square (0, 0), (0, s), (s, s), (s, 0) turned by the angle about the origin.
MPolygon turnedSquare(double s, double degrees)
{
    // Rotation is counterclockwise: at 45 degrees vertex 2 goes from (0, s) to the far left and
    // vertex 4 to the far right. The result is a plain MPolygon that keeps the name Sq, as the
    // naming test expects.
    MRectangle square(s, s, CString("Sq"));
    square.rotate(MPoint(0, 0), degrees);
    return MPolygon(square);
}

std::set<int> dashedBaseSides(const MPrism& prism)
{
    std::set<int> out;
    for (int i = 1; i <= prism.drawnBase()->sideCount(); ++i)
        if (isDashedGrey(*prism.drawnBase()->side(i)))
            out.insert(i);
    return out;
}

std::set<int> dashedEdges(const MPrism& prism)
{
    std::set<int> out;
    for (int i = 1; i <= prism.drawnBase()->sideCount(); ++i)
        if (isDashedGrey(*prism.lateralEdge(i)))
            out.insert(i);
    return out;
}

} // namespace

TEST(PrismTest, GivenAnglesChooseTheView)
{
    const MPolygon square = turnedSquare(600, 10);
    struct Case
    {
        double angleX, angleY;
        double storedX, storedY;
        bool turnedInPage;
    };
    // A non-zero angleY wins: in the third row the 35 is dropped and the stored angles equal those
    // of the second. Those two rows also turn the drawing 8 degrees in the page.
    const Case cases[] = {
        {35, 0, 35, 0, false},
        {0, -30, 0, -30, true},
        {35, -30, 0, -30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleX);
        const MPrism prism(&square, 500, c.angleX, c.angleY, CString("P"));
        EXPECT_DOUBLE_EQ(prism.angleX(), c.storedX);
        EXPECT_DOUBLE_EQ(prism.angleY(), c.storedY);
        EXPECT_DOUBLE_EQ(prism.height(), 500);
        // Vertex 1 of the drawn base: the turned-in-page view moves it off the plain projection.
        const MPoint plain = projectRotatedPoint(square.vertex(2), 0, c.storedX, c.storedY);
        const MPoint drawn = prism.drawnBase()->vertex(2);
        // The in-page turn comes after the projection, about the page origin; turning the square
        // before projecting would give another point.
        const MPoint expected = c.turnedInPage ? rotatePointAbout(plain, MPoint(0, 0), 8) : plain;
        expectPoint(drawn, expected.x, expected.y, 1e-9);
    }
}

TEST(PrismTest, WithoutAnglesHalfThePrismsAreTilted)
{
    threadSrand(1606);
    const MPolygon square = turnedSquare(600, 20);
    int tilted = 0;
    for (int i = 0; i < 200; ++i) {
        // Two zero angles leave the choice to the constructor. Neither range below contains 0, so
        // a non-zero angleX is enough to tell the two kinds of view apart.
        const MPrism prism(&square, 400, 0, 0, CString());
        if (prism.angleX() != 0) {
            ++tilted;
            EXPECT_EQ(prism.angleY(), 0);
            EXPECT_GE(prism.angleX(), 20);
            EXPECT_LE(prism.angleX(), 65);
        } else {
            EXPECT_GE(prism.angleY(), -50);
            EXPECT_LE(prism.angleY(), -20);
        }
    }
    // 200 draws at one half give 100 on average with a deviation of about 7, so 70 to 130 leaves
    // some four deviations on each side. The fixed seed makes the count repeatable.
    EXPECT_GT(tilted, 70);
    EXPECT_LT(tilted, 130);
}

TEST(PrismTest, ChildrenAndNamesInOrder)
{
    const MPolygon square = turnedSquare(600, 45);
    const MPrism prism(&square, 500, 30, 0, CString("P"));
    const char* names[] = {"P Base",         "P Top",          "P Edge 1 Group",
                           "P Edge 2 Group", "P Edge 3 Group", "P Edge 4 Group"};
    ASSERT_EQ(prism.count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(prism.elementAt(i)->name(), CString(names[i])) << i;
    EXPECT_EQ(prism.lateralEdge(3)->baseSegment()->name(), CString("P Edge 3"));
    // The drawn faces keep the side names of the polygon they were copied from.
    EXPECT_EQ(prism.drawnTop()->side(2)->baseSegment()->name(), CString("Sq Side 2"));
    EXPECT_EQ(prism.basePolygon().name(), CString("Sq"));
    EXPECT_EQ(prism.lateralEdge(5), nullptr);
    EXPECT_EQ(prism.lateralEdge(0), nullptr);
}

// Which lines are dashed, by the example square and the wrapped range.
TEST(PrismTest, HiddenLinesOfTheSquare)
{
    struct Case
    {
        double turn;
        int leftmost, rightmost;
        std::set<int> sides, edges;
    };
    // The hidden base sides run from the leftmost vertex up to the rightmost one, and the hidden
    // edges stand at the vertices strictly between. At 45 degrees that is 2, 3, 4: sides 2 and 3,
    // edge 3. At 135 degrees the walk wraps, 3, 4, 1: sides 3 and 4, edge 4.
    const Case cases[] = {
        {45, 2, 4, {2, 3}, {3}},
        {135, 3, 1, {3, 4}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        const MPolygon square = turnedSquare(600, c.turn);
        const MPrism prism(&square, 500, 30, 0, CString("P"));
        EXPECT_EQ(prism.drawnBase()->leftmostVertex(), c.leftmost);
        EXPECT_EQ(prism.drawnBase()->rightmostVertex(), c.rightmost);
        EXPECT_EQ(dashedBaseSides(prism), c.sides);
        EXPECT_EQ(dashedEdges(prism), c.edges);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(isDashedGrey(*prism.drawnTop()->side(i))) << i;
            EXPECT_EQ(prism.isBaseSideHidden(i), c.sides.count(i) == 1) << i;
            EXPECT_EQ(prism.isEdgeHidden(i), c.edges.count(i) == 1) << i;
        }
    }
}

// A regular polygon of 3 to 8 sides and 200 to 1000 units, centred on the origin and turned.
MPolygon randomBase(int& n, double& turn)
{
    // The draws come in the order sides, length, turn, so reordering them gives other polygons for
    // the same seeds. n and turn go back to the caller for its loops and failure messages.
    n = randomInt(3, 8);
    MPolygon base(n, randomInt(200, 1000), CString("B"));
    // Centred first, so the rotation turns the polygon in place; otherwise it would swing round
    // the origin.
    base.moveCentroidToOrigin();
    turn = randomInt(0, 359);
    base.rotate(MPoint(0, 0), turn);
    return base;
}

// Each face is visible when its outward normal points toward the viewer; a line is hidden when
// both faces meeting there are hidden (the base face always is, the top never).
TEST(PrismTest, HiddenLinesMatchFaceVisibility)
{
    for (quint32 seed : {11u, 12u, 13u}) {
        threadSrand(seed);
        for (int trial = 0; trial < 60; ++trial) {
            int n = 0;
            double turn = 0;
            const MPolygon base = randomBase(n, turn);
            const bool tiltedView = percentChance(50);
            // Exactly one angle is non-zero, as neither range includes 0. The constructor
            // therefore keeps the given view, and the normals below can be turned by the same
            // angles.
            const double ax = tiltedView ? randomInt(20, 65) : 0;
            const double ay = tiltedView ? 0 : randomInt(-50, -20);
            const MPrism prism(&base, 600, ax, ay, CString("P"));
            std::vector<int> face(n + 1);
            bool grazing = false;
            for (int i = 1; i <= n; ++i) {
                const MPoint a = base.vertex(i);
                // Wraps the last side back to vertex 1: with n = 5, side 5 runs from vertex 5 to 5
                // % 5 + 1 = 1.
                const MPoint b = base.vertex(i % n + 1);
                // Left of a clockwise side is out of the polygon.
                const Vec3 normal = turned(-(b.y - a.y), b.x - a.x, 0, ax, ay);
                face[i] = facingFromAfar(normal, 0.15);
                // A face seen almost edge-on could be judged either way by rounding. One such face
                // drops the whole trial, since the lines beside it depend on it too.
                grazing = grazing || face[i] == 0;
            }
            if (grazing)
                continue;
            for (int i = 1; i <= n; ++i) {
                // Edge i stands where sides i - 1 and i meet; for edge 1 the earlier side is
                // number n.
                const int before = i == 1 ? n : i - 1;
                SCOPED_TRACE(testing::Message() << "seed " << seed << " n " << n << " turn " << turn
                                                << " ax " << ax << " ay " << ay << " i " << i);
                EXPECT_EQ(isDashedGrey(*prism.drawnBase()->side(i)), face[i] < 0);
                EXPECT_EQ(isDashedGrey(*prism.lateralEdge(i)), face[i] < 0 && face[before] < 0);
            }
        }
    }
}

TEST(PyramidTest, HiddenLinesMatchFaceVisibility)
{
    for (quint32 seed : {21u, 22u, 23u}) {
        threadSrand(seed);
        for (int trial = 0; trial < 60; ++trial) {
            int n = 0;
            double turn = 0;
            MPolygon base = randomBase(n, turn);
            // Off-centre bases let the apex leave the drawn base.
            base.translateBy(randomInt(-300, 300), randomInt(-300, 300));
            const double ax = randomInt(10, 80);
            const double h = randomInt(100, 1500);
            const MPyramid pyramid(&base, h, ax, CString("Q"));
            const MPoint c = base.centroid();
            // The apex stands at height h over the centroid of the moved base, so it is worked out
            // after translateBy and turned by the same angle as the base.
            const Vec3 apex = turned(c.x, c.y, h, ax, 0);
            std::vector<int> face(n + 1);
            bool grazing = false;
            for (int i = 1; i <= n; ++i) {
                const MPoint a = base.vertex(i);
                const MPoint b = base.vertex(i % n + 1);
                const Vec3 va = turned(a.x, a.y, 0, ax, 0);
                const Vec3 vb = turned(b.x, b.y, 0, ax, 0);
                // (b - a) x (apex - a) points out of the solid for a clockwise base.
                Vec3 normal = cross(sub(vb, va), sub(apex, va));
                // The sign flip makes the normal point outward. Before turning, a side from (0, 0)
                // to (0, s) with the apex over (s/2, s/2) gives the product (s * h, 0, -s * s /
                // 2), which heads for the inside at positive x; negated, it points left and up.
                normal = {-normal.x, -normal.y, -normal.z};
                face[i] = facing(va, normal, 0.05);
                grazing = grazing || face[i] == 0;
            }
            if (grazing)
                continue;
            for (int i = 1; i <= n; ++i) {
                const int before = i == 1 ? n : i - 1;
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " trial " << trial << " i " << i);
                EXPECT_EQ(isDashedGrey(*pyramid.drawnBase()->side(i)), face[i] < 0);
                EXPECT_EQ(isDashedGrey(*pyramid.lateralEdge(i)), face[i] < 0 && face[before] < 0);
            }
        }
    }
}

TEST(PrismTest, LabelBaseSidePicksTheVisibleFace)
{
    const MPolygon square = turnedSquare(600, 45);
    MPrism prism(&square, 500, 30, 0, CString("P"));
    const MLabel text("a", MPoint(0, 0), 0x44);
    struct Case
    {
        int side, where;
        bool onBase;
    };
    // At this turn side 2 is hidden and side 1 visible. With 2005 the label follows visibility, to
    // the top for side 2 and the base for side 1. With 2007 it lands on the base though side 2 is
    // hidden, and with 0 on the top though side 1 is visible.
    const Case cases[] = {{2, 2005, false}, {1, 2005, true}, {2, 2007, true}, {1, 0, false}};
    for (const Case& c : cases) {
        const int baseBefore = prism.drawnBase()->side(c.side)->count();
        const int topBefore = prism.drawnTop()->side(c.side)->count();
        EXPECT_NE(prism.labelBaseSide(c.side, text, 0, c.where), nullptr);
        EXPECT_EQ(prism.drawnBase()->side(c.side)->count(), baseBefore + (c.onBase ? 1 : 0));
        EXPECT_EQ(prism.drawnTop()->side(c.side)->count(), topBefore + (c.onBase ? 0 : 1));
    }
    EXPECT_EQ(prism.labelBaseSide(5, text, 0, 2007), nullptr);
    EXPECT_EQ(prism.labelBaseSide(0, text, 0, 2005), nullptr);

    // The tilted view labels the edge at the leftmost vertex (2), or the rightmost (4).
    const int left = prism.lateralEdge(2)->count();
    EXPECT_NE(prism.labelHeight(text, 0.5, 0, false), nullptr);
    EXPECT_EQ(prism.lateralEdge(2)->count(), left + 1);
    const int right = prism.lateralEdge(4)->count();
    EXPECT_NE(prism.labelHeight(text, 0.5, 0, true), nullptr);
    EXPECT_EQ(prism.lateralEdge(4)->count(), right + 1);
}

TEST(PrismTest, EdgeQueriesReadTheRectangularPrismsRealValues)
{
    threadSrand(7);
    MRectangularPrism box(300, 500, 400, 40, 35, 0, CString("R"), false);
    EXPECT_DOUBLE_EQ(box.height(), 400);
    ASSERT_EQ(box.basePolygon().sideCount(), 4);
    EXPECT_NEAR(box.basePolygon().side(1)->length(), 300, 1e-9);
    EXPECT_EQ(box.drawnBase()->side(1)->baseSegment()->name(), CString("R Intial Base Side 1"));

    // The lowest edge is at the drawn base's lowest vertex.
    const int lowest = box.drawnBase()->bottommostVertex();
    EXPECT_EQ(box.lowestEdge(), box.lateralEdge(lowest));
    // A visible edge beside a hidden one.
    MLineSegment* silhouette = box.silhouetteEdge();
    // The query returns a pointer, so its number is found by identity; 0 means that it is none of
    // the four edges.
    int at = 0;
    for (int i = 1; i <= 4; ++i)
        if (box.lateralEdge(i) == silhouette)
            at = i;
    ASSERT_NE(at, 0);
    EXPECT_FALSE(box.isEdgeHidden(at));
    // The neighbours wrap round the base: edge 1 lies beside 4 and 2, edge 4 beside 3 and 1. One
    // hidden neighbour is enough.
    EXPECT_TRUE(box.isEdgeHidden(at == 1 ? 4 : at - 1) || box.isEdgeHidden(at == 4 ? 1 : at + 1));

    // Copied out before reverseEdges, which swaps the ends in place; read afterwards they would be
    // the swapped points.
    const MPoint start = box.lateralEdge(3)->startPoint();
    const MPoint end = box.lateralEdge(3)->endPoint();
    box.reverseEdges();
    expectPoint(box.lateralEdge(3)->startPoint(), end.x, end.y);
    expectPoint(box.lateralEdge(3)->endPoint(), start.x, start.y);
}

TEST(PrismTest, SideParallelToEdges)
{
    // The tilted view's edges point straight up: a side of the drawn base at 90 degrees (the
    // square turned by 0 has vertical sides 1 and 3).
    const MPolygon upright = turnedSquare(600, 0);
    const MPrism prism(&upright, 500, 40, 0, CString());
    EXPECT_TRUE(prism.hasSideParallelToEdges(1));
    const MPolygon turned45 = turnedSquare(600, 45);
    const MPrism other(&turned45, 500, 40, 0, CString());
    // Its sides lean atan(cos 40 tan 45) = 37.46 degrees from the horizontal.
    EXPECT_FALSE(other.hasSideParallelToEdges(52));
    // The argument is the largest accepted angle between side and edge, in degrees. A lean of
    // 37.46 from the horizontal is 90 - 37.46 = 52.54 from the upright edges, so 52 refuses it and
    // 53 accepts it.
    EXPECT_TRUE(other.hasSideParallelToEdges(53));
}

TEST(SolidArchiveTest, CopiesAndArchivesKeepClassAndFields)
{
    threadSrand(3);
    const MPolygon square = turnedSquare(600, 30);
    std::vector<std::unique_ptr<MShape>> solids;
    solids.emplace_back(new MPrism(&square, 500, 30, 0, CString("P")));
    solids.emplace_back(new MPyramid(&square, 700, 40, CString("Q")));
    solids.emplace_back(new MRectangularPrism(300, 500, 400, 40, 35, 0, CString("R"), true));
    solids.emplace_back(new MRectangularPyramid(300, 500, 400, 40, 35, CString("S")));
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid->runtimeClass()->className().text());
        const QByteArray stored = storeTagged(*solid);

        // Through the virtual clone, inside a shape copy, and through save and load.
        std::unique_ptr<MShape> cloned(solid->clone());
        MShape holder("H");
        holder.addCopy(*solid);
        const MShape heldCopy(holder);
        MMathList list;
        MGeometryElement* listed = mathListCopyOf(*solid, list);
        std::unique_ptr<CObject> loaded = loadTagged(stored);
        for (MGeometryElement* copy :
             {static_cast<MGeometryElement*>(cloned.get()), heldCopy.elementAt(0), listed,
              dynamic_cast<MGeometryElement*>(loaded.get())}) {
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->runtimeClass(), solid->runtimeClass());
            // Comparing the saved bytes covers the fields without listing them, so a field that a
            // copy loses is noticed as long as it is saved.
            EXPECT_EQ(storeTagged(*copy), stored);
        }

        const QByteArray own = solid->serializedBytes(false, -1);
        // Every seventh length from 0 up is tried, always shorter than the full record, and each
        // must end in an archive exception in a new object of the same class.
        for (int cut = 0; cut < own.size(); cut += 7) {
            std::unique_ptr<CObject> damaged(solid->runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(damaged.get()), own.left(cut)),
                         MArchiveException)
                << cut;
        }
    }
    // The rectangular solids keep their height and base rectangle.
    auto* box = dynamic_cast<MRectangularPrism*>(loadTagged(storeTagged(*solids[2])).release());
    ASSERT_NE(box, nullptr);
    std::unique_ptr<MRectangularPrism> owned(box);
    EXPECT_DOUBLE_EQ(box->height(), 400);
    EXPECT_EQ(box->basePolygon().sideCount(), 4);
    EXPECT_GE(box->angleX(), 30);
    EXPECT_LE(box->angleX(), 80);
    EXPECT_EQ(box->angleY(), 0);
}

TEST(SolidArchiveTest, NewerVersionsAreRefused)
{
    const MPolygon square = turnedSquare(600, 30);
    MPrism prism(&square, 500, 30, 0, CString("P"));
    // The prism's version follows the shape part.
    const QByteArray own = prism.serializedBytes(false, -1);
    // Copying the prism into a plain MShape drops the prism's own fields, so the length of its
    // saved form is the offset where the prism's block begins.
    const int versionAt = MShape(prism).serializedBytes(false, -1).size();
    ASSERT_EQ(own.mid(versionAt, 4), le32(1));
    QByteArray newer = own;
    newer.replace(versionAt, 4, le32(2));
    MPrism refused;
    EXPECT_THROW(loadInto(refused, newer), MLoadingFutureVersionException);

    MRectangularPyramid pyramid(300, 500, 400, 40, 35, CString("S"));
    // Here a version leads the record at byte 0, while the prism's own stands after the shape
    // part, so the two are patched in different places.
    QByteArray front = pyramid.serializedBytes(false, -1);
    ASSERT_EQ(front.left(4), le32(1));
    front.replace(0, 4, le32(2));
    MRectangularPyramid refusedPyramid;
    EXPECT_THROW(loadInto(refusedPyramid, front), MLoadingFutureVersionException);
}

TEST(PyramidTest, ApexAndFaceTests)
{
    const MPolygon square = turnedSquare(600, 30);
    // Seen nearly from above, the apex stands over the base.
    const MPyramid pyramid(&square, 700, 10, CString("Q"));
    ASSERT_EQ(pyramid.count(), 5);
    EXPECT_EQ(pyramid.elementAt(0)->name(), CString("Q Base"));
    EXPECT_EQ(pyramid.elementAt(4)->name(), CString("Q Edge 4 Group"));
    const MPoint c = square.centroid();
    const MPoint apex = projectRotatedXYZ(c.x, c.y, 700, 0, 10, 0);
    expectPoint(pyramid.apex(), apex.x, apex.y, 1e-9);
    EXPECT_TRUE(pyramid.isApexOverBase());
    // With the apex over the base, no line is hidden.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(isDashedGrey(*pyramid.lateralEdge(i))) << i;
    // The answer turns from no to yes between 10 and 170, so the argument acts as the limit below
    // which a face angle counts as narrow.
    EXPECT_FALSE(pyramid.hasNarrowFaceAngle(10));
    EXPECT_TRUE(pyramid.hasNarrowFaceAngle(170));

    // Taken without perspective, height moves the apex by height * sin(tilt): 700 at 10 degrees
    // gives about 122, still over a 600 square, while 5000 at 20 degrees gives about 1710, well
    // past it.
    const MPyramid flat(&square, 5000, 20, CString());
    EXPECT_FALSE(flat.isApexOverBase());

    // An empty pyramid has no children to read, so each query must fall back: the origin, false
    // and null.
    const MPyramid empty;
    expectPoint(empty.apex(), 0, 0);
    EXPECT_FALSE(empty.isApexOverBase());
    EXPECT_EQ(empty.lateralEdge(1), nullptr);
}

TEST(PrismTest, BaseMarksOnARectangularBase)
{
    threadSrand(4);
    MRectangularPrism box(300, 500, 400, 30, 35, 0, CString("R"), false);
    MPolygon* base = box.drawnBase();
    const int before = base->count();
    box.markBaseRightAngles(1.0, 0);
    EXPECT_EQ(base->count(), before + 4);
    int ticks[5] = {};
    for (int s = 1; s <= 4; ++s)
        ticks[s] = base->side(s)->count();
    // Opposite sides of a rectangle match: sides 1 and 3 gain one tick each, sides 2 and 4 two.
    box.markBaseSideTicks(1, 2, 1.0, 0);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(base->side(s)->count(), ticks[s] + (s % 2 ? 1 : 2)) << s;
    // A solid without a polygon at child 0 is left alone.
    MShape plain("plain");
    // These methods can be called on a plain MShape, so they have to cope with shapes that hold no
    // base at all.
    plain.markBaseRightAngles(1.0, 0);
    plain.markBaseSideTicks(1, 1, 1.0, 0);
    EXPECT_EQ(plain.count(), 0);
}
