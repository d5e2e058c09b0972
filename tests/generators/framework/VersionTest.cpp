// The version number: printing, reading, ordering and the one-number form.
#include "MVersion.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct PrintCase
{
    MVersion version;
    int minParts;
    const char* expected;
};

struct ParseCase
{
    const char* text;
    MVersion expected;
};

// Only two outcomes are stored per pair, because the loop derives the "at most" results as the
// negation of greater.
struct CompareCase
{
    MVersion a;
    MVersion b;
    bool greater;
    bool greaterOrEqual;
};

} // namespace

// Found by argument-dependent lookup from the test macros, so it lives beside MVersion.
static std::ostream& operator<<(std::ostream& os, const MVersion& v)
{
    // Writes the raw parts instead of calling print(), so a failure message doesn't depend on the
    // code under test and shows trailing zeros too.
    return os << v.majorPart() << '.' << v.minorPart() << '.' << v.buildPart() << '.'
              << v.revisionPart();
}

TEST(Version, PrintTable)
{
    // Parts after the first are padded to two digits but never cut: 5 becomes "05" and 123 stays
    // "123". A minimum of 0 acts like 1, and 5, more parts than exist, yields an error text
    // instead of a version.
    const PrintCase cases[] = {
        {MVersion(2, 5, 0, 0), 1, "2.05"},
        {MVersion(2, 5, 0, 0), 3, "2.05.00"},
        {MVersion(2, 0, 0, 0), 1, "2"},
        {MVersion(2, 0, 0, 0), 0, "2"},
        {MVersion(2, 0, 0, 7), 1, "2.00.00.07"},
        {MVersion(2, 52, 0, 0), 2, "2.52"},
        {MVersion(2, 52, 0, 0), 4, "2.52.00.00"},
        {MVersion(1, 2, 3, 0), 2, "1.02.03"},
        {MVersion(10, 123, 4, 0), 1, "10.123.04"},
        {MVersion(0, 0, 0, 0), 1, "0"},
        {MVersion(1, 2, 3, 4), 5, "Error MVersion::print(5) (1, 2, 3, 4)"},
    };
    for (const PrintCase& c : cases)
        EXPECT_EQ(c.version.print(c.minParts), CString(c.expected))
            << c.version << " with " << c.minParts;
}

TEST(Version, ParseTable)
{
    const ParseCase cases[] = {
        {".7", MVersion(0, 7, 0, 0)},
        {"3.1.4", MVersion(3, 1, 4, 0)},
        {"2.52", MVersion(2, 52, 0, 0)},
        {"2.5", MVersion(2, 5, 0, 0)},
        {"1..2", MVersion(1, 2, 0, 0)},                // a run of dots is one separator
        {"1.2.3.4.5", MVersion(1, 2, 3, 4)},           // parts after the fourth are ignored
        {"2.5beta.1", MVersion(2, 5, 1, 0)},           // a part is read up to its first non-digit
        {" 7.-1", MVersion(7, -1, 0, 0)},              // blanks and signs as atoi reads them
        {"abc", MVersion(0, 0, 0, 0)},                 // no digits: 0, but the text was read
        {"99999999999.1", MVersion(INT_MAX, 1, 0, 0)}, // clamped, never undefined
    };
    for (const ParseCase& c : cases) {
        // Starting from nines exposes any part that parse leaves untouched: "2.52" has to set the
        // last two parts to 0 as well.
        MVersion v(9, 9, 9, 9);
        EXPECT_TRUE(v.parse(c.text)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text << " gave " << v;
    }
}

TEST(Version, ParseEmptyFailsAndKeepsTheValue)
{
    // Four different nonzero parts make a reset or a partial write visible. Empty text is refused,
    // unlike "abc", which counts as read and gives zeros.
    MVersion v(1, 2, 3, 4);
    EXPECT_FALSE(v.parse(""));
    EXPECT_EQ(v, MVersion(1, 2, 3, 4));
}

TEST(Version, PrintedVersionsReadBack)
{
    for (const MVersion& v : {MVersion(2, 52, 0, 0), MVersion(1, 2, 3, 4), MVersion(0, 0, 7, 0)}) {
        MVersion read;
        ASSERT_TRUE(read.parse(v.print(2)));
        EXPECT_EQ(read, v);
    }
}

TEST(Version, CompareTable)
{
    const CompareCase cases[] = {
        {MVersion(1, 2, 3, 4), MVersion(1, 2, 3, 3), true, true},
        {MVersion(1, 2, 3, 4), MVersion(1, 2, 3, 4), false, true},
        {MVersion(1, 10, 0, 0), MVersion(1, 9, 99, 99), true, true},
        {MVersion(2, 6, 0, 0), MVersion(2, 52, 0, 0), false, false}, // parts compare as integers
        {MVersion(0, 0, 0, 1), MVersion(0, 0, 0, 0), true, true},
        {MVersion(-1, 0, 0, 0), MVersion(0, 0, 0, 0), false, false}, // signed
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(c.a > c.b, c.greater) << c.a << " > " << c.b;
        EXPECT_EQ(c.a <= c.b, !c.greater) << c.a << " <= " << c.b;
        EXPECT_EQ(c.a >= c.b, c.greaterOrEqual) << c.a << " >= " << c.b;
        EXPECT_EQ(c.a.isNewerThan(c.b), c.greater);
        EXPECT_EQ(c.a.isAtLeast(c.b), c.greaterOrEqual);
        EXPECT_EQ(c.a.isAtMost(c.b), !c.greater);
    }
}

TEST(Version, OneNumberAndNull)
{
    EXPECT_EQ(MVersion(3, 12, 7, 9).asNumber(), 3 * 10000 + 12 * 100 + 7);
    EXPECT_EQ(MVersion(2, 52, 0, 0).asNumber(), 25200);
    EXPECT_TRUE(MVersion().isNull());
    // A nonzero revision alone is enough to make a version non-null.
    EXPECT_FALSE(MVersion(0, 0, 0, 1).isNull());
    MVersion v;
    v.set(2, 52, 0, 0);
    EXPECT_EQ(v, MVersion(2, 52, 0, 0));
}
