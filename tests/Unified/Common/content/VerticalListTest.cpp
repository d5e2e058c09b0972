// Vertical lists: lines, the stacked layout with its brackets, the "<V>" mark-up, breaking plain
// text into lines, the archive form with its older schemas, and the content holder of kind 1008.
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A size of 0 means that the line keeps its default size.
MMathList textLine(const char* text, int size = 0)
{
    MMathList line{MMathObject(text)};
    if (size)
        line.setFontSize(size);
    return line;
}

MVerticalList twoLines(const char* top, const char* bottom)
{
    MVerticalList list;
    list.addLine(textLine(top));
    list.addLine(textLine(bottom));
    return list;
}

// A line without content gives an empty string, so the result has one entry for each line of the
// list.
std::vector<std::string> texts(const MVerticalList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.lineAt(i)->plainText().text());
    return out;
}

// The list is not const because serialize is one method for both directions and may change the
// object it is called on.
QByteArray stored(MVerticalList& list)
{
    return storedBytes([&](CArchive& ar) { list.serialize(ar); });
}

// The same serialize call reads here, since the archive was opened for loading.
void load(MVerticalList& list, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    list.serialize(in.archive);
}

// The stored list with its schema word and trailing fields replaced: schema 3 ends in code,
// colour and spacing, schema 2 in code and colour, schema 1 after the lines.
QByteArray storedAs(MVerticalList& list, qint32 schema, qint32 code, qint32 colour, qint32 spacing)
{
    QByteArray bytes = stored(list);
    // The list is written in schema 3, whose last three words of 4 bytes are code, colour and
    // spacing. The 12 bytes go, and as many words as the requested schema has are put back.
    bytes.chop(12);
    // The first 4 bytes are the schema word, so the stored lines are kept from offset 4 on.
    bytes = le32(quint32(schema)) + bytes.mid(4);
    if (schema >= 2)
        bytes += le32(quint32(code)) + le32(quint32(colour));
    // A schema above 3 gets the full trailing part too, so a stream marked 4 differs from a valid
    // one in its schema word alone.
    if (schema >= 3)
        bytes += le32(quint32(spacing));
    return bytes;
}

// Sets the spacing by way of the archive: the list is stored, its last word is replaced and the
// result is loaded into a new list. Brackets and their colour are passed on unchanged.
MVerticalList withSpacing(MVerticalList list, int spacing)
{
    MVerticalList spaced;
    load(spaced, storedAs(list, 3, list.bracketCode(), list.bracketColor(), spacing));
    return spaced;
}

// Measured widths let the tests state a limit as the width of some text, independent of the
// installed font.
int widthOfText(const char* text)
{
    return MMathObject(text).measure().width();
}

} // namespace

// ---- lines ----

TEST(VerticalListLines, AddAccessCopyAndRemove)
{
    MVerticalList list;
    // Without permission to grow, a missing line gives null and the list stays empty.
    EXPECT_EQ(list.line(0, false), nullptr);
    list.addLine(textLine("a"));
    list.addLine(MMathObject("b"));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(texts(list), std::vector<std::string>({"a", "b"}));

    MMathList* third = list.line(3, true);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.line(-1, true), nullptr);
    // The count is a minimum, so asking for 2 does not shorten a list of 4.
    list.ensureLineCount(2);
    EXPECT_EQ(list.count(), 4);

    MMathList out = textLine("untouched");
    // Index 4 is one past the end. The call fails and must leave the target as it was.
    EXPECT_FALSE(list.copyLine(4, out));
    EXPECT_EQ(out.plainText(), "untouched");
    EXPECT_TRUE(list.copyLine(1, out));
    EXPECT_EQ(out.plainText(), "b");
    // Copying a line onto another line of the same list.
    EXPECT_TRUE(list.copyLine(0, *list.lineAt(1)));
    EXPECT_EQ(texts(list), std::vector<std::string>({"a", "a", "", ""}));

    EXPECT_TRUE(list.removeLine(3));
    // The first removal left three lines, so index 3 no longer exists.
    EXPECT_FALSE(list.removeLine(3));
    EXPECT_FALSE(list.removeLine(-1));
    EXPECT_EQ(list.count(), 3);

    // A copy has lines of its own, which is why clearing the original leaves all three in the
    // copy.
    MVerticalList copy(list);
    EXPECT_NE(copy.lineAt(0), list.lineAt(0));
    EXPECT_TRUE(copy == list);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(copy.count(), 3);
}

