// The content holder with a styled text run: holding, typed text that does not parse, the text
// forms, splitting and cutting into lines, and the archive form (bounded sizes, damaged streams).
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MException.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Both the family given to sample runs and the family expected of the run that unparsed typed text
// becomes, so changing it alters what that test demands.
const char* const kTimes = "Times New Roman";

// Takes the holder by non-const reference because serialize is one member for both directions; the
// archive that storedBytes supplies makes it save.
QByteArray stored(MMathObject& holder)
{
    return storedBytes([&](CArchive& ar) { holder.serialize(ar); });
}

// Also checks that the load consumed the whole stream, so a reader that stops short of the last
// attribute fails here even when the values it did read look right.
void loadInto(MMathObject& holder, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    holder.serialize(in.archive);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

// The run is taken by value because serialize is not const while callers pass const runs.
QByteArray runBytes(MFancyText run)
{
    return storedBytes([&](CArchive& ar) { run.serialize(ar); });
}

// Schema 3 holder of a styled run with the given attributes.
QByteArray holderBytes(const MFancyText& run, qint32 size, qint32 colour)
{
    // Order is schema, kind, the run, size, colour, then weight 400, italic 0 and underline 0. The
    // casts carry negative sizes as their two's complement bits, which is how the bounds test
    // feeds in INT_MIN.
    return le32(3) + le32(1108) + runBytes(run) + le32(quint32(size)) + le32(quint32(colour)) +
           le32(400) + le32(0) + le32(0);
}

TEST(MathObjectStyledText, HoldsCopiesAndComparesTheRun)
{
    const MFancyText run("Words", 2, 14, "Arial", 0x123456);
    MMathObject holder(run);
    EXPECT_EQ(holder.kind(), MMathObject::KindFancyText);
    ASSERT_NE(holder.fancyText(), nullptr);
    EXPECT_EQ(holder.heldObject(), holder.fancyText());
    EXPECT_TRUE(holder.fancyText()->isEqual(run));
    // The holder has attributes of its own: its size stays 0 (unset) although the run inside is
    // 14.
    EXPECT_EQ(holder.fontSize(), 0);

    const MMathObject copy(holder);
    EXPECT_NE(copy.fancyText(), holder.fancyText());
    EXPECT_TRUE(copy.isEqual(holder));
    EXPECT_FALSE(MMathObject(MFancyText("Words", 2, 14, "Arial", 0)).isEqual(holder));
    EXPECT_FALSE(MMathObject(CString("Words")).isEqual(holder));
    // The hash ignores styling, so a run and plain text with the same words share a hash while
    // isEqual tells them apart. Equal hashes therefore do not imply equal holders.
    EXPECT_EQ(holder.hashValue(), MMathObject(CString("Words")).hashValue());

    EXPECT_TRUE(holder.textEquals("Words", 1));
    EXPECT_FALSE(holder.textEquals("words", 1));
    EXPECT_TRUE(holder.textEquals("wORDS", 0));
    EXPECT_FALSE(holder.textEquals("Word", 0));

    // Marking as an answer recolours the run inside to red (255) and leaves the holder's own
    // colour at 0, so code that reads only color() does not see the mark.
    holder.colorAsAnswer();
    EXPECT_EQ(holder.fancyText()->colour(), 255);
    EXPECT_EQ(holder.color(), 0);

    holder = MMathObject(CString("plain"));
    EXPECT_EQ(holder.fancyText(), nullptr);
    EXPECT_EQ(holder.kind(), MMathObject::KindPlainText);
}

TEST(MathObjectStyledText, TextFormsComeFromTheRun)
{
    // Only the delimited form is HTML: it escapes the less-than sign and adds the bold span, while
    // the debug and input forms return the raw characters.
    const MMathObject styled(MFancyText("a<b", 1, 12, kTimes, 0));
    EXPECT_STREQ(styled.debugText().text(), "a<b");
    EXPECT_STREQ(styled.inputText().text(), "a<b");
    EXPECT_STREQ(styled.delimitedText(0).text(), "<span style=\"font-weight:bold\">a&lt;b</span>");
    EXPECT_TRUE(styled.text(0).isEmpty());
    EXPECT_TRUE(styled.hasText(1));
    EXPECT_TRUE(styled.children().empty());
    EXPECT_FALSE(styled.isMathContent());
    EXPECT_FALSE(styled.hasInputText());

    // The holder's own styling wraps the run's span.
    MMathObject sized(MFancyText("t", 0, 12, kTimes, 0));
    // Holder sizes are twentieths of a point, so 200 / 20 gives 10pt. The run's own 12 adds
    // nothing to the markup.
    sized.setFontSize(200);
    EXPECT_STREQ(sized.delimitedText(1).text(), "<span style=\"font-size:10pt\">t</span>");

    // The bytes CE B1 are the UTF-8 form of the letter alpha. In the Symbol font it reports no
    // text for format 0, whereas the equals sign below is turned into math, with its outer blanks
    // kept outside the delimiters.
    const MMathObject symbol(MFancyText("\xCE\xB1", 0, 12, "Symbol", 0));
    EXPECT_FALSE(symbol.hasText(0));
    const MMathObject sign(MFancyText(" = ", 0, 12, "Symbol", 0));
    EXPECT_STREQ(sign.delimitedText(0).text(), " \\(\\;=\\;\\) ");
}

TEST(MathObjectStyledText, TypedTextThatDoesNotParseIsKeptAsReceived)
{
    for (const char* typed : {"[(1, +)]", "a\r\nb )", "3 $ 4", "1,(2", "[=5]", "(("}) {
        // Starting from coloured content shows that parseText drops both the earlier object and
        // the earlier attributes, even when the new text does not parse.
        MMathObject holder(CString("previous"));
        holder.setColor(255);
        holder.parseText(typed);
        ASSERT_EQ(holder.kind(), MMathObject::KindFancyText) << typed;
        EXPECT_TRUE(holder.fancyText()->isEqual(MFancyText(typed, 4, 12, kTimes, 2799100)))
            << typed;
        EXPECT_EQ(holder.color(), 0);
        // Unlike the ordinary bold run in the test above, a run made from unparsed input reports
        // input text, and it returns the typed characters unchanged, carriage return included.
        EXPECT_TRUE(holder.hasInputText()) << typed;
        EXPECT_STREQ(holder.inputText().text(), typed);
    }
}

TEST(MathObjectStyledText, SplittingKeepsTheRunsStyle)
{
    const MMathObject holder(MFancyText("alpha beta gamma delta", 2, 12, "Arial", 255));
    const int full = holder.measure().width();
    const int twoWords =
        MMathObject(MFancyText("alpha beta", 2, 12, "Arial", 255)).measure().width();

    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    ASSERT_TRUE(holder.splitToWidth(twoWords + 1, first, rest, 0));
    // The caller owns both pieces that splitToWidth hands out. The blank at the break belongs to
    // neither piece.
    std::unique_ptr<MMathObject> ownFirst(first);
    std::unique_ptr<MMathObject> ownRest(rest);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(first->fancyText()->isEqual(MFancyText("alpha beta", 2, 12, "Arial", 255)));
    EXPECT_TRUE(rest->fancyText()->isEqual(MFancyText("gamma delta", 2, 12, "Arial", 255)));
    EXPECT_LT(twoWords, full);

    MMathObject* whole = nullptr;
    // Passing rest again is fine because ownRest already owns the earlier piece; the call must
    // overwrite the pointer with null when everything fits.
    ASSERT_TRUE(holder.splitToWidth(full + 1, whole, rest, 0));
    std::unique_ptr<MMathObject> ownWhole(whole);
    EXPECT_TRUE(whole->isEqual(holder));
    EXPECT_EQ(rest, nullptr);
}

// Each expected item: 'p' a plain-text holder, 't' the text as the holder holds it (the run's
// style for a run, plain text otherwise).
TEST(MathObjectStyledText, AppendLinesCutsTextAtLineFeeds)
{
    const struct
    {
        const char* text;
        std::vector<std::pair<char, const char*>> items;
    } cases[] = {
        {"", {}},
        {"one", {{'t', "one"}}},
        {"a\nb", {{'t', "a"}, {'p', "\n"}, {'t', "b"}}},
        {"\n\nx\n", {{'p', "\n"}, {'p', "\n"}, {'t', "x"}, {'p', "\n"}}},
        {"a b\n", {{'t', "a b"}, {'p', "\n"}}},
    };
    // A template with empty text: setText replaces the words and leaves the style, so input and
    // expected runs share the same attributes.
    const MFancyText style("", 1, 9, "Arial", 255);
    for (const auto& c : cases) {
        for (bool styled : {false, true}) {
            MFancyText run(style);
            run.setText(c.text);
            const MMathObject holder = styled ? MMathObject(run) : MMathObject(CString(c.text));
            MMathList list;
            // An item already in the list shows that appendLines adds to the end without clearing,
            // which is why the items are looked up from index 1.
            list.append(MMathObject(CString("before")));
            holder.appendLines(list);
            ASSERT_EQ(list.count(), int(c.items.size()) + 1) << c.text;
            for (size_t i = 0; i < c.items.size(); ++i) {
                const MMathObject* item = list.itemAt(int(i) + 1);
                // A line feed is expected as plain text even when it was cut out of a styled run;
                // only the pieces between line feeds keep the style.
                const bool asRun = styled && c.items[i].first == 't';
                MFancyText expected(style);
                expected.setText(c.items[i].second);
                const MMathObject want =
                    asRun ? MMathObject(expected) : MMathObject(CString(c.items[i].second));
                EXPECT_TRUE(item->isEqual(want)) << c.text << " item " << i;
            }
        }
    }

    MMathList list;
    // A holder without text is appended whole as a single item.
    const MMathObject expression(MExpression(3));
    expression.appendLines(list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.itemAt(0)->isEqual(expression));
}

TEST(MathObjectStyledText, ArchiveRoundTripAndLayout)
{
    MMathObject holder(MFancyText("a\xC3\xA9", 1 | 4, 10, "Arial", 255));
    holder.setFontSize(300);
    holder.setColor(0x2211);
    const QByteArray bytes = stored(holder);
    EXPECT_EQ(hexOf(bytes), hexOf(holderBytes(*holder.fancyText(), 300, 0x2211)));
    MMathObject back;
    loadInto(back, bytes);
    EXPECT_EQ(back.kind(), MMathObject::KindFancyText);
    EXPECT_TRUE(back.isEqual(holder));
    EXPECT_EQ(back.fontSize(), 300);
    EXPECT_EQ(back.color(), 0x2211);
    EXPECT_EQ(hexOf(stored(back)), hexOf(bytes));

    // Every proper prefix, from no bytes up to all but the last, has to end in an archive fault
    // and not in a half-filled holder that passes for a loaded one.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMathObject damaged;
        LoadingArchive in(bytes.left(cut));
        EXPECT_THROW(damaged.serialize(in.archive), MArchiveException) << cut;
    }
}

