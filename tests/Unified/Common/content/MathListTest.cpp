// Math lists: items and copies, comparison and fingerprints, lines, the cached extent, word wrap,
// reflowing, the text forms, the archive form (damaged streams included) and use on a worker
// thread.
#include "ArchiveTestSupport.h"
#include "DamagedLoadSupport.h"

#include "CArchive.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

// x + y + ... with the count of letters: an expression as wide as we like.
MExpression longSum(int terms)
{
    MExpression sum = letter('a');
    // The letters run on from b and start again at a after z, so longSum(12) is a + b + ... + l. A
    // count of one or less gives just a.
    for (int i = 1; i < terms; ++i)
        sum += letter(char('a' + i % 26));
    return sum;
}

// One item per text, with no merging of neighbours: textList({"a", "b"}) has a count of 2, though
// its plain text reads "ab".
MMathList textList(std::initializer_list<const char*> texts)
{
    MMathList list;
    for (const char* text : texts)
        list.append(MMathObject(text));
    return list;
}

int widthOf(const MPrintable& printable)
{
    return printable.measure().width();
}

// Width of the text in a holder with its default styling. Wrap limits below are built from it, so
// they follow the font that is really measured with and not a fixed number.
int widthOfText(const char* text)
{
    return widthOf(MMathObject(text));
}

// Each line's plain text; a flat list is one line.
std::vector<std::string> lineTexts(const MMathList& list)
{
    std::vector<std::string> out;
    if (list.count() == 1 && list.itemAt(0)->kind() == MMathObject::KindVerticalList) {
        const MVerticalList* lines = list.itemAt(0)->verticalList();
        for (int i = 0; i < lines->count(); ++i)
            out.push_back(lines->lineAt(i)->plainText().text());
    } else if (list.count() > 0) {
        // An empty list gives no line at all, not one empty line, which lets a test tell "nothing
        // left" from a line without text.
        out.push_back(list.plainText().text());
    }
    return out;
}

bool isStackedList(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0)->kind() == MMathObject::KindVerticalList;
}

QByteArray storedList(MMathList& list)
{
    return storedBytes([&](CArchive& ar) { list.serialize(ar); });
}

void loadList(MMathList& list, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    list.serialize(in.archive);
}

} // namespace

// ---- items and copies ----

TEST(MathListItems, EmptyListAnswersEveryQueryNeutrally)
{
    MMathList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.hasText(0));
    EXPECT_EQ(list.text(0), "");
    EXPECT_EQ(list.delimitedText(0), "");
    EXPECT_EQ(list.hashValue(), 0);
    // The preset 7.5 shows that an empty list writes nothing to the parameter.
    double out = 7.5;
    EXPECT_FALSE(list.maxMagnitude(out));
    EXPECT_EQ(out, 7.5);
    EXPECT_EQ(list.lineCount(), 0);
    EXPECT_TRUE(list.hasInputText(false));
    const MExtent extent = list.measure();
    EXPECT_EQ(extent.width(), 0);
    EXPECT_EQ(extent.height(), 0);
    EXPECT_EQ(extent.descent(), 0);
    // An index outside the list is answered with null at either end, and removeAt() answers false,
    // so callers may probe without checking the count first.
    EXPECT_EQ(list.itemAt(0), nullptr);
    EXPECT_EQ(list.itemAt(-1), nullptr);
    EXPECT_FALSE(list.removeAt(0));
}

TEST(MathListItems, AppendCopiesAndOwnershipTransfers)
{
    MMathObject text("a");
    MMathList list;
    list.append(text);
    EXPECT_NE(list.itemAt(0), &text);
    // appendOwned() keeps the very pointer and the list then deletes it, so the test must not. A
    // null is ignored: the count below is 2, not 3.
    MMathObject* owned = new MMathObject(letter('x'));
    list.appendOwned(owned);
    list.appendOwned(nullptr);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemAt(1), owned);
    EXPECT_EQ(list.itemAt(2), nullptr);

    MMathList more;
    more.append(list);
    more.append(list);
    EXPECT_EQ(more.count(), 4);
    EXPECT_NE(more.itemAt(1), owned);
    // Appending a list to itself copies what was there once.
    more.append(more);
    // Four items and their four copies. A loop that read the growing count as its limit would not
    // end.
    EXPECT_EQ(more.count(), 8);

    EXPECT_TRUE(more.removeAt(0));
    EXPECT_EQ(more.count(), 7);
    EXPECT_EQ(more.itemAt(0)->kind(), MMathObject::KindExpression);
    EXPECT_FALSE(more.removeAt(7));
    more.clear();
    EXPECT_EQ(more.count(), 0);
}