TEST(VerticalListLines, EqualityIgnoresColourAndSpacingButNotBrackets)
{
    MVerticalList a = twoLines("x", "y");
    MVerticalList b = withSpacing(twoLines("x", "y"), 90);
    b.setColor(0); // lines stay black, brackets too
    EXPECT_TRUE(a == b);
    MVerticalList coloured = twoLines("x", "y");
    coloured.setColor(0x00FF00);
    // The colour differs in the lines as well as in the brackets, and neither counts.
    EXPECT_TRUE(a == coloured);
    MVerticalList bracketed = twoLines("x", "y");
    bracketed.setBrackets(MVerticalList::Parentheses);
    EXPECT_FALSE(a == bracketed);
    EXPECT_FALSE(a == twoLines("y", "x"));

    // Unsigned arithmetic is used because the product may exceed the range and has to wrap;
    // overflow of a signed int would be undefined.
    const quint32 top = quint32(textLine("x").hashValue());
    const quint32 bottom = quint32(textLine("y").hashValue());
    // The hash starts at 0, and each line's hash has three times the previous result subtracted
    // from it. For two lines that is bottom - 3 * top, so the order of the lines matters, and an
    // empty list stays at 0.
    EXPECT_EQ(a.hashValue(), int(bottom - 3u * top));
    EXPECT_EQ(MVerticalList().hashValue(), 0);
}

TEST(VerticalListLines, AttributesReachEveryLineAndTheBrackets)
{
    MVerticalList list = twoLines("a", "b");
    list.setBrackets(MVerticalList::Braces);
    // A negative size is accepted and its sign dropped: -320 is read back as 320.
    list.setFontSize(-320);
    list.setFontWeight(700);
    list.setItalic(1);
    list.setUnderline(1);
    list.setColor(0x123456);
    for (int i = 0; i < 2; ++i) {
        const MMathObject* item = list.lineAt(i)->itemAt(0);
        EXPECT_EQ(item->fontSize(), 320);
        EXPECT_EQ(item->fontWeight(), 700);
        EXPECT_EQ(item->italic(), 1);
        EXPECT_EQ(item->underline(), 1);
        EXPECT_EQ(item->color(), 0x123456);
    }
    EXPECT_EQ(list.bracketColor(), 0x123456);
    list.markAsAnswer();
    // Marking as an answer overrides the colour set before; 255 is pure red, as the low byte holds
    // the red part.
    EXPECT_EQ(list.bracketColor(), 255);
}

TEST(VerticalListLines, QueriesRunOverTheLines)
{
    MVerticalList list;
    // An empty list counts as having text although that text is empty, so hasText does not promise
    // a result with characters in it.
    EXPECT_TRUE(list.hasText(0));
    EXPECT_EQ(list.text(0), "");
    EXPECT_EQ(list.delimitedText(0), "");
    double out = 4;
    EXPECT_FALSE(list.maxMagnitude(out));
    EXPECT_TRUE(list.hasInputText());

    list.addLine(textLine("value "));
    EXPECT_FALSE(list.containsMath());
    list.addLine(MMathObject(MExpression(-12)));
    list.addLine(MMathObject(MExpression(MTerm('x', 1)) + MExpression(1)));
    EXPECT_TRUE(list.containsMath());
    EXPECT_TRUE(list.containsKind(10));
    EXPECT_FALSE(list.containsFigure());
    EXPECT_FALSE(list.hasInvalidPart());
    // One line without a magnitude makes the whole query fail, even though the other lines have
    // one.
    EXPECT_FALSE(list.maxMagnitude(out)); // the text line has no magnitude
    list.removeLine(0);
    ASSERT_TRUE(list.maxMagnitude(out));
    // The magnitude ignores the sign: -12 counts as 12 and is larger than the 1 in x + 1.
    EXPECT_EQ(out, 12);
    EXPECT_EQ(list.children().size(), 2u);
}

