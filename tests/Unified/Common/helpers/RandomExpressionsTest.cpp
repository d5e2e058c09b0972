// Random numbers as expressions: the shapes of each kind checked on the numbers themselves
// (range, places, numerators, value codes recomputed from the evaluated expression), the
// combinations put back together from their coefficients, the redraw bounds, and seeded runs
// repeated on another thread.
#include "RandomExpressions.h"

#include "MExpression.h"
#include "MNumber.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

double valueOf(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(v)) << e.toString().text();
    return v;
}

std::string asciiOf(const MExpression& e)
{
    CString out;
    e.formatText(out, 1);
    return out.text();
}

bool whole(double v)
{
    return v == std::trunc(v);
}

TEST(RandomExpressions, IntegersAndDecimals)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        for (int i = 0; i < 300; ++i) {
            const double integer = valueOf(makeRandomNumber(-5, 5, 3, true, 0, 0, 0));
            EXPECT_TRUE(whole(integer) && integer >= -5 && integer <= 5 && integer != 0);
            // Never 0 from a range of several values, even without nonZero.
            const double small = valueOf(makeRandomNumber(-1, 1, 1, false, 0, 0, 1));
            EXPECT_NE(small, 0);
            EXPECT_TRUE(std::fabs(small) <= 1 && isNearlyInteger(small * 10, 400)) << small;
            const MExpression twoPlaces = makeRandomNumber(1, 9, 1, false, 0, 0, 2);
            const double v = valueOf(twoPlaces);
            EXPECT_TRUE(v >= 1 && v <= 9 && isNearlyInteger(v * 100, 400)) << v;
            // A drawn 3.00 comes back as the integer 3.
            EXPECT_EQ(twoPlaces.isIntegerConstant(), whole(v)) << v;
            // Chosen places: 1, 2 or 3.
            const double chosen = valueOf(makeRandomNumber(0, 5, 1, false, 0, 0, 0));
            EXPECT_TRUE(isNearlyInteger(chosen * 1000, 400) && chosen > 0 && chosen <= 5);
            // avoid keeps the value out.
            EXPECT_NE(valueOf(makeRandomNumber(1, 3, 3, false, 2, 0, 0)), 2);
            EXPECT_NE(valueOf(makeRandomNumber(1, 2, 1, false, 2, 0, 1)), 2);
        }
    }
}

TEST(RandomExpressions, FixedValuesAndUnknownKinds)
{
    // low = high: the value without a draw.
    threadSrand(9);
    const int first = threadRand();
    threadSrand(9);
    EXPECT_EQ(asciiOf(makeRandomNumber(3, 3, 3, false, 0, 0, 0)), "3");
    EXPECT_EQ(asciiOf(makeRandomNumber(3, 1, 3, false, 0, 0, 0)), "3");
    EXPECT_EQ(threadRand(), first);
    EXPECT_EQ(asciiOf(makeRandomNumber(1, 9, 7, false, 0, 0, 0)), "-99");
    int code = 0;
    randomNumberWithValue(1, 9, 7, &code, false, 0, 0, 0);
    EXPECT_EQ(code, -99000);
}

