/*
 * Checks small text helpers: polygon names, HTML colours, help page addresses, title case, a
 * random pick among four texts, and tests on brackets and permitted characters. Nearly all of it
 * is table driven, with the input printed on failure where the table is large. Only the random
 * pick depends on state outside its arguments, the thread's generator, so that test seeds it
 * before each run of draws.
 */
#include "SmallTextHelpers.h"

#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(SmallTextHelpersTest, PolygonNames)
{
    struct Case
    {
        int sides;
        // Names for 7, 9, 10 and 12 sides must be asked for, each by its own flag or by all of
        // them at once through the first. Without the right flag the number is used: 7 with only
        // non, dec and dodec set gives "7-gon". Three to six and eight sides have names
        // regardless, and fewer than three sides give an empty text even with every flag set.
        bool all, hept, non, dec, dodec;
        const char* name;
    } cases[] = {
        {2, true, true, true, true, true, ""},
        {-4, false, false, false, false, false, ""},
        {3, false, false, false, false, false, "triangle"},
        {4, false, false, false, false, false, "quadrilateral"},
        {5, false, false, false, false, false, "pentagon"},
        {6, false, false, false, false, false, "hexagon"},
        {8, false, false, false, false, false, "octagon"},
        {7, false, false, false, false, false, "7-gon"},
        {7, false, true, false, false, false, "heptagon"},
        {7, true, false, false, false, false, "heptagon"},
        {7, false, false, true, true, true, "7-gon"},
        {9, false, false, true, false, false, "nonagon"},
        {9, false, true, false, false, false, "9-gon"},
        {10, false, false, false, true, false, "decagon"},
        {10, false, false, false, false, false, "10-gon"},
        {12, true, false, false, false, false, "dodecagon"},
        {12, false, false, false, false, true, "dodecagon"},
        {12, false, false, false, true, false, "12-gon"},
        {11, true, true, true, true, true, "11-gon"},
        {100, true, false, false, false, false, "100-gon"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(polygonName(c.sides, c.all, c.hept, c.non, c.dec, c.dodec).text(), c.name)
            << c.sides;
}

TEST(SmallTextHelpersTest, ColourToHtml)
{
    struct Case
    {
        // Red is in the lowest byte and blue in the third, the reverse of the HTML order.
        // 0x00996633 is red 33, green 66, blue 99, and since both digits of each pair match it
        // shortens to "#369". 200 is C8, whose digits differ, so all six digits are written.
        int colour;
        const char* html;
    } cases[] = {
        {255, "red"},
        {0x00FF0000, "#00F"}, // blue
        {0x00FF00FF, "#F0F"},
        {0x00996633, "#369"},
        {0, "#000"},
        {0x00FFFFFF, "#FFF"},
        {0x00FF3232, "#3232FF"}, // red 50, green 50, blue 255
        {200, "#C80000"},
        {0x000000FE, "#FE0000"},
        {0x12FF0000, "#00F"}, // bits above blue are ignored
    };
    for (const Case& c : cases)
        EXPECT_STREQ(colourToHtml(c.colour).text(), c.html) << std::hex << c.colour;
}

TEST(SmallTextHelpersTest, HelpPageAddresses)
{
    const QString host = QStringLiteral("help.example.org");
    const char* fragments[] = {"home", "features/custom-question",
                               "features/configure-question-graph",
                               "features/configure-choice-graph", "features/graph"};
    // The topic is an index into the list above. Numbers on either side of 0 to 4, and an empty
    // host, must give an invalid URL.
    for (int topic = 0; topic < 5; ++topic) {
        const QUrl url = helpPageUrl(topic, host);
        ASSERT_TRUE(url.isValid()) << topic;
        EXPECT_EQ(url.toString().toStdString(),
                  std::string("https://help.example.org/help/v1/index.html#/") + fragments[topic]);
    }
    EXPECT_FALSE(helpPageUrl(5, host).isValid());
    EXPECT_FALSE(helpPageUrl(-1, host).isValid());
    EXPECT_FALSE(helpPageUrl(0, QString()).isValid());
}

TEST(SmallTextHelpersTest, TitleCaseWords)
{
    struct Case
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"right triangle", "Right Triangle"},
        {"x-intercept form", "X-Intercept Form"},
        {"  two  blanks", "  Two  Blanks"},
        {"already Done", "Already Done"},
        {"1st place", "1st Place"},
        {"\xC3\xA9t\xC3\xA9 word", "\xC3\xA9t\xC3\xA9 Word"}, // only ASCII letters change
        {"tab\tseparated", "Tab\tseparated"},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        titleCaseWords(text);
        EXPECT_STREQ(text.text(), c.expected);
    }
}