// ---- text forms ----

TEST(VerticalListText, MarkupOpensWithTheFirstLinesOffset)
{
    struct Case
    {
        int firstLineSize;
        const char* opening;
    };
    // (216 - ascent) / 274 to hundredths; ascent = size * 9 / 10.
    const Case cases[] = {{0, "<V><L>"},
                          {240, "<V><L>"},
                          {320, "<V-.26><L>"},
                          {160, "<V.26><L>"},
                          {480, "<V-.79><L>"}};
    for (const Case& c : cases) {
        MVerticalList list;
        list.addLine(textLine("top", c.firstLineSize));
        list.addLine(textLine("bottom"));
        const CString text = list.delimitedText(0);
        EXPECT_TRUE(text.startsWith(c.opening)) << c.firstLineSize << " " << text.text();
        EXPECT_TRUE(text.endsWith("<L>bottom</L></V>")) << text.text();
    }
    EXPECT_EQ(twoLines("a", "b").delimitedText(1), "<V><L>a</L><L>b</L></V>");

    MVerticalList one;
    one.addLine(MMathObject(MExpression(MTerm('x', 1))));
    // A single line without brackets needs no list mark-up and gives its own text forms.
    EXPECT_EQ(one.delimitedText(0), one.lineAt(0)->delimitedText(0));
    EXPECT_EQ(one.text(1), one.lineAt(0)->text(1));
    // Two lines have no plain text form: text is empty here, although hasText is true for such a
    // list.
    EXPECT_EQ(twoLines("a", "b").text(0), "");
}

TEST(VerticalListText, BracketsAndSpacingHideThePlainTextButNotTheMarkup)
{
    MVerticalList bracketed = twoLines("a", "b");
    bracketed.setBrackets(99); // unknown codes still count as brackets
    EXPECT_FALSE(bracketed.hasText(0));
    EXPECT_FALSE(bracketed.hasInputText());
    EXPECT_TRUE(bracketed.delimitedText(0).startsWith("<V"));

    const MVerticalList spaced = withSpacing(twoLines("a", "b"), 40);
    // Spacing and brackets differ in their effect: spacing takes away the plain text but leaves
    // the input text, in which the lines are joined by a carriage return and a line feed. Brackets
    // take away both.
    EXPECT_FALSE(spaced.hasText(0));
    EXPECT_TRUE(spaced.hasInputText());
    EXPECT_EQ(spaced.inputText(), "a\r\nb");
    EXPECT_TRUE(spaced.delimitedText(0).startsWith("<V>"));

    EXPECT_TRUE(twoLines("a", "b").hasText(0));
}

// ---- layout ----

TEST(VerticalListLayout, LinesStackBaselineToBaselineWithTheSpacing)
{
    MVerticalList plain;
    plain.addLine(textLine("Top"));
    plain.addLine(textLine("Big", 480));
    const MVerticalList list = withSpacing(plain, 100);

    // drawTextRun: ascent = size * 9 / 10, descent = size * 29 / 120.
    const MExtent extent = list.measure();
    // The first line is 216 + 58 = 274 high and the second, at twice the size, 432 + 116 = 548.
    // The list's baseline is that of the first line, so the second line and the spacing of 100 go
    // wholly into the descent.
    EXPECT_EQ(extent.ascent(), 216);
    EXPECT_EQ(extent.height(), 274 + 548 + 100);
    EXPECT_EQ(extent.descent(), 58 + 548 + 100);
    // The width is that of the widest line and not a sum.
    EXPECT_EQ(extent.width(), std::max(widthOfText("Top"), textLine("Big", 480).measure().width()));

    // Without a window the recorded text lands at the pen's own y.
    RecordingPaintDevice device;
    QPainter painter(&device);
    QPoint pen(30, 2000);
    MExtent drawn;
    list.draw(drawn, &painter, pen, false);
    ASSERT_EQ(device.texts().size(), 2);
    const QPointF top = device.texts()[0].transform.map(device.texts()[0].position);
    const QPointF big = device.texts()[1].transform.map(device.texts()[1].position);
    EXPECT_DOUBLE_EQ(top.y(), 2000);
    // From the first baseline the way down is its descent 58, the spacing 100 and the second
    // line's ascent 432, which puts the second baseline at 1410. Going down lowers y.
    EXPECT_DOUBLE_EQ(big.y(), 2000 - (58 + 100 + 432));
    EXPECT_DOUBLE_EQ(top.x(), 30);
    EXPECT_DOUBLE_EQ(big.x(), 30);
    // Drawing moves the pen right by the list's width and leaves it on the baseline it came with,
    // ready for whatever follows on the line.
    EXPECT_EQ(pen, QPoint(30 + extent.width(), 2000));
}

