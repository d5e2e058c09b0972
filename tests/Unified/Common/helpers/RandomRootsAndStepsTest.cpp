// Random square roots and multi-step expressions: radicands and codes from the Part's edge cases,
// every root and product evaluated and compared with the value rebuilt from its reported codes,
// the overflow and type bounds, and seeded runs repeated on another thread.
#include "RandomRootsAndSteps.h"

#include "MExpression.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string asciiOf(const MExpression& e)
{
    CString out;
    e.formatText(out, 1);
    return out.text();
}

const MExpression* findRoot(const MExpression& e)
{
    if (e.kind == MExpression::Root)
        return &e;
    for (int i = 0; i < e.children.count(); ++i) {
        if (const MExpression* found = findRoot(*e.children.at(i)))
            return found;
    }
    return nullptr;
}

// The radicand of the first root in the tree.
MExpression radicandOf(const MExpression& e)
{
    const MExpression* root = findRoot(e);
    EXPECT_TRUE(root && root->children.count() == 2) << asciiOf(e);
    return root && root->children.count() == 2 ? *root->children.at(1) : MExpression();
}

double valueOf(const MExpression& e, char variable = 0, double at = 0)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v, variable, at)) << asciiOf(e);
    return v;
}

TEST(RandomSquareRoots, EdgeCases)
{
    const MExpression one(1);
    const struct
    {
        int squareFreePercent;
        int maxFactor;
        int square;
        int multiplier;
        const char* root;
        qint64 code;
    } cases[] = {
        {0, 2, 0, 3, "sqrt(12)", 1200000},   // 2 * 2 * 3
        {100, 2, 0, 3, "sqrt(12)", 1200000}, // maxFactor 4 or less: never square-free
        {0, 9, 9, 2, "sqrt(18)", 1800000},   // a given square is not squared again
        {100, 9, 9, 5, "sqrt(45)", 4500000}, // a given square: never square-free
        {100, 5, 0, 0, "sqrt(30)", 3000000}, // 2 * 3 * 5 is the only square-free product
    };
    for (quint32 seed : {1u, 2u, 3u}) {
        threadSrand(seed);
        for (const auto& c : cases) {
            qint64 code = -1;
            int coefficientCode = -1;
            const MExpression r =
                randomSquareRoot(one, one, one, &code, &coefficientCode, c.squareFreePercent, false,
                                 c.maxFactor, 0, c.square, c.multiplier, false);
            EXPECT_EQ(asciiOf(r), c.root) << seed;
            EXPECT_EQ(code, c.code) << seed;
            EXPECT_EQ(coefficientCode, 1) << seed;
        }
    }
}

