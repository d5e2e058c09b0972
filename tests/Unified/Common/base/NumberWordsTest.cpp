/*
 * Checks that numerals are spelled out as English words and that integers are printed with
 * thousands separators. Five of the six tests walk a table and compare the returned text as a C
 * string; the one for foreign text expects an empty result. The expectations fit together: a
 * spoken decimal is a whole part, "and", the fraction digits read as a whole number, and a place
 * name. No state is shared, so the tests can run in any order.
 */
#include "NumberWords.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(NumberWordsTest, PlaceValueNames)
{
    struct Case
    {
        // The exponent of ten: 2 stands for hundreds, -2 for hundredths. Names exist from -14 to
        // 14; a place beyond either end gives an error text in the same singular or plural form
        // for fractions, but one fixed text for large places.
        int place;
        bool plural;
        const char* expected;
    };
    // Fraction names join their two words with a hyphen, "ten-thousandths", where the whole places
    // use a blank, "ten thousand".
    const Case cases[] = {
        {0, false, "one"},
        {0, true, "ones"},
        {2, true, "hundreds"},
        {4, false, "ten thousand"},
        {14, false, "hundred trillion"},
        {14, true, "hundred trillions"},
        {15, true, "Error 644p"},
        {INT_MAX, false, "Error 644p"},
        {-1, false, "tenth"},
        {-2, false, "hundredth"},
        {-3, false, "thousandth"},
        {-4, true, "ten-thousandths"},
        {-6, false, "millionth"},
        {-14, false, "hundred-trillionth"},
        {-15, false, "Error-644pth"},
        {-15, true, "Error-644pths"},
        {INT_MIN, true, "Error-644pths"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(placeValueName(c.place, c.plural).text(), c.expected)
            << c.place << " plural " << c.plural;
}

TEST(NumberWordsTest, WholeNumbers)
{
    struct Case
    {
        const char* numeral;
        const char* expected;
    };
    // Leading zeros are dropped, and commas or blanks between digits are ignored. Groups of three
    // are joined by ", " and a group of zeros is left out: "1000001" has the groups 1, 000 and 001
    // and reads "one million, one". Empty text stays empty instead of becoming "zero".
    const Case cases[] = {
        {"0", "zero"},
        {"000", "zero"},
        {"", ""},
        {"7", "seven"},
        {"007", "seven"},
        {"10", "ten"},
        {"11", "eleven"},
        {"15", "fifteen"},
        {"19", "nineteen"},
        {"20", "twenty"},
        {"40", "forty"},
        {"45", "forty-five"},
        {"99", "ninety-nine"},
        {"100", "one hundred"},
        {"105", "one hundred five"},
        {"110", "one hundred ten"},
        {"999", "nine hundred ninety-nine"},
        {"1000", "one thousand"},
        {"1001", "one thousand, one"},
        {"12345", "twelve thousand, three hundred forty-five"},
        {"12,345", "twelve thousand, three hundred forty-five"},
        {"12 345", "twelve thousand, three hundred forty-five"},
        {"100000", "one hundred thousand"},
        {"1000001", "one million, one"},
        {"1,234,567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"2000000000", "two billion"},
        {"1000000000000", "one trillion"},
        {"1000000000000000", "one zillion"},
        {"1000000000000000000", "one TOO BIG"},
        {"1000000000000000000000", "one TOO BIG"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(numberWords(c.numeral).text(), c.expected) << "'" << c.numeral << "'";
}

TEST(NumberWordsTest, DecimalNumbers)
{
    struct Case
    {
        const char* numeral;
        const char* expected;
    };
    // The count of fraction digits picks the place name, and their value picks the words and the
    // plural: "2.01" has two digits worth 1, hence "one hundredth", while "0.25" gives
    // "twenty-five hundredths". A whole part of zero, or none at all, is not spoken.
    const Case cases[] = {
        {".5", "five tenths"},
        {"0.1", "one tenth"},
        {"0.25", "twenty-five hundredths"},
        {"1.5", "one and five tenths"},
        {"2.01", "two and one hundredth"},
        {"3.25", "three and twenty-five hundredths"},
        {"12.125", "twelve and one hundred twenty-five thousandths"},
        {"1,000.5", "one thousand and five tenths"},
        {"0.0001", "one ten-thousandth"},
        // A leading zero must not swallow a whole part that is not zero.
        {"01.5", "one and five tenths"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(numberWords(c.numeral).text(), c.expected) << "'" << c.numeral << "'";
}

// "%i" and "%li" texts of negative values used to recurse without end: "-5" was read as the
// two-digit numeral "-" "5", whose whole ten "-0" is again such a numeral.
TEST(NumberWordsTest, NegativeNumeralsReadWithSign)
{
    struct Case
    {
        const char* numeral;
        const char* expected;
    };
    // The sign becomes one leading word for the whole numeral, and "-0" loses it. The two long
    // cases are the smallest 32-bit and 64-bit integers, whose magnitudes do not fit the signed
    // type of the same width.
    const Case cases[] = {
        {"-5", "negative five"},
        {"-12", "negative twelve"},
        {"-0", "zero"},
        {"-1.5", "negative one and five tenths"},
        {"-2147483648",
         "negative two billion, one hundred forty-seven million, four hundred eighty-three "
         "thousand, six hundred forty-eight"},
        {"-9223372036854775808",
         "negative nine TOO BIG, two hundred twenty-three zillion, three hundred seventy-two "
         "trillion, thirty-six billion, eight hundred fifty-four million, seven hundred "
         "seventy-five thousand, eight hundred eight"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(numberWords(c.numeral).text(), c.expected) << "'" << c.numeral << "'";
}

// Foreign bytes used to index the word tables out of bounds or recurse without end.
TEST(NumberWordsTest, TextOutsideNumeralsGivesEmptyResult)
{
    // A single misplaced character voids the whole numeral, so no partial words come back. The
    // point needs digits after it, as "3." shows, and separators are refused in the fraction.
    const char* const numerals[] = {"-",  "--5",   "+5",  "5a",  "a",        "x1",   "1.2.3",
                                    "3.", "1.2,5", "1e5", " -5", "\xC3\xA9", "12-3", "1.-5"};
    for (const char* numeral : numerals)
        EXPECT_TRUE(numberWords(numeral).isEmpty()) << "'" << numeral << "'";
}

TEST(NumberWordsTest, GroupThousands)
{
    struct Case
    {
        int value;
        bool withSeparators;
        const char* expected;
    };
    // The sign must not count as a digit: "-123" gets no comma, "-123456" gets one. INT_MIN
    // matters because its magnitude, 2147483648, has no int.
    const Case cases[] = {
        {0, true, "0"},
        {123, true, "123"},
        {1234, true, "1,234"},
        {123456, true, "123,456"},
        {1234567, true, "1,234,567"},
        {1234567, false, "1234567"},
        {-123, true, "-123"},
        {-1234, true, "-1,234"},
        {-123456, true, "-123,456"},
        {INT_MAX, true, "2,147,483,647"},
        {INT_MIN, true, "-2,147,483,648"},
        {INT_MIN, false, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(groupThousands(c.value, c.withSeparators).text(), c.expected)
            << c.value << " separators " << c.withSeparators;
}