TEST(MathListItems, CopiesAreDeepAndMovesLeaveTheSourceEmpty)
{
    MMathList original = textList({"a", "b"});
    MMathList copy(original);
    ASSERT_EQ(copy.count(), 2);
    EXPECT_NE(copy.itemAt(0), original.itemAt(0));
    *copy.itemAt(0)->plainText() = "changed";
    EXPECT_EQ(*original.itemAt(0)->plainText(), "a");

    // Keeping the address shows that a move hands over the item itself. The checks also rely on
    // the source being empty afterwards, which is more than C++ asks of a moved-from object.
    MMathObject* first = original.itemAt(0);
    MMathList moved(std::move(original));
    EXPECT_EQ(moved.itemAt(0), first);
    EXPECT_EQ(original.count(), 0);

    MMathList assigned = textList({"z"});
    assigned = std::move(moved);
    EXPECT_EQ(assigned.itemAt(0), first);
    EXPECT_EQ(moved.count(), 0);

    // Assigning a list to itself, by copy or by move, must not clear the items before they are
    // read.
    assigned = assigned;
    assigned = std::move(assigned);
    EXPECT_EQ(assigned.count(), 2);

    MMathList single(MMathObject("one"));
    EXPECT_EQ(single.count(), 1);
}

// A line of a vertical list inside the list is deleted by the assignment that replaces the list.
TEST(MathListItems, AssigningFromOwnLineKeepsTheLine)
{
    MMathList list = textList({"a", "b"});
    list.appendLine(textList({"c"}));
    ASSERT_EQ(list.lineCount(), 2);
    list = *list.line(1);
    EXPECT_EQ(lineTexts(list), std::vector<std::string>({"c"}));

    MMathList other = textList({"a"});
    other.appendLine(textList({"d", "e"}));
    other = std::move(*other.line(1));
    EXPECT_EQ(lineTexts(other), std::vector<std::string>({"de"}));

    // An item appended to a line of the list it lives in.
    MMathList nested = textList({"p", "q"});
    nested.appendToLine(1, *nested.itemAt(0));
    EXPECT_EQ(lineTexts(nested), std::vector<std::string>({"pq", "p"}));
}

// Each view answers for exactly one item of its own kind and hands out the held object itself.
TEST(MathListItems, SingleViewsAnswerOnlyForOneItemOfTheirKind)
{
    using View = std::function<const void*(const MMathList&)>;
    // The views return pointers of different classes, so they are converted to const void* and
    // share one function type; the checks compare addresses.
    struct Case
    {
        const char* name;
        MMathObject item;
        View view;
    };
    const Case cases[] = {
        {"expression", MMathObject(letter('x')),
         [](const MMathList& l) -> const void* { return l.singleExpression(); }},
        {"equation", MMathObject(MEquation(letter('x'), MExpression(2))),
         [](const MMathList& l) -> const void* { return l.singleEquation(); }},
        {"inequality", MMathObject(MInequality(letter('x'), 40, MExpression(2))),
         [](const MMathList& l) -> const void* { return l.singleInequality(); }},
        {"compound inequality",
         MMathObject(MCompoundInequality(MInequality(letter('x'), 50, MExpression(1)),
                                         MCompoundInequality::And,
                                         MInequality(letter('x'), 40, MExpression(4)))),
         [](const MMathList& l) -> const void* { return l.singleCompoundInequality(); }},
        {"approximation", MMathObject(MApproximation(letter('x'), MExpression(3))),
         [](const MMathList& l) -> const void* { return l.singleApproximation(); }},
        {"shape", MMathObject(MShape("S")),
         [](const MMathList& l) -> const void* { return l.singleShape(); }},
    };
    for (const Case& holder : cases) {
        const MMathList list(holder.item);
        ASSERT_NE(list.itemAt(0)->heldObject(), nullptr) << holder.name;
        for (const Case& asked : cases) {
            // Rows are told apart by their address in the table. Of the six views asked about a
            // list, one must answer with the held object and five with null.
            const void* expected = &asked == &holder ? list.itemAt(0)->heldObject() : nullptr;
            EXPECT_EQ(asked.view(list), expected) << asked.name << " of a list of " << holder.name;
        }
        MMathList two(holder.item);
        two.append(holder.item);
        EXPECT_EQ(holder.view(two), nullptr) << "two items of " << holder.name;
        EXPECT_EQ(holder.view(MMathList()), nullptr) << "empty list, " << holder.name;
        EXPECT_EQ(holder.view(textList({"t"})), nullptr) << "text, " << holder.name;
    }
}

