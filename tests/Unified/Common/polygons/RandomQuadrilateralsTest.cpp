// Random quadrilaterals: every maker's results have the defining properties of their kind,
// measured from the vertex coordinates alone; the measure helpers' examples; impossible bounds
// give null promptly. ONDREL_QUADRILATERAL_SEEDS=<n> runs n seeds instead of the few of ctest.
#include "PrimitivesTestSupport.h"

#include "FigureHelpers.h"
#include "MKite.h"
#include "MParallelogram.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MSquare.h"
#include "MTrapezoid.h"
#include "RandomNumbers.h"
#include "RandomQuadrilaterals.h"
#include "RandomTriangles.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace PrimitivesTesting;

namespace {

// Properties are compared relative to the figure's size: 1e-6 of the longest side for lengths,
// 1e-6 for sines and cosines of angles between directions.
constexpr double kTolerance = 1e-6;

// Vertices and sides count from 0 here and from 1 in MPolygon: v[0] is vertex 1, and sideVector(0)
// is side 1. Only coordinates are kept, so a check cannot lean on lengths or angles reported by
// the shape under test.
struct Quad
{
    MPoint v[4];

    MVector sideVector(int i) const { return MVector(v[i], v[(i + 1) % 4]); }
    double sideLength(int i) const { return sideVector(i).length(); }
    double longest() const
    {
        double m = 0;
        for (int i = 0; i < 4; ++i)
            m = std::fmax(m, sideLength(i));
        return m;
    }
    // |sin| of the angle between sides i and j: 0 for parallel sides.
    double parallelism(int i, int j) const
    {
        const MVector a = sideVector(i), b = sideVector(j);
        return std::fabs(a.x * b.y - a.y * b.x) / (a.length() * b.length());
    }
    // |cos| of the angle between two vectors: 0 for perpendicular ones.
    static double perpendicularity(const MVector& a, const MVector& b)
    {
        return std::fabs(a.x * b.x + a.y * b.y) / (a.length() * b.length());
    }
    // Takes the side arriving at vertex i and the side leaving it. Adding 3 instead of subtracting
    // 1 keeps the index from going negative at i = 0. The sign of the cosine is dropped, so the
    // direction of the sides does not matter.
    double cornerCosine(int i) const
    {
        return perpendicularity(sideVector((i + 3) % 4), sideVector(i));
    }
    // The allowed difference grows with the figure: 3e-4 when the longest side is 300.
    bool equalLengths(double a, double b) const
    {
        return std::fabs(a - b) <= kTolerance * longest();
    }
    MVector diagonal13() const { return MVector(v[0], v[2]); }
    MVector diagonal24() const { return MVector(v[1], v[3]); }
    // Every turn the same way round and no side of length 0.
    bool isConvex() const
    {
        // Zero means no turn has been seen yet, so the first corner sets the direction that the
        // others must share. A bow-tie or a dented corner turns both ways and fails. With four
        // corners, equal turns are enough, since each is below 180° and a second lap would need
        // 720° in total.
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const MVector a = sideVector(i), b = sideVector((i + 1) % 4);
            const double cross = a.x * b.y - a.y * b.x;
            // Scaling by both lengths turns the limit into one on the sine, independent of size.
            // The comparison must include equality: a side of length 0 makes both sides of it 0
            // and has to be rejected.
            if (std::fabs(cross) <= kTolerance * a.length() * b.length())
                return false;
            const int s = cross > 0 ? 1 : -1;
            if (sign && s != sign)
                return false;
            sign = s;
        }
        return true;
    }
    // Interior angle at vertex i in degrees, from the coordinates.
    double interiorAngle(int i) const
    {
        // Both vectors point away from the vertex, unlike sideVector, which follows the outline.
        // Otherwise the result would be the turning angle, 180 minus the interior one.
        const MVector a(v[i], v[(i + 3) % 4]), b(v[i], v[(i + 1) % 4]);
        const double c = (a.x * b.x + a.y * b.y) / (a.length() * b.length());
        // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN, hence the
        // clamp. The result lies between 0 and 180, so a reflex corner would be read as its
        // smaller counterpart.
        return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180 / M_PI;
    }
};

// Reads four vertices without checking, so the caller has to make sure of the side count first.
Quad quadOf(const MPolygon& p)
{
    Quad q;
    for (int i = 0; i < 4; ++i)
        q.v[i] = p.vertex(i + 1);
    return q;
}

// An empty text when the quadrilateral passes, else what failed.
using Check = std::function<std::string(const Quad&)>;

