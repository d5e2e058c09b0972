#include "PointPrimitives.h"

#include "MExpression.h"
#include "MOrderedPair.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const double kTight = 1e-9;

void expectPointNear(const MPoint& actual, double x, double y, double tolerance = kTight)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

} // namespace

TEST(PointPrimitivesTest, RotatePointAbout)
{
    struct Case
    {
        MPoint p, centre;
        double degrees;
        double x, y;
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}, 90, 0, 1},
        {{1, 0}, {0, 0}, -90, 0, -1},
        {{2, 1}, {1, 1}, 180, 0, 1},
        {{3, 5}, {1, 1}, 360, 3, 5},
        {{5, 1}, {1, 1}, 45, 1 + 4 / std::sqrt(2.0), 1 + 4 / std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        expectPointNear(rotatePointAbout(c.p, c.centre, c.degrees), c.x, c.y);
    }
    // No rotation must not disturb the coordinates at all.
    const MPoint same = rotatePointAbout(MPoint(1234.5678, -98.7), MPoint(3, 4), 0);
    EXPECT_EQ(same.x, 1234.5678);
    EXPECT_EQ(same.y, -98.7);
}

TEST(PointPrimitivesTest, PointFromBasisAndMidpoint)
{
    expectPointNear(pointFromBasis(2, 3, MVector(1, 0), MVector(0, 1)), 2, 3);
    expectPointNear(pointFromBasis(2, -1, MVector(1, 2), MVector(3, -4)), -1, 8);
    expectPointNear(midpoint(MPoint(-4, 10), MPoint(6, 3)), 1, 6.5);
}

TEST(PointPrimitivesTest, PerspectiveAndProjection)
{
    expectPointNear(perspectivePoint(100, 50, 0), 100, 50);
    expectPointNear(perspectivePoint(100, 50, 4500), 200, 100);
    expectPointNear(perspectivePoint(100, 50, -9000), 50, 25); // farther away looks smaller

    const MPoint flat = projectRotatedPoint(MPoint(123.25, -77.5), 0, 0, 0);
    EXPECT_EQ(flat.x, 123.25);
    EXPECT_EQ(flat.y, -77.5);

    // (0, 0, 1000) tilted 30 degrees about x: y' = 1000 sin 30, z' = 1000 cos 30.
    const double z1 = 1000 * std::cos(M_PI / 6);
    expectPointNear(projectRotatedPoint(MPoint(0, 0), 1000, 30, 0), 0, 500 * 9000 / (9000 - z1));
    // (100, 0, 0) turned 90 degrees about y goes straight towards the far side: x' = 0, z = -100.
    expectPointNear(projectRotatedPoint(MPoint(100, 0), 0, 0, 90), 0, 0);
    // (0, 0, 600) turned 90 about y lands on x = 600 at depth 0.
    expectPointNear(projectRotatedPoint(MPoint(0, 0), 600, 0, 90), 600, 0);

    // The depth shift is simply added to z.
    const MPoint shifted = projectRotatedXYZ(40, 70, 200, 300, 20, -35);
    const MPoint direct = projectRotatedPoint(MPoint(40, 70), 500, 20, -35);
    EXPECT_DOUBLE_EQ(shifted.x, direct.x);
    EXPECT_DOUBLE_EQ(shifted.y, direct.y);
}

TEST(PointPrimitivesTest, SnapToGrid)
{
    struct Case
    {
        double x, y, stepX, stepY;
        double expectedX, expectedY;
    };
    const Case cases[] = {
        {7, -7, 5, 5, 5, -5},     {7.5, -7.5, 5, 5, 10, -5}, // ties go up
        {-2.5, 2.5, 5, 5, 0, 5},  {0, 0, 5, 5, 0, 0},
        {10, -10, 5, 5, 10, -10}, {-5, 5, 5, 5, -5, 5}, // multiples stay
        {8, -8, 5, 5, 10, -10},   {1.2, 0.74, 0.5, 0.25, 1.0, 0.75},
        {7, 7, 0, 5, 7, 5},       {7, 7, -5, -5, 5, 5}, // no step, negative step
    };
    for (const Case& c : cases) {
        const MPoint snapped = snapToGrid(MPoint(c.x, c.y), c.stepX, c.stepY);
        EXPECT_DOUBLE_EQ(snapped.x, c.expectedX) << c.x << " step " << c.stepX;
        EXPECT_DOUBLE_EQ(snapped.y, c.expectedY) << c.y << " step " << c.stepY;
    }
}