TEST(MathListItems, EqualityComparesItemsInOrderAndHashFollowsTheFormula)
{
    MMathList ab = textList({"a", "b"});
    MMathList ab2 = textList({"a", "b"});
    MMathList ba = textList({"b", "a"});
    ab2.measure(); // a valid cache on one side only
    EXPECT_TRUE(ab == ab2);
    EXPECT_FALSE(ab != ab2);
    EXPECT_FALSE(ab == ba);
    EXPECT_FALSE(ab == textList({"a"}));
    EXPECT_NE(ab.hashValue(), ba.hashValue());

    // The second hash less three times the first, in unsigned arithmetic where overflow wraps.
    // With hashes of 10 and 20 that is 20 - 30 = -10, and in the other order 10 - 60 = -50, so the
    // order of the items counts.
    const quint32 ha = quint32(MMathObject("a").hashValue());
    const quint32 hb = quint32(MMathObject("b").hashValue());
    EXPECT_EQ(ab.hashValue(), int(hb - 3u * ha));
}

TEST(MathListItems, MaxMagnitudeStopsAtTheFirstItemWithout)
{
    MMathList numbers;
    numbers.append(MMathObject(MExpression(3)));
    numbers.append(MMathObject(MExpression(-8)));
    double out = 0;
    ASSERT_TRUE(numbers.maxMagnitude(out));
    EXPECT_EQ(out, 8);

    numbers.append(MMathObject("text"));
    numbers.append(MMathObject(MExpression(100)));
    // Reset so that the 8 below must have been written by this call: it takes 3 and -8, stops at
    // the text and never gets to 100. A false result therefore does not mean that the parameter is
    // untouched.
    out = 0;
    EXPECT_FALSE(numbers.maxMagnitude(out));
    EXPECT_EQ(out, 8);
}

TEST(MathListItems, QueriesAndSimplifyReachTheItems)
{
    MMathList list;
    list.append(MMathObject("x is "));
    EXPECT_FALSE(list.containsMath());
    list.append(MMathObject(letter('x') + letter('x')));
    EXPECT_TRUE(list.containsMath());
    EXPECT_FALSE(list.containsFigure());
    EXPECT_FALSE(list.hasInvalidPart());
    EXPECT_TRUE(list.containsKind(10));
    list.append(MMathObject(MExpression(2) + MExpression(3)));
    // Each expression item ends as the expression simplifier makes it.
    MExpression expected = MExpression(2) + MExpression(3);
    expected.simplify(kSimplifyExpand, nullptr);
    list.simplify(kSimplifyExpand, nullptr);
    EXPECT_STREQ(list.itemAt(2)->expression()->toString().text(), expected.toString().text());
    EXPECT_EQ(list.itemAt(0)->kind(), MMathObject::KindPlainText);
}

TEST(MathListItems, TrimLeadingBlanksOnlyTouchesLeadingPlainText)
{
    MMathList list = textList({"  ab ", " c"});
    list.trimLeadingBlanks();
    // The blanks before "ab" go; the one after it and the one before "c" stay, which gives two
    // blanks in a row.
    EXPECT_EQ(list.plainText(), "ab  c");
    MMathList math(MMathObject(letter('x')));
    math.append(MMathObject("  d"));
    math.trimLeadingBlanks();
    EXPECT_EQ(*math.itemAt(1)->plainText(), "  d");
    MMathList().trimLeadingBlanks();
}

// ---- lines ----

TEST(MathListLines, LineTwoOfTwoItemsStacksThemOverTwoEmptyLines)
{
    MMathList list = textList({"a", "b"});
    EXPECT_EQ(list.lineCount(), 1);
    MMathList* line = list.line(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 0);
    ASSERT_TRUE(isStackedList(list));
    EXPECT_EQ(list.lineCount(), 3);
    EXPECT_EQ(lineTexts(list), std::vector<std::string>({"ab", "", ""}));
    EXPECT_EQ(list.line(-1), nullptr);
    EXPECT_EQ(list.lineCount(), 3);
}

TEST(MathListLines, AppendLineOnEmptyAndOnOneLineList)
{
    MMathList empty;
    EXPECT_EQ(empty.line(-1), nullptr);
    EXPECT_EQ(empty.count(), 0);
    // An empty list gets the new line as its first, with no blank line above it. The result is
    // still a vertical list, although it has a single line.
    empty.appendLine(textList({"first"}));
    ASSERT_TRUE(isStackedList(empty));
    EXPECT_EQ(lineTexts(empty), std::vector<std::string>({"first"}));

    MMathList one = textList({"top"});
    one.appendLine(textList({"bottom"}));
    EXPECT_EQ(lineTexts(one), std::vector<std::string>({"top", "bottom"}));
    one.appendToLine(0, MMathObject("!"));
    one.appendToLine(3, textList({"x", "y"}));
    EXPECT_EQ(lineTexts(one), std::vector<std::string>({"top!", "bottom", "", "xy"}));
}

