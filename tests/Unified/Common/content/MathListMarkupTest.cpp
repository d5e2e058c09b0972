// Reading the bracket mark-up of math lists into items, and the item-wise simplification.
#include "MEquation.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kinds in item order, so one vector comparison checks the number of items as well as their kinds.
// A list without items gives an empty vector, which is what the row with the empty markup expects.
std::vector<int> kinds(const MMathList& list)
{
    std::vector<int> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.itemAt(i)->kind());
    return out;
}

// Parses into a fresh list with no width given, so nothing is wrapped: "one\r\ntwo" stays a single
// text item with a line feed inside, where setText() with its width could split it into lines.
MMathList read(const char* markup)
{
    MMathList list;
    list.parseMarkup(markup);
    return list;
}

// An index past the end or an item of another kind gives "<not text>", so a wrong reading shows up
// as a failed comparison and not as a null pointer being followed.
std::string textOf(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    return item && item->plainText() ? item->plainText()->text() : "<not text>";
}

constexpr int T = MMathObject::KindPlainText;
constexpr int X = MMathObject::KindExpression;
constexpr int Q = MMathObject::KindEquation;
constexpr int I = MMathObject::KindInequality;
// The figure notations and the congruence sign are both held as shapes, so this one kind stands
// for them in the tables below.
constexpr int S = MMathObject::KindShape;

