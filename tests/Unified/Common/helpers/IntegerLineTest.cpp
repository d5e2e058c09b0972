// The line of the difference of two integer sides and the slope of one: tables of sides with
// their readings or refusal, and seeded multi-step sides whose readings are checked against what
// the solver reads from the simplified difference and what the derivative simplifies to; the
// exact line of sides with fractions, and the values of numbers, read or refused.
#include "IntegerLine.h"

#include "MExpression.h"
#include "MSolutionSet.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

MExpression flattened(const char* text)
{
    MExpression e(text);
    e.simplify(kSimplifyFlatten);
    return e;
}

TEST(IntegerLine, ReadsIntegerSidesAndRefusesOthers)
{
    const struct
    {
        const char* left;
        const char* right;
        char letter;
        bool read;
        qint64 slope;
        qint64 intercept;
    } cases[] = {
        {"3*(x+2)", "x-4", 'x', true, 2, 10},
        {"-2*(3x-5)+4*(x+1)", "7", 'x', true, -2, 7},
        {"5", "5", 'x', true, 0, 0},
        {"x*x+1", "0", 'x', true, 1, 1}, // a line through its values, whatever the degree
        {"x*x*x-x", "2x-1", 'x', true, -2, 1},
        {"2*(y+1)", "y", 'y', true, 1, 2},
        {"x/2", "1", 'x', false, 0, 0},     // a quotient
        {"2.5x", "1", 'x', false, 0, 0},    // a decimal number
        {"x*y", "1", 'x', false, 0, 0},     // another letter
        {"x^(-1)", "1", 'x', false, 0, 0},  // a negative exponent
        {"sqrt(x)", "1", 'x', false, 0, 0}, // a function
        {"x^2", "1", 'x', false, 0, 0},     // a power node
        {"2*e+1", "1", 'e', false, 0, 0},   // e is a number
        {"1000000*1000000*1000000*x", "0", 'x', true, 1000000000000000000, 0},
        {"1000000*1000000*1000000*2*x", "0", 'x', false, 0, 0},    // beyond 2^60
        {"1000000*1000000*1000000*1000*x", "0", 'x', false, 0, 0}, // beyond 64 bits
    };
    for (const auto& c : cases) {
        qint64 slope = -99;
        qint64 intercept = -99;
        const bool read = integerLineOfDifference(flattened(c.left), flattened(c.right), c.letter,
                                                  slope, intercept);
        EXPECT_EQ(read, c.read) << c.left << " = " << c.right;
        if (read) {
            EXPECT_EQ(slope, c.slope) << c.left << " = " << c.right;
            EXPECT_EQ(intercept, c.intercept) << c.left << " = " << c.right;
        } else {
            EXPECT_EQ(slope, -99) << c.left << " = " << c.right;
            EXPECT_EQ(intercept, -99) << c.left << " = " << c.right;
        }
    }
}

TEST(IntegerLine, ReadsTheSlopeOfAnIntegerSide)
{
    const struct
    {
        const char* side;
        bool read;
        bool linear;
        qint64 slope;
    } cases[] = {
        {"3*(x+2)", true, true, 3},
        {"-2*(3x-5)+4*(x+1)", true, true, -2},
        {"2*(x+3)-2*(x+1)", true, true, 0}, // the letter cancels
        {"7", true, true, 0},
        {"x*(x+1)", true, false, 0},
        {"x*(x+1)-x*x", true, true, 1},       // the square cancels
        {"x*x*x*x*x*x*x*x", false, false, 0}, // degree 8
        {"x/2", false, false, 0},
        {"2.5x+1", false, false, 0},
        {"x*y", false, false, 0},
    };
    for (const auto& c : cases) {
        bool linear = false;
        qint64 slope = -99;
        const bool read = integerSlopeOfSide(flattened(c.side), 'x', linear, slope);
        EXPECT_EQ(read, c.read) << c.side;
        if (read) {
            EXPECT_EQ(linear, c.linear) << c.side;
            EXPECT_EQ(slope, c.linear ? c.slope : -99) << c.side;
        }
    }
}

// Every side the multi-step equations draw: the slope read off it is the value of its simplified
// derivative, and a side read as of higher degree has a derivative that keeps the letter.
TEST(IntegerLine, SlopeMatchesTheDerivativeOfMultiStepSides)
{
    const MExpression x("x");
    int nonlinear = 0;
    for (quint32 seed : {5u, 41u}) {
        threadSrand(seed);
        for (int draw = 0; draw < 400; ++draw) {
            const int range = randomInt(3, 40);
            const MExpression side = randomMultiStepExpression(
                x, randomInt(0, 3), range, nullptr, 3, draw % 2 == 0, draw % 3 == 0, draw % 5 != 0);
            bool linear = false;
            qint64 slope = 0;
            ASSERT_TRUE(integerSlopeOfSide(side, 'x', linear, slope)) << seed << " " << draw;
            MExpression derivative(side);
            ASSERT_TRUE(derivative.derivativeOf('x')) << seed << " " << draw;
            derivative.simplify(kSimplifyExpand);
            EXPECT_EQ(derivative.containsVariables(0), !linear) << seed << " " << draw;
            if (!linear) {
                ++nonlinear;
                continue;
            }
            double value = 0;
            ASSERT_TRUE(derivative.evaluate(value)) << seed << " " << draw;
            EXPECT_EQ(value, double(slope)) << seed << " " << draw;
        }
    }
    // Factors holding the letter make squares now and then; both ways are checked.
    EXPECT_GT(nonlinear, 20);
}

