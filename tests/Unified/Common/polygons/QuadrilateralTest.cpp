// Quadrilaterals: their layouts from measures, their marks and altitudes, the shape tests, the
// saved forms and the copy rules inside other shapes.
#include "PrimitivesTestSupport.h"

#include "MException.h"
#include "MKite.h"
#include "MParallelogram.h"
#include "MQuadrilateral.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MSimpleArc.h"
#include "MSimplePolygon.h"
#include "MSquare.h"
#include "MTrapezoid.h"

#include <functional>
#include <memory>
#include <vector>

using namespace PrimitivesTesting;

namespace {

// Children of the shape (not nested) of the class whose names start with the prefix.
template <typename T> int countNamed(const MShape& shape, const CString& prefix)
{
    // The cast also accepts classes derived from T, so the name prefix is what separates ticks,
    // marks and arcs from other children of the same class.
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<const T*>(e) && e->name().left(prefix.length()) == prefix)
            ++n;
    }
    return n;
}

// Ticks are children of the side segment, not of the polygon, so each side is searched under its
// own name. Sides count from 1 while the result counts from 0: out[0] belongs to side 1. Returning
// the whole vector lets one comparison show the full pattern, such as {1, 2, 1, 2}.
std::vector<int> ticksPerSide(const MPolygon& p)
{
    std::vector<int> out;
    for (int i = 1; i <= p.sideCount(); ++i)
        out.push_back(countNamed<MSimpleLineSegment>(*p.side(i), p.side(i)->name() + " Tick"));
    return out;
}

// Works like ticksPerSide, but these marks are small polygons named "Mark", so a side carrying
// only ticks counts 0 here and the other way round.
std::vector<int> marksPerSide(const MPolygon& p)
{
    std::vector<int> out;
    for (int i = 1; i <= p.sideCount(); ++i)
        out.push_back(countNamed<MSimplePolygon>(*p.side(i), p.side(i)->name() + " Mark"));
    return out;
}

// Arcs are direct children of the polygon, unlike ticks and marks, so p itself is searched and the
// vertex number has to be part of the prefix. A double arc at vertex 2 gives 2 in out[1].
std::vector<int> arcsPerVertex(const MPolygon& p)
{
    std::vector<int> out;
    for (int i = 1; i <= p.sideCount(); ++i) {
        CString prefix;
        prefix.format("%s Angle %i Arc", p.name().text(), i);
        out.push_back(countNamed<MSimpleArc>(p, prefix));
    }
    return out;
}

// Looks up the full bracket name at each of the four vertices, so a vertex adds at most 1 even if
// it had two brackets. The number is fixed at four and does not follow sideCount().
int bracketCount(const MPolygon& p)
{
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        CString name;
        name.format("%s Angle %i Right Angle Bracket", p.name().text(), i);
        n += p.findElement(name, false) ? 1 : 0;
    }
    return n;
}

// Compares vertices in order, so a correct outline that starts at another corner or runs the other
// way round fails.
void expectVertices(const MPolygon& p, std::vector<MPoint> expected, double tolerance,
                    const char* label)
{
    // A fatal assertion returns from this helper only, which keeps the loop below from reading
    // past the end of expected. The calling test carries on with its next case.
    ASSERT_EQ(p.sideCount(), int(expected.size())) << label;
    for (int i = 1; i <= p.sideCount(); ++i) {
        EXPECT_NEAR(p.vertex(i).x, expected[i - 1].x, tolerance) << label << " vertex " << i;
        EXPECT_NEAR(p.vertex(i).y, expected[i - 1].y, tolerance) << label << " vertex " << i;
    }
}

} // namespace

