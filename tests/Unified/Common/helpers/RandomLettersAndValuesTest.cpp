// Random letters, units, primes, weighted picks and values near a target: results replayed from
// the seeded generator's own draws, ranges checked by independent arithmetic.
#include "RandomLettersAndValues.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<int> referenceDraws(quint32 seed, int count)
{
    threadSrand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(threadRand());
    threadSrand(seed);
    return draws;
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

bool squareFree(int n)
{
    for (int d = 2; d * d <= n; ++d) {
        if (n % (d * d) == 0)
            return false;
    }
    return true;
}

bool isLetter(const MExpression& e, const char* letter)
{
    return e.isEqual(MExpression(letter));
}

} // namespace

TEST(RandomLettersTest, LettersPairsAndTriplesFollowTheDraws)
{
    struct Case
    {
        const char* set;
        const char* used;
    };
    const Case letters[] = {
        {"abc", "abc"}, {nullptr, "xxxxnnnabmkvrp"}, {"", "xxxxnnnabmkvrp"}, {"q", "q"}};
    for (quint32 seed = 1; seed <= 5; ++seed) {
        for (const Case& c : letters) {
            const std::vector<int> draws = referenceDraws(seed, 1);
            EXPECT_EQ(randomLetter(c.set), c.used[draws[0] % int(std::strlen(c.used))]);
        }
    }

    const Case pairs[] = {
        {"ab", "ab"}, {"abc", "xyxyxyxymnabuv"}, {nullptr, "xyxyxyxymnabuv"}, {"pqrs", "pqrs"}};
    for (quint32 seed = 1; seed <= 5; ++seed) {
        for (const Case& c : pairs) {
            const std::vector<int> draws = referenceDraws(seed, 1);
            const int i = draws[0] % (int(std::strlen(c.used)) / 2) * 2;
            const char first[2] = {c.used[i], 0};
            const char second[2] = {c.used[i + 1], 0};
            MExpression a, b;
            pickVariablePair(a, b, c.set);
            EXPECT_TRUE(isLetter(a, first));
            EXPECT_TRUE(isLetter(b, second));
        }
    }

    // One triple costs no draw: the next draw is still the first one.
    const std::vector<int> draws = referenceDraws(9, 2);
    MExpression a, b, c;
    pickVariableTriple(a, b, c, "abc");
    EXPECT_TRUE(isLetter(a, "a") && isLetter(b, "b") && isLetter(c, "c"));
    EXPECT_EQ(threadRand(), draws[0]);

    const char* triples = "xyzabcmnppqrhjkmpqxyzxyzxyz";
    threadSrand(9);
    pickVariableTriple(a, b, c, "abcd");
    const int i = draws[0] % 9 * 3;
    const char t1[2] = {triples[i], 0}, t2[2] = {triples[i + 1], 0}, t3[2] = {triples[i + 2], 0};
    EXPECT_TRUE(isLetter(a, t1) && isLetter(b, t2) && isLetter(c, t3));
}

TEST(RandomLettersTest, NumberKindsAndUnits)
{
    const int kinds[][2] = {{0, 3}, {1, 2}, {2, 1}, {-1, 1}, {99, 1}};
    for (const auto& k : kinds)
        EXPECT_EQ(numberKindForOption(k[0]), k[1]);

    const char* const units[] = {"cm", "m", "km", "in", "ft", "yd", "mi"};
    const char* const larger[] = {"ft", "yd", "cm", "m"};
    const char* const smaller[] = {"in", "ft", "mm", "cm"};
    const double factors[] = {12, 3, 10, 100};
    for (quint32 seed = 1; seed <= 20; ++seed) {
        std::vector<int> draws = referenceDraws(seed, 1);
        EXPECT_EQ(randomLengthUnit(), CString(units[draws[0] % 7]));
        draws = referenceDraws(seed, 1);
        CString big, small;
        double factor = 0;
        randomUnitPair(big, small, factor);
        EXPECT_EQ(big, CString(larger[draws[0] % 4]));
        EXPECT_EQ(small, CString(smaller[draws[0] % 4]));
        EXPECT_EQ(factor, factors[draws[0] % 4]);
    }
}

TEST(RandomValuesTest, PrimesUpToALimit)
{
    const int limits[] = {-5, 2, 3, 4, 10, 52, 108, 109, 1000};
    for (int limit : limits) {
        SCOPED_TRACE(limit);
        std::set<int> expected;
        for (int n = 2; n <= std::min(std::max(limit, 2), 109); ++n) {
            if (isPrime(n))
                expected.insert(n);
        }
        if (limit <= 3)
            expected = {2};
        std::set<int> seen;
        threadSrand(77);
        for (int i = 0; i < 2000; ++i)
            seen.insert(randomPrimeUpTo(limit));
        EXPECT_EQ(seen, expected);
    }
}

TEST(RandomValuesTest, SquareFreeIntegers)
{
    threadSrand(5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(randomSquareFreeInt(1, 10));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 5, 6, 7, 10}));
    for (int i = 0; i < 200; ++i) {
        const int n = randomSquareFreeInt(100, 400);
        ASSERT_TRUE(n >= 100 && n <= 400 && squareFree(n)) << n;
    }
    EXPECT_EQ(randomSquareFreeInt(10, 10), 0);
    EXPECT_EQ(randomSquareFreeInt(-5, 1), 0);
    // 8 and 9 both have a square factor: the drawing gives up with 0.
    EXPECT_EQ(randomSquareFreeInt(8, 9), 0);
}

