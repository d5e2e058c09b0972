// Polygon formulas, signed angles, near-ratio triples, random squares and quadrilaterals, the
// Bezier tangent point, the repeatable jitter value and the math-list builders. Random figures are
// measured from their vertices.
#include "FigureHelpers.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MSquare.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

namespace {

using Triple = std::array<int, 3>;

double distance(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The angle between the two sides at the corner p q r (0..180), from the dot product.
double cornerAngle(const MPoint& p, const MPoint& q, const MPoint& r)
{
    const double ux = p.x - q.x, uy = p.y - q.y, vx = r.x - q.x, vy = r.y - q.y;
    return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) * 180 /
           3.141592653589793;
}

// Whether segments pq and rs cross properly (strict orientation test).
bool segmentsCross(const MPoint& p, const MPoint& q, const MPoint& r, const MPoint& s)
{
    auto side = [](const MPoint& a, const MPoint& b, const MPoint& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
}

// Twice the signed area (shoelace): positive counter-clockwise.
double signedArea(const MPoint* v, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += v[i].x * v[(i + 1) % n].y - v[(i + 1) % n].x * v[i].y;
    return sum;
}

// z of (q - p) x (r - q): the way the outline turns at q.
double turn(const MPoint& p, const MPoint& q, const MPoint& r)
{
    return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
}

std::vector<Triple> primitiveTriples(int limit)
{
    std::vector<Triple> triples;
    for (int a = 1; a <= limit; ++a) {
        for (int b = a + 1; b <= limit; ++b) {
            const int c = int(std::lround(std::sqrt(double(a * a + b * b))));
            if (c <= limit && c * c == a * a + b * b && std::gcd(a, b) == 1)
                triples.push_back({a, b, c});
        }
    }
    return triples;
}

} // namespace

TEST(FigureHelpersTest, PolygonFormulasAndTriangleTest)
{
    const double angles[][3] = {{6, 120, 720}, {3, 60, 180}, {4, 90, 360},
                                {2, 0, 0},     {0, 0, 0},    {-5, 0, 0}};
    for (const auto& a : angles) {
        EXPECT_DOUBLE_EQ(regularPolygonInteriorAngle(int(a[0])), a[1]) << a[0];
        EXPECT_DOUBLE_EQ(polygonAngleSum(int(a[0])), a[2]) << a[0];
    }
    EXPECT_NEAR(regularPolygonApothem(4, 2), 1, 1e-12);
    EXPECT_NEAR(regularPolygonApothem(6, 2), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(regularPolygonApothem(3, 6), std::sqrt(3.0), 1e-12);

    const double triangles[][4] = {{1, 2, 3, 0}, {3, 4, 5, 1}, {2, 2, 3.999, 1},
                                   {0, 0, 0, 0}, {5, 1, 1, 0}, {1, 5, 1, 0}};
    for (const auto& t : triangles)
        EXPECT_EQ(isTriangle(t[0], t[1], t[2]), t[3] != 0) << t[0] << " " << t[1] << " " << t[2];
}

TEST(FigureHelpersTest, SignedAnglesAndSweeps)
{
    const double cases[][4] = {
        // start, end, ordered start, ordered end
        {350, 10, -10, 10}, {10, 350, 10, 350},    {-90, 90, -90, 90},
        {90, -90, 90, 270}, {180, -180, 180, 180}, {720, 45, 0, 45},
    };
    for (const auto& c : cases) {
        double start = c[0], end = c[1];
        orderAngleRange(start, end);
        EXPECT_DOUBLE_EQ(start, c[2]) << c[0] << " " << c[1];
        EXPECT_DOUBLE_EQ(end, c[3]) << c[0] << " " << c[1];
    }
    EXPECT_DOUBLE_EQ(normalizeDegreesSigned(190), -170);
    EXPECT_DOUBLE_EQ(normalizeDegreesSigned(-180), 180);
}

TEST(FigureHelpersTest, TripleNearARatio)
{
    struct Case
    {
        double ratio;
        int maxHypotenuse;
        std::set<Triple> possible;
    };
    const Case cases[] = {
        {0.75, 0, {{3, 4, 5}}}, {2.4, 13, {{5, 12, 13}}},    {2.4, 30, {{5, 12, 13}, {10, 24, 26}}},
        {0, 5, {{3, 4, 5}}},    {-1.05, 29, {{20, 21, 29}}}, {1 / 2.4, 12, {{3, 4, 5}, {6, 8, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " up to " << c.maxHypotenuse);
        std::set<Triple> seen;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            int a = 0, b = 0, h = 0;
            pythagoreanTripleNearRatio(c.ratio, &a, &b, &h, c.maxHypotenuse);
            seen.insert({a, b, h});
        }
        EXPECT_EQ(seen, c.possible);
    }

    // No primitive triple within the limit lies strictly nearer the ratio (up to 100 the table
    // holds them all).
    for (double ratio : {1.1, 1.5, 2.0, 3.3, 5.0, 7.0, 0.3}) {
        for (int limit : {20, 50, 100}) {
            threadSrand(1);
            int a = 0, b = 0, h = 0;
            pythagoreanTripleNearRatio(ratio, &a, &b, &h, limit);
            ASSERT_EQ(a * a + b * b, h * h);
            ASSERT_LE(h, limit);
            const double d = ratio < 1 ? 1 / ratio : ratio;
            const double got = std::fabs(double(b) / a - d);
            for (const Triple& t : primitiveTriples(limit))
                EXPECT_LE(got, std::fabs(double(t[1]) / t[0] - d) + 1e-12) << ratio << " " << limit;
        }
    }
}

TEST(FigureHelpersTest, RandomSquares)
{
    struct Case
    {
        int minSide, maxSide, step;
        std::set<int> sides;
    };
    const Case cases[] = {{23, 23, 5, {20}}, {10, 30, 10, {10, 20, 30}}, {1, 3, -4, {1, 2, 3}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MSquare> s(randomSquare(c.minSide, c.maxSide, c.step, "S"));
            ASSERT_EQ(s->sideCount(), 4);
            const double side = distance(s->vertex(1), s->vertex(2));
            for (int i = 1; i <= 4; ++i) {
                EXPECT_NEAR(distance(s->vertex(i), s->vertex(i % 4 + 1)), side, 1e-9);
                EXPECT_NEAR(s->angle(i), 90, 1e-9);
            }
            seen.insert(int(std::lround(side)));
        }
        EXPECT_EQ(seen, c.sides);
    }
}

TEST(FigureHelpersTest, QuadrilateralsFromSides)
{
    const double sides[][4] = {
        {100, 100, 100, 100}, {60, 80, 100, 70}, {30, 90, 50, 80}, {200, 150, 120, 160}};
    for (const auto& s : sides) {
        for (quint32 seed = 1; seed <= 15; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << s[0] << "," << s[1] << "," << s[2] << "," << s[3] << " seed " << seed);
            threadSrand(seed);
            std::unique_ptr<MPolygon> q(quadrilateralFromSides(s[0], s[1], s[2], s[3], "Q"));
            ASSERT_NE(q, nullptr);
            ASSERT_EQ(q->sideCount(), 4);
            EXPECT_EQ(q->name(), CString("Q"));
            const MPoint v[4] = {q->vertex(1), q->vertex(2), q->vertex(3), q->vertex(4)};
            EXPECT_NEAR(v[0].x, 0, 1e-9);
            EXPECT_NEAR(v[0].y, 0, 1e-9);
            EXPECT_NEAR(v[1].x, 0, 1e-9);
            EXPECT_NEAR(v[1].y, s[0], 1e-9);
            // The corners between their sides lie within 15..165 degrees; a corner that turns
            // against the outline is reflex (the polygon's vertex measure is 0..180, so a
            // concave shape may come out). The interior angles of a simple quadrilateral add up
            // to 360.
            const double orientation = signedArea(v, 4);
            double sum = 0;
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(distance(v[i], v[(i + 1) % 4]), s[i], 1e-6);
                const MPoint& previous = v[(i + 3) % 4];
                const MPoint& next = v[(i + 1) % 4];
                const double angle = cornerAngle(previous, v[i], next);
                EXPECT_GE(angle, 15 - 1e-9);
                EXPECT_LE(angle, 165 + 1e-9);
                sum += turn(previous, v[i], next) * orientation > 0 ? angle : 360 - angle;
            }
            EXPECT_NEAR(sum, 360, 1e-6);
            EXPECT_FALSE(segmentsCross(v[0], v[1], v[2], v[3]));
            EXPECT_FALSE(segmentsCross(v[1], v[2], v[3], v[0]));
        }
    }
}

TEST(FigureHelpersTest, ImpossibleQuadrilateralsGiveUp)
{
    EXPECT_EQ(quadrilateralFromSides(1, 1, 1, 5, "Q"), nullptr);
    EXPECT_EQ(quadrilateralFromSides(5, 1, 1, 1, "Q"), nullptr);
    // Nearly flat: every shape has an angle near 180 degrees, so all 100 attempts fail.
    threadSrand(4);
    EXPECT_EQ(quadrilateralFromSides(1, 1, 1, 2.999, "Q"), nullptr);
    // A step above maxSide makes every side 0: no lengths ever give a quadrilateral.
    EXPECT_EQ(randomQuadrilateral(1, 5, 10, "Q"), nullptr);

    threadSrand(6);
    std::unique_ptr<MPolygon> q(randomQuadrilateral(10, 40, 10, "R"));
    ASSERT_NE(q, nullptr);
    for (int i = 1; i <= 4; ++i) {
        const double side = distance(q->vertex(i), q->vertex(i % 4 + 1));
        EXPECT_NEAR(side, std::round(side / 10) * 10, 1e-6);
    }
}

TEST(FigureHelpersTest, BezierTangentPoint)
{
    // y = x^2 / 100 for x in -100..100: the tangents from (0, -25) touch at x = -50 and 50; the
    // scan from the left finds the first.
    const MPoint p0(-100, 100), p1(-100.0 / 3, -100.0 / 3), p2(100.0 / 3, -100.0 / 3), p3(100, 100);
    MVector point(0, 0);
    double error = -1;
    ASSERT_TRUE(bezierTangentPoint(p0, p1, p2, p3, MPoint(0, -25), &point, &error));
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(point.x, -50, 0.5);
    EXPECT_NEAR(point.y, point.x * point.x / 100, 1e-9);

    // A vertical line straight below q: the vertical tangent is accepted at once.
    ASSERT_TRUE(bezierTangentPoint(MPoint(0, 0), MPoint(0, 50), MPoint(0, 100), MPoint(0, 150),
                                   MPoint(0.005, 500), &point, &error));
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);

