/*
 * Checks helpers for searching, hashing and rearranging text, and for integer arithmetic, ordering
 * and comparison. Most tests walk a table whose rows put ordinary input next to the limits: empty
 * text, positions out of range, and the smallest and largest int. Helpers that change their
 * arguments in place are given fresh copies, so the table stays intact for the failure messages.
 */
#include "TextAndNumberHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

TEST(TextAndNumberHelpersTest, NextWordBreak)
{
    struct Case
    {
        const char* text;
        int start;
        int expected;
    };
    // The result is the position of the first blank or newline at or after the start, or the text
    // length if there is none. A start already on a blank is returned as it is. Starts outside the
    // text are pulled to its nearest end: -4 acts as 0, and 9 gives 5.
    const Case cases[] = {
        {"ab cd", 0, 2}, {"ab cd", 3, 5}, {"a\n c", 0, 1},  {"a \nc", 0, 1}, {"ab cd", 2, 2},
        {"abc", 0, 3},   {"", 0, 0},      {"ab cd", -4, 2}, {"ab cd", 9, 5}, {"ab\ncd", 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextWordBreak(c.text, c.start), c.expected) << c.text << " from " << c.start;
}

TEST(TextAndNumberHelpersTest, StringHash)
{
    struct Case
    {
        const char* text;
        qint32 expected;
    };
    // Characters at even positions are added after tripling the sum, those at odd positions
    // without it. "ABC" goes 65, then 65 + 66 = 131, then 3 * 131 + 67 = 460.
    const Case cases[] = {
        {"", 0},      {"A", 65},          {"AB", 131},
        {"ABC", 460}, {"ABCD", 460 + 68}, {"\xC3\xA9", 3 * 0 + -61 + -87}, // bytes count as signed
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringHash(c.text), c.expected) << c.text;
}

// Long texts overflow 32 bits; the hash must wrap like the stored hashes did, not trap.
TEST(TextAndNumberHelpersTest, StringHashWrapsIn32Bits)
{
    const CString text(std::string(200, 'z').c_str());
    // Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined; the sum
    // is turned into a signed value only for the comparison.
    quint32 expected = 0;
    for (int i = 0; i < 200; ++i)
        expected = (i % 2 == 0) ? 3 * expected + 'z' : expected + 'z';
    EXPECT_EQ(stringHash(text), qint32(expected));
}

TEST(TextAndNumberHelpersTest, CapitalizeAndMoveCharacters)
{
    EXPECT_STREQ(capitalizeFirst("he said").text(), "He said");
    EXPECT_STREQ(capitalizeFirst("She").text(), "She");
    EXPECT_STREQ(capitalizeFirst("3 cats").text(), "3 cats");
    // The first byte is not an ASCII letter, so nothing changes, and the t further on is not
    // capitalised in its place.
    EXPECT_STREQ(capitalizeFirst("\xC3\xA9t\xC3\xA9").text(), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(capitalizeFirst("").isEmpty());

    EXPECT_STREQ(moveFirstCharacterToEnd("abc").text(), "bca");
    EXPECT_STREQ(moveFirstCharacterToEnd("ab").text(), "ba");
    EXPECT_STREQ(moveFirstCharacterToEnd("a").text(), "a");
    EXPECT_TRUE(moveFirstCharacterToEnd("").isEmpty());
}

TEST(TextAndNumberHelpersTest, IndexOfText)
{
    struct Case
    {
        const char* text;
        const char* needle;
        int start;
        bool caseSensitive;
        int expected;
    };
    // An empty needle is found at the start position itself. A start at the end of the text finds
    // nothing, and a negative start gives -1 instead of being moved to 0, unlike in nextWordBreak.
    const Case cases[] = {
        {"Graph y=2x", "graph", 0, false, 0},
        {"Graph y=2x", "graph", 0, true, -1},
        {"abcABC", "abc", 1, false, 3},
        {"abcABC", "abc", 1, true, -1},
        {"abc", "", 2, true, 2},
        {"abc", "c", 3, true, -1},
        {"abc", "b", -1, true, -1},
        {"", "a", 0, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(indexOfText(c.text, c.needle, c.start, c.caseSensitive), c.expected)
            << c.text << " / " << c.needle << " from " << c.start;
}

TEST(TextAndNumberHelpersTest, IsPerfectSquare)
{
    struct Case
    {
        int n;
        bool expected;
    };
    // 2147395600 is 46340 squared, the largest square an int can hold; squaring 46341 would
    // overflow. 1046529 is 1023 squared.
    const Case cases[] = {
        {0, true},           {1, true},        {49, true},       {50, false},
        {48, false},         {-4, false},      {INT_MIN, false}, {2147395600, true},
        {2147395601, false}, {INT_MAX, false}, {1046529, true},  {1046530, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPerfectSquare(c.n), c.expected) << c.n;
}

TEST(TextAndNumberHelpersTest, ReduceByGcd)
{
    struct Case
    {
        int numerator;
        int denominator;
        int divisor;
        int reducedNumerator;
        int reducedDenominator;
    };
    // The divisor is positive and both signs stay where they are: 12/-18 becomes 2/-3. If either
    // number is 0, both are left alone and 1 is returned. The divisor of INT_MIN and INT_MIN would
    // be 2147483648, which does not fit in an int, so that pair is left alone too.
    const Case cases[] = {
        {6, 8, 2, 3, 4},
        {-12, 18, 6, -2, 3},
        {12, -18, 6, 2, -3},
        {7, 5, 1, 7, 5},
        {0, 12, 1, 0, 12},
        {12, 0, 1, 12, 0},
        {5, 5, 5, 1, 1},
        {INT_MIN, 6, 2, INT_MIN / 2, 3},
        {INT_MIN, INT_MIN, 1, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        int numerator = c.numerator;
        int denominator = c.denominator;
        EXPECT_EQ(reduceByGcd(numerator, denominator), c.divisor)
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(numerator, c.reducedNumerator) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(denominator, c.reducedDenominator) << c.numerator << "/" << c.denominator;
    }
}

TEST(TextAndNumberHelpersTest, RepeatedAndSortedCharacters)
{
    EXPECT_FALSE(hasRepeatedCharacter(""));
    EXPECT_FALSE(hasRepeatedCharacter("abc"));
    EXPECT_TRUE(hasRepeatedCharacter("abca"));
    EXPECT_TRUE(hasRepeatedCharacter("LETTER"));
    // Case matters here: A and a are different characters.
    EXPECT_FALSE(hasRepeatedCharacter("Aa"));

    struct Case
    {
        const char* text;
        const char* expected;
    };
    // Characters sort by byte value, so digits come before capitals and capitals before small
    // letters. The last expected text is written as two literals because an a straight after \xC3
    // would be read as another hex digit.
    const Case cases[] = {
        {"dcba", "abcd"},
        {"banana", "aaabnn"},
        {"bA1", "1Ab"},
        {"x", "x"},
        {"", ""},
        {"a\xC3\xA9", "\xA9\xC3"
                      "a"}, // signed order: bytes above 127 come first
    };
    for (const Case& c : cases) {
        CString text(c.text);
        sortCharacters(text);
        EXPECT_STREQ(text.text(), c.expected) << c.text;
        // The length is checked as well, since a comparison of C strings stops at the first zero
        // byte.
        EXPECT_EQ(text.length(), int(std::strlen(c.expected)));
    }
}

TEST(TextAndNumberHelpersTest, InsertFinalWord)
{
    struct Case
    {
        const char* list;
        const char* word;
        const char* expected;
    };
    // With three or more items the last comma stays and the word follows it; with exactly two the
    // comma gives way to the word. A comma with nothing before it does not count as separating two
    // items, so ", A" is unchanged.
    const Case cases[] = {
        {"A, B, C", "and", "A, B, and C"},
        {"A, B", "and", "A and B"},
        {"A, B, C, D", "or", "A, B, C, or D"},
        {"A", "and", "A"},
        {", A", "and", ", A"},
        {"", "and", ""},
    };
    for (const Case& c : cases) {
        CString list(c.list);
        insertFinalWord(list, c.word);
        EXPECT_STREQ(list.text(), c.expected) << c.list;
    }
}

TEST(TextAndNumberHelpersTest, IndexedComparatorsOrderByValue)
{
    const MIndexedInt small{0, -5};
    const MIndexedInt large{1, 7};
    const MIndexedInt largeAgain{2, 7};
    EXPECT_LT(compareIndexedInts(&small, &large), 0);
    EXPECT_GT(compareIndexedInts(&large, &small), 0);
    // The index is no tie-breaker: records 1 and 2 hold the same value and compare equal.
    EXPECT_EQ(compareIndexedInts(&large, &largeAgain), 0);

    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so equality here needs a
    // tolerance. That tolerance must stay below 0.01 to keep 0.3 and 0.31 apart.
    const MIndexedDouble a{0, 0.1 + 0.2};
    const MIndexedDouble b{1, 0.3};
    const MIndexedDouble c{2, 0.31};
    EXPECT_EQ(compareIndexedDoubles(&a, &b), 0);
    EXPECT_EQ(compareIndexedDoubles(&b, &c), -1);
    EXPECT_EQ(compareIndexedDoubles(&c, &b), 1);
}

// A difference of the values overflowed for values far apart and put INT_MIN after INT_MAX.
TEST(TextAndNumberHelpersTest, CompareIndexedIntsExtremeValuesOverflow)
{
    const MIndexedInt lowest{0, INT_MIN};
    const MIndexedInt highest{1, INT_MAX};
    EXPECT_LT(compareIndexedInts(&lowest, &highest), 0);
    EXPECT_GT(compareIndexedInts(&highest, &lowest), 0);

    std::vector<MIndexedInt> records = {{0, INT_MAX}, {1, -1}, {2, INT_MIN}, {3, 0}};
    // std::sort wants a less-than test, so the three-way result is compared with 0.
    std::sort(records.begin(), records.end(), [](const MIndexedInt& x, const MIndexedInt& y) {
        return compareIndexedInts(&x, &y) < 0;
    });
    // The indexes show where each value came from: INT_MIN, -1, 0, INT_MAX were records 2, 1, 3,
    // 0.
    EXPECT_EQ(records[0].index, 2);
    EXPECT_EQ(records[1].index, 1);
    EXPECT_EQ(records[2].index, 3);
    EXPECT_EQ(records[3].index, 0);
}

TEST(TextAndNumberHelpersTest, IsNonDecreasing)
{
    const int ascending[] = {1, 2, 2, 5};
    const int dip[] = {1, 3, 2};
    const int one[] = {9};
    EXPECT_TRUE(isNonDecreasing(ascending, 4));
    EXPECT_FALSE(isNonDecreasing(dip, 3));
    // Only the first two elements count, so the drop from 3 to 2 is not seen.
    EXPECT_TRUE(isNonDecreasing(dip, 2));
    EXPECT_TRUE(isNonDecreasing(one, 1));
    EXPECT_TRUE(isNonDecreasing(one, 0));
    // With a count of 0 there is nothing to compare, so a null array is accepted.
    EXPECT_TRUE(isNonDecreasing(nullptr, 0));
}
