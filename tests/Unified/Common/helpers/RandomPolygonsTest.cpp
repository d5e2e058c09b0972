// Random convex and concave polygons, rechecked from their vertices alone, and the widest free
// angle around a point.
#include "RandomPolygons.h"
#include "MPoint.h"
#include "MPolygon.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Draws per kind; ONDREL_POLYGON_DRAWS sets another count (a sanitizer run may want fewer).
int drawsPerKind()
{
    const char* env = std::getenv("ONDREL_POLYGON_DRAWS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 1000;
}

struct P
{
    double x, y;
};

std::vector<P> verticesOf(const MPolygon& polygon)
{
    std::vector<P> out;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const MPoint v = polygon.vertex(i);
        out.push_back({v.x, v.y});
    }
    return out;
}

double cross(const P& o, const P& a, const P& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Closed segments ab and cd share a point (orientation test with collinear overlap).
bool segmentsMeet(const P& a, const P& b, const P& c, const P& d)
{
    const double eps = 1e-9;
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
        ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    const auto onSegment = [eps](const P& p, const P& q, const P& r, double o) {
        return std::fabs(o) <= eps && std::fmin(p.x, q.x) - eps <= r.x &&
               r.x <= std::fmax(p.x, q.x) + eps && std::fmin(p.y, q.y) - eps <= r.y &&
               r.y <= std::fmax(p.y, q.y) + eps;
    };
    return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) ||
           onSegment(a, b, d, d4);
}

