/*
 * Pins the whole-number ratio of a larger unit to a smaller one, with 0 for feet against
 * centimetres.
 */
#include "AreasCheck.h"

#include <gtest/gtest.h>

TEST(AreasCheck, UnitRatios)
{
    EXPECT_EQ(AreasCheck::unitRatio("ft", "in"), 12);
    EXPECT_EQ(AreasCheck::unitRatio("yd", "ft"), 3);
    EXPECT_EQ(AreasCheck::unitRatio("cm", "mm"), 10);
    EXPECT_EQ(AreasCheck::unitRatio("m", "cm"), 100);
    EXPECT_EQ(AreasCheck::unitRatio("cm", "cm"), 1);
    EXPECT_EQ(AreasCheck::unitRatio("ft", "cm"), 0);
}