TEST(MathListMarkupTest, RunsBecomeItemsInReadingOrder)
{
    struct Case
    {
        const char* markup;
        std::vector<int> kinds;
    } cases[] = {
        {"Solve [x >= 2] and [y = x + 1] now.", {T, I, T, Q, T}},
        {"[x^2 + 1]", {X}},
        {"A [is congruent to] B", {T, S, T}},
        {"[[[ 1,  2 ], [ 3,  4 ]]]", {X}},
        {"no brackets at all", {T}},
        {"a \\[b] c", {T}},
        {"x ] y", {T}},
        {"", {}},
        {"[line AB] and [m arc CD]", {S, T, S}},
        // An empty name makes no line notation; the holder's parser reads the run.
        {"[line ]", {X}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds(read(c.markup)), c.kinds) << c.markup;

    // The blanks next to a bracket belong to the text: the five items are "Solve ", the
    // inequality, " and ", the equation and " now.".
    const MMathList words = read("Solve [x >= 2] and [y = x + 1] now.");
    EXPECT_EQ(textOf(words, 0), "Solve ");
    EXPECT_EQ(textOf(words, 2), " and ");
    EXPECT_EQ(textOf(words, 4), " now.");
    // "\[" opens nothing; the "]" after it is ordinary text.
    EXPECT_EQ(textOf(read("a \\[b] c"), 0), "a [b] c");
    ASSERT_NE(read("[[[ 1,  2 ], [ 3,  4 ]]]").singleExpression(), nullptr);
    // The pointer looks into the temporary list that read() returns, so it is followed within the
    // same expression; kept for a later line it would dangle.
    EXPECT_EQ(read("[[[ 1,  2 ], [ 3,  4 ]]]").singleExpression()->kind, MExpression::MatrixNode);
}

TEST(MathListMarkupTest, UnclosedBracketTakesTheRest)
{
    const MMathList list = read("Find [x + 1");
    // The text before the bracket is still an item of its own, and the run "x + 1" reaches to the
    // end of the markup. The assertion stops the test before itemAt(1) is followed.
    ASSERT_EQ(kinds(list), (std::vector<int>{T, X}));
    EXPECT_TRUE(list.itemAt(1)->expression()->isEqual(MExpression("x + 1")));
}

TEST(MathListMarkupTest, CarriageReturnsReadAsLineFeeds)
{
    EXPECT_EQ(textOf(read("one\r\ntwo"), 0), "one\ntwo");
}

TEST(MathListMarkupTest, FigureKeywordsAndTheirCanonicalMarkup)
{
    // The second text is the one spelling inputText() gives back: keywords in lower case, no
    // blanks just inside the brackets, and the short "m" and "l" as "measure of" and "length of".
    // Both "[m arc AB]" and "[measure of arc AB]" therefore end alike.
    struct Case
    {
        const char* run;
        const char* written;
    } cases[] = {
        {"[LINE AB]", "[line AB]"},
        {"[  line AB  ]", "[line AB]"},
        {"[ray PQ]", "[ray PQ]"},
        {"[segment AB]", "[segment AB]"},
        {"[m segment AB]", "[measure of segment AB]"},
        {"[m arc AB]", "[measure of arc AB]"},
        {"[measure of arc AB]", "[measure of arc AB]"},
        {"[l arc AB]", "[length of arc AB]"},
        {"[arc AB]", "[arc AB]"},
        {"[m angle ABC]", "[measure of angle ABC]"},
        {"[angle ABC]", "[angle ABC]"},
        {"[circle O]", "[circle O]"},
        {"[triangle ABC]", "[triangle ABC]"},
    };
    for (const Case& c : cases) {
        const MMathList list = read(c.run);
        ASSERT_GE(list.count(), 1) << c.run;
        EXPECT_EQ(list.itemAt(0)->kind(), S) << c.run;
        EXPECT_EQ(std::string(list.inputText().text()), c.written) << c.run;
    }
    // Congruence words only as the whole run, in any case.
    EXPECT_EQ(kinds(read("[CONGRUENT]")), std::vector<int>{S});
    EXPECT_EQ(kinds(read("[congruent to]")), std::vector<int>{S});
    EXPECT_NE(kinds(read("[congruent sides]")), std::vector<int>{S});
}

TEST(MathListMarkupTest, SetTextReplacesTheContent)
{
    MMathList list(MMathObject("old"));
    // Were the new items appended, "old" would still be there and singleEquation() would answer
    // null, as it does for a list of two.
    list.setText("[x = 3]", 8640, nullptr);
    ASSERT_NE(list.singleEquation(), nullptr);
    EXPECT_TRUE(list.singleEquation()->rightSide().isEqual(MExpression(3)));
    EXPECT_EQ(list.singleExpression(), nullptr);
    list.setText("[2 + 3]", 8640, nullptr);
    EXPECT_EQ(list.singleEquation(), nullptr);
    ASSERT_NE(list.singleExpression(), nullptr);
}

TEST(MathListMarkupTest, SimplifyItemsReachesRelationSides)
{
    MMathList list;
    MExpression sum("x + x");
    list.append(MMathObject(sum));
    list.append(MMathObject(MEquation(MExpression("y + y"), MExpression("2 + 3"))));
    list.append(MMathObject(MInequality(MExpression("3 x - x"), 40, MExpression(1))));
    list.simplifyItems(kSimplifyExpand);
    EXPECT_TRUE(list.itemAt(0)->expression()->isIdentical(MExpression("2x")));
    EXPECT_TRUE(list.itemAt(1)->equation()->leftSide().isIdentical(MExpression("2y")));
    EXPECT_TRUE(list.itemAt(1)->equation()->rightSide().equalsInteger(5));
    EXPECT_TRUE(list.itemAt(2)->inequality()->leftSide().isIdentical(MExpression("2x")));
}

// Read, written back, read again: the same items, and the written text is a fixed point.
void expectRoundTrip(const CString& markup, const std::string& context)
{
    MMathList first;
    // At this width nothing wraps, so both lists hold the items as they were read, with no
    // vertical list around them.
    first.setText(markup, 1440000, nullptr);
    // A failed ASSERT in a helper leaves just the helper; the calling loop goes on with its next
    // text.
    ASSERT_TRUE(first.hasInputText(true)) << context;
    const CString written = first.inputText();
    MMathList second;
    second.setText(written, 1440000, nullptr);
    EXPECT_TRUE(second == first) << context << "\nwritten: " << written.text();
    // The written forms are compared, not the markup: "[m angle ABC]" comes back as "[measure of
    // angle ABC]", and from then on must not change.
    EXPECT_EQ(std::string(second.inputText().text()), written.text()) << context;
}

TEST(MathListMarkupTest, RoundTripTable)
{
    const char* texts[] = {
        "Solve [x >= 2] and [y = x + 1] now.",
        "[m angle ABC] is [measure of arc AB] on [circle O], not [ray PQ] or [l arc CD].",
        "Find [x^2 + 1] when [x ~= 5].",
        "[1 < x and x <= 3] or [x <> y]",
        "[( x, y )] and [( x, y, z )]",
        "a \\[b] c",
        "[sqrt( x )], [abs( x )], [root( 3, x )] and [[[ 1,  2 ], [ 3,  4 ]]]",
        "Let f = [piecewise function [x+1] if [x < 0], [xx] if [x >= 0]].",
        "[PIECEWISE if [x = 2] [5]]",
    };
    for (const char* text : texts)
        expectRoundTrip(text, text);
}

// Seeded random texts of words and bracket runs of every rule that has a typed form (the
// congruence sign has none: its list answers hasInputText false).
TEST(MathListMarkupTest, RoundTripOfRandomMarkup)
{
    const char* words[] = {"Find ", " the value of ", " and ",      ", then ", " when ",
                           "Is ",   " true? ",        " \\[note] ", " so ",    ". "};
    const auto run = []() -> CString {
        const int a = randomInt(1, 9);
        const int b = randomInt(1, 9);
        switch (randomInt(0, 13)) {
        case 0:
            return formatString("[%d x + %d]", a, b);
        case 1:
            return formatString("[x^%d - %d]", a, b);
        case 2: {
            const char* signs[] = {"<", "<=", ">", ">=", "<>"};
            return formatString("[x %s %d]", signs[randomInt(0, 4)], a);
        }
        case 3:
            return formatString("[y = %d x - %d]", a, b);
        case 4:
            // The upper end is a + b with b at least 1, so the range is not empty: 3 and 2 give
            // "[3 < x and x <= 5]".
            return formatString("[%d < x and x <= %d]", a, a + b);
        case 5:
            return formatString("[( %d, %d )]", a, b);
        case 6:
            return formatString("[( %d, x, %d )]", a, b);
        case 7:
            return formatString("[x ~= %d]", a);
        case 8:
            return randomInt(0, 1) ? CString("[m angle ABC]") : CString("[angle PQR]");
        case 9:
            return randomInt(0, 1) ? CString("[segment PQ]") : CString("[m arc AB]");
        case 10:
            return randomInt(0, 1) ? CString("[circle O]") : CString("[triangle ABC]");
        case 11:
            return formatString("[sqrt( %d x )]", a);
        case 12:
            return formatString("[piecewise function [%d x] if [x < %d], [x + %d] if [x >= %d]]", a,
                                b, a, b);
        default:
            // The first letter runs from B to J and the second from K to S, so the two differ: 1
            // and 1 give "[line BK]".
            return formatString("[line %c%c]", char('A' + a), char('A' + b + 9));
        }
    };
    for (quint32 seed = 1; seed <= 6; ++seed) {
        // Reseeding here makes the forty texts of a seed repeatable on their own, and the context
        // of a failure carries the seed and the markup.
        threadSrand(seed);
        for (int n = 0; n < 40; ++n) {
            CString markup;
            const int parts = randomInt(1, 7);
            // About one part in three is a word, so runs often stand side by side with no text
            // between them.
            for (int i = 0; i < parts; ++i)
                markup += randomInt(0, 2) == 0 ? CString(words[randomInt(0, 9)]) : run();
            expectRoundTrip(markup, "seed " + std::to_string(seed) + ": " + markup.text());
        }
    }
}

} // namespace