// The derivatives are checked against central differences of the curve itself.
TEST(PointPrimitivesTest, BezierPointAndDerivatives)
{
    const MPoint p0(0, 0), p1(100, 300), p2(400, -200), p3(500, 100);
    double x = 0, y = 0;
    bezierPoint(p0, p1, p2, p3, 0.0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    bezierPoint(p0, p1, p2, p3, 1.0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 500);
    EXPECT_DOUBLE_EQ(y, 100);
    bezierPoint(p0, p1, p2, p3, 0.5, &x, &y);
    EXPECT_DOUBLE_EQ(x, (0 + 3 * 100 + 3 * 400 + 500) / 8.0);
    EXPECT_DOUBLE_EQ(y, (0 + 3 * 300 - 3 * 200 + 100) / 8.0);

    const double h = 1e-5;
    for (double t : {0.1, 0.37, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        double xa, ya, xb, yb, dx, dy;
        bezierPoint(p0, p1, p2, p3, t - h, &xa, &ya);
        bezierPoint(p0, p1, p2, p3, t + h, &xb, &yb);
        bezierDerivative(p0, p1, p2, p3, t, &dx, &dy);
        EXPECT_NEAR(dx, (xb - xa) / (2 * h), 1e-3);
        EXPECT_NEAR(dy, (yb - ya) / (2 * h), 1e-3);

        double dxa, dya, dxb, dyb, ddx, ddy;
        bezierDerivative(p0, p1, p2, p3, t - h, &dxa, &dya);
        bezierDerivative(p0, p1, p2, p3, t + h, &dxb, &dyb);
        bezierSecondDerivative(p0, p1, p2, p3, t, &ddx, &ddy);
        EXPECT_NEAR(ddx, (dxb - dxa) / (2 * h), 1e-3);
        EXPECT_NEAR(ddy, (dyb - dya) / (2 * h), 1e-3);
    }
    // Missing outputs are skipped, not written through.
    bezierPoint(p0, p1, p2, p3, 0.5, nullptr, &y);
    bezierDerivative(p0, p1, p2, p3, 0.5, &x, nullptr);
    bezierSecondDerivative(p0, p1, p2, p3, 0.5, nullptr, nullptr);
}

TEST(PointPrimitivesTest, BezierBounds)
{
    // An arch: its top (75 at t = 0.5) lies between the ends and is reached by the sampling.
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    double minX, maxX, minY, maxY;
    bezierBounds(p0, p1, p2, p3, &minX, &maxX, &minY, &maxY, 10);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 100);
    EXPECT_DOUBLE_EQ(minY, 0);
    EXPECT_NEAR(maxY, 75, 1e-9);

    // The end point counts even when the accumulated steps stop short of t = 1 (steps 3).
    const MPoint q3(-50, 900);
    bezierBounds(p0, p1, p2, q3, &minX, &maxX, &minY, &maxY, 3);
    EXPECT_DOUBLE_EQ(minX, -50);
    EXPECT_DOUBLE_EQ(maxY, 900);
}

// A step count of zero, a negative one or NaN never advanced t (or ran it backwards) and looped
// forever; a count beyond 2^53 made t + h == t.
TEST(PointPrimitivesTest, BezierBoundsDegenerateStepCountsTerminate)
{
    const MPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double steps : {0.0, -5.0, nan, -inf}) {
        double minX, maxX, minY, maxY;
        bezierBounds(p0, p1, p2, p3, &minX, &maxX, &minY, &maxY, steps);
        EXPECT_DOUBLE_EQ(minX, 0) << steps;
        EXPECT_DOUBLE_EQ(maxX, 100) << steps;
        EXPECT_DOUBLE_EQ(maxY, 0) << steps; // only the two ends
    }
    for (double steps : {1e17, inf}) {
        double minX, maxX, minY, maxY;
        bezierBounds(p0, p1, p2, p3, &minX, &maxX, &minY, &maxY, steps);
        EXPECT_NEAR(maxY, 75, 1e-6) << steps;
    }
}

TEST(PointPrimitivesTest, HalfLength)
{
    EXPECT_DOUBLE_EQ(halfLength(3, 4), 2.5);
    EXPECT_DOUBLE_EQ(halfLength(-6, 8), 5);
    EXPECT_DOUBLE_EQ(halfLength(0, 0), 0);
    // The squares of large ints do not fit in 32 bits.
    EXPECT_NEAR(halfLength(INT_MAX, INT_MAX), 0.5 * std::sqrt(2.0) * INT_MAX, 1);
}