// ---- cached extent ----

TEST(MathListCache, MeasuringTwiceReturnsTheCachedExtent)
{
    MMathList list = textList({"abc"});
    const MExtent first = list.measure();
    EXPECT_GT(first.width(), 0);
    EXPECT_EQ(first.height(), 274);
    EXPECT_EQ(first.descent(), 58);

    // Changing an item behind the list's back shows that the second answer is the cache.
    *list.itemAt(0)->plainText() = "abcdefghijkl";
    EXPECT_EQ(list.measure().width(), first.width());
    // A change made straight through itemAt() goes unnoticed by the list. Whoever makes one must
    // call invalidateCache(), or the next measure() gives the extent of the old text.
    list.invalidateCache(0);
    EXPECT_GT(list.measure().width(), first.width());
}

TEST(MathListCache, WhichOperationsInvalidate)
{
    // staysValid is true for the changes that leave the size alone (colour, underline, answer
    // mark) and false for those that can alter it. line(0) is among the latter: it hands out a
    // line that the caller may alter.
    struct Case
    {
        const char* name;
        void (*change)(MMathList&);
        bool staysValid;
    };
    const Case cases[] = {
        {"setColor", [](MMathList& l) { l.setColor(255); }, true},
        {"setUnderline", [](MMathList& l) { l.setUnderline(1); }, true},
        {"markAsAnswer", [](MMathList& l) { l.markAsAnswer(); }, true},
        {"setFontSize", [](MMathList& l) { l.setFontSize(480); }, false},
        {"setFontWeight", [](MMathList& l) { l.setFontWeight(700); }, false},
        {"setItalic", [](MMathList& l) { l.setItalic(1); }, false},
        {"resetStyle", [](MMathList& l) { l.resetStyle(); }, false},
        {"append", [](MMathList& l) { l.append(MMathObject("z")); }, false},
        {"removeAt", [](MMathList& l) { l.removeAt(0); }, false},
        {"line", [](MMathList& l) { l.line(0); }, false},
        {"simplify", [](MMathList& l) { l.simplify(kSimplifyExpand, nullptr); }, false},
    };
    for (const Case& c : cases) {
        MMathList list = textList({"abc", "de"});
        const MExtent before = list.measure();
        // A stale cache shows as the old width after the text has grown.
        *list.itemAt(1)->plainText() = "a much longer text";
        c.change(list);
        const bool sameWidth = list.measure().width() == before.width();
        EXPECT_EQ(sameWidth, c.staysValid) << c.name;
    }
}

TEST(MathListCache, CopiesTakeAValidCacheOnlyIntoAnEmptyList)
{
    MMathList source = textList({"abc"});
    const MExtent measured = source.measure();
    *source.itemAt(0)->plainText() = "abcdefghij"; // the cache now differs from the content

    // The copy has the long text but answers with the width of the short one, which proves that
    // the cache came along with the items. Assignment does the same, since it replaces all that
    // was there.
    MMathList copy(source);
    EXPECT_EQ(copy.measure().width(), measured.width());
    MMathList empty;
    empty.append(source);
    EXPECT_EQ(empty.measure().width(), measured.width());
    MMathList assigned = textList({"q"});
    assigned = source;
    EXPECT_EQ(assigned.measure().width(), measured.width());

    MMathList nonEmpty = textList({"q"});
    nonEmpty.measure();
    // The list has an item already, so the source's cached extent does not describe the result,
    // and the new total is measured from the items, long text included.
    nonEmpty.append(source);
    EXPECT_EQ(nonEmpty.measure().width(), widthOfText("q") + widthOfText("abcdefghij"));
}

TEST(MathListCache, DrawingAdvancesThePenByTheJoinedWidth)
{
    MMathList list = textList({"ab", "cd"});
    list.append(MMathObject(letter('x')));
    const MExtent measured = list.measure();
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    QPoint pen(100, -400);
    MExtent drawn;
    // The last argument decides about the pen: with false it is moved right by the joined width,
    // ready for what follows; with true it stays where it was. Either way y is unchanged.
    list.draw(drawn, &painter, pen, false);
    EXPECT_EQ(drawn.width(), measured.width());
    EXPECT_EQ(pen, QPoint(100 + measured.width(), -400));
    QPoint still(100, -400);
    list.draw(drawn, &painter, still, true);
    EXPECT_EQ(still, QPoint(100, -400));
}

