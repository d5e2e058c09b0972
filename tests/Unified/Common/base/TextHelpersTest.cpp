/*
 * Runs the text helpers over small tables of inputs with hand-counted expected indices. The
 * searches work on plain C strings and report positions: findMatchingBracket uses 0 for "no
 * match", findTopLevelComma uses -1, and the two argument searches return a bool and fill two
 * output indices. removeCharAt and insertCharAt change the caller's buffer in place, while the
 * formatting helpers return new CString values. The tables lean on the edges: null and empty text,
 * positions outside it, unclosed brackets and extreme int values.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

TEST(TextHelpersTest, CharacterClassesAreAsciiOnly)
{
    EXPECT_TRUE(isAsciiLetter('a'));
    EXPECT_TRUE(isAsciiLetter('Z'));
    EXPECT_FALSE(isAsciiLetter('1'));
    // '[' comes directly after 'Z' in ASCII, so this catches a range test that runs one too far or
    // spans from 'A' to 'z' in one go.
    EXPECT_FALSE(isAsciiLetter('['));
    EXPECT_FALSE(isAsciiLetter(char(0xC3))); // lead byte of a UTF-8 letter
    EXPECT_TRUE(isAsciiDigit('0'));
    EXPECT_TRUE(isAsciiDigit('9'));
    EXPECT_FALSE(isAsciiDigit('a'));
    EXPECT_FALSE(isAsciiDigit(char(0xB2))); // superscript two in Latin-1
}

TEST(TextHelpersTest, FindMatchingBracket)
{
    struct Case
    {
        const char* text;
        int pos;
        int expected;
    };
    // A match lies after its opening bracket, so index 0 is free to mean "none". Just the kind of
    // bracket found at pos is counted: in "(a])" the ']' is passed over and the ')' at 3 matches,
    // and in "{[}]" the answer is 2 although a '[' is still open. A closing bracket at pos, as in
    // "()" at 1, gives 0, and so do positions before the text, on the terminator or beyond it.
    const Case cases[] = {
        {"f(a(b)c)", 1, 7}, {"f(a(b)c)", 3, 5}, {"(ab", 0, 0},  {"x", 0, 0},
        {"(a])", 0, 3},     {"[a(]", 0, 3},     {"{[}]", 0, 2}, {"a[b[c]d]e", 1, 7},
        {"()", 1, 0},       {"(a)", -1, 0},     {"(a)", 3, 0},  {"(a)", 40, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findMatchingBracket(c.text, c.pos), c.expected) << c.text << " at " << c.pos;
    EXPECT_EQ(findMatchingBracket(nullptr, 0), 0);
}

TEST(TextHelpersTest, IsWrappedInParentheses)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    // The opening bracket at index 0 must not close before the last character: in "(a)(b)" it
    // closes at 2, so the text is not wrapped. An opening bracket that is never closed, as in
    // "(ab", still counts as wrapped.
    const Case cases[] = {
        {"(a)(b)", false}, {"(a(b))", true}, {"(ab", true}, {"a(b)", false},
        {"(a)", true},     {"()", true},     {"", false},   {"(a)b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWrappedInParentheses(c.text), c.expected) << c.text;
    EXPECT_FALSE(isWrappedInParentheses(nullptr));
}

TEST(TextHelpersTest, RemoveAndInsertCharInBuffer)
{
    char text[16] = "abcd";
    removeCharAt(text, 1);
    EXPECT_STREQ(text, "acd");
    removeCharAt(text, 2);
    EXPECT_STREQ(text, "ac");
    removeCharAt(text, 2); // the terminator
    EXPECT_STREQ(text, "ac");

    insertCharAt(text, 'x', 0);
    EXPECT_STREQ(text, "xac");
    insertCharAt(text, 'y', 3); // at the terminator: appends
    EXPECT_STREQ(text, "xacy");
    insertCharAt(text, 'z', -1);
    EXPECT_STREQ(text, "xacy");
}

// Positions past the terminator used to walk over whatever followed the text.
TEST(TextHelpersTest, BufferEditsOutsideTextChangeNothing)
{
    char buffer[16];
    // The filler makes stray writes visible. "ab" and its terminator take indices 0 to 2, so bytes
    // 3 to 15 must still be '#' after the edits.
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "ab");
    removeCharAt(buffer, -1);
    removeCharAt(buffer, 5);
    // Position 3 is the first one past the terminator at 2; inserting at 2 itself would be a legal
    // append.
    insertCharAt(buffer, 'x', 3);
    insertCharAt(buffer, 'x', 9);
    EXPECT_STREQ(buffer, "ab");
    for (int i = 3; i < 16; ++i)
        EXPECT_EQ(buffer[i], '#') << i;
    // Null buffers must be accepted silently. There is nothing to compare afterwards, so a crash
    // is the way this would fail.
    removeCharAt(nullptr, 0);
    insertCharAt(nullptr, 'x', 0);
}

TEST(TextHelpersTest, FindKeywordArgument)
{
    struct Case
    {
        const char* text;
        const char* keyword;
        int from;
        bool found;
        int open;
        int close;
    };
    // Positions are those of the brackets, not of the keyword: in "lim as[x->0] of[f]" the keyword
    // "as" is at 4 and its brackets are at 6 and 11. Keywords match in either letter case, and a
    // match may begin exactly at from, as with 13. Starting at 7 lies inside the first group,
    // whose ']' then has no partner, so the later "of" is not found. A negative from acts like the
    // start of the text.
    const Case cases[] = {
        {"lim as[x->0] of[f]", "AS", 0, true, 6, 11},
        {"lim as[x->0] of[f]", "of", 0, true, 15, 17},
        {"lim as[x->0] of[f]", "of", 13, true, 15, 17},
        {"lim as[x->0] of[f]", "of", 7, false, 0, 0}, // starts inside a group
        {"f[g as[x]]", "as", 0, false, 0, 0},         // only inside a bracket group
        {"as x", "as", 0, false, 0, 0},               // no bracket after the keyword
        {"as[x", "as", 0, false, 0, 0},               // the bracket never closes
        {"sum from[a] to[b]", "to", 0, true, 14, 16},
        {"x", "as", 0, false, 0, 0},
        {"", "", 0, false, 0, 0},
        {"a as[x]", "as", -5, true, 4, 6},
        {"a as[x]", "as", INT_MIN, true, 4, 6},
        {"a as[x]", "as", INT_MAX, false, 0, 0},
    };
    for (const Case& c : cases) {
        // -7 is an index no search can return, so finding it afterwards proves that a failed
        // search left the outputs alone.
        int open = -7;
        int close = -7;
        const bool found = findKeywordArgument(c.text, c.keyword, &open, &close, c.from);
        EXPECT_EQ(found, c.found) << c.text << " / " << c.keyword << " from " << c.from;
        if (c.found) {
            EXPECT_EQ(open, c.open) << c.text;
            EXPECT_EQ(close, c.close) << c.text;
        } else {
            EXPECT_EQ(open, -7) << "outputs untouched: " << c.text;
            EXPECT_EQ(close, -7) << "outputs untouched: " << c.text;
        }
    }
}

TEST(TextHelpersTest, FindBracketArgumentSkipsGroupStartingAtFrom)
{
    struct Case
    {
        const char* text;
        int from;
        bool found;
        int open;
        int close;
    };
    // Bracket depth is counted from the character at from. In "f[a] if[b]" starting at 4, the
    // group at 7 to 9 is found at depth 0. For nested brackets the outer pair is reported:
    // "x[a[b]]" gives 1 and 6.
    const Case cases[] = {
        {"f[a] if[b]", 0, true, 1, 3},  {"f[a] if[b]", 4, true, 7, 9},
        {"f[a] if[b]", 3, false, 0, 0}, // its ']' drives the depth below 0 for good
        {"[a][b]", 0, true, 3, 5},      // the group at from is skipped
        {"[a]", -1, false, 0, 0},       // a group at index 0 never counts
        {"x[a[b]]", 0, true, 1, 6},
    };
    for (const Case& c : cases) {
        int open = -7;
        int close = -7;
        EXPECT_EQ(findBracketArgument(c.text, &open, &close, c.from), c.found)
            << c.text << " from " << c.from;
        if (c.found) {
            EXPECT_EQ(open, c.open) << c.text;
            EXPECT_EQ(close, c.close) << c.text;
        }
    }
}

TEST(TextHelpersTest, FindTopLevelComma)
{
    struct Case
    {
        const char* text;
        int after;
        int expected;
    };
    // The search begins just behind after, so -1 covers the whole text and passing the last hit
    // back in walks through the commas: "a,b,c" gives 1, then 3, then -1. Commas inside brackets
    // or double quotes are skipped, and an unclosed bracket hides the rest of the text. With
    // INT_MAX a plain after + 1 would overflow.
    const Case cases[] = {
        {"f(a,b),c", -1, 6},  {"a,b,c", -1, 1},    {"a,b,c", 1, 3},  {"a,b,c", 3, -1},
        {"\"a,b\",c", -1, 5}, {"[a,b],c", -1, 5},  {"abc", -1, -1},  {"", -1, -1},
        {"a,b", INT_MAX, -1}, {"a,b", INT_MIN, 1}, {"(a,b", -1, -1}, {",", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findTopLevelComma(c.text, c.after), c.expected) << c.text << " after " << c.after;
}

TEST(TextHelpersTest, FormattingMakesNewStrings)
{
    EXPECT_STREQ(formatString("sum from %s to %s of %s", "1", "n", "k").text(),
                 "sum from 1 to n of k");
    EXPECT_STREQ(formatString(" mult. %i", 3).text(), " mult. 3");
    EXPECT_STREQ(formatString("%g°", 22.5).text(), "22.5°");

    // Longer than any fixed scratch buffer a formatter might use.
    const std::string longText(5000, 'q');
    const CString formatted = formatString("<%s>", longText.c_str());
    // 5000 letters plus the two angle brackets; a shorter length would mean that the text was cut
    // off.
    EXPECT_EQ(formatted.length(), 5002);
    EXPECT_EQ(std::string(formatted.text()), "<" + longText + ">");

    EXPECT_STREQ(intToText(0).text(), "0");
    EXPECT_STREQ(intToText(-42).text(), "-42");
    EXPECT_STREQ(intToText(INT_MAX).text(), "2147483647");
    // INT_MIN has no positive counterpart in int, so a conversion that negates the number first
    // would fail here.
    EXPECT_STREQ(intToText(INT_MIN).text(), "-2147483648");
}

TEST(TextHelpersTest, StartsWithText)
{
    struct Case
    {
        const char* text;
        const char* prefix;
        bool caseSensitive;
        bool expected;
    };
    // An empty prefix fits every text, and a text shorter than the prefix does not match. The
    // bytes 0xC3 and 0xE3 differ by 0x20, just like 'A' and 'a', so folding by that bit or by a
    // Latin-1 table would wrongly make the last row match.
    const Case cases[] = {
        {"Graph y=2x", "graph", false, true},
        {"Graph y=2x", "graph", true, false},
        {"Graph y=2x", "Graph", true, true},
        {"Gr", "graph", false, false},
        {"", "", true, true},
        {"abc", "", false, true},
        {"ab", "ab", true, true},
        {"\xC3\xA9", "\xE3", false, false}, // only ASCII letters fold
    };
    for (const Case& c : cases)
        EXPECT_EQ(startsWithText(c.text, c.prefix, c.caseSensitive), c.expected)
            << c.text << " / " << c.prefix << " cs " << c.caseSensitive;
}
