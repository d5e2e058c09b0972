// Random linear expressions that take given values at a given x: every form is evaluated at that x
// and its slope read back from two other points, independently of the drawing.
#include "RandomLinearForms.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <thread>

namespace {

const MExpression kX("x");

double at(const MExpression& e, double x)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v, 'x', x));
    return v;
}

// f(1) - f(0) of a linear form.
double slope(const MExpression& e)
{
    return at(e, 1) - at(e, 0);
}

bool dependsOnX(const MExpression& e)
{
    return std::fabs(at(e, 3.7) - at(e, -1.3)) > 1e-9;
}

} // namespace

TEST(RandomLinearFormsTest, IntegerCoreHitsTheTarget)
{
    struct Case
    {
        int xValue, target, spread;
        bool positive;
        std::set<int> coefficients; // every coefficient that can be drawn
    };
    const Case cases[] = {
        {5, 17, 16, false, {1, 2, 3, 4, 5}},
        {5, 17, 40, false, {-2, -1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 9, 16, false, {-1, 1, 2, 3}},
        {5, 17, 7, false, {3}},
        {3, -12, 16, true, {1}},
        {3, -12, 47, true, {1}},
        {-4, 20, 16, true, {1}},
        {-4, 20, 16, false, {-7, -6, -5, -4, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xValue << " " << c.target << " " << c.spread);
        std::set<int> seen;
        for (quint32 seed = 1; seed <= 150; ++seed) {
            threadSrand(seed);
            int g = 0;
            int k = 0;
            const MExpression form =
                linearExpressionCore(kX, c.xValue, c.target, c.spread, &g, &k, c.positive);
            ASSERT_EQ(k, c.target - c.xValue * g);
            ASSERT_DOUBLE_EQ(at(form, c.xValue), c.target);
            ASSERT_DOUBLE_EQ(slope(form), g);
            ASSERT_DOUBLE_EQ(at(form, 0), k);
            seen.insert(g);
        }
        EXPECT_EQ(seen, c.coefficients);
    }
}

TEST(RandomLinearFormsTest, CoefficientWithoutChoiceCostsNoDraw)
{
    // Spread below 8 and positive raising low both leave one coefficient: only the order of the
    // two parts is drawn.
    threadSrand(8);
    threadRand();
    const int second = threadRand();
    threadSrand(8);
    int g = 0, k = 0;
    linearExpressionCore(kX, 3, -12, 16, &g, &k, true);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(k, -15);
    EXPECT_EQ(threadRand(), second);
}

TEST(RandomLinearFormsTest, ExactValuesAndFractions)
{
    struct Case
    {
        MExpression value, target;
        double x, expected;
    };
    const Case cases[] = {
        {MExpression(3), MExpression(1) / MExpression(2), 3, 0.5},
        {MExpression(3) / MExpression(2), MExpression(1) / MExpression(4), 1.5, 0.25},
        {MExpression(4), MExpression(22), 4, 22},
        {MExpression(0.5), MExpression(7), 0.5, 7},
        {MExpression(2), MExpression(-2) / MExpression(3), 2, -2.0 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (quint32 seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            const MExpression form = randomLinearExpressionFor(kX, c.value, c.target, 16, true);
            ASSERT_NEAR(at(form, c.x), c.expected, 1e-12) << "seed " << seed;
            ASSERT_TRUE(dependsOnX(form));
        }
    }

    MExpression rootTwo;
    makeSquareRoot(rootTwo, MExpression(2));
    EXPECT_TRUE(randomLinearExpressionFor(kX, MExpression(3), rootTwo, 16, true)
                    .isIdentical(MExpression(0)));
    EXPECT_TRUE(randomLinearExpressionFor(kX, MExpression("pi"), MExpression(4), 16, true)
                    .isIdentical(MExpression(0)));

    threadSrand(2);
    const MExpression plain = randomLinearExpression(kX, 5, 17, 16, false);
    EXPECT_DOUBLE_EQ(at(plain, 5), 17);
}

TEST(RandomLinearFormsTest, OneFormAndItsWorkedOutRange)
{
    struct Case
    {
        int target, range;
        std::set<int> coefficients; // at x = 5
    };
    // Range 0 with 50 works out ceil(sqrt 50) = 8 (spread 1 around 10); with 4 the minimum 3
    // (no spread: 4 / 5 is 0, so the coefficient is 1).
    const Case cases[] = {{50, 0, {9, 10, 11}}, {4, 0, {1}}, {50, 16, {8, 9, 10, 11, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::set<int> seen;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            MExpression form;
            ASSERT_TRUE(
                randomLinearForm(kX, MExpression(5), MExpression(c.target), &form, c.range));
            ASSERT_DOUBLE_EQ(at(form, 5), c.target);
            seen.insert(int(std::lround(slope(form))));
        }
        EXPECT_EQ(seen, c.coefficients);
    }
    // A target that is no rational number gives the plain 0 every time: false after ten draws.
    MExpression rootTwo;
    makeSquareRoot(rootTwo, MExpression(2));
    MExpression form;
    EXPECT_FALSE(randomLinearForm(kX, MExpression(5), rootTwo, &form, 0));
    EXPECT_FALSE(randomLinearForm(kX, MExpression(5), MExpression(4), nullptr, 0));
}

TEST(RandomLinearFormsTest, TwoFormsAndTheirCheck)
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        MExpression a, b;
        ASSERT_TRUE(randomLinearForms(kX, MExpression(4), MExpression(30), MExpression(50), &a, &b,
                                      0, MExpression("A+B"), 0));
        EXPECT_DOUBLE_EQ(at(a, 4), 30);
        EXPECT_DOUBLE_EQ(at(b, 4), 50);
        EXPECT_TRUE(dependsOnX(a + b));

        // Mode 1 keeps the first value as it is.
        ASSERT_TRUE(randomLinearForms(kX, MExpression(4), MExpression(30), MExpression(50), &a, &b,
                                      0, MExpression(0), 1));
        EXPECT_TRUE(a.isIdentical(MExpression(30)));
        EXPECT_TRUE(dependsOnX(a * MExpression(50) - b * MExpression(30)));
        ASSERT_TRUE(randomLinearForms(kX, MExpression(4), MExpression(30), MExpression(50), &a, &b,
                                      0, MExpression(0), 2));
        EXPECT_TRUE(b.isIdentical(MExpression(50)));
    }
    // A relation that never involves x: every attempt fails. (A - A itself equals 0 in value and so
    // asks for the proportion check.)
    MExpression a, b;
    EXPECT_FALSE(randomLinearForms(kX, MExpression(4), MExpression(30), MExpression(50), &a, &b, 0,
                                   MExpression("A-A+1"), 0));
    EXPECT_DOUBLE_EQ(at(a, 4), 30); // the last attempt's forms
}

TEST(RandomLinearFormsTest, ThreeAndFourForms)
{
    const MExpression v50(50), v60(60), v70(70), v20(20);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        MExpression f1, f2, f3, f4;
        ASSERT_TRUE(randomLinearForms(kX, v20, v50, v60, v70, &f1, &f2, &f3, 0,
                                      MExpression("A+B+C-180"), 0, 0));
        EXPECT_DOUBLE_EQ(at(f1, 20), 50);
        EXPECT_DOUBLE_EQ(at(f2, 20), 60);
        EXPECT_DOUBLE_EQ(at(f3, 20), 70);
        EXPECT_TRUE(dependsOnX(f1 + f2 + f3 - MExpression(180)));

        ASSERT_TRUE(randomLinearForms(kX, v20, v50, v60, v70, &f1, &f2, &f3, 0,
                                      MExpression("A+B+C-180"), 2, 0));
        EXPECT_TRUE(f2.isIdentical(v60));

        ASSERT_TRUE(randomLinearForms(kX, MExpression(3), MExpression(80), MExpression(100),
                                      MExpression(90), MExpression(90), &f1, &f2, &f3, &f4, 0,
                                      MExpression("A+B+C+D-360"), 3, 4, 0));
        EXPECT_DOUBLE_EQ(at(f1, 3), 80);
        EXPECT_DOUBLE_EQ(at(f2, 3), 100);
        EXPECT_TRUE(f3.isIdentical(MExpression(90)));
        EXPECT_TRUE(f4.isIdentical(MExpression(90)));

        // Proportion mode: forms in the ratio of the values are refused, so some cross product
        // of a form with another value still holds x.
        ASSERT_TRUE(randomLinearForms(kX, MExpression(2), MExpression(2), MExpression(4),
                                      MExpression(6), &f1, &f2, &f3, 16, MExpression(0), 0, 0));
        const MExpression two(2), four(4), six(6);
        EXPECT_TRUE(dependsOnX(f1 * four - f2 * two) || dependsOnX(f3 * four - f2 * six) ||
                    dependsOnX(f1 * six - f3 * two));
    }
    // With the worked-out range 3 there is no spread: the forms are x, 2x and 3x, in the ratio of
    // 2, 4 and 6, every time; all ten attempts are refused.
    MExpression f1, f2, f3;
    EXPECT_FALSE(randomLinearForms(kX, MExpression(2), MExpression(2), MExpression(4),
                                   MExpression(6), &f1, &f2, &f3, 0, MExpression(0), 0, 0));
    EXPECT_DOUBLE_EQ(slope(f1), 1);
    EXPECT_DOUBLE_EQ(slope(f2), 2);
    EXPECT_DOUBLE_EQ(slope(f3), 3);
}

TEST(RandomLinearFormsTest, WorkedOutRangeForThreeValues)
{
    // 9, 16, 100 at x = 1: range 10 (sqrt 100), a spread of 1 around each value.
    // 1, 2, 4 at x = 20: range 3, no spread: every coefficient is 1.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        MExpression f1, f2, f3;
        ASSERT_TRUE(randomLinearForms(kX, MExpression(1), MExpression(9), MExpression(16),
                                      MExpression(100), &f1, &f2, &f3, 0, MExpression("A+B+C"), 0,
                                      0));
        EXPECT_LE(std::fabs(slope(f1) - 9), 1);
        EXPECT_LE(std::fabs(slope(f3) - 100), 1);
        ASSERT_TRUE(randomLinearForms(kX, MExpression(20), MExpression(1), MExpression(2),
                                      MExpression(4), &f1, &f2, &f3, 1, MExpression("A+B+C"), 0,
                                      0));
        EXPECT_DOUBLE_EQ(slope(f1), 1);
        EXPECT_DOUBLE_EQ(slope(f2), 1);
        EXPECT_DOUBLE_EQ(slope(f3), 1);
    }
}