TEST(QuadrilateralTest, LayoutsFromMeasures)
{
    // Each row builds its shape only when its turn comes. The function returns a raw pointer from
    // new, and the loop has to take ownership of it.
    struct Case
    {
        const char* label;
        std::function<MPolygon*()> make;
        std::vector<MPoint> vertices;
        // Must be no tighter than the rounding of the listed vertices: 28.8675 is given to four
        // decimals and needs 1e-4, while whole-number corners can use 1e-9 or 1e-12.
        double tolerance;
    };
    // In the measure forms vertex 1 is the origin, side 1 goes up the left, side 2 is the top and
    // side 4 the bottom. For the trapezoid 200, 80, 100, 60 the left leg spans sqrt(100² - 80²) =
    // 60 across, so the top runs from x = 60 to 120. For the parallelogram 100, 60, 50 vertex 2 is
    // (50 cos 60°, 50 sin 60°) = (25, 43.3013).
    const Case cases[] = {
        {"rectangle 30 x 50",
         [] { return new MRectangle(30, 50, CString("R")); },
         {{0, 0}, {0, 30}, {50, 30}, {50, 0}},
         1e-12},
        {"rectangle from corners",
         [] { return new MRectangle(1, 4, 2, -3, CString("R")); },
         {{1, 2}, {4, 2}, {4, -3}, {1, -3}},
         1e-12},
        {"square 40",
         [] { return new MSquare(40, CString("S")); },
         {{0, 0}, {0, 40}, {40, 40}, {40, 0}},
         1e-12},
        {"trapezoid bottom height leg top",
         [] { return new MTrapezoid(200, 80, 100, 60, 1, CString("T")); },
         {{0, 0}, {60, 80}, {120, 80}, {200, 0}},
         1e-9},
        {"trapezoid top angles height, 60 and 90",
         [] { return new MTrapezoid(100, 60, 90, 50, 19.77, CString("T")); },
         {{28.8675, 50}, {128.8675, 50}, {128.8675, 0}},
         1e-4},
        {"trapezoid top angles height, 120 and 60",
         [] { return new MTrapezoid(100, 120, 60, 50, 19.77, CString("T")); },
         {{-28.8675, 50}, {71.1325, 50}, {100, 0}},
         1e-4},
        {"trapezoid bottom angle leg top",
         [] { return new MTrapezoid(200, 90, 80, 120, CString("T")); },
         {{0, 0}, {0, 80}, {120, 80}, {200, 0}},
         1e-9},
        {"parallelogram 100 60 50",
         [] { return new MParallelogram(100, 60, 50, CString("P")); },
         {{0, 0}, {25, 43.3013}, {125, 43.3013}, {100, 0}},
         1e-4},
        {"rhombus 50 60 50",
         [] { return new MRhombus(50, 60, 50, CString("H")); },
         {{0, 0}, {25, 43.3013}, {75, 43.3013}, {50, 0}},
         1e-4},
        {"kite 90 100 100 is the square",
         [] { return new MKite(90, 100, 100, CString("K")); },
         {{0, 0}, {0, 100}, {100, 100}, {100, 0}},
         1e-9},
        {"kite 60 100 65.27",
         [] { return new MKite(60, 100, 65.27, CString("K")); },
         {{0, 0}, {50, 86.6025}, {111.3, 64.3}, {100, 0}},
         0.05},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MPolygon> p(c.make());
        // A copy, because the table is const and the origin may have to be put in front of a
        // three-vertex list.
        std::vector<MPoint> expected = c.vertices;
        // The two angle-form trapezoid cases list vertices 2 to 4; vertex 1 is the origin.
        if (expected.size() == 3)
            expected.insert(expected.begin(), MPoint(0, 0));
        expectVertices(*p, expected, c.tolerance, c.label);
    }
}

TEST(QuadrilateralTest, AnglesOfTheMeasureForms)
{
    // The arguments are side 4, side 1, then the angles at vertices 1, 2 and 4. Angle 3 is what
    // remains: 360 - 80 - 100 - 120 = 60. That is why the expected list has 60 in third place,
    // although no argument gives that angle.
    const MQuadrilateral q(100, 60, 80, 100, 120, CString("Q"));
    ASSERT_EQ(q.sideCount(), 4);
    const double angles[] = {80, 100, 60, 120};
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(q.angle(i), angles[i - 1], 1e-9) << i;
    EXPECT_NEAR(q.side(4)->length(), 100, 1e-9);
    EXPECT_NEAR(q.side(1)->length(), 60, 1e-9);

    // With 60° between two sides of 100, the diagonal from vertex 2 to 4 is also 100. Its half,
    // 50, over 65.27 is the cosine of about 40°, so angle 2 is 60 + 40 = 100. The side is rounded
    // to two decimals, hence the tolerance of 0.01.
    const MKite k(60, 100, 65.27, CString("K"));
    const double kiteAngles[] = {60, 100, 100, 100};
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(k.angle(i), kiteAngles[i - 1], 0.01) << i;

    // The angle follows from height and leg: asin(80 / 100) = 53.1301°.
    const MTrapezoid t(200, 80, 100, 60, 1, CString("T"));
    EXPECT_NEAR(t.angle(1), 53.1301, 1e-4);
}