// Results are joined with +=, so one text can list several failures, and it stays empty only if
// every condition held.
std::string need(bool ok, const char* what)
{
    return ok ? std::string() : std::string(what);
}

std::string parallelogramProperties(const Quad& q)
{
    std::string r = need(q.parallelism(0, 2) <= kTolerance, "sides 1, 3 not parallel");
    r += need(q.parallelism(1, 3) <= kTolerance, "sides 2, 4 not parallel");
    r += need(q.equalLengths(q.sideLength(0), q.sideLength(2)), "sides 1, 3 differ");
    r += need(q.equalLengths(q.sideLength(1), q.sideLength(3)), "sides 2, 4 differ");
    // The diagonals bisect each other.
    const MPoint m13((q.v[0].x + q.v[2].x) / 2, (q.v[0].y + q.v[2].y) / 2);
    // If the diagonals bisect each other, both midpoints are the same point, up to the tolerance.
    const MPoint m24((q.v[1].x + q.v[3].x) / 2, (q.v[1].y + q.v[3].y) / 2);
    r += need(MVector(m13, m24).length() <= kTolerance * q.longest(), "diagonals do not bisect");
    return r;
}

// Builds on the parallelogram check, so a rectangle also has to pass everything tested there.
std::string rectangleProperties(const Quad& q)
{
    std::string r = parallelogramProperties(q);
    for (int i = 0; i < 4; ++i)
        r += need(q.cornerCosine(i) <= kTolerance, "corner not right");
    r += need(q.equalLengths(q.diagonal13().length(), q.diagonal24().length()), "diagonals differ");
    return r;
}

std::string rhombusProperties(const Quad& q)
{
    std::string r = parallelogramProperties(q);
    // Opposite sides are already known to be equal, so one pair of neighbours settles all four.
    r += need(q.equalLengths(q.sideLength(0), q.sideLength(1)), "sides 1, 2 differ");
    r += need(Quad::perpendicularity(q.diagonal13(), q.diagonal24()) <= kTolerance,
              "diagonals not perpendicular");
    return r;
}

// Sides 2 and 4 are the parallel pair. Nothing is asked of the legs, so a parallelogram passes as
// well.
std::string trapezoidProperties(const Quad& q)
{
    return need(q.parallelism(1, 3) <= kTolerance, "top and bottom not parallel");
}

std::string isoscelesTrapezoidProperties(const Quad& q)
{
    std::string r = trapezoidProperties(q);
    r += need(q.equalLengths(q.sideLength(0), q.sideLength(2)), "legs differ");
    // Equal legs alone would let a slanted parallelogram through; its diagonals differ in length,
    // so this line rejects it.
    r += need(q.equalLengths(q.diagonal13().length(), q.diagonal24().length()), "diagonals differ");
    return r;
}

// The equal pairs meet at vertex 1 (sides 1 and 4) and at vertex 3 (sides 2 and 3). A kite whose
// vertices start at another corner fails.
std::string kiteProperties(const Quad& q)
{
    std::string r = need(q.equalLengths(q.sideLength(0), q.sideLength(3)), "top sides differ");
    r += need(q.equalLengths(q.sideLength(1), q.sideLength(2)), "bottom sides differ");
    r += need(Quad::perpendicularity(q.diagonal13(), q.diagonal24()) <= kTolerance,
              "diagonals not perpendicular");
    return r;
}

// Within the maker's bounds, measured from the coordinates.
Check withinBounds(int minAngle, int maxAngle, int minSide, int maxSide, Check kind)
{
    // Captures by value, because the returned function is used long after the parameters of this
    // call are gone.
    return [=](const Quad& q) {
        std::string r = kind(q);
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            const double a = q.interiorAngle(i);
            sum += a;
            // The slack is for rounding only: a 60° corner measured from coordinates may come out
            // as 59.9999999.
            r += need(a >= minAngle - 1e-6 && a <= maxAngle + 1e-6, "angle out of bounds");
            const double s = q.sideLength(i);
            r += need(s >= minSide - 1e-6 && s <= maxSide + 1e-6, "side out of bounds");
        }
        // In a dented quadrilateral one corner is measured as less than its true interior angle,
        // so the sum falls short of 360.
        r += need(std::fabs(sum - 360) <= 1e-6, "angles do not sum to 360");
        return r;
    };
}

// Stands in for a kind check where a general quadrilateral has only its bounds to satisfy.
std::string noProperty(const Quad&)
{
    return std::string();
}

