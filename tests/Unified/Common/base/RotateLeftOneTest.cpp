/*
 * Checks that rotateLeftOne moves the leading character to the end, keeps blanks as ordinary
 * characters, and leaves one-character and empty texts as they are.
 */
#include "RotateLeftOne.h"

#include <gtest/gtest.h>

TEST(RotateLeftOne, MovesTheFirstCharacterToTheEnd)
{
    const struct
    {
        const char* text;
        const char* rotated;
    } cases[] = {{"ABC", "BCA"}, {"BCA", "CAB"}, {"AB", "BA"}, {"E  ", "  E"}, {"Q", "Q"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.rotated), rotateLeftOne(CString(c.text))) << c.text;
    // Three turns bring a three-letter name back.
    EXPECT_EQ(CString("DEF"), rotateLeftOne(rotateLeftOne(rotateLeftOne(CString("DEF")))));
}