TEST(RandomSquareRoots, ValuesRebuiltFromTheirCodes)
{
    for (quint32 seed : {5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        for (int i = 0; i < 200; ++i) {
            qint64 code = 0;
            int coefficientCode = 0;
            const MExpression r =
                randomNumericSquareRoot(&code, &coefficientCode, 50, true, 7, 0, 0, 0);
            ASSERT_TRUE(r.isValid());
            // No exponents: the code is C * 100000 exactly.
            ASSERT_EQ(code % 100000, 0);
            const qint64 c = code / 100000;
            const double radicand = valueOf(radicandOf(r));
            EXPECT_EQ(radicand, double(c));
            // Square-free, or with a square factor of at least 4.
            if (largestSquareFactor(int(c)) == 1) {
                EXPECT_GE(c, 8);
            } else {
                EXPECT_GE(largestSquareFactor(int(c)), 4);
            }
            EXPECT_NE(coefficientCode, 1000);
            EXPECT_NE(coefficientCode, 0);
            EXPECT_TRUE(std::abs(coefficientCode) <= 7000 && coefficientCode % 1000 == 0);
            EXPECT_NEAR(valueOf(r), coefficientCode / 1000.0 * std::sqrt(double(c)), 1e-9);
        }
    }
}

TEST(RandomSquareRoots, VariableFactorsAndTheirExponentCodes)
{
    const MExpression x("x");
    const MExpression y("y");
    threadSrand(12);
    for (int i = 0; i < 100; ++i) {
        qint64 code = 0;
        int coefficientCode = 0;
        const MExpression r = randomSquareRoot(x, y, MExpression(1), &code, &coefficientCode, 0,
                                               true, 6, 3, 0, 0, true);
        ASSERT_TRUE(r.isValid());
        // C from the radicand at x = y = 1; then the rest of the code is 101 E1 + 10 E2 with
        // E = 1000 e (it runs into the digits of C, so it is compared whole).
        MExpression atOne = radicandOf(r);
        atOne.substitute('y', MExpression(1), 1);
        const qint64 c = qint64(std::llround(valueOf(atOne, 'x', 1)));
        const qint64 rest = code - c * 100000;
        bool matched = false;
        for (int e1 = 1; e1 <= 3; ++e1) {
            for (int e2 = 1; e2 <= 3; ++e2) {
                if (rest != 101 * 1000 * e1 + 10 * 1000 * e2)
                    continue;
                matched = true;
                MExpression radicand = radicandOf(r);
                radicand.substitute('y', MExpression(3), 1);
                EXPECT_NEAR(valueOf(radicand, 'x', 2),
                            double(c) * std::pow(2.0, e1) * std::pow(3.0, e2), 1e-6)
                    << asciiOf(r);
            }
        }
        EXPECT_TRUE(matched) << code;
        EXPECT_GE(coefficientCode, 2000); // positive coefficient from 2
    }
    // A factor equal to 1 reports no exponent.
    qint64 code = 0;
    int coefficientCode = 0;
    randomSquareRoot(MExpression(1), y, MExpression(1), &code, &coefficientCode, 0, false, 2, 2, 0,
                     3, false);
    // 4 * 3, E1 = 0, E2 = 1000 e2 with e2 in 1 .. 2.
    const qint64 rest = code - 1200000;
    EXPECT_TRUE(rest == 10000 || rest == 20000) << code;
}

// Factors equal to the number 1 leave the radicand alone without building their powers; the
// same draws with 1 written as the product 1 * 1 take the general way of multiplying the powers
// in and simplifying, and must give the same roots, codes and following draws.
TEST(RandomSquareRoots, UnitFactorsMatchThePowersMultipliedIn)
{
    const MExpression one(1);
    const MExpression unitProduct(MExpression::Product, new MExpression(1), new MExpression(1));
    const struct
    {
        int squareFreePercent;
        bool withCoefficient;
        int maxFactor;
        int maxExponent;
        int square;
        int multiplier;
    } cases[] = {
        {0, false, 7, 4, 0, 0},   // drawn square times a drawn factor, exponents 1 .. 4
        {100, true, 7, 4, 0, 0},  // square-free product, exponents 0 .. 1
        {0, true, 12, 3, 9, 5},   // given square and multiplier
        {50, true, 20, 6, 0, 3},  // either way
        {0, false, 5, 1, 4, 1},   // a perfect square radicand
    };
    for (quint32 seed : {31u, 32u, 33u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " max " << c.maxFactor);
            for (int i = 0; i < 40; ++i) {
                const quint32 start = seed * 1000u + quint32(i);
                qint64 fastCode = 0;
                int fastCoefficient = 0;
                threadSrand(start);
                const MExpression fast = randomSquareRoot(
                    one, one, one, &fastCode, &fastCoefficient, c.squareFreePercent,
                    c.withCoefficient, c.maxFactor, c.maxExponent, c.square, c.multiplier, true);
                const int fastNext = threadRand();
                qint64 generalCode = 0;
                int generalCoefficient = 0;
                threadSrand(start);
                const MExpression general = randomSquareRoot(
                    unitProduct, unitProduct, unitProduct, &generalCode, &generalCoefficient,
                    c.squareFreePercent, c.withCoefficient, c.maxFactor, c.maxExponent, c.square,
                    c.multiplier, true);
                ASSERT_TRUE(fast.isValid());
                EXPECT_TRUE(fast.isIdentical(general)) << asciiOf(fast) << " " << asciiOf(general);
                EXPECT_EQ(asciiOf(fast), asciiOf(general));
                EXPECT_EQ(fastCode, generalCode);
                EXPECT_EQ(fastCoefficient, generalCoefficient);
                EXPECT_EQ(fastNext, threadRand());
            }
        }
    }
}