TEST(VerticalListLayout, BracketCodesDrawTheirGlyphs)
{
    struct Case
    {
        int code;
        QStringList glyphs;
    };
    // Left and right glyphs are listed in drawing order. Code 12 is unknown and draws nothing, as
    // 0 does.
    const Case cases[] = {
        {0, {}},          {1, {"(", ")"}},  {2, {"("}}, {3, {")"}}, {4, {"{", "}"}},
        {5, {"{"}},       {6, {"}"}},       {7, {"]"}}, {8, {"["}}, {9, {"[", "]"}},
        {10, {"[", ")"}}, {11, {"(", "]"}}, {12, {}},
    };
    const MVerticalList lines = twoLines("p", "q");
    MExtent body;
    QPoint origin(0, 0);
    // drawLines covers the lines without brackets and can measure them without a painter, which
    // gives the size to compare against.
    lines.drawLines(body, nullptr, origin, true, true);
    for (const Case& c : cases) {
        MVerticalList list = twoLines("p", "q");
        list.setBrackets(c.code);
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        QPoint pen(0, -1000);
        MExtent drawn;
        list.draw(drawn, &painter, pen, false);
        QStringList glyphs;
        for (const RecordingPaintDevice::TextRecord& record : device.texts()) {
            // The recorder also holds the text of the two lines; what remains is the bracket
            // glyphs.
            if (record.text != "p" && record.text != "q")
                glyphs << record.text;
        }
        EXPECT_EQ(glyphs, c.glyphs) << c.code;
        const MExtent measured = list.measure();
        // Brackets add to the width alone. Height and descent stay those of the lines, so adding
        // brackets does not shift the surrounding layout.
        EXPECT_EQ(measured.height(), body.height()) << c.code;
        EXPECT_EQ(measured.descent(), body.descent()) << c.code;
        EXPECT_EQ(measured.width() > body.width(), !c.glyphs.isEmpty()) << c.code;
        // The drawn extent, the measured one and the pen's advance must agree, or content after
        // the list would overlap it or leave a gap.
        EXPECT_EQ(drawn.width(), measured.width()) << c.code;
        EXPECT_EQ(pen.x(), measured.width()) << c.code;
    }
}

// A brace is stretched to 230/200 of the lines' height and not fitted to its ink.
TEST(VerticalListLayout, BraceIsOnePointOneFiveTimesAsTallAsTheLines)
{
    MVerticalList list = twoLines("p", "q");
    list.setBrackets(MVerticalList::LeftBrace);
    MExtent body;
    QPoint origin(0, 0);
    list.drawLines(body, nullptr, origin, true, true);

    RecordingPaintDevice device;
    QPainter painter(&device);
    QPoint pen(0, 0);
    MExtent drawn;
    list.draw(drawn, &painter, pen, false);
    ASSERT_GE(device.texts().size(), 1);
    // The left bracket is drawn before the lines, so it is the first recorded text.
    const RecordingPaintDevice::TextRecord& brace = device.texts()[0];
    ASSERT_EQ(brace.text, "{");
    // The glyph's box (274 units of the base font) is scaled to the drawn height.
    const double drawnHeight = std::abs(brace.transform.m22()) * 274;
    // Two lines of 274 are 548 high, so the brace comes to about 630. The tolerance of 0.5 allows
    // for rounding in the scale.
    EXPECT_NEAR(drawnHeight, body.height() * 230 / 200, 0.5);
}