// ---- word wrap ----

TEST(MathListWrap, ThreeWordsBreakAfterTheSecond)
{
    MMathList list = textList({"one two three"});
    // The limit lies just above the first two words: "one two" fits, all three do not. The blank
    // at the break goes to neither line.
    list.wrapToWidth(widthOfText("one two") + 1, nullptr);
    ASSERT_TRUE(isStackedList(list));
    EXPECT_EQ(lineTexts(list), std::vector<std::string>({"one two", "three"}));
}

TEST(MathListWrap, LineFeedCases)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> lines;
        bool stacked;
    };
    // A feed closes its line. The one at the end of "fits\n" opens no further line, so the list
    // stays flat. A closed line without text holds one blank, hence the " " entries, and a lone
    // feed leaves a list without items.
    const Case cases[] = {
        {"fits\n", {"fits"}, false}, {"\n\nword", {" ", " ", "word"}, true},
        {"a\nb", {"a", "b"}, true},  {"a\n\nb", {"a", " ", "b"}, true},
        {"\n", {}, false},
    };
    for (const Case& c : cases) {
        MMathList list = textList({c.text});
        list.wrapToWidth(1440000, nullptr);
        EXPECT_EQ(isStackedList(list), c.stacked) << c.text;
        EXPECT_EQ(lineTexts(list), c.lines) << c.text;
    }
}

TEST(MathListWrap, UnsplittableItemMovesDownOrStaysAtTheLineStart)
{
    const MExpression wide = longSum(12);
    const int wideWidth = widthOf(MMathObject(wide));
    ASSERT_GT(wideWidth, widthOfText("ab") + 200);

    MMathList afterText = textList({"ab"});
    afterText.append(MMathObject(wide));
    // "ab" fits and leaves about 100 for the sum, which cannot be split and moves to the next
    // line. It is too wide there as well, but an item at the start of a line is kept: moved down
    // again, it would never be placed.
    afterText.wrapToWidth(widthOfText("ab") + 100, nullptr);
    ASSERT_TRUE(isStackedList(afterText));
    const MVerticalList* lines = afterText.itemAt(0)->verticalList();
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(lines->lineAt(0)->plainText(), "ab");
    EXPECT_NE(lines->lineAt(1)->singleExpression(), nullptr);

    MMathList alone{MMathObject(wide)};
    alone.wrapToWidth(100, nullptr);
    EXPECT_FALSE(isStackedList(alone));
    EXPECT_NE(alone.singleExpression(), nullptr);
}

TEST(MathListWrap, FittingListStaysFlatWithItsStyling)
{
    MMathList list = textList({"red ", "text"});
    list.setColor(255);
    list.setFontWeight(700);
    list.wrapToWidth(1440000, nullptr);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemAt(0)->color(), 255);
    EXPECT_EQ(list.itemAt(1)->fontWeight(), 700);

    // Pieces cut at a line feed keep the holder's styling.
    MMathList fed = textList({"top\nbottom"});
    fed.setColor(255);
    fed.wrapToWidth(1440000, nullptr);
    ASSERT_TRUE(isStackedList(fed));
    const MVerticalList* lines = fed.itemAt(0)->verticalList();
    EXPECT_EQ(lines->lineAt(0)->itemAt(0)->color(), 255);
    EXPECT_EQ(lines->lineAt(1)->itemAt(0)->color(), 255);
}

// Every width must end: zero, negative, the extremes, and widths below one letter.
TEST(MathListWrap, EndsForAnyWidth)
{
    const int widths[] = {INT_MIN, -100000, -1, 0, 1, 50, INT_MAX};
    for (int width : widths) {
        MMathList list = textList({"alpha beta\n\ngamma  delta", " ", "", "x"});
        list.append(MMathObject(longSum(8)));
        list.wrapToWidth(width, nullptr);
        EXPECT_GT(list.count(), 0) << width;
        if (width < 50) {
            // Nothing fits: every word and the expression take a line of their own.
            ASSERT_TRUE(isStackedList(list)) << width;
            // Six at the least: alpha, beta, gamma, delta, x and the sum. The empty line between
            // the feeds comes on top.
            EXPECT_GE(list.lineCount(), 6) << width;
        }
    }
}