    // A flat segment never points at a point above it: the best slope difference is reported.
    point = MVector(-1, -1);
    EXPECT_FALSE(bezierTangentPoint(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0),
                                    MPoint(100, 50), &point, &error));
    EXPECT_EQ(point.y, 0);
    EXPECT_NEAR(error, 50 / std::fabs(100 - point.x), 1e-12);
    EXPECT_GT(point.x, 290);
    EXPECT_TRUE(bezierTangentPoint(p0, p1, p2, p3, MPoint(0, -25), nullptr, nullptr));
}

// The formula worked in doubles with the library's remainder, from small values to ones whose
// cube passes 2^63 and whose square does too.
TEST(FigureHelpersTest, PseudoRandomFractionFollowsItsFormulaAtEveryMagnitude)
{
    const auto mod = [](double x, double m) { return std::fmod(std::fabs(std::trunc(x)), m); };
    const auto formula = [&mod](double x) {
        const quint32 bits = quint32(qint64(std::fmod(std::trunc(x), 4294967296.0)));
        const qint64 p = std::llabs(qint64(qint32((bits * 17u) & bits))) % 19;
        const qint64 q = std::llabs(qint64(qint32((bits * 19u) ^ bits))) % 17;
        const double g = std::min(double(std::max(p, q)),
                                  std::max(mod(2 * x * x + 3 * x * x, 13), mod(x * x * x, 17)));
        const double h = mod(x * (x + g), 51);
        const double l =
            std::trunc(std::log(std::exp(h) + std::fabs(101 * x)) * (3 * x + 1559) + g);
        const double result = mod(l, 7001) / 7000.0;
        return std::isfinite(result) ? result : 0;
    };
    for (double x : {0.5, 1.0, -7.25, 88.0, 1234.5, -65536.0, 2097151.0, 2097152.0, -3e6,
                     4294967296.0, -4294967297.5, 3.037e9, 9.2e18, -1e19, 3e150}) {
        EXPECT_EQ(pseudoRandomFraction(x), formula(x)) << x;
    }
}