TEST(RandomExpressions, FractionsAndMixedNumbers)
{
    for (quint32 seed : {4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        for (int i = 0; i < 300; ++i) {
            // Denominator 6: the fraction part is 1/6 or 5/6.
            const MExpression mixed = makeRandomNumber(1, 9, 4, false, 0, 6, 0);
            const double v = valueOf(mixed);
            if (!whole(v)) {
                const double sixths = std::fabs(v - std::trunc(v)) * 6;
                EXPECT_TRUE(std::fabs(sixths - 1) < 1e-9 || std::fabs(sixths - 5) < 1e-9) << v;
                // A whole part of 0 is a proper fraction, a quotient node.
                EXPECT_EQ(mixed.kind == MExpression::Quotient, std::fabs(v) < 1) << v;
            }
            // Quotients with low 0 and denominator 4: odd quarters in (0, 2].
            const double q = valueOf(makeRandomNumber(0, 9, 505, false, 0, 4, 0));
            if (!whole(q)) {
                const double quarters = q * 4;
                EXPECT_TRUE(q > 0 && q <= 2 && whole(quarters) && int(quarters) % 2 == 1) << q;
            }
            // Kind 2 is one of the two.
            const MExpression either = makeRandomNumber(-5, 9, 2, true, 0, 0, 0);
            EXPECT_TRUE(either.isValid());
            EXPECT_TRUE(either.isRealConstant());
        }
    }
}

TEST(RandomExpressions, ValueCodesAreTheTruncatedValues)
{
    threadSrand(11);
    for (int kind : {3, 1, 4, 505, 2}) {
        for (int i = 0; i < 100; ++i) {
            int code = 12345;
            const MExpression e = randomNumberWithValue(-9, 9, kind, &code, true, 0, 0, 0);
            EXPECT_EQ(code, int(std::trunc(valueOf(e) * 1000))) << kind << " " << asciiOf(e);
        }
    }
    EXPECT_EQ(valueCodeOf(1e12), 2147483647);
    EXPECT_EQ(valueCodeOf(-1e12), -2147483647 - 1);
    EXPECT_EQ(valueCodeOf(NAN), 0);
    EXPECT_EQ(valueCodeOf(-0.0019), -1);
}

TEST(RandomExpressions, LinearCombinationsRebuiltFromTheirCoefficients)
{
    const MExpression x("x");
    const MExpression one(1);
    for (int kind : {3, 1, 2}) {
        threadSrand(20 + kind);
        for (int i = 0; i < 60; ++i) {
            MExpression result;
            MExpression a;
            MExpression b;
            int codeA = 0;
            int codeB = 0;
            const bool unit = i % 5 == 0;
            const bool prime = i % 3 == 0;
            randomLinearCombination(result, x, one, &codeA, &codeB, a, b, -9, 9, kind, i % 2 == 0,
                                    unit, prime);
            ASSERT_TRUE(result.isValid());
            const double va = valueOf(a);
            const double vb = valueOf(b);
            EXPECT_NE(va, 0);
            EXPECT_NE(vb, 0);
            EXPECT_EQ(codeA, int(std::trunc(va * 1000)));
            EXPECT_EQ(codeB, int(std::trunc(vb * 1000)));
            if (unit) {
                EXPECT_EQ(va, 1);
            } else if (i % 2 == 0) {
                EXPECT_GT(va, 0);
            }
            if (!unit && i % 2 == 0 && prime) {
                EXPECT_TRUE(isPrime(int(va))) << va;
            }
            if (kind == 2) {
                EXPECT_FALSE(whole(va) && whole(vb)) << asciiOf(result);
            }
            for (double t : {-2.0, 0.5, 3.0}) {
                double v = 0;
                ASSERT_TRUE(result.evaluate(v, 'x', t)) << asciiOf(result);
                EXPECT_NEAR(v, va * t + vb, 1e-9) << asciiOf(result);
            }
        }
    }
}

TEST(RandomExpressions, CoefficientsWithFactors)
{
    const MExpression x("x");
    const MExpression two(2); // no variable: never a factor
    for (int kind : {3, 1, 2}) {
        threadSrand(30 + kind);
        for (int i = 0; i < 60; ++i) {
            const int maxFactors = i % 4;
            MExpression result;
            MExpression coefficient;
            int code = 0;
            randomCoefficientWithFactors(result, x, two, &code, coefficient, -9, 9, kind,
                                         i % 2 == 0, false, maxFactors);
            ASSERT_TRUE(result.isValid());
            const double c = valueOf(coefficient);
            EXPECT_NE(c, 1);
            EXPECT_NE(c, 0);
            if (i % 2 == 0) {
                EXPECT_GT(c, 0);
            }
            if (kind == 2) {
                EXPECT_FALSE(whole(c));
            }
            EXPECT_EQ(code, int(std::trunc(c * 1000)));
            // result = c x^k with 0 <= k <= maxFactors.
            double at2 = 0;
            ASSERT_TRUE(result.evaluate(at2, 'x', 2));
            const double k = std::log2(at2 / c);
            EXPECT_TRUE(isNearlyInteger(k, 400) && k >= -1e-9 && k <= maxFactors + 1e-9)
                << asciiOf(result);
        }
    }
    MExpression result;
    MExpression coefficient;
    int code = 0;
    randomCoefficientWithFactors(result, x, x, &code, coefficient, -9, 9, 3, false, true, 0);
    EXPECT_EQ(asciiOf(result), "1");
    EXPECT_EQ(code, 1000);
}

TEST(RandomExpressions, RandomVariableIsOneOfTheLetters)
{
    threadSrand(3);
    for (int i = 0; i < 50; ++i) {
        const std::string v = asciiOf(randomVariable("abc"));
        EXPECT_TRUE(v == "a" || v == "b" || v == "c") << v;
    }
    EXPECT_EQ(randomVariable("q").onlyVariable(), 'q');
}

TEST(RandomExpressions, ImpossibleAvoidEndsAtTheBound)
{
    // The only value of the range is the one to avoid: the redraw gives up.
    EXPECT_FALSE(makeRandomNumber(4, 4, 3, false, 4, 0, 0).isValid());
    EXPECT_FALSE(makeRandomNumber(2, 2, 1, false, 2, 0, 1).isValid());
    // An avoid of 0 avoids nothing.
    EXPECT_TRUE(makeRandomNumber(0, 0, 1, false, 0, 0, 0).isValid());
    int code = 5;
    EXPECT_FALSE(randomNumberWithValue(4, 4, 3, &code, false, 4, 0, 0).isValid());
    EXPECT_EQ(code, 0);
    MExpression result;
    MExpression coefficient;
    // Coefficient from 1 .. 1 avoiding 1.
    randomCoefficientWithFactors(result, MExpression("x"), MExpression(1), &code, coefficient, 1, 1,
                                 3, false, false, 2);
    EXPECT_FALSE(result.isValid());
    EXPECT_FALSE(coefficient.isValid());
}

std::vector<std::string> seededRun()
{
    threadSrand(77);
    std::vector<std::string> out;
    MExpression r;
    MExpression a;
    MExpression b;
    int ca = 0;
    int cb = 0;
    for (int kind : {3, 1, 4, 505, 2}) {
        out.push_back(asciiOf(makeRandomNumber(-9, 9, kind, true, 0, 0, 0)));
        out.push_back(
            asciiOf(randomLinearCombination(r, MExpression("x"), MExpression("y"), &ca, &cb, a, b,
                                            -9, 9, kind, false, false, false)));
        out.push_back(asciiOf(randomCoefficientWithFactors(r, MExpression("x"), MExpression("y"),
                                                           &ca, a, -9, 9, kind, false, false, 3)));
    }
    out.push_back(asciiOf(randomVariable(nullptr)));
    return out;
}

TEST(RandomExpressions, SeededRunsRepeatOnAnyThread)
{
    const std::vector<std::string> here = seededRun();
    EXPECT_EQ(seededRun(), here);
    std::vector<std::string> there;
    std::thread worker([&] { there = seededRun(); });
    worker.join();
    EXPECT_EQ(there, here);
}

} // namespace