TEST(VerticalListLayout, EmptyListWithBracketsIsOnlyItsGlyphs)
{
    MVerticalList empty;
    const MExtent none = empty.measure();
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), 0);
    empty.setBrackets(MVerticalList::Parentheses);
    const MExtent glyphs = empty.measure();
    EXPECT_GT(glyphs.width(), 0);
    // The glyphs are as high as the lines, and without lines that is 0, while their width still
    // counts.
    EXPECT_EQ(glyphs.height(), 0);
}

TEST(VerticalListLayout, BracketsUseTheirOwnColour)
{
    MVerticalList plain = twoLines("p", "q");
    plain.setBrackets(MVerticalList::SquareBrackets);
    MVerticalList blue;
    // The colour is set through the stored form because setColor would recolour the lines as well.
    // The low byte is red, so 0xFF0000 is blue.
    load(blue, storedAs(plain, 3, MVerticalList::SquareBrackets, 0xFF0000, 0));
    ASSERT_EQ(blue.bracketColor(), 0xFF0000);

    QImage image(400, 700, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    // The negative height makes y grow upwards, with one unit to a pixel. The pen's y of -250 is
    // therefore 250 pixels below the top edge; two lines of size 240 reach from about 34 to 582
    // and fit into the 700 rows.
    painter.setWindow(0, 0, painter.viewport().width(), -painter.viewport().height());
    QPoint pen(50, -250);
    MExtent drawn;
    blue.draw(drawn, &painter, pen, false);
    // Painting has to be finished before the pixels are read.
    painter.end();

    int bluePixels = 0;
    int blackPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The wide gaps between the limits leave out the blended pixels at the edges of the
            // glyphs, which would belong to neither colour.
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                ++bluePixels;
            if (c.blue() < 80 && c.red() < 80 && c.green() < 80)
                ++blackPixels;
        }
    }
    EXPECT_GT(bluePixels, 0);
    EXPECT_GT(blackPixels, 0); // the lines keep their own colour
}

// ---- plain text ----

TEST(VerticalListPlainText, BreaksAtLineFeedsAndWords)
{
    struct Case
    {
        const char* text;
        const char* fitting; // the width is this text's width + 1; null: very wide
        std::vector<std::string> lines;
    };
    // A carriage return with line feed counts as one break. An empty line is kept as a single
    // space, so a lone line feed gives one line and not two, while an empty text gives none. At a
    // break between words the space is dropped.
    const Case cases[] = {
        {"one\r\ntwo", nullptr, {"one", "two"}},
        {"one\n\ntwo", nullptr, {"one", " ", "two"}},
        {"one two three", "one two", {"one two", "three"}},
        {"", nullptr, {}},
        {"\n", nullptr, {" "}},
    };
    for (const Case& c : cases) {
        // The extra 1 keeps the named text just inside the limit.
        const int width = c.fitting ? widthOfText(c.fitting) + 1 : 1440000;
        const MVerticalList list(c.text, width);
        EXPECT_EQ(texts(list), c.lines) << c.text;
    }
}

TEST(VerticalListPlainText, LongWordIsSplitWithAHyphen)
{
    const char* word = "abcdefghijklmnopqrstuvwxyz";
    // The limit is the width of six letters, but each broken piece also has to hold its hyphen, so
    // the alphabet needs more than two lines.
    const MVerticalList list(word, widthOfText("abcdef"));
    ASSERT_GT(list.count(), 2);
    std::string joined;
    for (int i = 0; i < list.count(); ++i) {
        std::string line = list.lineAt(i)->plainText().text();
        if (i + 1 < list.count()) {
            // Each line but the last ends in a hyphen that is not part of the word. With these
            // removed, the pieces must give the word back without a lost or repeated letter.
            ASSERT_EQ(line.back(), '-') << line;
            line.pop_back();
        }
        joined += line;
    }
    EXPECT_EQ(joined, word);
}

