// Pythagorean triples, random triangles and rectangles, checked by recomputing sides, angles and
// a^2 + b^2 = c^2 from what is produced.
#include "RandomTriangles.h"

#include "MRectangle.h"
#include "MTriangle.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Triple = std::array<int, 3>;

int gcd(int a, int b)
{
    return b == 0 ? a : gcd(b, a % b);
}

// Every primitive triple a < b < c with c <= limit, ordered by a and then b (brute force).
std::vector<Triple> primitiveTriples(int limit)
{
    std::vector<Triple> triples;
    for (int a = 1; a <= limit; ++a) {
        for (int b = a + 1; b <= limit; ++b) {
            // Rounding only proposes a candidate; the exact integer test on the next line decides.
            // For 1 and 2 the root 2.236 gives 2, and 4 is not 5. 6, 8, 10 is exact but is turned
            // away because its gcd is 2.
            const int c = int(std::lround(std::sqrt(double(a * a + b * b))));
            if (c <= limit && c * c == a * a + b * b && gcd(a, b) == 1)
                triples.push_back({a, b, c});
        }
    }
    return triples;
}

bool isRightTriple(int a, int b, int c)
{
    return 0 < a && a < b && b < c && a * a + b * b == c * c;
}

double distance(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The angle at p of triangle p q r, by the law of cosines from the three distances.
double angleAt(const MPoint& p, const MPoint& q, const MPoint& r)
{
    // Each name is the side opposite its corner, so a faces p. p must differ from q and r, or the
    // division below is by zero.
    const double a = distance(q, r), b = distance(p, r), c = distance(p, q);
    return std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / 3.141592653589793;
}

} // namespace

TEST(RandomTrianglesTest, TriplesFromTheTable)
{
    // Up to 100 the table holds every primitive triple: a draw k picks the k-th of them.
    const int limits[] = {5, 12, 13, 17, 30, 64, 100};
    for (int limit : limits) {
        SCOPED_TRACE(limit);
        const std::vector<Triple> expected = primitiveTriples(limit);
        for (quint32 seed = 1; seed <= 40; ++seed) {
            // The seed is set twice: first to read the number the generator yields, then to let
            // the function start from that same number. This ties the test to the function
            // choosing its row from its first draw, modulo the number of rows that fit.
            threadSrand(seed);
            const int draw = threadRand();
            threadSrand(seed);
            int a = 0, b = 0, c = 0;
            randomPythagoreanTriple(&a, &b, &c, limit);
            const int n = int(expected.size());
            // With limit 30 five triples fit, so a draw of 7 picks index 2, which is 7, 24, 25.
            const Triple& want = expected[n > 1 ? draw % n : 0];
            ASSERT_EQ((Triple{a, b, c}), want) << "seed " << seed;
        }
    }

    // 901 admits every row but 43, 924, 925; from 925 on all 48 take part.
    for (int limit : {901, 925}) {
        std::set<Triple> seen;
        // Seeded once before the loop, so the 5000 draws walk one repeatable sequence. That is
        // about a hundred per row, ample for the set to collect each of them.
        threadSrand(3);
        for (int i = 0; i < 5000; ++i) {
            int a = 0, b = 0, c = 0;
            randomPythagoreanTriple(&a, &b, &c, limit);
            ASSERT_TRUE(isRightTriple(a, b, c) && gcd(a, b) == 1 && c <= limit);
            seen.insert({a, b, c});
        }
        EXPECT_EQ(seen.size(), limit == 901 ? 47u : 48u);
        // 60, 899, 901 has its hypotenuse exactly at the lower limit, so the bound must be
        // inclusive.
        EXPECT_EQ(seen.count({60, 899, 901}), 1u);
    }

    // Below 5 nothing fits and nothing is written.
    int a = -1, b = -2, c = -3;
    randomPythagoreanTriple(&a, &b, &c, 4);
    EXPECT_EQ((Triple{a, b, c}), (Triple{-1, -2, -3}));
}

TEST(RandomTrianglesTest, ScaledTriples)
{
    struct Case
    {
        int maxSide;
        std::set<Triple> possible; // empty: any right triple within the limit
    };
    const Case cases[] = {
        {3, {{3, 4, 5}}}, {5, {{3, 4, 5}}}, {10, {{3, 4, 5}, {6, 8, 10}}}, {100, {}}, {1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSide);
        std::set<Triple> seen;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            int a = 0, b = 0, h = 0;
            randomScaledPythagoreanTriple(&a, &b, &h, c.maxSide);
            ASSERT_TRUE(isRightTriple(a, b, h));
            // A maxSide below 5 still yields 3, 4, 5, so for 3 the hypotenuse may exceed the limit
            // asked for.
            ASSERT_LE(h, std::max(c.maxSide, 5));
            seen.insert({a, b, h});
        }
        // Equality works both ways: a triple outside the list fails, and so does a listed one that
        // 300 seeds never produced. For 10 that means both 3, 4, 5 and its double must turn up.
        if (!c.possible.empty())
            EXPECT_EQ(seen, c.possible);
        else
            EXPECT_GT(seen.size(), 10u);
    }
}

