// Runs of point names and wrong-answer values spaced away from a correct value.
#include "RandomPointNames.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <thread>

namespace {

// Consecutive capitals, forwards or backwards.
bool isLetterRun(const std::string& run)
{
    if (run.size() < 2)
        return true;
    const int d = run[1] - run[0];
    if (d != 1 && d != -1)
        return false;
    for (size_t i = 1; i < run.size(); ++i) {
        if (run[i] - run[i - 1] != d || run[i] < 'A' || run[i] > 'Z')
            return false;
    }
    return true;
}

bool sharesLetter(const std::string& a, const std::string& b)
{
    return a.find_first_of(b) != std::string::npos;
}

} // namespace

TEST(RandomPointNames, RunsAvoidOAndExcludedLetters)
{
    threadSrand(1112);
    std::set<std::string> seen;
    for (int round = 0; round < 2000; ++round) {
        const std::string run = randomLetterRun(3, "abc").text();
        ASSERT_EQ(run.size(), 3u);
        EXPECT_TRUE(isLetterRun(run)) << run;
        EXPECT_FALSE(sharesLetter(run, "ABCO")) << run;
        seen.insert(run);
    }
    EXPECT_TRUE(seen.count("DEF") && seen.count("FED"));
    EXPECT_FALSE(seen.count("MNO") || seen.count("ONM") || seen.count("NOP"));
}

TEST(RandomPointNames, CountsWithoutARunGiveTheEmptyText)
{
    struct Case
    {
        int count;
        const char* exclude;
    };
    // 0 letters; above 25 or negative; 15 or more always hold O; an exclusion that leaves no run
    // (every run of 14 avoiding O needs one of A..N or P..Z entirely); a repeated exclusion.
    const Case cases[] = {{0, ""}, {26, ""}, {-1, ""}, {15, ""}, {25, ""}, {14, "CX"}, {2, "AA"}};
    for (const Case& c : cases)
        EXPECT_STREQ(randomLetterRun(c.count, c.exclude).text(), "") << c.count << c.exclude;
    EXPECT_EQ(randomLetterRun(14, "").length(), 14);
}

TEST(RandomPointNames, TwoAndThreeRunsAreDisjoint)
{
    threadSrand(2);
    for (int round = 0; round < 500; ++round) {
        CString a, b;
        randomLetterRuns(3, a, 3, b, "xyz");
        const std::string sa = a.text(), sb = b.text();
        ASSERT_EQ(sa.size() + sb.size(), 6u);
        EXPECT_TRUE(isLetterRun(sa) && isLetterRun(sb));
        EXPECT_FALSE(sharesLetter(sa, sb) || sharesLetter(sa + sb, "XYZO")) << sa << sb;

        CString p, q, r;
        randomLetterRuns(2, p, 3, q, 4, r, "");
        const std::string all = std::string(p.text()) + q.text() + r.text();
        ASSERT_EQ(all.size(), 9u);
        EXPECT_EQ(std::set<char>(all.begin(), all.end()).size(), 9u) << all;
    }
}

TEST(RandomPointNames, RunsLeftUnchangedWhenImpossible)
{
    struct Case
    {
        int a, b, c; // c < 0: the two-run form
        const char* exclude;
    };
    // Sums of 26 or more; a run that cannot exist (15 letters); an exclusion that blocks a run;
    // two runs of 12 that always overlap (both must lie within A..N), so the draws run out.
    const Case cases[] = {{13, 13, -1, ""}, {10, 10, 6, ""},  {15, 2, -1, ""}, {14, 1, -1, "CX"},
                          {2, 2, 15, ""},   {12, 12, -1, ""}, {12, 12, 1, ""}};
    for (const Case& c : cases) {
        CString a("keep"), b("these"), x("names");
        if (c.c < 0)
            randomLetterRuns(c.a, a, c.b, b, c.exclude);
        else
            randomLetterRuns(c.a, a, c.b, b, c.c, x, c.exclude);
        EXPECT_STREQ(a.text(), "keep");
        EXPECT_STREQ(b.text(), "these");
        EXPECT_STREQ(x.text(), "names");
    }
}

TEST(RandomPointNames, SpacedValuesAreOnTheGridAndAGapAway)
{
    struct Case
    {
        double value, gap, step, spread, lower, upper, floor;
        int minChoices;
    };
    const Case cases[] = {
        {50, 5, 1, 0.5, 0, 1000, 0, 4},
        {7.5, 0.5, 0.5, 0.3, 0, 100, 0, 3},
        {120, 10, 5, 0.4, 0, 180, 0, 5},
        {3, 1, 1, 0.2, 0, 10, 0, 4},
        {170, 10, 10, 0.5, 0, 180, 0, 3},
        {-40, 4, 2, 0.5, -100, 100, -100, 3},
        {2, 1, 1, 0.1, 0, 5, -10, 3},
        {50, 5, 1, 0.5, 0, 1000, 0, 1000000000}, // more choices than exist: widening stops
    };
    threadSrand(31);
    for (const Case& c : cases) {
        for (int round = 0; round < 200; ++round) {
            const double v = randomSpacedValueNear(c.value, c.gap, c.step, c.spread, c.lower,
                                                   c.upper, c.floor, c.minChoices);
            EXPECT_GE(std::fabs(v - c.value), c.gap - 1e-9) << c.value << " -> " << v;
            const double steps = v / c.step;
            EXPECT_NEAR(steps, std::round(steps), 1e-9) << c.value << " -> " << v;
        }
    }
}