TEST(SmallTextHelpersTest, PickOneOfFourReachesEveryTextAndRepeatsWithTheSeed)
{
    const CString texts[] = {"a", "b", "c", "d"};
    // With a fixed seed the 200 draws are the same on every run, so the check that all four texts
    // turn up cannot fail by chance.
    threadSrand(2024);
    std::string first;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string pick = pickOneOfFour(texts[0], texts[1], texts[2], texts[3]).text();
        // Each text is one character long, so comparing the joined strings compares the picks one
        // by one, in order.
        first += pick;
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 4u) << "seed 2024";
    // Seeding again restarts the sequence; without it the second run would carry on from where the
    // first stopped.
    threadSrand(2024);
    std::string second;
    for (int i = 0; i < 200; ++i)
        second += pickOneOfFour(texts[0], texts[1], texts[2], texts[3]).text();
    EXPECT_EQ(first, second);
}

TEST(SmallTextHelpersTest, EnclosedInPairs)
{
    struct Case
    {
        const char* text;
        // The first bracket must be closed by the very last character. In "(a)+(b)" it is closed
        // at the third character, and in "((a)" the last character closes the inner one, so both
        // are refused.
        bool parentheses, braces, brackets;
    } cases[] = {
        {"(a+b)", true, false, false},  {"(a)+(b)", false, false, false},
        {"((a)", false, false, false},  {"()", true, false, false},
        {"(", false, false, false},     {"((a)(b))", true, false, false},
        {"{x}", false, true, false},    {"{x}{y}", false, false, false},
        {"[1,2]", false, false, true},  {"[1][2]", false, false, false},
        {"[(1,2]", false, false, true}, // other brackets are not counted
        {"", false, false, false},      {"a", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isEnclosedInParentheses(c.text), c.parentheses) << c.text;
        EXPECT_EQ(isEnclosedInBraces(c.text), c.braces) << c.text;
        EXPECT_EQ(isEnclosedInBrackets(c.text), c.brackets) << c.text;
    }
    EXPECT_FALSE(isEnclosedInParentheses(nullptr));
}

TEST(SmallTextHelpersTest, LettersAndExpressionCharacters)
{
    // No letters at all still counts as all letters, so callers that need some text must check for
    // emptiness themselves.
    EXPECT_TRUE(isAllLetters(CString()));
    EXPECT_TRUE(isAllLetters("AbcXYZ"));
    EXPECT_FALSE(isAllLetters("abc1"));
    EXPECT_FALSE(isAllLetters("ab c"));
    EXPECT_FALSE(isAllLetters("\xC3\xA9"));

    EXPECT_TRUE(hasOnlyExpressionCharacters(""));
    EXPECT_TRUE(hasOnlyExpressionCharacters("3x^2 + 4*(y-1)/2.5, [a_1] = \"b\" < c > d"));
    // Each text holds a character outside the permitted set. A tab is refused although a blank is
    // accepted.
    const char* refused[] = {"a\\b", "{x}", "|x|", "3!", "5%", "a&b", "it's", "a:b",
                             "a;b",  "a?",  "@",   "#",  "$",  "~",   "a\tb", "\xC3\xA9"};
    for (const char* text : refused)
        EXPECT_FALSE(hasOnlyExpressionCharacters(text)) << text;
}

TEST(SmallTextHelpersTest, BalancedExpressionText)
{
    struct Case
    {
        const char* text;
        // A closing bracket before its opening one fails even when the totals agree, as in ")(".
        // Characters that hasOnlyExpressionCharacters refuses also fail: "(a{b})" has matching
        // pairs, but braces are not permitted.
        bool balanced;
    } cases[] = {
        {"", true},      {"(a+b)*[c]", true}, {")(", false},
        {"[(])", true}, // the two kinds are counted apart
        {"((a)", false}, {"[a]]", false},     {"][", false},
        {"a\\b", false}, {"(a{b})", false},   {"f(x) = 2(x+1)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBalancedExpressionText(c.text), c.balanced) << c.text;
}
