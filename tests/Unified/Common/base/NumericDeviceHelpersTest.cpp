// Decimal places, unit conversions, divisibility, bit and modular helpers, searching, sorting
// and the weighted choices.
#include "NumericDeviceHelpers.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

TEST(NumericDeviceHelpers, DecimalPlacesTable)
{
    struct Case
    {
        double x;
        int expected;
    };
    // The result is the smallest number of places, up to six, that represents the value, or -1 if
    // six are not enough: 1.000001 gives 6, 1.0000001 gives -1. Values such as 2.675 have no exact
    // binary form, so the check needs a tolerance. 1e15 lies far outside the int range and must
    // still count as whole.
    const Case cases[] = {
        {3, 0},
        {0.25, 2},
        {0.1, 1},
        {1.0 / 3, -1},
        {-0.125, 3},
        {0, 0},
        {1.000001, 6},
        {1.0000001, -1},
        {1e15, 0},
        {-7.5, 1},
        {2.675, 3},
        {std::nan(""), -1},
        {std::numeric_limits<double>::infinity(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalPlaces(c.x), c.expected) << c.x;
}

TEST(NumericDeviceHelpers, ExtremesAndFiniteness)
{
    EXPECT_EQ(maxDouble(2, 3), 3);
    EXPECT_EQ(minDouble(2, 3), 2);
    // With negative arguments only, a maximum that started from zero would give the wrong answer;
    // the four-value case below checks the same.
    EXPECT_EQ(maxDouble(-1, -4), -1);
    EXPECT_EQ(maxOfThree(1, 9, 4), 9);
    EXPECT_EQ(maxOfFour(1, 2, 3, 8), 8);
    EXPECT_EQ(maxOfFour(-8, -2, -3, -5), -2);

    EXPECT_TRUE(isFinite(0.0));
    EXPECT_TRUE(isFinite(-1e308));
    // The smallest subnormal is still finite, although it lies below the smallest normal double.
    EXPECT_TRUE(isFinite(std::numeric_limits<double>::denorm_min()));
    EXPECT_FALSE(isFinite(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFinite(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(isFinite(std::nan("")));
}

TEST(NumericDeviceHelpers, LayoutUnits)
{
    // An inch has 1440 units, so 0.5 inch gives 0.5 * 1440 = 720.
    EXPECT_EQ(inchesToLayoutUnits(0.5), 720);
    EXPECT_EQ(inchesToLayoutUnits(8.5), 12240);
    EXPECT_EQ(inchesToLayoutUnits(-0.25), -360);
    EXPECT_EQ(inchesToLayoutUnits(1.0 / 2880), 1);   // half a unit rounds up
    EXPECT_EQ(inchesToLayoutUnits(-1.0 / 2880), -1); // and away from zero below
    // Since 25.4 mm are one inch, this must agree exactly with the inch conversion.
    EXPECT_EQ(millimetresToLayoutUnits(25.4), 1440);
    EXPECT_EQ(millimetresToLayoutUnits(210), 11906); // 11905.51...
    EXPECT_EQ(millimetresToLayoutUnits(0), 0);
}

TEST(NumericDeviceHelpers, OneDividesTheOther)
{
    // A zero on either side gives false, even though 5 divides 0 in arithmetic.
    EXPECT_FALSE(oneDividesTheOther(0, 5));
    EXPECT_FALSE(oneDividesTheOther(5, 0));
    EXPECT_TRUE(oneDividesTheOther(-4, 12));
    EXPECT_TRUE(oneDividesTheOther(12, -4));
    EXPECT_FALSE(oneDividesTheOther(6, 4));
    EXPECT_TRUE(oneDividesTheOther(INT_MIN, 2));
    // The quotient 2^31 does not fit an int, so INT_MIN % -1 is undefined in C++ and this pair
    // must be answered without evaluating it.
    EXPECT_TRUE(oneDividesTheOther(-1, INT_MIN));
}

TEST(NumericDeviceHelpers, RotateRight32)
{
    // The count is taken modulo 32, so 32 acts like 0 and 36 like 4. Shifting a 32-bit value by 32
    // is undefined in C++, which makes the counts 0 and 32 the delicate ones.
    EXPECT_EQ(rotateRight32(0x12345678u, 0), 0x12345678u);
    EXPECT_EQ(rotateRight32(0x12345678u, 4), 0x81234567u);
    EXPECT_EQ(rotateRight32(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(rotateRight32(0x12345678u, 36), 0x81234567u);
    EXPECT_EQ(rotateRight32(1u, 1), 0x80000000u);
    EXPECT_EQ(rotateRight32(0x80000000u, 31), 1u);
}

TEST(NumericDeviceHelpers, PowModTable)
{
    struct Case
    {
        unsigned base;
        quint32 exponent;
        unsigned modulus, expected;
    };
    // A modulus of 0 gives 0. The bases near 2^32 have squares that need 64 bits, and the
    // exponents with the top bit set would turn negative in a signed int.
    const Case cases[] = {
        {2, 10, 1000, 24},
        {7, 0, 13, 1},
        {13, 5, 13, 0},
        {14, 0, 13, 1}, // base mod modulus is 1: answered before the exponent is looked at
        {26, 0, 13, 0}, // 0 likewise, as the term hash expects
        {4294967290u, 3, 4294967291u, 4294967290u}, // (-1)^3 modulo the hash's prime
        {1u << 31, 2, 4294967291u, 1073741829u},    // 2^62 = 5 * 2^30 (mod 2^32 - 5)
        {5, 3, 0, 0},                               // no modulus
        {3, 0x80000000u, 7, 2},                     // the top bit set: 3^(2^31) = 3^2 = 2 (mod 7)
        {3, 0xFFFFFFFFu, 7, 6},                     // 3^(2^32 - 1) = 3^3 = 6 (mod 7)
    };
    for (const Case& c : cases)
        EXPECT_EQ(powMod(c.base, c.exponent, c.modulus), c.expected)
            << c.base << "^" << c.exponent << " mod " << c.modulus;
}

// Large values against repeated multiplication, b^(e1 + e2) = b^e1 * b^e2, and Fermat's little
// theorem for the hash's prime 2^32 - 5.
TEST(NumericDeviceHelpers, PowModLargeValuesAreExact)
{
    const unsigned prime = 4294967291u;
    for (unsigned base : {2u, 3u, 123456789u, 4000000000u}) {
        EXPECT_EQ(powMod(base, 0, prime), 1u) << base;
        unsigned long long slow = 1;
        for (int e = 1; e <= 300; ++e) {
            // Both factors are below 2^32, so the product fits 64 bits before it is reduced. The
            // running value gives an independent answer for each exponent up to 300.
            slow = slow * base % prime;
            ASSERT_EQ(powMod(base, e, prime), slow) << base << "^" << e;
        }
        // The exponents 1000000 and INT_MAX - 1000000 add up to INT_MAX, so the product of the two
        // powers must equal the direct power. This reaches exponents that are too large for the
        // loop above.
        const unsigned long long a = powMod(base, 1000000, prime);
        const unsigned long long b = powMod(base, INT_MAX - 1000000, prime);
        EXPECT_EQ(powMod(base, INT_MAX, prime), unsigned(a * b % prime)) << base;
    }
    // Fermat: a^(p - 1) = 1 for the hash's prime, whose p - 1 needs the exponent's top bit.
    EXPECT_EQ(powMod(7, prime - 1, prime), 1u);
    // The same theorem in two steps, each with an exponent in the int range: 2 * 2147483645 =
    // 4294967290 = prime - 1.
    EXPECT_EQ(powMod(powMod(7, 2, prime), 2147483645, prime), 1u);
}

TEST(NumericDeviceHelpers, BinarySearch)
{
    // Ascending and free of duplicates, so each value has exactly one valid index.
    const int values[] = {-5, -1, 0, 3, 8, 13, 21};
    const int count = 7;
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(binarySearch(values, count, values[i]), i);
    // Covers both ends and the gaps: -6 and 22 lie just outside the array, -2 and 1 between
    // neighbours.
    for (int missing : {-6, -2, 1, 22, INT_MAX, INT_MIN})
        EXPECT_EQ(binarySearch(values, count, missing), -1) << missing;
    // With a count of 0 the array must not be read, which is why a null pointer is allowed next.
    EXPECT_EQ(binarySearch(values, 0, 3), -1);
    EXPECT_EQ(binarySearch(nullptr, 0, 3), -1);
}

TEST(NumericDeviceHelpers, NextPrimeTable)
{
    // The result is strictly greater than the argument, so the prime 13 gives 17. Negative
    // arguments start at 2. INT_MAX is itself prime and has no larger prime in the int range,
    // hence -1.
    const std::pair<int, int> cases[] = {
        {13, 17},
        {14, 17},
        {-5, 2},
        {0, 2},
        {1, 2},
        {2, 3},
        {3, 5},
        {4, 5},
        {5, 7},
        {6, 7},
        {7, 11},
        {840, 853},
        {2147483646, 2147483647},
        {2147483629, 2147483647},
        {INT_MAX, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextPrime(c.first), c.second) << c.first;
}

TEST(NumericDeviceHelpers, SortIntsDescending)
{
    // INT_MIN and INT_MAX together expose a comparison by subtraction, which would overflow. The
    // repeated 9 must survive.
    std::vector<int> values = {4, INT_MIN, 9, -3, INT_MAX, 0, 9, -1};
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end(), [](int a, int b) { return a > b; });
    sortIntsDescending(values.data(), int(values.size()));
    EXPECT_EQ(values, expected);

    int single = 5;
    sortIntsDescending(&single, 1);
    EXPECT_EQ(single, 5);
    sortIntsDescending(nullptr, 0);
}

TEST(NumericDeviceHelpers, WeightedChoiceFailuresAndCertainties)
{
    // The weights come first, then the values to choose from. -99 reports a total of 0 or a
    // negative weight; in the second call the total is 4, so checking the sum alone would not be
    // enough.
    EXPECT_EQ(weightedChoiceOfTwo(0, 0, 7, 9), -99);
    EXPECT_EQ(weightedChoiceOfTwo(-1, 5, 7, 9), -99);
    EXPECT_EQ(weightedChoiceOfThree(0, 0, 0, 1, 2, 3), -99);
    EXPECT_EQ(weightedChoiceOfThree(2, -1, 3, 1, 2, 3), -99);

    threadSrand(21);
    // A choice with weight 0 must not come up, whatever is drawn.
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(weightedChoiceOfTwo(3, 0, 7, 9), 7);
        ASSERT_EQ(weightedChoiceOfTwo(0, 3, 7, 9), 9);
        ASSERT_EQ(weightedChoiceOfThree(0, 4, 0, 1, 2, 3), 2);
    }
    // A total of 1 decides without drawing.
    threadSrand(22);
    EXPECT_EQ(weightedChoiceOfTwo(1, 0, 7, 9), 7);
    EXPECT_EQ(weightedChoiceOfThree(0, 0, 1, 1, 2, 3), 3);
    // If either choice above had drawn, this would be a later number of the sequence for seed 22
    // and would not match the first one after reseeding.
    const int next = threadRand();
    threadSrand(22);
    EXPECT_EQ(threadRand(), next);
}

TEST(NumericDeviceHelpers, WeightedChoiceReplaysTheDraw)
{
    threadSrand(600);
    std::vector<int> draws;
    // One draw for each choice below: 1000 for the pairs and 1000 for the triples.
    for (int i = 0; i < 2000; ++i)
        draws.push_back(threadRand());
    threadSrand(600);
    for (int i = 0; i < 1000; ++i) {
        // The draw is mapped to 1..5, and the first choice owns as many values as its weight: 1
        // and 2 give 10, while 3 to 5 give 20.
        const int g = draws[i] % 5 + 1;
        ASSERT_EQ(weightedChoiceOfTwo(2, 3, 10, 20), g <= 2 ? 10 : 20) << "g = " << g;
    }
    // The generator is not reseeded here, so the indices continue at 1000. This holds only while
    // each choice consumes exactly one draw; an extra one would shift the later comparisons.
    for (int i = 1000; i < 2000; ++i) {
        const int g = draws[i] % 10 + 1;
        ASSERT_EQ(weightedChoiceOfThree(2, 3, 5, 10, 20, 30), g <= 2   ? 10
                                                              : g <= 5 ? 20
                                                                       : 30)
            << "g = " << g;
    }
}