// A constructor given measures that cannot close still yields an object, with sideCount() 0.
// Callers have to look at the side count, as there is neither a null nor an exception to go by.
TEST(QuadrilateralTest, ImpossibleMeasuresLeaveNoSides)
{
    struct Case
    {
        const char* label;
        std::function<MPolygon*()> make;
    };
    // Three angles of 120 leave 0 for the fourth. A leg of 100 cannot reach a height of 120. The
    // kite 120, 100, 50 has a half diagonal of 100 sin 60° = 86.6, which bottom sides of 50 cannot
    // span. With 60, 100, 50 the half diagonal is exactly 50, so vertex 3 would lie on the
    // diagonal: the limit itself is refused too.
    const Case cases[] = {
        {"three angles summing to 360",
         [] { return new MQuadrilateral(100, 60, 120, 120, 120, CString()); }},
        {"three angles above 360",
         [] { return new MQuadrilateral(100, 60, 150, 150, 100, CString()); }},
        {"an angle of 180", [] { return new MQuadrilateral(100, 60, 180, 60, 60, CString()); }},
        {"trapezoid angle 0", [] { return new MTrapezoid(100, 0, 60, 50, 19.77, CString()); }},
        {"trapezoid angle 180", [] { return new MTrapezoid(100, 60, 180, 50, 19.77, CString()); }},
        {"trapezoid height above leg",
         [] { return new MTrapezoid(200, 120, 100, 60, 1, CString()); }},
        {"kite top angle 180", [] { return new MKite(180, 100, 100, CString()); }},
        {"kite bottom sides too short", [] { return new MKite(120, 100, 50, CString()); }},
        {"kite closing flat", [] { return new MKite(60, 100, 50, CString()); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MPolygon> p(c.make());
        EXPECT_EQ(p->sideCount(), 0) << c.label;
    }
    // The same result is expected from the builder called directly on a plain polygon, without the
    // kite class.
    MPolygon kite;
    kite.buildKite(100, 50, 130);
    EXPECT_EQ(kite.sideCount(), 0);
}

TEST(QuadrilateralTest, MarksOfEachKind)
{
    // Sides 1 and 3 are 30 long and sides 2 and 4 are 50, so the two lengths need different tick
    // counts.
    MRectangle rectangle(30, 50, CString("R"));
    rectangle.markRectangle(0);
    EXPECT_EQ(bracketCount(rectangle), 4);
    EXPECT_EQ(ticksPerSide(rectangle), (std::vector<int>{1, 2, 1, 2}));

    MSquare square(40, CString("S"));
    square.markSquare(0);
    EXPECT_EQ(bracketCount(square), 4);
    EXPECT_EQ(ticksPerSide(square), (std::vector<int>{1, 1, 1, 1}));

    // A rectangle that happens to be square marks like one.
    MRectangle even(40, 40, CString("E"));
    // Following the rectangle pattern 1, 2, 1, 2 here would mark four equal sides as unequal.
    even.markRectangle(0);
    EXPECT_EQ(ticksPerSide(even), (std::vector<int>{1, 1, 1, 1}));

    MRhombus rhombus(50, 60, 50, CString("H"));
    // The first argument is the tick count itself, and all four equal sides get the same one.
    rhombus.addSideTicks(2, 0);
    EXPECT_EQ(ticksPerSide(rhombus), (std::vector<int>{2, 2, 2, 2}));

    MKite kite(60, 100, 65.27, CString("K"));
    // The count of 1 goes to the sides meeting at vertex 1, which are 100 long. The other pair,
    // 65.27 long, gets one more.
    kite.addSideTicks(1, 0);
    EXPECT_EQ(ticksPerSide(kite), (std::vector<int>{1, 2, 2, 1}));

    MTrapezoid trapezoid(200, 80, 100, 60, 1, CString("T"));
    trapezoid.markParallelSides(0);
    // Only the top and bottom, sides 2 and 4, carry marks; the legs stay at 0.
    EXPECT_EQ(marksPerSide(trapezoid), (std::vector<int>{0, 1, 0, 1}));

    MParallelogram marked(100, 60, 50, CString("P"));
    // With true the sides get parallel marks, and neither arcs nor ticks. With false, further
    // down, they get ticks and the vertices get arcs. Each mode has its own new shape, as the
    // counts would otherwise mix.
    marked.markCongruentParts(true, 0);
    EXPECT_EQ(marksPerSide(marked), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(arcsPerVertex(marked), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ticksPerSide(marked), (std::vector<int>{0, 0, 0, 0}));

    MParallelogram arced(100, 60, 50, CString("P"));
    arced.markCongruentParts(false, 0);
    EXPECT_EQ(arcsPerVertex(arced), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(ticksPerSide(arced), (std::vector<int>{1, 2, 1, 2}));

    MRhombus rhombic(50, 60, 50, CString("H"));
    // The same call on a rhombus gives each side one tick, where the general parallelogram
    // alternates 1 and 2.
    rhombic.markCongruentParts(false, 0);
    EXPECT_EQ(ticksPerSide(rhombic), (std::vector<int>{1, 1, 1, 1}));
}

TEST(QuadrilateralTest, AltitudesMidsegmentAndDiagonals)
{
    // A right angle at vertex 1: the leg is the altitude and gets one bracket.
    MTrapezoid right(200, 90, 80, 120, CString("T"));
    // The pointer returned is the existing side 1 and not a new segment, so a caller that restyles
    // or removes the altitude would be changing the leg itself.
    EXPECT_EQ(right.addAltitude(0, 1, 1.0), right.side(1));
    EXPECT_EQ(bracketCount(right), 1);
    EXPECT_NE(right.findElement(CString("T Angle 1 Right Angle Bracket"), false), nullptr);

    MTrapezoid slanted(200, 80, 100, 60, 1, CString("T"));
    // The first argument is a fraction along the top: from x = 60 to 120, 0.5 gives x = 90. The
    // altitude drops from there to the bottom, and "2-4" in its name stands for the two sides it
    // joins.
    auto* altitude = dynamic_cast<MLineSegment*>(slanted.addAltitude(0.5, 1, 1.0));
    ASSERT_NE(altitude, nullptr);
    EXPECT_STREQ(altitude->name().text(), "T Altitude 2-4 Group");
    expectPoint(altitude->startPoint(), 90, 80, 1e-9);
    expectPoint(altitude->endPoint(), 90, 0, 1e-9);

    // Joins the midpoints of the legs: (0, 0) and (60, 80) give (30, 40), while (120, 80) and
    // (200, 0) give (160, 40).
    MLineSegment* mid = slanted.addMidsegment();
    ASSERT_NE(mid, nullptr);
    expectPoint(mid->startPoint(), 30, 40, 1e-9);
    expectPoint(mid->endPoint(), 160, 40, 1e-9);
    // The segment handed back is the diagonal from vertex 2 to vertex 4.
    MLineSegment* second = slanted.addDiagonals();
    ASSERT_NE(second, nullptr);
    expectPoint(second->startPoint(), 60, 80, 1e-9);
    expectPoint(second->endPoint(), 200, 0, 1e-9);

    MParallelogram p(100, 60, 50, CString("P"));
    // Fraction 0 puts the altitude at vertex 2, (25, 43.3013), so its foot is at (25, 0).
    auto* a24 = dynamic_cast<MLineSegment*>(p.addAltitude24(0, 0));
    ASSERT_NE(a24, nullptr);
    EXPECT_STREQ(a24->name().text(), "P Altitude 2-4 Group");
    expectPoint(a24->endPoint(), 25, 0, 1e-9);
    auto* a13 = dynamic_cast<MLineSegment*>(p.addAltitude13(1, 0));
    ASSERT_NE(a13, nullptr);
    EXPECT_STREQ(a13->name().text(), "P Altitude 1-3 Group");
    // Side 2 (100) following side 1 (50): from vertex 2 for an acute angle 1.
    auto* chosen = dynamic_cast<MLineSegment*>(p.addAltitude(3, 0));
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen->name().text(), "P Altitude 1-3 Group");
    expectPoint(chosen->startPoint(), 0, 0, 1e-9);
    // Arguments outside 1 to 4 give null, tested just past both ends.
    EXPECT_EQ(p.addAltitude(5, 0), nullptr);
    EXPECT_EQ(p.addAltitude(0, 0), nullptr);
}

TEST(QuadrilateralTest, ShapeTests)
{
    struct Case
    {
        double angle;
        bool special;
    };
    // looksSpecial (0) holds exactly for angle 1 strictly between 83 and 97.
    const Case parallelograms[] = {{60, false},   {82.99, false}, {83.01, true}, {90, true},
                                   {96.99, true}, {97.01, false}, {120, false}};
    for (const Case& c : parallelograms)
        EXPECT_EQ(MParallelogram(100, c.angle, 50, CString()).looksSpecial(0), c.special)
            << c.angle;
    // Sides of 100 and 95 differ by 5, within the tolerance of 10, so the shape is special as a
    // near rhombus even though its angle is 60.
    EXPECT_TRUE(MParallelogram(100, 60, 95, CString()).looksSpecial(10));

    // The tolerance is a length for rectangles, where 104 is 4 away from 100, and degrees for
    // rhombuses, where 86 is 4 away from 90.
    EXPECT_TRUE(MRectangle(100, 104, CString()).isNearlySquare(5));
    EXPECT_FALSE(MRectangle(100, 110, CString()).isNearlySquare(5));
    EXPECT_TRUE(MRhombus(50, 86, 50, CString()).isNearlySquare(5));
    EXPECT_FALSE(MRhombus(50, 60, 50, CString()).isNearlySquare(5));
    EXPECT_TRUE(MTrapezoid(100, 88, 92, 50, 19.77, CString()).isNearlyRight(5));
    // One right angle, at the far end of the base, is not enough here: angle 1 is 60.
    EXPECT_FALSE(MTrapezoid(100, 60, 90, 50, 19.77, CString()).isNearlyRight(5));
    // Equal base angles at one height give equal legs. With 60 and 90 the legs are 50 / sin 60° =
    // 57.7 and 50, well over 1 apart.
    EXPECT_TRUE(MTrapezoid(100, 60, 60, 50, 19.77, CString()).hasNearlyEqualLegs(1));
    EXPECT_FALSE(MTrapezoid(100, 60, 90, 50, 19.77, CString()).hasNearlyEqualLegs(1));
    // Angles 80 and 100 at the ends of side 1 add up to 180, so sides 2 and 4 are parallel. In the
    // next shape the angles are 70, 100, 110 and 80, and no two neighbours add up to 180.
    EXPECT_TRUE(MQuadrilateral(100, 60, 80, 100, 120, CString()).looksSpecial(1));
    EXPECT_FALSE(MQuadrilateral(200, 100, 70, 100, 80, CString()).looksSpecial(1));

    struct Base
    {
        double bottom, height, top, angle;
    };
    // Half the difference of the bases is the run of a leg: (100 - 40) / 2 = 30, and atan(50 / 30)
    // = 59.04°. With the bases swapped the run is -30 and the angle is 180 - 59.04 = 120.96. Equal
    // bases have a run of 0, which must give 90 and not a division by zero.
    const Base bases[] = {{100, 50, 40, 59.04}, {40, 50, 100, 120.96}, {70, 50, 70, 90}};
    for (const Base& b : bases)
        EXPECT_NEAR(isoscelesTrapezoidBaseAngle(b.bottom, b.height, b.top), b.angle, 0.01);
}

TEST(QuadrilateralTest, SavedFormsLoadAsTheirOwnClass)
{
    struct Case
    {
        const char* className;
        std::function<MPolygon*()> make;
        // How many 4-byte version numbers start the saved form. A rhombus and a square have 2; the
        // other classes in the table have 1.
        int versionLevels;
    };
    const Case cases[] = {
        {"MQuadrilateral", [] { return new MQuadrilateral(100, 60, 80, 100, 120, CString("Q")); },
         1},
        {"MTrapezoid", [] { return new MTrapezoid(200, 80, 100, 60, 1, CString("T")); }, 1},
        {"MParallelogram", [] { return new MParallelogram(100, 60, 50, CString("P")); }, 1},
        {"MRhombus", [] { return new MRhombus(50, 60, 50, CString("H")); }, 2},
        {"MKite", [] { return new MKite(60, 100, 65.27, CString("K")); }, 1},
        {"MSquare", [] { return new MSquare(25, CString("S")); }, 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MPolygon> p(c.make());
        const QByteArray stored = storeTagged(*p);
        std::unique_ptr<CObject> object = loadTagged(stored);
        auto* loaded = dynamic_cast<MPolygon*>(object.get());
        ASSERT_NE(loaded, nullptr) << c.className;
        // The cast above would also succeed for a plain MPolygon, so the exact class name is
        // compared.
        EXPECT_STREQ(loaded->runtimeClass()->className().text(), c.className);
        EXPECT_EQ(loaded->sideCount(), 4) << c.className;
        // Saving the loaded shape again must give identical bytes, which catches a lost or changed
        // field that the side count would not show.
        EXPECT_EQ(storeTagged(*loaded), stored) << c.className;

        // int32 1 at each class level, then the polygon; a newer version at any level throws.
        QByteArray own = p->serializedBytes(false, -1);
        for (int level = 0; level < c.versionLevels; ++level) {
            EXPECT_EQ(own.mid(4 * level, 4), le32(1)) << c.className;
            // Starts from the unaltered bytes at every level, so exactly one version number is too
            // new: bytes 0 to 3 at level 0, bytes 4 to 7 at level 1.
            QByteArray newer = own;
            newer.replace(4 * level, 4, le32(2));
            // Each attempt gets a new object of the same class, so nothing left from an
            // interrupted load can affect the next one.
            std::unique_ptr<CObject> fresh(p->runtimeClass()->createObject());
            auto* target = dynamic_cast<MPolygon*>(fresh.get());
            ASSERT_NE(target, nullptr);
            EXPECT_THROW(loadInto(*target, newer), MLoadingFutureVersionException) << c.className;
        }
        // Starts with empty input and never reaches the full length, which would load. Steps of 5
        // move the cut through different positions inside the 4-byte numbers instead of always
        // ending between them.
        for (int cut = 0; cut < own.size(); cut += 5) {
            std::unique_ptr<CObject> fresh(p->runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MPolygon*>(fresh.get()), own.left(cut)),
                         MArchiveException)
                << c.className << " cut " << cut;
        }
    }
}

// Inside another shape each child is copied as its nearest class with a copy rule of its own.
TEST(QuadrilateralTest, CopiesInsideShapesTakeTheNearestCopiedClass)
{
    struct Case
    {
        std::function<MPolygon*()> make;
        const char* copiedAs;
    };
    // A square loses its own class and arrives as MRectangle, a rhombus as MParallelogram. Kites
    // and general quadrilaterals go down to MPolygon. Giving one of these classes a copy rule of
    // its own changes its row here.
    const Case cases[] = {
        {[] { return new MSquare(25, CString("S")); }, "MRectangle"},
        {[] { return new MRectangle(25, 30, CString("R")); }, "MRectangle"},
        {[] { return new MRhombus(50, 60, 50, CString("H")); }, "MParallelogram"},
        {[] { return new MParallelogram(100, 60, 50, CString("P")); }, "MParallelogram"},
        {[] { return new MTrapezoid(200, 80, 100, 60, 1, CString("T")); }, "MTrapezoid"},
        {[] { return new MKite(60, 100, 65.27, CString("K")); }, "MPolygon"},
        {[] { return new MQuadrilateral(100, 60, 80, 100, 120, CString("Q")); }, "MPolygon"},
    };
    for (const Case& c : cases) {
        MShape holder("Holder");
        MPolygon* original = c.make();
        // The holder takes over the pointer, so the test does not delete it. The original stays
        // readable below because holder lives until the end of the iteration.
        holder.addElement(original);
        const MShape copy(holder);
        auto* copied = dynamic_cast<MPolygon*>(copy.elementAt(0));
        ASSERT_NE(copied, nullptr) << c.copiedAs;
        EXPECT_STREQ(copied->runtimeClass()->className().text(), c.copiedAs);
        ASSERT_EQ(copied->sideCount(), 4);
        // The class may change in the copy, but the corners and their order may not.
        for (int i = 1; i <= 4; ++i)
            expectPoint(copied->vertex(i), original->vertex(i).x, original->vertex(i).y);
    }
    // A typed copy keeps the class where the caller asks for it.
    MShape holder("Holder");
    MSquare* square = holder.addCopy(MSquare(10, CString("S")));
    ASSERT_NE(square, nullptr);
    EXPECT_STREQ(square->runtimeClass()->className().text(), "MSquare");
}
