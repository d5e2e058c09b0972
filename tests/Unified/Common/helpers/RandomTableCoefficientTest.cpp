// The table coefficient: only table entries, never above the limit, every allowed entry drawn.
#include "RandomTableCoefficient.h"

#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomTableCoefficient, EntriesUpToTheLimit)
{
    const std::set<int> table = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37,  41,  43,  47,
                                 51, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
    // Limits below the table still expect 2. At limit 3 only 2 is drawn, yet 51 is itself drawn at
    // limit 51.
    const struct
    {
        int limit;
        std::set<int> drawn;
    } cases[] = {
        {-5, {2}},
        {3, {2}},
        {4, {2, 3}},
        {12, {2, 3, 5, 7, 11}},
        {51, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 51}},
        {1000, table},
    };
    threadSrand(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        std::set<int> seen;
        // The largest case has 30 entries, so an even draw gives each about 100 hits and a missing
        // entry is no accident.
        for (int i = 0; i < 3000; ++i)
            seen.insert(randomTableCoefficient(c.limit));
        EXPECT_EQ(c.drawn, seen);
    }
}