int seedCount()
{
    const char* text = std::getenv("ONDREL_QUADRILATERAL_SEEDS");
    // atoi gives 0 for text without a leading number, so such a value, like a negative one or an
    // unset variable, falls back to 3 seeds.
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 3;
}

} // namespace

TEST(RandomQuadrilateralsTest, EveryKindHasItsDefiningProperties)
{
    struct Maker
    {
        const char* kind;
        std::function<MPolygon*()> make;
        Check check;
    };
    // Rows without withinBounds test only the properties of the kind, not the lengths passed to
    // the maker. In the kite row the sides are checked up to 400 although the maker is given 300,
    // so the two sets of numbers must not be assumed equal.
    const Maker makers[] = {
        {"quadrilateral", [] { return randomQuadrilateral(60, 120, 100, 300); },
         withinBounds(60, 120, 100, 300, noProperty)},
        {"trapezoid", [] { return randomTrapezoid(45, 135, 100, 400); },
         withinBounds(45, 135, 100, 400, trapezoidProperties)},
        {"isosceles trapezoid", [] { return randomIsoscelesTrapezoid(45, 135, 100, 400); },
         withinBounds(45, 135, 100, 400, isoscelesTrapezoidProperties)},
        {"trapezoid from sides",
         [] { return randomTrapezoidFromSides(100, 300, 50, CString("T")); }, trapezoidProperties},
        {"parallelogram", [] { return randomParallelogram(50, 130, 100, 300); },
         withinBounds(50, 130, 100, 300, parallelogramProperties)},
        {"parallelogram in steps",
         [] { return randomParallelogramInSteps(100, 300, 25, 30, 150, 5, CString("P")); },
         parallelogramProperties},
        {"rhombus", [] { return randomRhombus(50, 130, 100, 300); },
         withinBounds(50, 130, 100, 300, rhombusProperties)},
        {"kite", [] { return randomKite(50, 140, 100, 300); },
         withinBounds(50, 140, 100, 400, kiteProperties)},
        {"kite from sides", [] { return randomKiteFromSides(100, 300, 50, CString("K")); },
         kiteProperties},
        {"rectangle", [] { return randomRectangle(100, 300, 50, CString("R")); },
         rectangleProperties},
        {"square", [] { return randomSquare(100, 300, 50, CString("S")); },
         [](const Quad& q) {
             std::string r = rectangleProperties(q);
             // A square is a rectangle with two equal neighbouring sides.
             return r + need(q.equalLengths(q.sideLength(0), q.sideLength(1)), "not square");
         }},
    };
    const int seeds = seedCount();
    for (const Maker& m : makers) {
        for (int seed = 1; seed <= seeds; ++seed) {
            // Reseeding for every maker and seed makes a reported "seed 2 draw 517" repeatable by
            // itself, whatever the makers before it have drawn.
            threadSrand(unsigned(seed));
            for (int n = 0; n < 1000; ++n) {
                std::unique_ptr<MPolygon> p(m.make());
                // The order of these assertions matters: null is ruled out before the shape is
                // used, four sides before quadOf reads them, and sides of length 0 before the
                // checks divide by lengths.
                ASSERT_NE(p, nullptr) << m.kind << " seed " << seed << " draw " << n;
                ASSERT_EQ(p->sideCount(), 4) << m.kind;
                const Quad q = quadOf(*p);
                ASSERT_TRUE(q.isConvex()) << m.kind << " seed " << seed << " draw " << n;
                const std::string failed = m.check(q);
                ASSERT_TRUE(failed.empty())
                    << m.kind << " seed " << seed << " draw " << n << ": " << failed;
            }
        }
    }
}