// Random texts and widths: wrapping keeps every word, in order, and ends.
TEST(MathListWrap, RandomTextsKeepTheirWords)
{
    const quint32 seed = 20240611;
    threadSrand(seed);
    const char* words[] = {"a", "bb", "word", "longerword", "x", "\n", " "};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int pieces = randomInt(0, 12);
        for (int i = 0; i < pieces; ++i) {
            text += words[randomInt(0, 6)];
            if (percentChance(70))
                text += " ";
        }
        const int width = randomInt(-200, 4000);
        MMathList list = textList({text.c_str()});
        list.wrapToWidth(width, nullptr);

        std::string joined;
        for (const std::string& line : lineTexts(list))
            joined += line + " ";
        // Reading through a stream splits at blanks and feeds alike, so blanks dropped at a break
        // do not count. A word lost, moved or cut in two does.
        std::istringstream expected(text);
        std::istringstream actual(joined);
        // The extra parentheses keep this from being read as the declaration of a function.
        std::vector<std::string> expectedWords((std::istream_iterator<std::string>(expected)),
                                               std::istream_iterator<std::string>());
        std::vector<std::string> actualWords((std::istream_iterator<std::string>(actual)),
                                             std::istream_iterator<std::string>());
        EXPECT_EQ(actualWords, expectedWords) << "seed " << seed << " round " << round << " width "
                                              << width << " text '" << text << "'";
    }
}

// ---- reflow ----

TEST(MathListReflow, WideWidthJoinsEveryLine)
{
    MVerticalList lines;
    lines.addLine(textList({"  one"}));
    lines.addLine(textList({" two"}));
    lines.addLine(MMathObject(letter('x')));
    // Just the first line of the result loses its leading blanks: "  one" becomes "one", while the
    // blank of " two" stays to part the words.
    const MMathList joined = MMathList::reflowLines(lines, 1440000);
    EXPECT_FALSE(isStackedList(joined));
    ASSERT_EQ(joined.count(), 3);
    EXPECT_EQ(*joined.itemAt(0)->plainText(), "one");
    EXPECT_EQ(*joined.itemAt(1)->plainText(), " two");
    EXPECT_NE(joined.itemAt(2)->expression(), nullptr);
}

TEST(MathListReflow, NarrowWidthStartsNewLinesWithoutLeadingBlanks)
{
    MVerticalList lines;
    lines.addLine(textList({"aa"}));
    lines.addLine(textList({" bb"}));
    lines.addLine(textList({" cc"}));
    lines.addLine(textList({" d"}));
    const int width = widthOfText("aa bb") + 1;
    // " bb" still fits after "aa". " cc" does not, so it starts a new line and loses its blank
    // there, and " d" follows it.
    const MMathList joined = MMathList::reflowLines(lines, width);
    ASSERT_TRUE(isStackedList(joined));
    EXPECT_EQ(lineTexts(joined), std::vector<std::string>({"aa bb", "cc d"}));

    EXPECT_EQ(MMathList::reflowLines(MVerticalList(), 100).count(), 0);
}

// ---- text forms ----

TEST(MathListText, FormsConcatenateTheItems)
{
    MMathList list = textList({"a [b] ", "c"});
    EXPECT_EQ(list.inputText(), "a \\[b] c");
    EXPECT_EQ(list.plainText(), "a [b] c");
    EXPECT_TRUE(list.hasText(0));
    EXPECT_EQ(list.text(0), ""); // two items
    EXPECT_EQ(list.delimitedText(0), "a [b] c");

    MMathList one(MMathObject(letter('x')));
    EXPECT_EQ(one.text(0), one.itemAt(0)->text(0));
    EXPECT_EQ(one.text(1), one.itemAt(0)->text(1));
    EXPECT_EQ(one.delimitedText(1), one.itemAt(0)->delimitedText(1));
    // The children are the objects held by the items, not the items themselves, so a list of plain
    // text has none.
    ASSERT_EQ(one.children().size(), 1u);
    EXPECT_EQ(one.children()[0], one.itemAt(0)->expression());
    EXPECT_TRUE(textList({"t"}).children().empty());

    MMathList italic(MMathObject(letter('x')));
    italic.setItalic(1);
    EXPECT_FALSE(italic.hasText(0));
}

TEST(MathListText, InputTextAcceptsAVerticalListOnlyAlone)
{
    MMathList stacked = textList({"a"});
    stacked.appendLine(textList({"b"}));
    // The argument says whether a vertical list is accepted. Its lines are joined with "\r\n",
    // which the markup reader takes as a line feed.
    EXPECT_TRUE(stacked.hasInputText(true));
    EXPECT_FALSE(stacked.hasInputText(false));
    EXPECT_EQ(stacked.inputText(), "a\r\nb");

    MMathList mixed(stacked);
    mixed.append(MMathObject("c"));
    EXPECT_FALSE(mixed.hasInputText(true));

    stacked.itemAt(0)->verticalList()->setBrackets(MVerticalList::Braces);
    EXPECT_FALSE(stacked.hasInputText(true));
}