// All ten attempts are checked, the tenth included, and a hopeless relation stops after them.
TEST(RandomLinearFormsTest, HopelessRelationsStopAfterTenAttempts)
{
    MExpression f1, f2, f3, f4;
    EXPECT_FALSE(randomLinearForms(kX, MExpression(20), MExpression(50), MExpression(60),
                                   MExpression(70), &f1, &f2, &f3, 0, MExpression("A-A+1"), 0, 0));
    EXPECT_DOUBLE_EQ(at(f1, 20), 50);
    EXPECT_FALSE(randomLinearForms(kX, MExpression(20), MExpression(50), MExpression(60),
                                   MExpression(70), MExpression(80), &f1, &f2, &f3, &f4, 0,
                                   MExpression("2D-D-D+7"), 0, 0, 0));
}

// Three equal values 6 at x = 3 with range 8: each coefficient is 1, 2 or 3, and the proportion
// check passes only when all three differ. Replaying the same draws through the one-form builder
// finds seeds whose first nine attempts fail; the tenth attempt's forms must then be accepted.
TEST(RandomLinearFormsTest, TenthAttemptIsChecked)
{
    const MExpression three(3), six(6);
    int lastChances = 0;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        int firstPass = 0;
        for (int attempt = 1; attempt <= 10 && firstPass == 0; ++attempt) {
            std::set<long> slopes;
            for (int i = 0; i < 3; ++i)
                slopes.insert(
                    std::lround(slope(randomLinearExpressionFor(kX, three, six, 8, true))));
            if (slopes.size() == 3)
                firstPass = attempt;
        }
        threadSrand(seed);
        MExpression f1, f2, f3;
        const bool found =
            randomLinearForms(kX, three, six, six, six, &f1, &f2, &f3, 8, MExpression(0), 0, 0);
        ASSERT_EQ(found, firstPass != 0) << "seed " << seed;
        if (firstPass == 10)
            ++lastChances;
    }
    EXPECT_GT(lastChances, 0);
}

TEST(RandomLinearFormsTest, SeededFormsRepeatOnAnyThread)
{
    auto run = [] {
        threadSrand(31337);
        std::string out;
        for (int i = 0; i < 10; ++i) {
            MExpression f1, f2, f3;
            randomLinearForms(kX, MExpression(20), MExpression(50), MExpression(60),
                              MExpression(70), &f1, &f2, &f3, 0, MExpression("A+B+C-180"), 0, 0);
            for (const MExpression* f : {&f1, &f2, &f3})
                out += std::to_string(slope(*f)) + "," + std::to_string(at(*f, 0)) + ";";
        }
        return out;
    };
    const std::string here = run();
    EXPECT_EQ(run(), here);
    std::string there;
    std::thread worker([&] { there = run(); });
    worker.join();
    EXPECT_EQ(there, here);
}
