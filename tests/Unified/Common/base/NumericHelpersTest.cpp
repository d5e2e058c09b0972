// Tolerant comparison, rounding, guarded integer arithmetic, fractions and the small solvers.
#include "NumericHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

// One row for the tests that compare two doubles. The sign table has no use for the factor and
// sets it to 0.
struct DoublePairCase
{
    double a, b, factor;
    bool expected;
};

} // namespace

TEST(NumericHelpersTolerance, AlmostEqualTable)
{
    const double smallestNormal = std::numeric_limits<double>::min();
    // Two values match if they differ by no more than an absolute floor or a relative tolerance
    // scaled by the factor. For 3.0000000000002 and 3 the difference is 2e-13; the relative
    // tolerance is about 6 * 2^-52 * 4 = 5e-15 with factor 4, but 5e-13 with factor 400. Near zero
    // the relative part vanishes, so the floor decides. NaN matches nothing.
    const DoublePairCase cases[] = {
        {0.1 + 0.2, 0.3, 4, true},
        {1e-14, 0, 4, true},          // absolute floor 1e-13
        {2e-13, 0, 4, false},         // beyond the floor
        {1000000, 1000001, 4, false}, // relative tolerance is far below 1
        {1e15, 1e15 + 0.25, 4, true}, // relative: 2e15 * 2^-52 * 4 is about 1.8
        {1e15, 1e15 + 4, 4, false},
        {3.0000000000002, 3, 4, false},
        {3.0000000000002, 3, 400, true},  // the whole-number factor
        {smallestNormal / 2, 0, 0, true}, // below the smallest normal even with factor 0
        {1, std::nan(""), 4, false},
    };
    for (const DoublePairCase& c : cases)
        EXPECT_EQ(almostEqual(c.a, c.b, c.factor), c.expected) << c.a << " vs " << c.b;
}

TEST(NumericHelpersTolerance, EqualWithinHasStrictBounds)
{
    EXPECT_TRUE(equalWithin(1.0, 1.4, 0.5));
    // These values are exact in binary, so the difference is exactly 0.5 and tests the bound
    // itself.
    EXPECT_FALSE(equalWithin(1.0, 1.5, 0.5));
    EXPECT_FALSE(equalWithin(1.5, 1.0, 0.5));
    // A tolerance of 0 rejects even identical values, because 0 < 0 is false.
    EXPECT_FALSE(equalWithin(2.0, 2.0, 0.0));
}

TEST(NumericHelpersTolerance, IsNearlyInteger)
{
    // The factor 400 allows for rounding noise such as 1e-14, but not for a real deviation of
    // 0.001.
    EXPECT_TRUE(isNearlyInteger(2.00000000000001, 400));
    EXPECT_TRUE(isNearlyInteger(-7, 400));
    EXPECT_FALSE(isNearlyInteger(2.001, 400));
    EXPECT_FALSE(isNearlyInteger(0.5, 400));
}