// Each line is measured whole as drawn, its hyphen included, against the width; only a line of
// a single character may be wider (nothing shorter can be taken). Regression: the fit count
// leaves the line's last character and the hyphen unmeasured.
TEST(VerticalListPlainText, NoLineOverrunsTheWidth)
{
    // Inside this test the array hides the helper of the same name.
    const char* texts[] = {
        "The quick brown fox jumps over the lazy dog while seven wizards quietly hex jolly "
        "mammoths.",
        "Supercalifragilisticexpialidocious WWWWWWWWWWWWWWWWWWWW mmmmmmmmmmmmmm a b c",
        "line one\nline two is somewhat longer\n\nwide WWWW words",
    };
    // Starting at the width of two wide letters and a hyphen leaves out the limits at which even
    // one character with its hyphen might not fit.
    const int narrowest = widthOfText("WW-");
    for (const char* text : texts) {
        // The step of 97 moves the limit through many positions within words and between them, so
        // the breaks fall in different places on each pass.
        for (int width = narrowest; width <= 6000; width += 97) {
            const MVerticalList list(text, width);
            ASSERT_GT(list.count(), 0);
            for (int i = 0; i < list.count(); ++i) {
                const MExtent drawn = list.lineAt(i)->measure();
                EXPECT_LE(drawn.width(), width)
                    << "width " << width << " line \"" << list.lineAt(i)->plainText().text()
                    << "\" of " << text;
            }
        }
    }
}

TEST(VerticalListPlainText, EachLineIsOneRunInTheBaseFont)
{
    // Either word fits by itself but both together do not, which forces the break at the space.
    const MVerticalList list("one two", std::max(widthOfText("one"), widthOfText("two")) + 1);
    ASSERT_EQ(list.count(), 2);
    const char* lines[] = {"one", "two"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(list.lineAt(i)->count(), 1);
        const MMathObject* item = list.lineAt(i)->itemAt(0);
        ASSERT_NE(item->fancyText(), nullptr) << i;
        // The comparison covers font, size and style as well as the text, so a line built with
        // other attributes would not match.
        EXPECT_TRUE(item->fancyText()->isEqual(MFancyText(lines[i], 0, 12, "Times New Roman", 0)))
            << i;
    }
}

// One byte at a time at the least; a UTF-8 character is never cut in two.
TEST(VerticalListPlainText, EndsForAnyWidthAndKeepsCharactersWhole)
{
    // No character fits such widths, yet each pass must take at least one or the loop would not
    // end. The extreme INT_MIN also probes the arithmetic on the width.
    for (int width : {INT_MIN, -1, 0, 1}) {
        const MVerticalList list("ab c\xC3\xA9\xC3\xA9", width);
        std::string joined;
        for (int i = 0; i < list.count(); ++i) {
            const CString line = list.lineAt(i)->plainText();
            EXPECT_TRUE(line.isValidUtf8()) << width << " " << line.text();
            joined += line.text();
        }
        // The cut between a and b gets a hyphen and the one at the space swallows the space. No
        // hyphen is put in before the two-byte characters.
        EXPECT_EQ(joined, "a-bc\xC3\xA9\xC3\xA9") << width;
    }
}

