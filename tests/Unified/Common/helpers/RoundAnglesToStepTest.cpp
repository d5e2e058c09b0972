// Triangle angles rounded to a random step: still a triangle, each angle keeps its kind, and the
// rounding is to the step it drew or nothing at all.
#include "RoundAnglesToStep.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

TEST(RoundAnglesToStep, RoundsToTheStepDrawnOrKeepsTheMeasures)
{
    struct Case
    {
        int a, b, c;
    };
    // Plain angles; an acute 89 that a step of 2 or 10 would make right; a right angle that a
    // step of 5 or 10 keeps; an obtuse 93 that a step of 10 would make right; 46/44 that round
    // to 45/45 or 50/40.
    const Case cases[] = {{47, 61, 72}, {89, 46, 45},  {90, 33, 57}, {93, 43, 44},
                          {46, 44, 90}, {26, 27, 127}, {61, 61, 58}};
    std::set<int> stepsSeen;
    for (const Case& c : cases) {
        for (quint32 seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            int a = c.a, b = c.b, third = c.c;
            const int step = roundAnglesToStep(a, b, third);
            stepsSeen.insert(step);
            SCOPED_TRACE(testing::Message() << c.a << "," << c.b << "," << c.c << " step " << step);
            EXPECT_EQ(a + b + third, 180);
            EXPECT_EQ(angleKindOfMeasure(a), angleKindOfMeasure(c.a));
            EXPECT_EQ(angleKindOfMeasure(b), angleKindOfMeasure(c.b));
            EXPECT_EQ(angleKindOfMeasure(third), angleKindOfMeasure(c.c));
            const bool kept = a == c.a && b == c.b && third == c.c;
            if (!kept) {
                EXPECT_EQ(a % step, 0);
                EXPECT_EQ(b % step, 0);
                EXPECT_LE(2 * std::abs(a - c.a), step);
                EXPECT_LE(2 * std::abs(b - c.b), step);
            }
        }
    }
    EXPECT_EQ(stepsSeen, (std::set<int>{1, 2, 5, 10}));
}

TEST(RoundAnglesToStep, HalvesRoundAwayFromZeroUnlessAKindWouldChange)
{
    // 45 with a step of 10 is 50 (a half rounds up); 89 with a step of 2 would be 90: kept.
    bool sawFifty = false, sawKept = false;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        int a = 45, b = 65, c = 70;
        if (roundAnglesToStep(a, b, c) == 10) {
            EXPECT_EQ(a, 50);
            EXPECT_EQ(b, 70);
            EXPECT_EQ(c, 60);
            sawFifty = true;
        }
        threadSrand(seed);
        int x = 89, y = 47, z = 44;
        if (roundAnglesToStep(x, y, z) == 2) {
            EXPECT_EQ(x, 89);
            EXPECT_EQ(y, 47);
            EXPECT_EQ(z, 44);
            sawKept = true;
        }
    }
    EXPECT_TRUE(sawFifty);
    EXPECT_TRUE(sawKept);
}