// The sides the multi-step equations draw: whenever the solver finds P - Q linear, the line read
// off the sides has its slope and intercept, so a root judged from the line is the solver's.
TEST(IntegerLine, MatchesTheSolverOnMultiStepSides)
{
    const MExpression x("x");
    int linear = 0;
    for (quint32 seed : {3u, 17u, 2026u}) {
        threadSrand(seed);
        for (int draw = 0; draw < 300; ++draw) {
            const int range = randomInt(3, 40);
            const MExpression p = randomMultiStepExpression(x, randomInt(1, 3), range, nullptr, 3,
                                                            false, false, true);
            const MExpression q = randomMultiStepExpression(x, randomInt(0, 2), range, nullptr, 3,
                                                            false, false, true);
            qint64 slope = 0;
            qint64 intercept = 0;
            ASSERT_TRUE(integerLineOfDifference(p, q, 'x', slope, intercept))
                << seed << " " << draw;
            MExpression g = p - q;
            g.simplify(kSimplifyExpand);
            MSolutionSet set;
            if (!g.containsVariables(0) || g.solveLinear(set) == 0)
                continue;
            ++linear;
            MExpression a;
            MExpression b;
            g.coefficientOfPower(a, 1, 1, 1);
            g.coefficientOfPower(b, 0, 1, 1);
            int ai = 0;
            int bi = 0;
            ASSERT_TRUE(a.getInteger(ai) && b.getInteger(bi)) << seed << " " << draw;
            EXPECT_EQ(slope, ai) << seed << " " << draw;
            EXPECT_EQ(intercept, bi) << seed << " " << draw;
            MExpression root;
            set.getSolution(0, root);
            root.simplify(kSimplifyExpand);
            const bool wholeRoot = intercept % slope == 0;
            EXPECT_EQ(root.isIntegerConstant(), wholeRoot) << seed << " " << draw;
            if (wholeRoot) {
                int r = 0;
                ASSERT_TRUE(root.getInteger(r)) << seed << " " << draw;
                EXPECT_EQ(r, -intercept / slope) << seed << " " << draw;
            }
        }
    }
    // The draws reach the linear case often; a run that never did would check nothing.
    EXPECT_GT(linear, 600);
}

TEST(IntegerLine, ReadsTheExactLineOfSidesWithFractions)
{
    const struct
    {
        const char* left;
        const char* right;
        bool read;
        ExactRatio slope;
        ExactRatio intercept;
    } cases[] = {
        {"3*(x+2)", "x-4", true, {2, 1}, {10, 1}},
        {"(1/2)*(x+1/3)", "(2/3)x", true, {-1, 6}, {1, 6}},
        {"(x+1)/4", "1", true, {1, 4}, {-3, 4}},
        {"2*(x+1)", "2x+2", true, {0, 1}, {0, 1}},
        {"x*x", "x*x+x", true, {-1, 1}, {0, 1}}, // the squares cancel
        {"x*x", "1", false, {}, {}},             // degree 2
        {"x/(x+1)", "1", false, {}, {}},         // the letter below the line
        {"x/(2-2)", "1", false, {}, {}},         // a zero divisor
        {"2.5x", "1", false, {}, {}},            // a decimal number
        {"x*y", "1", false, {}, {}},             // another letter
        {"sqrt(2)*x", "1", false, {}, {}},       // a function
        // The numerators and denominators grow past 2^62 and the reading gives up.
        {"(1/2147483647)*(1/2147483629)*(1/2147483587)*x", "0", false, {}, {}},
        // Where the engine's 32-bit fractions left, the line is still read exactly.
        {"(4107/95)*((71/41)*x+3569/74)+(581/71)*((503/31)*x+443/18)",
         "0",
         true,
         {1780091482, 8572895},
         {138798493, 60705}},
    };
    for (const auto& c : cases) {
        ExactRatio slope{-99, 1};
        ExactRatio intercept{-99, 1};
        const bool read =
            exactLineOfDifference(flattened(c.left), flattened(c.right), 'x', slope, intercept);
        EXPECT_EQ(read, c.read) << c.left << " = " << c.right;
        if (read) {
            EXPECT_EQ(slope.numerator, c.slope.numerator) << c.left << " = " << c.right;
            EXPECT_EQ(slope.denominator, c.slope.denominator) << c.left << " = " << c.right;
            EXPECT_EQ(intercept.numerator, c.intercept.numerator) << c.left << " = " << c.right;
            EXPECT_EQ(intercept.denominator, c.intercept.denominator) << c.left << " = " << c.right;
        } else {
            EXPECT_EQ(slope.numerator, -99) << c.left << " = " << c.right;
        }
    }
}