TEST(VerticalListPlainText, FitLengthCases)
{
    // The image is never looked at; it is there to give the painter a device for measuring text.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    const QFont font = *baseFont();
    const int wide = 1440000;
    struct Case
    {
        const char* text;
        int start;
        int width;
        int count;
    };
    // The count starts at the given position and stops before a line feed, so "ab" gives 2. When
    // the text ends first, the last character is left out: "one two" has 7 characters and gives 6,
    // and the caller must account for the one that is missing. A negative width or a start past
    // the end gives 0.
    const Case cases[] = {
        {"", 0, wide, 0},          {"\nabc", 0, wide, 0},   {"ab\ncd", 0, wide, 2},
        {"xx ab\ncd", 3, wide, 2}, {"one two", 0, wide, 6}, {"word", 0, -5, 0},
        {"abc", 7, wide, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MVerticalList::fitLength(c.text, c.start, &painter, c.width, font), c.count)
            << c.text << " from " << c.start;
}

// ---- archive ----

TEST(VerticalListArchive, RoundTripKeepsLinesBracketsColourAndSpacing)
{
    MVerticalList list = twoLines("a", "b");
    list.setBrackets(MVerticalList::SquareParenthesis);
    list.setColor(0x00AA00);
    MVerticalList spaced = withSpacing(list, 77);
    ASSERT_EQ(spaced.lineSpacing(), 77);
    const QByteArray bytes = stored(spaced);
    ASSERT_EQ(bytes.left(4), le32(3));
    // The bracket code, colour and spacing are the last three words, in this order; storedAs
    // depends on it.
    ASSERT_EQ(bytes.right(12), le32(10) + le32(0x00AA00) + le32(77));

    MVerticalList loaded;
    load(loaded, bytes);
    // Equality ignores colour and spacing, so these need checks of their own below.
    EXPECT_TRUE(loaded == spaced);
    EXPECT_EQ(loaded.bracketCode(), 10);
    EXPECT_EQ(loaded.bracketColor(), 0x00AA00);
    EXPECT_EQ(loaded.lineSpacing(), 77);
    // Storing the loaded list again must give the same bytes, which also covers what the single
    // checks do not name.
    EXPECT_EQ(stored(loaded), bytes);
}

TEST(VerticalListArchive, OlderSchemasDefaultTheLaterFields)
{
    MVerticalList source = twoLines("a", "b");
    struct Case
    {
        qint32 schema;
        qint32 code;
        qint32 colour;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 4, 255}}) {
        MVerticalList loaded;
        // The target has brackets and a colour beforehand, so fields that the older schema lacks
        // must be reset to 0 and not merely left alone.
        loaded.setBrackets(9);
        loaded.setColor(77);
        // Code 4 and colour 255 are passed for both schemas, but storedAs writes them from schema
        // 2 on, which is why the first case expects zeros.
        load(loaded, storedAs(source, c.schema, 4, 255, 0));
        EXPECT_EQ(texts(loaded), texts(source)) << c.schema;
        EXPECT_EQ(loaded.bracketCode(), c.code) << c.schema;
        EXPECT_EQ(loaded.bracketColor(), c.colour) << c.schema;
        EXPECT_EQ(loaded.lineSpacing(), 0) << c.schema;
    }
}

TEST(VerticalListArchive, FutureSchemaThrowsBeforeReadingAnything)
{
    MVerticalList list = twoLines("keep", "these");
    list.setBrackets(4);
    MVerticalList source = twoLines("x", "y");
    // The stream differs from a readable one in its schema word alone. That word has to be checked
    // before the old lines are cleared, or the list would lose its content to a failed load.
    EXPECT_THROW(load(list, storedAs(source, 4, 1, 1, 1)), MLoadingFutureVersionException);
    EXPECT_EQ(texts(list), std::vector<std::string>({"keep", "these"}));
    EXPECT_EQ(list.bracketCode(), 4);
}

TEST(VerticalListArchive, DamagedStreamsThrowTheArchiveFault)
{
    MMathList line = textLine("a");
    MMathObject notALine("b");
    MVerticalList empty;
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"count beyond the bytes left", le32(3) + le16(4000) + le32(0)},
        {"missing trailing fields", storedAs(empty, 3, 0, 0, 0).left(8)},
        {"line listed twice", storedBytes([&](CArchive& ar) {
             ar << qint32(3);
             ar.writeItemCount(2);
             ar.writeObject(&line);
             ar.writeObject(&line);
             ar << qint32(0) << qint32(0) << qint32(0);
         })},
        {"line of another class", storedBytes([&](CArchive& ar) {
             ar << qint32(3);
             ar.writeItemCount(1);
             ar.writeObject(&notALine);
             ar << qint32(0) << qint32(0) << qint32(0);
         })},
    };
    for (const Case& c : cases) {
        MVerticalList list;
        EXPECT_THROW(load(list, c.bytes), MArchiveException) << c.name;
    }
}

// ---- the content holder of kind 1008 ----