TEST(RandomTrianglesTest, TrianglesHaveWholeSidesAndTamedAngles)
{
    struct Case
    {
        int minSide, maxSide, step;
        double minAngle;
    };
    const Case cases[] = {
        {5, 5, 5, 30}, {10, 30, 10, 30}, {3, 40, 1, 25}, {20, 100, 5, 40}, {1, 12, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minSide << ".." << c.maxSide << " step " << c.step);
        for (quint32 seed = 1; seed <= 30; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MPolygon> t(
                randomTriangle(c.minSide, c.maxSide, c.step, CString("T"), c.minAngle));
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->sideCount(), 3);
            ASSERT_NE(dynamic_cast<MTriangle*>(t.get()), nullptr);
            EXPECT_EQ(t->name(), CString("T"));
            const MPoint p[3] = {t->vertex(1), t->vertex(2), t->vertex(3)};
            double sum = 0;
            for (int i = 0; i < 3; ++i) {
                const double side = distance(p[i], p[(i + 1) % 3]);
                const double whole = std::round(side);
                EXPECT_NEAR(side, whole, 1e-9);
                EXPECT_EQ(int(whole) % c.step, 0);
                // The lower bound is minSide rounded down to a multiple of step by integer
                // division: 20 with step 5 stays 20, while 23 would become 20.
                EXPECT_GE(whole, c.step * (c.minSide / c.step));
                EXPECT_LE(whole, c.maxSide);
                const double angle = angleAt(p[i], p[(i + 1) % 3], p[(i + 2) % 3]);
                EXPECT_GE(angle, c.minAngle - 1e-9);
                // A loose upper bound: with minAngle 30 it allows 150, though two other angles of
                // at least 30 already keep the third at 120 or less.
                EXPECT_LE(angle, 180 - c.minAngle + 1e-9);
                sum += angle;
            }
            EXPECT_NEAR(sum, 180, 1e-9);
        }
    }
}

TEST(RandomTrianglesTest, ImpossibleTrianglesGiveUp)
{
    // Only the equilateral 10, 10, 10 can be drawn and its 60 degrees are below 70; a step above
    // maxSide makes every side 0.
    EXPECT_EQ(randomTriangle(10, 10, 10, CString("T"), 70), nullptr);
    EXPECT_EQ(randomTriangle(1, 5, 10, CString("T"), 20), nullptr);
    // Three angles of at least 61 degrees would add up to 183, so no choice of sides can satisfy
    // this.
    EXPECT_EQ(randomTriangle(2, 3, 1, CString("T"), 61), nullptr);
}

TEST(RandomTrianglesTest, Rectangles)
{
    struct Case
    {
        int minSide, maxSide, step;
        std::set<int> sides;
    };
    // 23 with step 5 gives 4 * 5 = 20, below minSide. A step of 0 behaves like 1, and a range
    // across zero leaves 0 out, so no rectangle collapses.
    const Case cases[] = {
        {23, 23, 5, {20}},
        {10, 30, 10, {10, 20, 30}},
        {1, 4, 0, {1, 2, 3, 4}},
        {-2, 2, 1, {-2, -1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSide);
        std::set<int> seen;
        for (quint32 seed = 1; seed <= 100; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MRectangle> r(randomRectangle(c.minSide, c.maxSide, c.step, "R"));
            ASSERT_EQ(r->sideCount(), 4);
            // Corner 2 lies on the y axis and corner 3 diagonally opposite the origin, so these
            // two coordinates fix the whole figure; the checks below hold the other corners to
            // them.
            const double h = r->vertex(2).y, w = r->vertex(3).x;
            EXPECT_EQ(r->vertex(1).x, 0);
            EXPECT_EQ(r->vertex(1).y, 0);
            EXPECT_EQ(r->vertex(3).y, h);
            EXPECT_EQ(r->vertex(4).x, w);
            EXPECT_EQ(r->vertex(4).y, 0);
            seen.insert(int(h));
            seen.insert(int(w));
        }
        EXPECT_EQ(seen, c.sides);
    }
}

TEST(RandomTrianglesTest, SeededFiguresRepeatOnAnyThread)
{
    auto run = [] {
        // Reseeding inside the lambda makes each call independent of what its thread drew before.
        // Triples and triangles alternate, so a differing number of draws in one figure would
        // shift those that follow.
        threadSrand(2024);
        std::string out;
        for (int i = 0; i < 10; ++i) {
            int a = 0, b = 0, c = 0;
            randomScaledPythagoreanTriple(&a, &b, &c, 200);
            out += std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ";";
            std::unique_ptr<MPolygon> t(randomTriangle(3, 30, 1, CString(), 30));
            for (int v = 1; v <= 3; ++v)
                out += std::to_string(t->vertex(v).x) + "," + std::to_string(t->vertex(v).y);
        }
        return out;
    };
    const std::string here = run();
    EXPECT_EQ(run(), here);
    std::string there;
    std::thread worker([&] { there = run(); });
    // The join must come before there is read, as the worker writes it through a reference.
    worker.join();
    EXPECT_EQ(there, here);
}