TEST(RandomQuadrilateralsTest, MeasureHelperExamples)
{
    EXPECT_TRUE(quadrilateralIsDrawable(100, 100, 90, 90, 90));
    EXPECT_FALSE(quadrilateralIsDrawable(100, 100, 90, 50, 90));
    // Three angles of 120 use up the full 360 and leave 0 for the last one.
    EXPECT_FALSE(quadrilateralIsDrawable(100, 100, 120, 120, 120));
    // With a top of 50, a height of 100 and base angles of 60 and 150, the bottom would be 50 +
    // 57.7 - 173.2, which is negative: the legs cross before they reach it.
    EXPECT_FALSE(trapezoidIsValid(50, 60, 150, 100));
    EXPECT_TRUE(trapezoidIsValid(100, 60, 90, 50));
    EXPECT_FALSE(trapezoidIsValid(100, 0, 90, 50));

    // A fixed seed makes the 500 draws the same on every run.
    threadSrand(7);
    for (int n = 0; n < 500; ++n) {
        int angles[4], sides[4];
        ASSERT_TRUE(randomQuadrilateralMeasures(angles, sides, 60, 120, 100, 300));
        // The measures are whole degrees, so the sum is compared exactly.
        EXPECT_EQ(angles[0] + angles[1] + angles[2] + angles[3], 360);
        EXPECT_GE(angles[3], 60);
        EXPECT_LE(angles[3], 120);
        for (int s : sides) {
            EXPECT_EQ(s % 50, 0);
            EXPECT_GE(s, 100);
            EXPECT_LE(s, 300);
        }
    }
    // Top never longer than the bottom, both multiples of 50; kites with longer top sides.
    for (int n = 0; n < 500; ++n) {
        std::unique_ptr<MTrapezoid> t(randomTrapezoidFromSides(100, 300, 50, CString("T")));
        ASSERT_NE(t, nullptr);
        const double top = t->side(2)->length(), bottom = t->side(4)->length();
        EXPECT_LE(top, bottom + 1e-9);
        // A length of 149.9999999999 would leave a remainder close to 50 instead of 0. Adding 1e-9
        // first lifts it past the multiple.
        EXPECT_NEAR(std::fmod(top + 1e-9, 50), 0, 1e-6);
        EXPECT_NEAR(std::fmod(bottom + 1e-9, 50), 0, 1e-6);
        std::unique_ptr<MKite> k(randomKiteFromSides(100, 300, 50, CString("K")));
        ASSERT_NE(k, nullptr);
        // The margin demands a real difference, so a rhombus whose sides differ only by rounding
        // does not pass as a kite.
        EXPECT_GT(k->side(1)->length(), k->side(2)->length() + 1e-6);
    }
}

// Bounds no shape can meet: every maker gives up with null instead of drawing for ever.
TEST(RandomQuadrilateralsTest, ImpossibleBoundsGiveNull)
{
    threadSrand(11);
    int angles[4], sides[4];
    // Four angles of at least 100 add up to 400 or more, and four of at most 80 reach only 320, so
    // neither range can make 360. The last call has its angle bounds the wrong way round.
    EXPECT_FALSE(randomQuadrilateralMeasures(angles, sides, 100, 120, 100, 300));
    EXPECT_FALSE(randomQuadrilateralMeasures(angles, sides, 30, 80, 100, 300));
    EXPECT_FALSE(randomQuadrilateralMeasures(angles, sides, 120, 60, 100, 300));

    struct Case
    {
        const char* label;
        std::function<MPolygon*()> make;
    };
    // Some rows fail on the angle sum, such as 4 x 95 = 380, others because the smallest side
    // exceeds the largest. With right angles only, an isosceles trapezoid could only be a
    // rectangle and a rhombus only a square, and neither is accepted. A kite from sides needs two
    // different lengths: 200 to 200 offers one, and 0 to 60 in steps of 50 offers only 50. Up to
    // 40 there is no positive multiple of 50 at all.
    const Case cases[] = {
        {"quadrilateral, angles above 90", [] { return randomQuadrilateral(95, 120, 100, 300); }},
        {"quadrilateral, sides reversed", [] { return randomQuadrilateral(60, 120, 300, 100); }},
        {"trapezoid, angles below 90", [] { return randomTrapezoid(30, 80, 100, 300); }},
        {"trapezoid, no side fits", [] { return randomTrapezoid(45, 135, 1000, 900); }},
        {"isosceles trapezoid, right angles only",
         [] { return randomIsoscelesTrapezoid(90, 90, 100, 300); }},
        {"parallelogram, no side fits", [] { return randomParallelogram(50, 130, 400, 300); }},
        {"rhombus, right angles only with a tight side",
         [] { return randomRhombus(90, 90, 120, 130); }},
        {"kite, angles cannot close", [] { return randomKite(100, 170, 100, 300); }},
        {"kite from sides, min = max",
         [] { return randomKiteFromSides(200, 200, 50, CString("K")); }},
        {"kite from sides, one step", [] { return randomKiteFromSides(0, 60, 50, CString("K")); }},
        {"trapezoid from sides, no length",
         [] { return randomTrapezoidFromSides(0, 40, 50, CString("T")); }},
    };
    for (const Case& c : cases) {
        // The pointer also takes ownership of a shape returned by mistake, so a failing row does
        // not leak and the remaining rows still run.
        std::unique_ptr<MPolygon> p(c.make());
        EXPECT_EQ(p, nullptr) << c.label;
    }
}