// A font size read from a file is held to the largest size text is drawn at (1000 points).
TEST(MathObjectHugeFontSize, SizesAreBoundedOnLoad)
{
    // 1000 points times 20 is 20000, so 20001 is cut to 20000. Negative sizes first lose their
    // sign, and INT_MIN, whose absolute value does not fit an int, also ends at the bound.
    const struct
    {
        qint32 stored;
        qint32 kept;
    } cases[] = {{240, 240},       {-200, 200},      {20000, 20000}, {20001, 20000},
                 {INT_MAX, 20000}, {INT_MIN, 20000}, {0, 0}};
    const MFancyText run("t", 0, 12, kTimes, 0);
    for (const auto& c : cases) {
        MMathObject holder;
        loadInto(holder, holderBytes(run, c.stored, 0));
        EXPECT_EQ(holder.fontSize(), c.kept) << c.stored;
        EXPECT_GT(holder.measure().height(), 0) << c.stored;
    }
    MMathObject plain;
    // The bound belongs to the holder's size and not to the run, so a plain-text holder is limited
    // too.
    loadInto(plain, le32(3) + le32(508) + hexBytes("01 41") + le32(INT_MAX) + le32(0) + le32(400) +
                        le32(0) + le32(0));
    EXPECT_EQ(plain.fontSize(), 20000);
}