TEST(IntegerLine, ReadsExactNumbersAndTheRootOfALine)
{
    const struct
    {
        const char* number;
        bool read;
        ExactRatio value;
    } cases[] = {
        {"-7", true, {-7, 1}},
        {"6/4", true, {3, 2}},
        {"-(2/3)", true, {-2, 3}},
        {"1/2+1/3", true, {5, 6}},
        {"(3/4)/(-9/2)", true, {-1, 6}},
        {"0.5", false, {}},
        {"x", false, {}},
        {"pi", false, {}},
        {"1/0", false, {}},
    };
    for (const auto& c : cases) {
        ExactRatio value{-99, 1};
        EXPECT_EQ(exactValueOf(flattened(c.number), value), c.read) << c.number;
        if (c.read) {
            EXPECT_TRUE(value == c.value)
                << c.number << ": " << value.numerator << "/" << value.denominator;
        }
    }
    // The arithmetic the readings use, and its refusals.
    ExactRatio out;
    ASSERT_TRUE(exactSum({1, 2}, {1, 3}, out));
    EXPECT_TRUE(out == (ExactRatio{5, 6}));
    ASSERT_TRUE(exactDifference({1, 2}, {1, 3}, out));
    EXPECT_TRUE(out == (ExactRatio{1, 6}));
    ASSERT_TRUE(exactProduct({-2, 3}, {9, 4}, out));
    EXPECT_TRUE(out == (ExactRatio{-3, 2}));
    ASSERT_TRUE(exactQuotient({1, 2}, {-1, 4}, out));
    EXPECT_TRUE(out == (ExactRatio{-2, 1}));
    EXPECT_FALSE(exactQuotient({1, 2}, {0, 1}, out));
    EXPECT_FALSE(exactProduct({qint64(1) << 40, 1}, {qint64(1) << 40, 1}, out));
    ExactRatio root;
    ASSERT_TRUE(exactRootOfLine({-3, 4}, {5, 6}, root));
    EXPECT_TRUE(root == (ExactRatio{10, 9}));
    EXPECT_FALSE(exactRootOfLine({0, 1}, {5, 6}, root));
}

} // namespace

// Sides with fractions read exactly, and sides with decimals in doubles: the slope of one side
// and the line of a difference, or their refusal.
TEST(IntegerLine, ReadsSlopesOfFractionAndDecimalSides)
{
    const struct
    {
        const char* side;
        bool exact;   // read exactly
        bool numeric; // read in doubles
        bool linear;
        double slope;
    } cases[] = {
        {"(2/3)*(x+1/2)", true, true, true, 2.0 / 3},
        {"(3/4)*(x+1)+(1/4)*x", true, true, true, 1},
        {"2.5*(1.5x-0.4)", false, true, true, 3.75},
        {"1.5*(x+2)+(x+1)/4", false, true, true, 1.75},
        {"x*(0.5x+1)", false, true, false, 0},
        {"x*(x/2+1)", true, true, false, 0},
        {"sqrt(2)*x", false, false, false, 0},
    };
    for (const auto& c : cases) {
        bool linear = false;
        ExactRatio exact{-99, 1};
        EXPECT_EQ(exactSlopeOfSide(flattened(c.side), 'x', linear, exact), c.exact) << c.side;
        if (c.exact) {
            EXPECT_EQ(linear, c.linear) << c.side;
            if (c.linear) {
                EXPECT_DOUBLE_EQ(double(exact.numerator) / double(exact.denominator), c.slope)
                    << c.side;
            }
        }
        double slope = -99;
        EXPECT_EQ(numericSlopeOfSide(flattened(c.side), 'x', linear, slope), c.numeric) << c.side;
        if (c.numeric) {
            EXPECT_EQ(linear, c.linear) << c.side;
            if (c.linear) {
                EXPECT_NEAR(slope, c.slope, 1e-12) << c.side;
            }
        }
    }
    double slope = 0, intercept = 0;
    ASSERT_TRUE(numericLineOfDifference(flattened("2.5*(x+0.2)"), flattened("0.5x-1"), 'x', slope,
                                        intercept));
    EXPECT_NEAR(slope, 2, 1e-12);
    EXPECT_NEAR(intercept, 1.5, 1e-12);
    EXPECT_FALSE(numericLineOfDifference(flattened("x*x"), flattened("1"), 'x', slope, intercept));
}