TEST(RandomSquareRoots, RadicandsBeyondThirtyTwoBitsAreRefused)
{
    qint64 code = 5;
    int coefficientCode = 5;
    // 100000^2 * 3 does not fit a 32-bit radicand; its code would not fit either.
    EXPECT_FALSE(randomNumericSquareRoot(&code, &coefficientCode, 0, false, 9, 0, 100000 * 1, 30000)
                     .isValid());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(coefficientCode, 0);
    // The largest radicand that fits gives a code far inside 64 bits.
    EXPECT_TRUE(randomNumericSquareRoot(&code, &coefficientCode, 0, false, 9, 0, 46340 * 46340, 1)
                    .isValid());
    EXPECT_EQ(code, qint64(46340) * 46340 * 100000);
}

// a t + b or a + b t, whichever matches the value of the binomial at t.
bool matchesBinomial(double value, double t, int codeA, int codeB)
{
    const double a = codeA / 1000.0;
    const double b = codeB / 1000.0;
    return std::fabs(value - (a * t + b)) < 1e-9 || std::fabs(value - (a + b * t)) < 1e-9;
}

TEST(MultiStepExpressions, ProductsRebuiltFromTheirCodes)
{
    const MExpression x("x");
    for (quint32 seed : {21u, 22u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        for (int i = 0; i < 100; ++i) {
            int codes[6] = {0, 0, 0, 0, 0, 0};
            const bool negative = i % 3 == 0;
            const MExpression p =
                randomMultiStepExpression(x, 1, 9, codes, 3, false, negative, true);
            ASSERT_TRUE(p.isValid());
            // Factor first, a number, negative when asked, never 0 or 1.
            ASSERT_EQ(p.kind, MExpression::Product) << asciiOf(p);
            const MExpression& factor = *p.children.at(0);
            EXPECT_EQ(factor.countVariables(1, 1), 0) << asciiOf(p);
            const double f = valueOf(factor);
            EXPECT_EQ(codes[2], int(f * 1000));
            EXPECT_NE(f, 0);
            EXPECT_NE(f, 1);
            if (negative) {
                EXPECT_LT(f, 0) << asciiOf(p);
            }
            for (double t : {-1.5, 2.0, 7.0})
                EXPECT_TRUE(matchesBinomial(valueOf(p, 'x', t) / f, t, codes[0], codes[1]))
                    << asciiOf(p) << " at " << t;

            // Two products added.
            const MExpression sum =
                randomMultiStepExpression(x, 3, 9, codes, 3, false, false, true);
            for (double t : {-1.5, 2.0}) {
                const double first = codes[2] / 1000.0;
                const double second = codes[5] / 1000.0;
                bool found = false;
                for (int order1 = 0; order1 < 2; ++order1) {
                    for (int order2 = 0; order2 < 2; ++order2) {
                        const double b1 = order1 ? codes[0] / 1000.0 * t + codes[1] / 1000.0
                                                 : codes[0] / 1000.0 + codes[1] / 1000.0 * t;
                        const double b2 = order2 ? codes[3] / 1000.0 * t + codes[4] / 1000.0
                                                 : codes[3] / 1000.0 + codes[4] / 1000.0 * t;
                        found = found ||
                                std::fabs(valueOf(sum, 'x', t) - (first * b1 + second * b2)) < 1e-9;
                    }
                }
                EXPECT_TRUE(found) << asciiOf(sum) << " at " << t;
            }
        }
    }
}

TEST(MultiStepExpressions, NegativeFactorsOfEveryKind)
{
    const MExpression x("x");
    threadSrand(31);
    for (int kind : {3, 1, 2}) {
        for (int i = 0; i < 60; ++i) {
            int a = 0;
            int b = 0;
            int factorCode = 0;
            const MExpression p =
                randomProductWithBinomial(x, 6, kind, true, true, true, &a, &b, &factorCode);
            ASSERT_TRUE(p.isValid());
            EXPECT_LT(factorCode, 0) << kind << " " << asciiOf(p);
        }
    }
}

TEST(MultiStepExpressions, OtherShapesAreValidAndUnknownTypesRefused)
{
    const MExpression x("x");
    threadSrand(41);
    for (int type = 0; type <= 3; ++type) {
        for (int i = 0; i < 40; ++i) {
            int codes[6] = {0, 0, 0, 0, 0, 0};
            const MExpression e =
                randomMultiStepExpression(x, type, 9, codes, 3, i % 2 == 0, false, i % 3 == 0);
            EXPECT_TRUE(e.isValid()) << type;
            EXPECT_TRUE(e.containsVariable('x')) << type << " " << asciiOf(e);
            // Type 2: the part G is reported and never 0.
            if (type == 2) {
                EXPECT_NE(codes[3], 0);
            }
        }
    }
    EXPECT_FALSE(randomMultiStepExpression(x, 4, 9, nullptr, 3, false, false, true).isValid());
    EXPECT_FALSE(randomMultiStepExpression(x, -1, 9, nullptr, 3, false, false, true).isValid());
    // Null code arrays are allowed.
    EXPECT_TRUE(randomMultiStepExpression(x, 2, 9, nullptr, 3, false, false, true).isValid());
    EXPECT_TRUE(randomSumOfParts(x, 9, 3, nullptr, true).isValid());
}

std::vector<std::string> seededRun()
{
    threadSrand(99);
    std::vector<std::string> out;
    const MExpression x("x");
    for (int type = 0; type <= 3; ++type) {
        int codes[6] = {0, 0, 0, 0, 0, 0};
        out.push_back(asciiOf(randomMultiStepExpression(x, type, 9, codes, 3, true, false, false)));
        for (int c : codes)
            out.push_back(std::to_string(c));
    }
    qint64 code = 0;
    int coefficientCode = 0;
    out.push_back(asciiOf(randomSquareRoot(x, MExpression("y"), MExpression(1), &code,
                                           &coefficientCode, 50, true, 8, 2, 0, 0, false)));
    out.push_back(std::to_string(code) + " " + std::to_string(coefficientCode));
    return out;
}

TEST(MultiStepExpressions, SeededRunsRepeatOnAnyThread)
{
    const std::vector<std::string> here = seededRun();
    EXPECT_EQ(seededRun(), here);
    std::vector<std::string> there;
    std::thread worker([&] { there = seededRun(); });
    worker.join();
    EXPECT_EQ(there, here);
}

} // namespace