TEST(FigureHelpersTest, PseudoRandomFractionIsRepeatable)
{
    // Worked through the formula by hand (a calculator for the logarithms).
    const double cases[][2] = {{0, 0},
                               {1, 319.0 / 7000},
                               {2, 5623.0 / 7000},
                               {-3, 4556.0 / 7000},
                               {2.5, 3238.0 / 7000},
                               {17, 6369.0 / 7000},
                               {123.75, 4065.0 / 7000},
                               {-1000, 1217.0 / 7000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(pseudoRandomFraction(c[0]), c[1]) << c[0];

    std::vector<double> here;
    for (int i = -200; i <= 200; ++i) {
        const double v = pseudoRandomFraction(i * 7.31);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1);
        here.push_back(v);
    }
    std::vector<double> there;
    std::thread worker([&there] {
        for (int i = -200; i <= 200; ++i)
            there.push_back(pseudoRandomFraction(i * 7.31));
    });
    worker.join();
    EXPECT_EQ(there, here);
    for (double x : {1e12, -3e15, double(NAN), double(INFINITY)}) {
        const double v = pseudoRandomFraction(x);
        EXPECT_TRUE(v >= 0 && v <= 1) << x;
        EXPECT_EQ(pseudoRandomFraction(x), v);
    }
}

TEST(FigureHelpersTest, MathListBuilders)
{
    EXPECT_EQ(makeExpressionWithUnit(MExpression(5), CString()).count(), 1);
    const MMathList withUnit = makeExpressionWithUnit(MExpression(5), CString("cm"));
    MMathList expected{MMathObject(MExpression(5))};
    expected.append(MMathObject(" cm"));
    EXPECT_TRUE(withUnit == expected);

    const MMathList a{MMathObject("a")}, b{MMathObject("b")}, c{MMathObject("c")};
    MMathList p = a, q = b, r = c;
    rotateMathListsLeft(p, q, r);
    EXPECT_TRUE(p == b && q == c && r == a);
    p = a, q = b, r = c;
    rotateMathListsRight(p, q, r);
    EXPECT_TRUE(p == c && q == a && r == b);
}