TEST(RandomValuesTest, WeightedAndEnabledPicks)
{
    struct Case
    {
        int percents[11];
        int count; // 6 for weightedPick7, 11 for weightedPick11
    };
    const Case cases[] = {
        {{10, 10, 10, 10, 10, 10}, 6},
        {{0, 0, 0, 0, 0, 100}, 6},
        {{50, 0, 0, 0, 0, 0}, 6},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 40}, 11},
        {{0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 10}, 11},
    };
    for (const Case& c : cases) {
        for (quint32 seed = 1; seed <= 30; ++seed) {
            const int d = referenceDraws(seed, 1)[0] % 100 + 1;
            int expected = c.count == 6 ? 6 : 0;
            int sum = 0;
            for (int i = 0; i < c.count; ++i) {
                sum += c.percents[i];
                if (d <= sum) {
                    expected = i;
                    break;
                }
            }
            const int* p = c.percents;
            const int got = c.count == 6 ? weightedPick7(p[0], p[1], p[2], p[3], p[4], p[5])
                                         : weightedPick11(p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                                                          p[7], p[8], p[9], p[10]);
            EXPECT_EQ(got, expected) << "seed " << seed;
        }
    }

    EXPECT_EQ(randomEnabledIndex3(false, false, false), 0);
    EXPECT_EQ(randomEnabledIndex9(false, false, false, false, false, false, false, false, false),
              0);
    threadSrand(3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(randomEnabledIndex3(false, true, false), 1);
        seen.insert(randomEnabledIndex8(true, false, false, true, false, false, false, true));
        EXPECT_EQ(randomEnabledIndex4(false, false, false, true), 3);
        const int six = randomEnabledIndex6(false, true, false, false, true, false);
        EXPECT_TRUE(six == 1 || six == 4);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 3, 7}));
}

TEST(RandomValuesTest, ValueNearATarget)
{
    struct Case
    {
        double value, step, spread, lower, upper;
        bool fivesTens;
        double floor;
        int minChoices;
        double low, high; // every result lies here, a multiple of step, not value
    };
    const Case cases[] = {
        {50, 1, 0.2, 0, 1000, false, 0, 4, 40, 60},
        {50, 1, 0.2, 0, 1000, true, 0, 4, 40, 60},
        {200, 1, 0.5, 0, 1000, true, 0, 4, 100, 300},
        {3, 0.5, 0.1, 0, 10, false, 0, 4, 1.5, 4.5},
        // Both bounds block the widening: it goes on past lower while floor lies below.
        {10, 1, 0.2, 9, 11, false, 0, 4, 6, 10},
        {10, 1, 0.2, 9, 11, false, 20, 4, 10, 14},
        {2, 1, 0.1, 0, 100, false, 0, 6, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        threadSrand(11);
        std::set<double> seen;
        for (int i = 0; i < 300; ++i) {
            const double x = randomValueNear(c.value, c.step, c.spread, c.lower, c.upper,
                                             c.fivesTens, c.floor, c.minChoices);
            ASSERT_GE(x, c.low);
            ASSERT_LE(x, c.high);
            ASSERT_NE(x, c.value);
            ASSERT_DOUBLE_EQ(x / c.step, std::round(x / c.step));
            seen.insert(x);
        }
        EXPECT_GE(seen.size(), 2u);
    }
    // Nothing but the value itself in reach, or no step: NaN at once.
    EXPECT_TRUE(std::isnan(randomValueNear(5, 1, 0, 4, 6, false, 0, 0)));
    EXPECT_TRUE(std::isnan(randomValueNear(5, 0, 0.2, 0, 100, false, 0, 4)));
    EXPECT_TRUE(std::isnan(randomValueNear(5, -1, 0.2, 0, 100, false, 0, 4)));
}

TEST(RandomValuesTest, RoundingToSimplerSizes)
{
    struct Case
    {
        int value, percent, expected, draws;
    };
    const Case cases[] = {
        {7, 100, 7, 1},   {1234, 100, 1200, 1},      {1234, 0, 1234, 10},
        {1, 100, 1, 0},   {-40, 100, -40, 0},        {5000001, 100, 5000000, 1},
        {27, 100, 28, 1}, {26, 100, 26, 1},          {2, 100, 2, 1},
        {3, 0, 3, 2},     {987654, 100, 1000000, 1}, {11, 100, 11, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<int> draws = referenceDraws(21, c.draws + 1);
        EXPECT_EQ(roundNumberRandomly(c.value, c.percent), c.expected);
        EXPECT_EQ(threadRand(), draws[c.draws]); // each tested tier costs one draw
    }
}

TEST(RandomValuesTest, ShuffledCharactersArePermutations)
{
    std::set<std::string> orders;
    for (quint32 seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        CString text("abc");
        shuffleCharacters(text);
        std::string s = text.text();
        orders.insert(s);
        std::sort(s.begin(), s.end());
        EXPECT_EQ(s, "abc");
    }
    EXPECT_EQ(orders.size(), 6u);
    CString empty;
    shuffleCharacters(empty);
    EXPECT_TRUE(empty.isEmpty());
}

// The same seed gives the same choices, on this thread and on another.
TEST(RandomValuesTest, SeededChoicesRepeatOnAnyThread)
{
    auto run = [] {
        threadSrand(4242);
        std::string out;
        for (int i = 0; i < 20; ++i) {
            out += randomLetter(nullptr);
            out += std::to_string(randomPrimeUpTo(60)) + ",";
            out += std::to_string(randomSquareFreeInt(2, 50)) + ",";
            out += std::to_string(randomValueNear(80, 1, 0.25, 0, 500, true, 0, 4)) + ",";
            out += std::to_string(roundNumberRandomly(4321, 40)) + ",";
            CString word("shuffle");
            shuffleCharacters(word);
            out += word.text();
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