TEST(PointPrimitivesTest, CycleIndex)
{
    struct Case
    {
        int index, offset, count, expected;
    };
    const Case cases[] = {
        {1, -1, 5, 5}, {5, 1, 5, 1},   {3, 12, 5, 5},      {2, 0, 1, 0},
        {2, 3, 0, 0},  {4, -13, 5, 1}, {INT_MAX, 1, 5, 3}, {1, INT_MIN, 7, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cycleIndex(c.index, c.offset, c.count), c.expected)
            << c.index << " " << c.offset << " " << c.count;

    // Within the usual ranges it is plain modular stepping of 1-based indices.
    for (int count = 2; count <= 6; ++count)
        for (int index = 1; index <= count; ++index)
            for (int offset = -20; offset <= 20; ++offset) {
                const int expected = ((index - 1 + offset) % count + count) % count + 1;
                ASSERT_EQ(cycleIndex(index, offset, count), expected)
                    << index << " " << offset << " " << count;
            }
}

namespace {

// The balancing done the slow way, one widening at a time.
int balanceByLoop(int& min1, int& max1, int& min2, int& max2)
{
    if (min1 >= 0)
        min1 = -1;
    if (max1 <= 0)
        max1 = 1;
    if (min2 >= 0)
        min2 = -1;
    if (max2 <= 0)
        max2 = 1;
    for (;;) {
        const int d = (max1 - min1) - (max2 - min2);
        if (std::abs(d) < 2)
            return std::abs(d);
        if (max1 - min1 < max2 - min2) {
            ++max1;
            --min1;
        } else {
            ++max2;
            --min2;
        }
    }
}

} // namespace

TEST(PointPrimitivesTest, BalanceAxisRanges)
{
    int a = -10, b = 10, c = -5, d = 5;
    EXPECT_EQ(balanceAxisRanges(&a, &b, &c, &d), 0);
    EXPECT_EQ(a, -10);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(c, -10);
    EXPECT_EQ(d, 10);

    a = -10, b = 10, c = -5, d = 4;
    EXPECT_EQ(balanceAxisRanges(&a, &b, &c, &d), 1);
    EXPECT_EQ(c, -10);
    EXPECT_EQ(d, 9);

    // Ranges that do not contain 0 are first stretched over it.
    a = 2, b = 8, c = -9, d = -3;
    EXPECT_EQ(balanceAxisRanges(&a, &b, &c, &d), 1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, -9);
    EXPECT_EQ(d, 1);

    for (int min1 = -6; min1 <= 2; ++min1)
        for (int max1 = -2; max1 <= 6; ++max1)
            for (int min2 = -20; min2 <= 3; min2 += 3)
                for (int max2 = -3; max2 <= 25; max2 += 4) {
                    int e1 = min1, e2 = max1, e3 = min2, e4 = max2;
                    const int expected = balanceByLoop(e1, e2, e3, e4);
                    int g1 = min1, g2 = max1, g3 = min2, g4 = max2;
                    ASSERT_EQ(balanceAxisRanges(&g1, &g2, &g3, &g4), expected);
                    ASSERT_EQ(g1, e1);
                    ASSERT_EQ(g2, e2);
                    ASSERT_EQ(g3, e3);
                    ASSERT_EQ(g4, e4);
                }
}

// Widths beyond the int range overflowed the subtraction and took billions of rounds.
TEST(PointPrimitivesTest, BalanceAxisRangesExtremeWidths)
{
    int a = INT_MIN, b = INT_MAX, c = -1, d = 1;
    balanceAxisRanges(&a, &b, &c, &d);
    EXPECT_EQ(a, INT_MIN);
    EXPECT_EQ(b, INT_MAX);
    EXPECT_LT(c, -1000000000);
    EXPECT_GT(d, 1000000000);
    EXPECT_EQ(balanceAxisRanges(nullptr, &b, &c, &d), 0);
}

// (b.x - a.x)(b.x - a.x) + (b.y - a.y)(b.y - a.y), unsimplified, x term first: each part keeps
// its own value and the coordinates stand in it as given.
TEST(PointPrimitivesTest, SquaredDistanceExpression)
{
    const MOrderedPair a(MExpression(1), MExpression(-2));
    const MOrderedPair b(MExpression(4), MExpression(2));
    const MExpression d = squaredDistanceExpression(a, b);
    ASSERT_EQ(d.kind, MExpression::Sum);
    ASSERT_EQ(d.children.count(), 2);
    EXPECT_EQ(d.state, MExpression::NotSimplified);
    const double parts[2] = {9, 16}; // (4 - 1)^2, (2 - (-2))^2
    for (int i = 0; i < 2; ++i) {
        const MExpression& term = *d.children.at(i);
        ASSERT_EQ(term.kind, MExpression::Product) << i;
        ASSERT_EQ(term.children.count(), 2) << i;
        for (const MExpression* difference : term.children) {
            // b's coordinate first, minus a's.
            ASSERT_EQ(difference->kind, MExpression::Sum) << i;
            ASSERT_EQ(difference->children.count(), 2) << i;
            EXPECT_TRUE(difference->children.at(0)->isIdentical(i == 0 ? b.x() : b.y())) << i;
        }
        double value = 0;
        ASSERT_TRUE(term.evaluate(value)) << i;
        EXPECT_EQ(value, parts[i]) << i;
    }
    double value = 0;
    ASSERT_TRUE(d.evaluate(value));
    EXPECT_EQ(value, 25);

    // A letter among the coordinates: a = (x, -1), b = (3, 2) gives (3 - x)^2 + 9.
    const MExpression s = squaredDistanceExpression(MOrderedPair(MExpression("x"), MExpression(-1)),
                                                    MOrderedPair(MExpression(3), MExpression(2)));
    ASSERT_TRUE(s.evaluate(value, 'x', 1));
    EXPECT_EQ(value, 4 + 9);
    ASSERT_TRUE(s.evaluate(value, 'x', 7));
    EXPECT_EQ(value, 16 + 9);
}