// Draws recorded from the search that counted every usable candidate before it widened the range;
// the widening now stops counting at minChoices, and each draw and the next random number must
// stay as they were.
TEST(RandomPointNames, SpacedValuesDrawAsTheFullCountDrewThem)
{
    struct Case
    {
        double args[7]; // value, gap, step, spread, lower, upper, floor
        int minChoices;
        double draws[8];
        int next;
    };
    const Case cases[] = {
        // wide range: thousands of indices
        {{1234.5, 0.2, 0.1, 0.4, 0, 1000000, 0},
         4,
         {1288.1000000000001, 1308.9, 875.9000000000001, 894.7, 940.2, 1497.3000000000002,
          1475.6000000000001, 1213.7},
         21452},
        // tiny spread: the range widens
        {{50, 5, 1, 0.01, 0, 1000, 0}, 4, {35, 56, 66, 66, 35, 56, 42, 56}, 21737},
        // widens up to the upper bound
        {{7.3, 0.2, 0.1, 0.05, 0, 10, 0}, 6, {7.7, 8.1, 5.7, 8.4, 8.4, 8.4, 5.7, 6.2}, 22414},
        // widens below and above
        {{120, 10, 5, 0.02, 0, 130, 0}, 5, {45, 60, 100, 90, 30, 60, 60, 45}, 14993},
        // negative values
        {{-40, 4, 2, 0.05, -100, 100, -100}, 3, {-32, -52, -52, -32, -44, -32, -26, -52}, 12073},
        // a wrong answer near an area, as a topic draws one
        {{88.8, 0.4, 0.1, 0.5, 0, 266.4, 0},
         4,
         {95.60000000000001, 106, 118, 73.60000000000001, 101.60000000000001, 55.300000000000004,
          55.300000000000004, 118},
         22012},
    };
    quint32 seed = 100;
    for (const Case& c : cases) {
        threadSrand(seed++);
        const double* a = c.args;
        for (const double expected : c.draws) {
            EXPECT_EQ(randomSpacedValueNear(a[0], a[1], a[2], a[3], a[4], a[5], a[6], c.minChoices),
                      expected)
                << a[0] << " " << a[1] << " " << a[3];
        }
        EXPECT_EQ(threadRand(), c.next) << a[0];
    }
}

TEST(RandomPointNames, SpacedValueWithoutCandidatesFallsBackPromptly)
{
    struct Case
    {
        double value, gap, step, spread, lower, upper, floor;
        int minChoices;
        double expected;
    };
    // No room between the bounds (every candidate is cut off), a zero gap or step, a NaN value.
    const Case cases[] = {
        {5, 10, 1, 0.1, 4.5, 5.5, 100, 0, 15}, // above value + gap: 15
        {5, 2, 0, 0.1, 0, 100, 0, 3, 7},       // step 0: whole units, value + gap
        {5, 0, 1, 0.1, 0, 100, 0, 3, 6},       // never the value itself
        {5, 3, 1, 0.1, 0, 7, 0, 0, 2},         // above reaches upper: below value - gap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(randomSpacedValueNear(c.value, c.gap, c.step, c.spread, c.lower, c.upper, c.floor,
                                        c.minChoices),
                  c.expected)
            << c.value << " " << c.gap << " " << c.step;
    }
}

TEST(RandomPointNames, SameSeedSameDrawsOnAnotherThread)
{
    const auto draw = [] {
        threadSrand(4242);
        std::string out = randomLetterRun(4, "Q").text();
        CString a, b, c;
        randomLetterRuns(2, a, 2, b, 2, c, "");
        out += std::string(a.text()) + b.text() + c.text();
        out += std::to_string(randomSpacedValueNear(60, 5, 1, 0.5, 0, 180, 0, 4));
        return out;
    };
    const std::string here = draw();
    std::string there;
    std::thread worker([&] { there = draw(); });
    worker.join();
    EXPECT_EQ(here, there);
}

TEST(RandomPointNames, NamesByIndexReadTheLetterString)
{
    const CString letters("ABCDEFGHJ");
    EXPECT_EQ(twoLetterName(letters, 0, 2), CString("AC"));
    EXPECT_EQ(threeLetterName(letters, 1, 0, 2), CString("BAC"));
    EXPECT_EQ(threeLetterName(letters, 8, 3, 7), CString("JDH"));
    // Out-of-range indices contribute nothing instead of reading past the string.
    EXPECT_EQ(twoLetterName(letters, 9, 1), CString("B"));
    EXPECT_EQ(threeLetterName(letters, -1, 4, 20), CString("E"));
}
