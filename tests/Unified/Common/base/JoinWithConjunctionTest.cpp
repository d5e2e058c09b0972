/*
 * Checks that joinWithConjunction rewrites a comma-separated CString in place: between two items
 * the word replaces the comma, while with three or more the commas stay and the word follows the
 * last one, and text without a separator is unchanged.
 */
#include "JoinWithConjunction.h"

#include <gtest/gtest.h>

TEST(JoinWithConjunction, PutsTheWordAfterTheLastCommaAndDropsALoneComma)
{
    const struct
    {
        const char* list;
        const char* joined;
    } cases[] = {
        {"corresponding", "corresponding"},
        {"corresponding, vertical", "corresponding or vertical"},
        {"corresponding, alternate interior, vertical",
         "corresponding, alternate interior, or vertical"},
        {"A, B, C, D", "A, B, C, or D"},
        {"", ""},
        // A comma in the first place is no separator.
        {",A", ",A"},
    };
    for (const auto& c : cases) {
        CString list(c.list);
        joinWithConjunction(list, "or");
        EXPECT_EQ(CString(c.joined), list) << c.list;
    }
    CString pair("x, y");
    joinWithConjunction(pair, "and");
    EXPECT_EQ(CString("x and y"), pair);
}