bool isSimple(const std::vector<P>& v)
{
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1))
                continue; // neighbours share a vertex
            if (segmentsMeet(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

double signedArea(const std::vector<P>& v)
{
    double sum = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const P& a = v[i];
        const P& b = v[(i + 1) % v.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

// Interior angles in degrees of a clockwise polygon (y up).
std::vector<double> interiorAngles(const std::vector<P>& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        const P& prev = v[(i + n - 1) % n];
        const P& cur = v[i];
        const P& next = v[(i + 1) % n];
        const double in = std::atan2(cur.y - prev.y, cur.x - prev.x);
        const double outDir = std::atan2(next.y - cur.y, next.x - cur.x);
        double turn = (outDir - in) * 180 / M_PI; // counter-clockwise positive
        while (turn <= -180)
            turn += 360;
        while (turn > 180)
            turn -= 360;
        out.push_back(180 + turn); // clockwise: a right turn (negative) narrows the angle
    }
    return out;
}

double distanceToLine(const P& p, const P& a, const P& b)
{
    return std::fabs(cross(a, b, p)) / std::hypot(b.x - a.x, b.y - a.y);
}

double sideLength(const std::vector<P>& v, size_t i)
{
    const P& a = v[i];
    const P& b = v[(i + 1) % v.size()];
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

TEST(RandomPolygons, ConvexPolygonsAreSimpleConvexClockwiseAndOnTheGrid)
{
    const int draws = drawsPerKind();
    threadSrand(111);
    for (int round = 0; round < draws; ++round) {
        const int sides = 3 + round % 6;
        std::unique_ptr<MPolygon> polygon(randomConvexPolygon(sides, 400, 800, 10, "Q"));
        ASSERT_TRUE(polygon) << "round " << round;
        const std::vector<P> v = verticesOf(*polygon);
        ASSERT_EQ(static_cast<int>(v.size()), sides);
        EXPECT_TRUE(isSimple(v)) << "round " << round;
        EXPECT_LT(signedArea(v), 0) << "round " << round;
        for (double a : interiorAngles(v)) {
            EXPECT_GE(a, 15 - 1e-6) << "round " << round;
            EXPECT_LE(a, 165 + 1e-6) << "round " << round;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const double length = sideLength(v, i);
            EXPECT_NEAR(length / 10, std::round(length / 10), 1e-6) << "round " << round;
            EXPECT_GE(length, 400 - 1e-6);
            EXPECT_LE(length, 800 + 1e-6);
        }
    }
}

// A dent that turned the figure round left a counter-clockwise polygon, whose convex corners
// the polygon then reported as reflex ones.
TEST(RandomPolygons, ConcavePolygonsRunClockwiseSoTheirDentsAreTheReflexCorners)
{
    threadSrand(465);
    for (int round = 0; round < 400; ++round) {
        const int sides = 4 + round % 5;
        std::unique_ptr<MPolygon> polygon(randomConcavePolygon(sides, 400, 800, 10, ""));
        ASSERT_TRUE(polygon) << "round " << round;
        const std::vector<P> v = verticesOf(*polygon);
        EXPECT_LT(signedArea(v), 0) << "round " << round;
        const std::vector<double> angles = interiorAngles(v);
        for (int i = 1; i <= sides; ++i)
            EXPECT_EQ(polygon->isReflexVertex(i), angles[size_t(i - 1)] > 180)
                << "round " << round << " vertex " << i;
    }
}

TEST(RandomPolygons, ConcavePolygonsAreSimpleDentedAndClear)
{
    const int draws = drawsPerKind();
    threadSrand(159);
    int twoDents = 0, fivePlus = 0;
    for (int round = 0; round < draws; ++round) {
        const int sides = 4 + round % 5;
        std::unique_ptr<MPolygon> polygon(randomConcavePolygon(sides, 400, 800, 10, ""));
        ASSERT_TRUE(polygon) << "round " << round;
        const std::vector<P> v = verticesOf(*polygon);
        ASSERT_EQ(static_cast<int>(v.size()), sides);
        EXPECT_TRUE(isSimple(v)) << "round " << round;
        // A dent shows as an interior angle above 180 once the orientation is taken into account.
        std::vector<double> angles = interiorAngles(v);
        if (signedArea(v) > 0) {
            for (double& a : angles)
                a = 360 - a;
        }
        int reflex = 0;
        for (double a : angles)
            reflex += a > 180 + 1e-9 ? 1 : 0;
        EXPECT_GE(reflex, 1) << "round " << round;
        if (sides == 4) {
            EXPECT_EQ(reflex, 1) << "round " << round;
        }
        if (sides > 4) {
            ++fivePlus;
            twoDents += reflex >= 2 ? 1 : 0;
        }
        const int n = static_cast<int>(v.size());
        for (int i = 0; i < n; ++i) {
            for (int s = 0; s < n; ++s) {
                if (s == i || (s + 1) % n == i)
                    continue;
                EXPECT_GE(distanceToLine(v[i], v[s], v[(s + 1) % n]), 100 - 1e-6)
                    << "round " << round;
            }
        }
    }
    // A second dent is tried in half of the polygons with five or more sides; two dents are
    // rejected more often (crossing, clearance), so fewer than half keep both.
    EXPECT_GT(twoDents, fivePlus / 20);
    EXPECT_LT(twoDents, fivePlus / 2);
}

TEST(RandomPolygons, SideLengthsAndTurnsFollowTheirRanges)
{
    threadSrand(7);
    for (int round = 0; round < 100; ++round) {
        // step 0 counts as 1; 3..9 in steps of 2 gives 2, 4, 6 or 8.
        std::unique_ptr<MPolygon> unit(randomPolygon(5, 3, 5, 0, ""));
        ASSERT_TRUE(unit);
        std::unique_ptr<MPolygon> even(randomPolygon(4, 3, 9, 2, ""));
        ASSERT_TRUE(even);
        const std::vector<P> u = verticesOf(*unit);
        for (size_t i = 0; i < u.size(); ++i) {
            const double l = sideLength(u, i);
            EXPECT_TRUE(std::fabs(l - 3) < 1e-6 || std::fabs(l - 4) < 1e-6 ||
                        std::fabs(l - 5) < 1e-6)
                << l;
        }
        const std::vector<P> v = verticesOf(*even);
        for (size_t i = 0; i < v.size(); ++i) {
            const double l = sideLength(v, i);
            EXPECT_NEAR(l / 2, std::round(l / 2), 1e-6) << l;
            EXPECT_GE(l, 2 - 1e-6);
            EXPECT_LE(l, 8 + 1e-6);
        }
        // Turns drawn between the drawn sides, at vertices 2 .. n-2: 54..126 for four sides,
        // 43..100 for five.
        const std::vector<double> a4 = interiorAngles(v);
        for (size_t i = 1; i + 2 < a4.size(); ++i) {
            EXPECT_GE(180 - a4[i], 54 - 1e-6);
            EXPECT_LE(180 - a4[i], 126 + 1e-6);
        }
        const std::vector<double> a5 = interiorAngles(u);
        for (size_t i = 1; i + 2 < a5.size(); ++i) {
            EXPECT_GE(180 - a5[i], 43 - 1e-6);
            EXPECT_LE(180 - a5[i], 100 + 1e-6);
        }
    }
}

TEST(RandomPolygons, ImpossibleInputGivesNullPromptly)
{
    struct Case
    {
        int sides, minSide, maxSide, step;
    };
    // Too few sides; no positive length on the grid; turns all below 15 degrees (34 sides);
    // 33 sides admit turns of 15 only by luck, so the restarts run out.
    const Case cases[] = {
        {2, 400, 800, 10}, {0, 1, 2, 1}, {5, 0, 5, 10}, {34, 400, 800, 10}, {33, 400, 800, 10}};
    threadSrand(3);
    for (const Case& c : cases) {
        EXPECT_EQ(randomPolygon(c.sides, c.minSide, c.maxSide, c.step, ""), nullptr) << c.sides;
        EXPECT_EQ(randomConvexPolygon(c.sides, c.minSide, c.maxSide, c.step, ""), nullptr);
    }
    // A triangle never turns concave: every draw is rejected.
    EXPECT_EQ(randomConcavePolygon(3, 400, 800, 10, ""), nullptr);
}

TEST(RandomPolygons, SameSeedSamePolygonOnAnotherThread)
{
    const auto draw = [] {
        threadSrand(99);
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) {
            std::unique_ptr<MPolygon> convex(randomConvexPolygon(5, 400, 800, 10, ""));
            std::unique_ptr<MPolygon> concave(randomConcavePolygon(6, 400, 800, 10, ""));
            for (const MPolygon* p : {convex.get(), concave.get()}) {
                for (const P& v : verticesOf(*p)) {
                    out.push_back(v.x);
                    out.push_back(v.y);
                }
            }
        }
        return out;
    };
    const std::vector<double> here = draw();
    std::vector<double> there;
    std::thread worker([&] { there = draw(); });
    worker.join();
    EXPECT_EQ(here, there);
}

TEST(RandomPolygons, WidestAngleAroundAVertex)
{
    struct Case
    {
        std::vector<P> points;
        double measure;
        int reflex;
    };
    const Case cases[] = {
        {{{1, 0}}, 0, 0},                             // one point: the default angle
        {{{1, 0}, {0, 1}}, 270, 1},                   // rays 0, 90: the closing angle, reflex
        {{{1, 0}, {0, 1}, {-1, 0}}, 180, 0},          // 0, 90, 180: closing angle of 180
        {{{0, 1}, {1, 0}, {0, -1}}, 180, 0},          // -90, 0, 90 in any order
        {{{1, 1}, {-1, 1}, {0, -1}, {1, 0}}, 135, 0}, // 45, 135, -90, 0: widest is 135 .. 270
    };
    for (const Case& c : cases) {
        std::vector<MPoint> points;
        for (const P& p : c.points)
            points.emplace_back(p.x, p.y);
        const MThreePointAngle a =
            widestAngleAround(MPoint(0, 0), points.data(), static_cast<int>(points.size()));
        EXPECT_NEAR(a.measure(), c.measure, 1e-9) << c.points.size();
        EXPECT_EQ(a.reflex, c.reflex) << c.points.size();
    }
}

// Every angle between neighbouring rays, widest first: equally wide ones in the order of their
// first ray's direction with the closing angle last, so the first is the widest angle's.
TEST(RandomPolygons, AnglesAroundAVertexWidestFirst)
{
    struct Case
    {
        std::vector<P> points;
        std::vector<double> measures;
    };
    const Case cases[] = {
        {{{1, 0}}, {}},                                          // one ray: no angle
        {{{1, 0}, {0, 1}}, {270, 90}},                           // 0, 90: the closing angle first
        {{{1, 0}, {0, 1}, {-1, 0}}, {180, 90, 90}},              // 0, 90, 180
        {{{1, 1}, {-1, 1}, {0, -1}, {1, 0}}, {135, 90, 90, 45}}, // 45, 135, -90, 0
    };
    for (const Case& c : cases) {
        std::vector<MPoint> points;
        for (const P& p : c.points)
            points.emplace_back(p.x, p.y);
        const int count = static_cast<int>(points.size());
        const std::vector<MThreePointAngle> angles =
            anglesAroundWidestFirst(MPoint(0, 0), points.data(), count);
        ASSERT_EQ(c.measures.size(), angles.size()) << count;
        double sum = 0;
        for (size_t i = 0; i < angles.size(); ++i) {
            EXPECT_NEAR(c.measures[i], angles[i].measure(), 1e-9) << count << " #" << i;
            sum += angles[i].measure();
        }
        if (!angles.empty()) {
            EXPECT_NEAR(360, sum, 1e-9) << count;
            const MThreePointAngle widest = widestAngleAround(MPoint(0, 0), points.data(), count);
            EXPECT_EQ(widest.reflex, angles.front().reflex);
            EXPECT_NEAR(widest.measure(), angles.front().measure(), 1e-12);
        }
    }
    // Of equally wide angles the one whose first ray comes first by direction leads: rays at 90,
    // 180, 0 and -90 give four right angles, the first from -90 to 0.
    const std::vector<MPoint> square = {MPoint(0, 1), MPoint(-1, 0), MPoint(1, 0), MPoint(0, -1)};
    const std::vector<MThreePointAngle> quarters =
        anglesAroundWidestFirst(MPoint(0, 0), square.data(), 4);
    ASSERT_EQ(4u, quarters.size());
    EXPECT_EQ(-1, quarters[0].armA.y);
    EXPECT_EQ(1, quarters[0].armB.x);
}