// ---- archive ----

TEST(MathListArchive, RoundTripKeepsItemsKindsAndStyling)
{
    MMathList list = textList({"text"});
    list.append(MMathObject(letter('x') + MExpression(2)));
    list.appendLine(textList({"second"}));
    // Set after the second line is added, so the styling has to reach items inside the vertical
    // list; the checks on the first line rely on that.
    list.setFontSize(320);
    list.setColor(255);
    const QByteArray bytes = storedList(list);
    ASSERT_EQ(bytes.left(4), le32(1));

    MMathList loaded = textList({"old"});
    loadList(loaded, bytes);
    // Compared before ==, which builds the expression holders' simplified copies.
    EXPECT_EQ(hexOf(storedList(loaded)), hexOf(bytes));
    EXPECT_TRUE(loaded == list);
    EXPECT_EQ(lineTexts(loaded), lineTexts(list));
    const MMathList* top = loaded.itemAt(0)->verticalList()->lineAt(0);
    EXPECT_EQ(top->itemAt(0)->fontSize(), 320);
    EXPECT_EQ(top->itemAt(1)->color(), 255);

    // Through the class table, as the document stores it.
    const QByteArray tagged = storedBytes([&](CArchive& ar) { ar << &list; });
    LoadingArchive in(tagged);
    CObject* object = nullptr;
    in.archive >> object;
    // Reading by class creates the object on the heap and leaves it to the reader, so it needs an
    // owner before the assertion below can end the test.
    std::unique_ptr<CObject> owned(object);
    ASSERT_NE(dynamic_cast<MMathList*>(object), nullptr);
    EXPECT_TRUE(*dynamic_cast<MMathList*>(object) == list);
}

TEST(MathListArchive, LayoutIsSchemaCountAndTaggedItems)
{
    MMathList list = textList({"a", "b"});
    MMathObject a("a");
    MMathObject b("b");
    // The expected bytes are written step by step, so a change in field order or width fails here,
    // even one that a round trip would hide because both directions changed together.
    const QByteArray expected = storedBytes([&](CArchive& ar) {
        ar << qint32(1);
        ar.writeItemCount(2);
        ar.writeObject(&a);
        ar.writeObject(&b);
    });
    EXPECT_EQ(hexOf(storedList(list)), hexOf(expected));
}

TEST(MathListArchive, FutureSchemaThrowsAndKeepsTheItems)
{
    MMathList list = textList({"keep"});
    // The schema number is checked before the list is touched: with a clear() first, "keep" would
    // be lost although the load was refused.
    EXPECT_THROW(loadList(list, le32(2) + le16(0)), MLoadingFutureVersionException);
    EXPECT_EQ(list.plainText(), "keep");
}

TEST(MathListArchive, DamagedStreamsThrowTheArchiveFault)
{
    MMathObject item("a");
    MMathList notAnItem = textList({"inner"});
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"count beyond the bytes left", le32(1) + le16(5000)},
        {"huge escaped count", le32(1) + le16(0xFFFF) + le32(0xFFFFFFF0)},
        {"no schema", QByteArray("\x01", 1)},
        // One object standing twice in the list would be deleted twice.
        {"reference to an earlier item", storedBytes([&](CArchive& ar) {
             ar << qint32(1);
             ar.writeItemCount(2);
             ar.writeObject(&item);
             // The archive writes an object the second time as a reference to the first, so the
             // loader would get one pointer twice, and two items would own it.
             ar.writeObject(&item);
         })},
        {"item of another class", storedBytes([&](CArchive& ar) {
             ar << qint32(1);
             ar.writeItemCount(1);
             ar.writeObject(&notAnItem);
         })},
    };
    for (const Case& c : cases) {
        MMathList list;
        EXPECT_THROW(loadList(list, c.bytes), MArchiveException) << c.name;
    }
}

TEST(MathListArchive, TruncatedStreamsThrowAtEveryLength)
{
    MMathList list = textList({"some text"});
    list.append(MMathObject(letter('y')));
    list.appendLine(textList({"more", "and more"}));
    const QByteArray bytes = storedList(list);
    for (int length = 0; length < bytes.size(); ++length) {
        MMathList loaded;
        EXPECT_THROW(loadList(loaded, bytes.left(length)), MException) << length;
    }
}