TEST(VerticalListHolder, HolderForwardsToTheList)
{
    MVerticalList lines = twoLines("a", "b");
    MMathObject holder(lines);
    EXPECT_EQ(holder.kind(), MMathObject::KindVerticalList);
    ASSERT_NE(holder.verticalList(), nullptr);
    // The holder keeps a copy, so later changes to the source list do not reach it.
    EXPECT_NE(holder.verticalList(), &lines);
    EXPECT_EQ(holder.heldObject(), holder.verticalList());
    EXPECT_EQ(holder.hashValue(), lines.hashValue());
    EXPECT_EQ(holder.debugText(), "(VERTICAL LIST)");
    EXPECT_EQ(holder.inputText(), "a\r\nb");
    EXPECT_TRUE(holder.hasInputText());
    EXPECT_FALSE(holder.isMathContent());
    EXPECT_EQ(holder.delimitedText(0), lines.delimitedText(0));
    EXPECT_EQ(holder.measure().width(), lines.measure().width());

    MMathObject copy(holder);
    // Copying the holder copies the list inside it; new brackets on the copy therefore end the
    // equality without touching the original.
    EXPECT_NE(copy.verticalList(), holder.verticalList());
    EXPECT_TRUE(copy.isEqual(holder));
    copy.verticalList()->setBrackets(MVerticalList::Braces);
    EXPECT_FALSE(copy.isEqual(holder));
    EXPECT_FALSE(copy.hasInputText());

    holder.setFontSize(-480);
    // As with the list itself, the sign of the size is dropped, and the size reaches both the
    // holder and its lines.
    EXPECT_EQ(holder.fontSize(), 480);
    EXPECT_EQ(holder.verticalList()->lineAt(0)->itemAt(0)->fontSize(), 480);
    holder.setColor(0x00FF00);
    EXPECT_EQ(holder.verticalList()->bracketColor(), 0x00FF00);
    EXPECT_EQ(holder.verticalList()->lineAt(1)->itemAt(0)->color(), 0x00FF00);
    holder.colorAsAnswer();
    EXPECT_EQ(holder.verticalList()->bracketColor(), 255);
    // Colouring as an answer changes the held list but leaves the holder's own colour as it was,
    // so the two can differ afterwards.
    EXPECT_EQ(holder.color(), 0x00FF00);

    // The pointer is handed over to the holder, so the test does not delete it.
    MMathObject owning(new MVerticalList(lines));
    EXPECT_TRUE(owning.isEqual(MMathObject(lines)));
}

TEST(VerticalListHolder, MathLinesMakeTheHolderMathContent)
{
    MVerticalList lines;
    lines.addLine(MMathObject(MExpression(MTerm('x', 1))));
    lines.addLine(textLine("and text"));
    const MMathObject holder(lines);
    // One line of math is enough to make the whole holder math content, even next to a line of
    // text.
    EXPECT_TRUE(holder.isMathContent());
    EXPECT_TRUE(holder.containsKind(14));
    double out = 0;
    // The text line has no magnitude, so the query fails for the holder just as it does for the
    // list.
    EXPECT_FALSE(holder.maxMagnitude(out));
    // The expression counts as a child; the text line adds none.
    EXPECT_EQ(holder.children().size(), 1u);
}

TEST(VerticalListHolder, HolderArchiveRoundTrip)
{
    MVerticalList lines = twoLines("a", "b");
    lines.setBrackets(MVerticalList::Parentheses);
    MMathObject holder(lines);
    holder.setFontSize(320);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { holder.serialize(ar); });
    // The target starts as a text item, so loading has to replace its kind as well as its content.
    MMathObject loaded("old");
    LoadingArchive in(bytes);
    loaded.serialize(in.archive);
    // Nothing may be left over: an object stored after the holder would otherwise be read from the
    // wrong position.
    EXPECT_EQ(in.archive.bytesLeft(), 0);
    ASSERT_EQ(loaded.kind(), MMathObject::KindVerticalList);
    EXPECT_TRUE(loaded.isEqual(holder));
    EXPECT_EQ(loaded.fontSize(), 320);
    EXPECT_EQ(loaded.verticalList()->bracketCode(), MVerticalList::Parentheses);
    EXPECT_EQ(loaded.verticalList()->lineAt(0)->itemAt(0)->fontSize(), 320);
}