// A side read as a line draws what the side itself draws, so a search may read many and make
// only the one it keeps: over every type and flag, integers and decimals, the generator ends
// where the expression leaves it, and the line, the places and the degree are the expression's.
TEST(MultiStepExpressions, SidesReadAsLinesDrawWhatTheExpressionsDraw)
{
    const MExpression x("x");
    int squares = 0;
    for (int kind : {3, 1}) {
        for (int type = 0; type <= 3; ++type) {
            for (int flags = 0; flags < 8; ++flags) {
                const bool termInFactor = flags & 1, negativeFactor = flags & 2,
                           factorFirst = flags & 4;
                for (quint32 seed = 1; seed <= 60; ++seed) {
                    const std::string where =
                        "kind " + std::to_string(kind) + " type " + std::to_string(type) +
                        " flags " + std::to_string(flags) + " seed " + std::to_string(seed);
                    threadSrand(seed);
                    const MExpression e = randomMultiStepExpression(
                        x, type, 40, nullptr, kind, termInFactor, negativeFactor, factorFirst);
                    const quint64 after = threadRandState();
                    threadSrand(seed);
                    MultiStepLine line;
                    ASSERT_TRUE(randomMultiStepLine(type, 40, kind, termInFactor, negativeFactor,
                                                    factorFirst, line))
                        << where;
                    EXPECT_EQ(after, threadRandState()) << where;
                    EXPECT_EQ(e.maxDecimalPlaces(), line.places) << where << " " << asciiOf(e);
                    if (!line.linear) {
                        ++squares;
                        EXPECT_TRUE(termInFactor) << where;
                        continue;
                    }
                    const double at0 = valueOf(e, 'x', 0), at1 = valueOf(e, 'x', 1),
                                 at3 = valueOf(e, 'x', 3);
                    EXPECT_NEAR(at0, line.intercept, 1e-9 * (1 + std::fabs(at0))) << where;
                    EXPECT_NEAR(at1 - at0, line.slope, 1e-9 * (1 + std::fabs(at1))) << where;
                    EXPECT_NEAR(at3, line.intercept + 3 * line.slope, 1e-9 * (1 + std::fabs(at3)))
                        << where << " " << asciiOf(e);
                }
            }
        }
    }
    EXPECT_GT(squares, 0);
    // Fractions are not read, and nothing is drawn for them.
    threadSrand(5);
    const quint64 before = threadRandState();
    MultiStepLine line;
    EXPECT_FALSE(randomMultiStepLine(1, 40, 2, false, false, true, line));
    EXPECT_FALSE(randomMultiStepLine(4, 40, 3, false, false, true, line));
    EXPECT_EQ(before, threadRandState());
}