// Damaged bytes either throw the archive fault or load as exactly the list they spell; they never
// crash or hang.
TEST(MathListArchive, RandomlyDamagedStreamsLoadOrThrow)
{
    MMathList list = textList({"first line of text"});
    list.append(MMathObject(letter('x') + MExpression(3)));
    list.appendLine(textList({"second", "line"}));
    list.line(1)->setColor(255);
    const QByteArray bytes = storedList(list);
    // The list is held by a unique_ptr from the start, so a fault in serialize() frees what was
    // read so far.
    const auto load = [](CArchive& ar) {
        auto loaded = std::make_unique<MMathList>();
        loaded->serialize(ar);
        return loaded;
    };
    const auto save = [](std::unique_ptr<MMathList>& loaded) {
        // Copying, hashing and counting lines walk the loaded list before it is stored again, so a
        // broken item shows here and not in some later use.
        const MMathList copy(*loaded);
        copy.hashValue();
        copy.lineCount();
        return storedList(*loaded);
    };
    const quint32 seed = 424242;
    threadSrand(seed);
    for (int round = 0; round < 2000; ++round) {
        const DamagedBytes damaged = damagedCopy(bytes, 4);
        EXPECT_TRUE(loadsFaultOrAValidObject(damaged, load, save))
            << "seed " << seed << ", round " << round;
    }
}

// Vertical lists inside math lists inside vertical lists ...: a damaged stream can nest them
// without end, which must not exhaust the stack.
TEST(MathListArchive, DeepNestingIsRefused)
{
    // Each step wraps the list in one more vertical list inside one more math list; the new holder
    // goes to appendOwned(), which takes it over.
    const auto nested = [](int depth) {
        MMathList list = textList({"core"});
        for (int i = 0; i < depth; ++i) {
            MVerticalList* lines = new MVerticalList;
            lines->addLine(list);
            MMathList outer;
            outer.appendOwned(new MMathObject(lines));
            list = std::move(outer);
        }
        return list;
    };
    // Twenty levels must load and four hundred must not, so the limit on depth may lie anywhere
    // between them.
    MMathList shallow = nested(20);
    MMathList loaded;
    loadList(loaded, storedList(shallow));
    EXPECT_TRUE(loaded == shallow);

    MMathList deep = nested(400);
    MMathList refused;
    EXPECT_THROW(loadList(refused, storedList(deep)), MArchiveException);
}

// ---- threads ----

namespace {

// Qt calls a message handler on the thread that logs, so the worker and the main thread may both
// append.
std::mutex gMessagesMutex;
std::vector<std::string> gMessages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(gMessagesMutex);
    gMessages.push_back(message.toStdString());
}

} // namespace

// Generation workers build, wrap, measure and print lists; nothing may need the GUI thread.
TEST(MathListThreads, WorkerThreadWrapsAndMeasures)
{
    gMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    int lines = 0;
    int width = 0;
    CString mark;
    std::thread worker([&]() {
        MMathList list = textList({"a worker thread breaks this text into several lines"});
        list.append(MMathObject(longSum(5)));
        list.wrapToWidth(widthOfText("a worker thread"), nullptr);
        lines = list.lineCount();
        width = list.measure().width();
        mark = list.delimitedText(0);
        MVerticalList plain("plain text broken on the worker", 1440);
        lines += plain.count();
    });
    // Joining comes first: after it the worker's results can be read, and no message of the worker
    // can miss the collector or race with the reading of gMessages below, which takes no lock.
    worker.join();
    qInstallMessageHandler(previous);
    EXPECT_GE(lines, 4);
    EXPECT_GT(width, 0);
    EXPECT_TRUE(mark.startsWith("<V"));
    // Qt warns when a QPixmap is used outside the GUI thread; messages about anything else are let
    // pass.
    for (const std::string& message : gMessages)
        EXPECT_EQ(message.find("QPixmap"), std::string::npos) << message;
}

// ---- ink bounds ----

TEST(MathListInk, InkLiesInsideTheNominalBoxOfText)
{
    MMathList list = textList({"Hx"});
    const MExtent extent = list.measure();
    // With y pointing up and the baseline at 0, the ink may rise to the ascent and sink to minus
    // the descent, with ten units of slack.
    const MRect ink = printableInkRect(list, 1.0);
    EXPECT_GT(ink.right, ink.left);
    EXPECT_GT(ink.top, ink.bottom); // y up
    EXPECT_GE(ink.left, -10);
    EXPECT_LE(ink.right, extent.width() + 10);
    EXPECT_LE(ink.top, extent.ascent() + 10);
    EXPECT_GT(ink.top, 0);
    EXPECT_GE(ink.bottom, -extent.descent() - 10);

    const MRect none = printableInkRect(MMathList(), 1.0);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), 0);
}