TEST(NumericHelpersRounding, IntRoundingTable)
{
    struct Case
    {
        double x;
        int round, floor, ceil;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Negative fractions tell floor
    // and ceil apart from plain truncation, which would turn -0.4 into 0 where floor needs -1.
    const Case cases[] = {
        {2.5, 3, 2, 3}, {-2.5, -3, -3, -2}, {-1.5, -2, -2, -1}, {2.4, 2, 2, 3}, {-0.4, 0, -1, 0},
        {0.0, 0, 0, 0}, {7.0, 7, 7, 7},     {-7.0, -7, -7, -7}, {0.5, 1, 0, 1}, {-0.5, -1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.round) << c.x;
        EXPECT_EQ(floorToInt(c.x), c.floor) << c.x;
        EXPECT_EQ(ceilToInt(c.x), c.ceil) << c.x;
    }
}

// Values outside the int range are a caller's mistake; they must still give a defined answer.
TEST(NumericHelpersRounding, OutOfRangeConversionsSaturate)
{
    // Converting a double outside the int range is undefined in C++, so the range must be checked
    // before the cast. NaN has no nearest end and gives 0.
    EXPECT_EQ(roundToInt(1e20), INT_MAX);
    EXPECT_EQ(roundToInt(-1e20), INT_MIN);
    EXPECT_EQ(roundToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(-3e9), INT_MIN);
    EXPECT_EQ(ceilToInt(3e9), INT_MAX);
    // The two ends of the range are themselves valid and must pass through unchanged.
    EXPECT_EQ(roundToInt(2147483647.0), INT_MAX);
    EXPECT_EQ(floorToInt(-2147483648.0), INT_MIN);
}

TEST(NumericHelpersRounding, RoundToFractionTable)
{
    struct Case
    {
        double x;
        int denominator;
        double expected;
    };
    // The value is scaled by the denominator, rounded and scaled back: -1.3 * 4 = -5.2 rounds to
    // -5, and -5 / 4 = -1.25. With the bias, 2.4999995 + 0.500001 passes 3 while 2.4999 + 0.500001
    // stays below it. A denominator of 0 returns the value unchanged.
    const Case cases[] = {
        {2.4999995, 1, 3}, // the bias 0.500001 rounds a hair below a half outward
        {2.4999, 1, 2},     {-1.3, 4, -1.25}, {-2.4999995, 1, -3}, {1.23456, 100, 1.23},
        {1.235, 100, 1.24}, {0.0, 8, 0.0},    {5.7, 0, 5.7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundToFraction(c.x, c.denominator), c.expected)
            << c.x << " / " << c.denominator;
}

TEST(NumericHelpersRounding, RoundToMultiple)
{
    // 7.3 / 0.5 = 14.6 rounds to 15 steps, and 15 * 0.5 = 7.5. A step of 0 returns the value as it
    // is, here and for integers.
    EXPECT_DOUBLE_EQ(roundToMultiple(7.3, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(-7.25, 0.5), -7.5);
    EXPECT_DOUBLE_EQ(roundToMultiple(3.0, 0.0), 3.0);
    EXPECT_EQ(roundToMultiple(17, 5), 15);
    EXPECT_EQ(roundToMultiple(18, 5), 20);
    EXPECT_EQ(roundToMultiple(-25, 10), -30); // half away from zero
    EXPECT_EQ(roundToMultiple(25, 10), 30);
    EXPECT_EQ(roundToMultiple(9, 0), 9);
}

TEST(NumericHelpersRounding, MulDivTable)
{
    struct Case
    {
        int a, b, c, expected;
    };
    // The quotient is rounded to the nearest integer with halves away from zero: 7 * 3 / 2 = 10.5
    // gives 11, and its negative gives -11. INT_MAX * 2 / 2 must come back as INT_MAX, so the
    // product needs more than 32 bits. Division by zero and results outside the int range give -1.
    const Case cases[] = {
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, -3, 2, -11},
        {7, 3, -2, -11},
        {-7, -3, -2, -11},
        {-7, 3, -2, 11},
        {5, 5, 0, -1},
        {65536, 65536, 1, -1},
        {800, 3, 2, 1200},
        {20, 240, 240, 20},
        {20, 100, 240, 8},
        {1, 1, 3, 0},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
        {-65536, 65536, 1, -1}, // below the int range: the failure value
        {INT_MIN, -1, 1, -1},   // 2^31 does not fit
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(NumericHelpersIntegers, GreatestCommonDivisorTable)
{
    struct Case
    {
        int a, b, expected;
    };
    // A zero operand gives 1, not the other operand, so the result can be used as a divisor. It is
    // positive whatever the signs. The magnitude of INT_MIN is 2^31, which shares only the factor
    // 2 with 6 and none with its neighbour INT_MAX.
    const Case cases[] = {
        {0, 12, 1},
        {12, 0, 1},
        {0, 0, 1},
        {-12, 18, 6},
        {18, -12, 6},
        {17, 5, 1},
        {INT_MIN, 6, 2},
        {INT_MIN, INT_MAX, 1},
        {INT_MIN, INT_MIN, 1}, // 2^31 has no int; 1 keeps a reduction harmless
        {1 << 30, INT_MIN, 1 << 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(greatestCommonDivisor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(NumericHelpersIntegers, LargestSquareFactorTable)
{
    // The result is the square itself, not its root: 72 = 36 * 2 gives 36. The sign is ignored,
    // and 0 gives 1. INT_MIN has the magnitude 2^31 = 2^30 * 2, and 2^30 is the square of 2^15.
    const std::pair<int, int> cases[] = {
        {72, 36},
        {-50, 25},
        {7, 1},
        {0, 1},
        {1, 1},
        {8, 4},
        {1 << 30, 1 << 30},
        {INT_MIN, 1 << 30},
        {2147483647, 1},
        {2 * 9 * 25 * 49, 9 * 25 * 49},
    };
    for (const auto& c : cases)
        EXPECT_EQ(largestSquareFactor(c.first), c.second) << c.first;
}

TEST(NumericHelpersIntegers, IsPrimeAgreesWithSieve)
{
    const int limit = 20000;
    std::vector<bool> composite(limit + 1, false);
    // Marking can start at i * i, since smaller multiples of i have a smaller prime factor and are
    // already marked. A composite up to the limit has a factor no greater than the limit's root,
    // so the outer loop may stop there.
    for (int i = 2; i * i <= limit; ++i)
        for (int j = i * i; j <= limit; j += i)
            composite[j] = true;
    for (int n = 2; n <= limit; ++n)
        ASSERT_EQ(isPrime(n), !composite[n]) << n;
    // 841 is 29 * 29, so a divisor search that stops just short of the square root would call it
    // prime.
    EXPECT_FALSE(isPrime(841));
    EXPECT_TRUE(isPrime(839));
    EXPECT_TRUE(isPrime(2147483647));
    EXPECT_FALSE(isPrime(2147483645));
    EXPECT_FALSE(isPrime(46337 * 46337)); // the largest prime square below 2^31
    for (int n : {1, 0, -1, -7, INT_MIN})
        EXPECT_FALSE(isPrime(n)) << n;
}

TEST(NumericHelpersIntegers, FactorialTable)
{
    // 12! is the last factorial that fits an int; 13! = 6227020800 does not. 0 can report failure
    // because no factorial is 0.
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {5, 120}, {12, 479001600},
                                         {13, 0}, {-1, 0}, {40, 0},  {INT_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(factorial(c.first), c.second) << c.first;
}

TEST(NumericHelpersIntegers, CombinationCountTable)
{
    struct Case
    {
        int n, k, expected;
    };
    // 0 stands both for arguments outside 0 <= k <= n and for a count that does not fit. The limit
    // is met closely at k = 2: 65536 * 65535 / 2 = 2147450880 fits, while 65537 * 65536 / 2 =
    // 2147516416 does not.
    const Case cases[] = {
        {5, 0, 1},
        {5, 5, 1},
        {0, 0, 1},
        {5, 2, 10},
        {52, 5, 2598960},
        {24, 12, 2704156},
        {30, 15, 155117520},
        {33, 16, 1166803110}, // fits, though a plain running product passes 2^31 on the way
        {34, 17, 0},          // 2333606220 does not fit
        {2147483647, 1, 2147483647},
        {65536, 2, 2147450880},
        {65537, 2, 0},
        {-1, 0, 0},
        {0, 1, 0},
        {5, 6, 0},
        {5, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combinationCount(c.n, c.k), c.expected) << c.n << " choose " << c.k;
}

TEST(NumericHelpersIntegers, CombinationCountMatchesPascalWhereItFits)
{
    std::vector<std::vector<long long>> pascal(70);
    for (int n = 0; n < 70; ++n) {
        pascal[n].assign(n + 1, 1);
        // Each inner entry is the sum of the two above it. Rows 0 and 1 skip this loop, so row -1
        // is not read. The cap of 2^40 keeps the sums from overflowing in later rows and is still
        // far above INT_MAX, so capped entries remain recognisable as too large.
        for (int k = 1; k < n; ++k)
            pascal[n][k] = std::min(pascal[n - 1][k - 1] + pascal[n - 1][k], 1LL << 40);
    }
    for (int n = 1; n < 70; ++n)
        for (int k = 0; k <= n; ++k) {
            const long long exact = pascal[n][k];
            // Where the exact count exceeds INT_MAX, the function must report 0 instead of a
            // wrapped number.
            ASSERT_EQ(combinationCount(n, k), exact <= INT_MAX ? exact : 0) << n << ", " << k;
        }
}

TEST(NumericHelpersIntegers, PermutationCountTable)
{
    struct Case
    {
        int n, k, expected;
    };
    // The same conventions as for combinations: 0 for invalid arguments and for overflow. 46341 *
    // 46340 = 2147441940 still fits, 46342 * 46341 does not. 13 of 13 is 13!, which is too large.
    const Case cases[] = {
        {5, 0, 1},           {0, 0, 1},   {5, 2, 20}, {5, 6, 0},  {5, 5, 120},
        {12, 12, 479001600}, {13, 13, 0}, {-3, 0, 0}, {5, -1, 0}, {46341, 2, 2147441940},
        {46342, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(permutationCount(c.n, c.k), c.expected) << c.n << " P " << c.k;
}

TEST(NumericHelpersIntegers, NextFactorPairStepsFromOneToTwelve)
{
    int a = 1;
    int b = 12;
    // Each call moves the first number to the next larger divisor and sets the second to its
    // partner, so the product stays 12. Past the square root the pairs come back mirrored, and 12,
    // 1 is the last.
    const std::pair<int, int> expected[] = {{2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}};
    for (const auto& pair : expected) {
        ASSERT_TRUE(nextFactorPair(&a, &b));
        EXPECT_EQ(a, pair.first);
        EXPECT_EQ(b, pair.second);
    }
    EXPECT_FALSE(nextFactorPair(&a, &b));
}

TEST(NumericHelpersIntegers, NextFactorPairVisitsEveryDivisorInOrder)
{
    for (int product : {1, 2, 36, 97, 360, 1001, 65536, 999983, 2147483647, 2147483646}) {
        std::vector<int> expected;
        // The 64-bit type is needed for d * d: for 2147483647 the loop ends at 46341, whose square
        // is already above INT_MAX.
        for (long long d = 1; d * d <= product; ++d) {
            if (product % d == 0) {
                expected.push_back(int(d));
                // A square's root is its own partner and must be listed once, as 6 is for 36.
                if (d * d != product)
                    expected.push_back(int(product / d));
            }
        }
        std::sort(expected.begin(), expected.end());
        // The first call already steps past 1, so the starting divisor is entered by hand. For the
        // product 1 nothing follows it.
        std::vector<int> visited = {1};
        int a = 1;
        int b = product;
        while (nextFactorPair(&a, &b)) {
            ASSERT_EQ(static_cast<long long>(a) * b, product);
            visited.push_back(a);
            // Also ends the loop if the function should keep returning true without reaching the
            // last pair.
            ASSERT_LE(visited.size(), expected.size()) << product;
        }
        EXPECT_EQ(visited, expected) << product;
    }
}

TEST(NumericHelpersIntegers, NextFactorPairSignsAndFailures)
{
    int a = -2;
    int b = -6;
    // The product of the two negatives is 12, and the search goes on from the magnitude 2, so the
    // next pair is 3, 4 with positive signs.
    EXPECT_TRUE(nextFactorPair(&a, &b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);

    // No step exists from a zero, from the final pair 7, 1, or when the product leaves the int
    // range, as 65536 * 65536 = 2^32 does.
    const std::pair<int, int> failing[] = {{0, 5}, {5, 0}, {7, 1}, {65536, 65536}, {INT_MIN, 1}};
    for (const auto& c : failing) {
        int x = c.first;
        int y = c.second;
        EXPECT_FALSE(nextFactorPair(&x, &y)) << c.first << ", " << c.second;
    }
}

TEST(NumericHelpersIntegers, ParityMultiplesAndComparators)
{
    // In C++ -3 % 2 is -1 but 5 % 2 is 1, so comparing the plain remainders would wrongly call
    // these two different.
    EXPECT_TRUE(sameParity(-3, 5));
    EXPECT_TRUE(sameParity(0, -4));
    EXPECT_FALSE(sameParity(2, -7));
    EXPECT_TRUE(sameParity(INT_MIN, 2));

    EXPECT_TRUE(isIntegerMultiple(12.0, 4));
    EXPECT_TRUE(isIntegerMultiple(-12.0, 4));
    EXPECT_FALSE(isIntegerMultiple(12.5, 4));
    EXPECT_FALSE(isIntegerMultiple(13.0, 4));
    EXPECT_FALSE(isIntegerMultiple(12.0, 0));
    // 1e12 is a multiple of 4, but it lies outside the int range and is therefore refused.
    EXPECT_FALSE(isIntegerMultiple(1e12, 4));
    // INT_MIN % -1 is undefined in C++, yet the answer has to be true.
    EXPECT_TRUE(isIntegerMultiple(-2147483648.0, -1));

    std::vector<int> values = {3, INT_MIN, -1, INT_MAX, 0, 3, -50};
    // The comparator takes pointers and returns a negative number when the first value belongs in
    // front, as qsort expects; "< 0" turns that into the strict order std::sort requires. The
    // extreme values would overflow a comparator that subtracts.
    std::sort(values.begin(), values.end(),
              [](int x, int y) { return compareIntsDescending(&x, &y) < 0; });
    EXPECT_EQ(values, (std::vector<int>{INT_MAX, 3, 3, 0, -1, -50, INT_MIN}));

    const char a = 'a';
    const char b = 'b';
    // Read as a signed char, this byte is -23.
    const char high = char(0xE9);
    EXPECT_LT(compareChars(&a, &b), 0);
    EXPECT_EQ(compareChars(&b, &b), 0);
    EXPECT_LT(compareChars(&high, &a), 0); // signed: bytes above 127 sort first
}

TEST(NumericHelpersFractions, ApproximateFractionTable)
{
    struct Case
    {
        double x;
        bool ok;
        int numerator, denominator;
    };
    // The fraction comes back in lowest terms with the sign in the numerator: 12345 / 6789 shares
    // the factor 3 and gives 4115 / 2263. Values within the absolute floor of zero, such as 1e-14,
    // become 0 / 1.
    const Case cases[] = {
        {0.75, true, 3, 4},
        {-2.0000000000001, true, -2, 1},
        {0.0, true, 0, 1},
        {1e-14, true, 0, 1},
        {-0.125, true, -1, 8},
        {1.0 / 3, true, 1, 3},
        {-22.0 / 7, true, -22, 7},
        {355.0 / 113, true, 355, 113},
        {0.1, true, 1, 10},
        {12345.0 / 6789, true, 4115, 2263},
        {7.0, true, 7, 1},
        {M_PI, true, 5419351, 1725033},           // within the absolute floor 1e-13
        {std::sqrt(2.0), true, 3880899, 2744210}, // the 17th convergent
    };
    for (const Case& c : cases) {
        // Preset to a value that appears in no row, so a result that was not stored shows up.
        int numerator = 99;
        int denominator = 99;
        ASSERT_EQ(approximateFraction(c.x, &numerator, &denominator), c.ok) << c.x;
        EXPECT_EQ(numerator, c.numerator) << c.x;
        EXPECT_EQ(denominator, c.denominator) << c.x;
    }
}

TEST(NumericHelpersFractions, ApproximateFractionFailures)
{
    // 1e-12 is above the absolute floor but would need a denominator of 10^12, and the whole part
    // of 3e9 already exceeds an int.
    const double failing[] = {
        1e-12,
        3e9,
        -3e9,
        std::nan(""),
        std::numeric_limits<double>::infinity(),
        (std::sqrt(5.0) - 1) / 2, // Fibonacci convergents: no match within 19
        0.500000000001,           // the next convergent's denominator passes the int range
        0.3333333333,
    };
    for (double x : failing) {
        int numerator = 1;
        int denominator = 1;
        EXPECT_FALSE(approximateFraction(x, &numerator, &denominator)) << x;
        EXPECT_GE(denominator, 1) << x; // no wrapped denominator is ever stored
    }
}

TEST(NumericHelpersFractions, ApproximateFractionRoundTripsSmallFractions)
{
    for (int den = 1; den <= 200; ++den) {
        for (int num = -300; num <= 300; num += 7) {
            int n = 0;
            int d = 0;
            const double x = double(num) / den;
            ASSERT_TRUE(approximateFraction(x, &n, &d)) << num << "/" << den;
            // Cross-multiplying compares the values without requiring the same terms: 50/100 comes
            // back as 1/2, and 1 * 100 = 50 * 2.
            EXPECT_EQ(static_cast<long long>(n) * den, static_cast<long long>(num) * d)
                << num << "/" << den;
        }
    }
}

TEST(NumericHelpersSolvers, QuadraticRoots)
{
    double r1 = 42;
    double r2 = 42;
    // The return value counts distinct roots. A double root counts once but is written to both
    // outputs.
    EXPECT_EQ(quadraticRoots(&r1, &r2, 1, -2, 1), 1);
    EXPECT_DOUBLE_EQ(r1, 1);
    EXPECT_DOUBLE_EQ(r2, 1);

    // The marker 42 shows that the outputs stay untouched when 0 is returned. That covers a
    // negative discriminant as well as a leading coefficient of 0, although 2x + 1 = 0 has a
    // solution.
    r1 = r2 = 42;
    EXPECT_EQ(quadraticRoots(&r1, &r2, 1, 0, 1), 0);
    EXPECT_EQ(r1, 42);
    EXPECT_EQ(r2, 42);
    EXPECT_EQ(quadraticRoots(&r1, &r2, 0, 2, 1), 0);
    EXPECT_EQ(r1, 42);

    // The discriminant is 4 + 96 = 100, so the roots are (2 + 10) / 4 = 3 and (2 - 10) / 4 = -2.
    EXPECT_EQ(quadraticRoots(&r1, &r2, 2, -2, -12), 2);
    EXPECT_DOUBLE_EQ(r1, 3);
    EXPECT_DOUBLE_EQ(r2, -2);
    // The first output takes the plus sign of the root formula, not the larger root: with the
    // leading coefficient -1 it is 4 / -2 = -2.
    EXPECT_EQ(quadraticRoots(&r1, &r2, -1, 0, 4), 2);
    EXPECT_DOUBLE_EQ(r1, -2);
    EXPECT_DOUBLE_EQ(r2, 2);
}

TEST(NumericHelpersSolvers, SolveLinear2x2)
{
    const double u[2] = {1, 2};
    const double v[2] = {3, -1};
    // Solves s * u + t * v = w, one equation for each component; the right side is built from the
    // known solution and is {17, -1}.
    const double w[2] = {1 * 2 + 3 * 5, 2 * 2 - 1 * 5}; // s = 2, t = 5
    double s = 0;
    double t = 0;
    ASSERT_TRUE(solveLinear2x2(u, v, w, &s, &t));
    EXPECT_DOUBLE_EQ(s, 2);
    EXPECT_DOUBLE_EQ(t, 5);

    // This is -2 * u, so the determinant 1 * -4 - 2 * -2 is 0 and no unique solution exists. The
    // outputs must then keep their old values.
    const double parallel[2] = {-2, -4};
    s = t = 7;
    EXPECT_FALSE(solveLinear2x2(u, parallel, w, &s, &t));
    EXPECT_EQ(s, 7);
    EXPECT_EQ(t, 7);
}

TEST(NumericHelpersSolvers, SameSignTable)
{
    // The tolerance applies only when both values are near zero. Otherwise the plain signs count:
    // 1e-20 is still positive beside 2, -1e-14 is still negative beside -3, and an exact 0 does
    // not match 1.
    const DoublePairCase cases[] = {
        {-1, -0.001, 0, true}, {2, 1e-20, 0, true},      {-1, 1, 0, false},
        {0, 0, 0, true},       {1e-14, -1e-14, 0, true}, // both count as zero
        {0, 1, 0, false},      {-1e-14, -3, 0, true},
    };
    for (const DoublePairCase& c : cases)
        EXPECT_EQ(sameSign(c.a, c.b), c.expected) << c.a << ", " << c.b;
}