// Random damage to a saved run: every load either throws a fault or gives a holder whose sizes
// stay drawable.
TEST(MathObjectStyledText, DamagedRunsLoadWithinBoundsOrThrow)
{
    MMathObject source(MFancyText("some words", 1 | 8, 10, "Symbol", 255));
    source.setFontSize(300);
    const QByteArray bytes = stored(source);
    for (quint32 seed : {5u, 77u}) {
        // Fixed seeds make a failing round repeatable; the seed and round in the messages identify
        // it.
        threadSrand(seed);
        for (int round = 0; round < 300; ++round) {
            QByteArray damaged = bytes;
            const int changes = randomInt(1, 4);
            for (int k = 0; k < changes; ++k)
                damaged[randomInt(0, damaged.size() - 1)] = char(threadRand() & 0xFF);
            MMathObject holder;
            try {
                LoadingArchive in(damaged);
                holder.serialize(in.archive);
            } catch (const MException&) {
                // A fault derived from MException is an accepted outcome. Another exception type
                // would escape and fail the test.
                continue;
            }
            EXPECT_LE(holder.fontSize(), 20000) << "seed " << seed << " round " << round;
            EXPECT_GE(holder.fontSize(), 0) << "seed " << seed << " round " << round;
            // Damage can hit the kind field, so a load may succeed and leave no run to look at.
            if (const MFancyText* run = holder.fancyText()) {
                EXPECT_LE(std::abs(run->pointSize()), 1000) << "seed " << seed;
            }
            holder.measure();
        }
    }
}

} // namespace
