// The styled text run: its HTML span, the few Symbol signs math text shows, fonts, the trimmed
// extent it draws, and its saved form (Symbol recoding, bounded sizes, damaged streams).
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MFancyText.h"
#include "PainterSetup.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// The default family. In HTML a run in this font, whatever the letter case of the name, gets no
// font-family property.
const char* const kTimes = "Times New Roman";

// The run is not const because serialize both saves and loads. The round-trip test needs a
// const_cast for the same reason.
QByteArray stored(MFancyText& run)
{
    return storedBytes([&](CArchive& ar) { run.serialize(ar); });
}

// Strings are written by the archive itself, so the expected records use its own length prefix and
// the tests pin the order of the fields rather than the string encoding.
QByteArray cstringBytes(const char* text)
{
    return storedBytes([&](CArchive& ar) { ar << CString(text); });
}

// Builds the expected record by hand: version, text, style, size, family, colour, with the numbers
// as 32-bit little-endian values. The casts to unsigned keep the bit pattern of negative numbers,
// so a size of -7 becomes F9 FF FF FF.
QByteArray runBytes(qint32 version, const char* text, qint32 style, qint32 size, const char* family,
                    qint32 colour)
{
    return le32(quint32(version)) + cstringBytes(text) + le32(quint32(style)) +
           le32(quint32(size)) + cstringBytes(family) + le32(quint32(colour));
}

// Loading must use up the whole record; a leftover byte would shift whatever follows the run in a
// larger stream.
MFancyText loaded(const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    MFancyText run;
    run.serialize(in.archive);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
    return run;
}

TEST(FancyTextHtml, StyledRunsBecomeSpansInTheFixedOrder)
{
    // Style bits are 1 bold, 2 italic, 4 underline and 8 overline. Sizes are written relative to
    // 12 points, so 18 gives 1.5em and 10 gives .83em, and a property at its default is left out.
    // Colours hold red in the lowest byte, so 0x123456 is written as #563412. In plain text a
    // backquote becomes an apostrophe and the math delimiters are broken up, so that the words are
    // not taken for a formula.
    const struct
    {
        const char* text;
        int style;
        int size;
        const char* family;
        int colour;
        const char* html;
    } cases[] = {
        {"a<b", 0, 12, kTimes, 0, "a&lt;b"},
        {"a  `b` & \\(x\\)", 0, 12, kTimes, 0, "a &nbsp;'b' &amp; \\<!---->(x\\<!---->)"},
        {"Hi", 0, 12, "times new roman", 0, "Hi"},
        {"Hi", 1 | 4, 10, "Arial", 255,
         "<span style=\"font-weight:bold;text-decoration:underline;"
         "font-family:Arial,Helvetica,sans-serif;font-size:.83em;color:red\">Hi</span>"},
        {"Hi", 2, 18, kTimes, 0, "<span style=\"font-style:italic;font-size:1.5em\">Hi</span>"},
        {"Hi", 4 | 8, 126, "ARIAL", 0,
         "<span style=\"text-decoration:underline overline;"
         "font-family:Arial,Helvetica,sans-serif;font-size:10.5em\">Hi</span>"},
        {"Hi", 8, 12, kTimes, 0xFF00,
         "<span style=\"text-decoration:overline;color:#0F0\">Hi</span>"},
        {"Hi", 0, 12, "Courier New", 0x123456,
         "<span style=\"font-family:'Courier New';color:#563412\">Hi</span>"},
        {"Hi", 0, 6, kTimes, 0, "<span style=\"font-size:.5em\">Hi</span>"},
        {"", 1 | 2 | 4 | 8, 30, "Arial", 255, ""},
    };
    for (const auto& c : cases) {
        const MFancyText run(c.text, c.style, c.size, c.family, c.colour);
        // Styled text comes out as the same HTML in all three formats.
        for (int format : {0, 1, 2})
            EXPECT_STREQ(run.delimitedText(format).text(), c.html) << c.text << " " << format;
        EXPECT_TRUE(run.text(0).isEmpty());
    }
}

// A family read from a file is written into the quoted style attribute; nothing in it may close
// the attribute, the tag or the property.
TEST(FancyTextHtml, FamilyNamesCannotLeaveTheStyleAttribute)
{
    // Letters, digits, spaces, underscores and hyphens are kept and the other characters here are
    // dropped. When nothing remains of the name, the property is left out, and with no other
    // styling the span goes too.
    const struct
    {
        const char* family;
        const char* html;
    } cases[] = {
        {"x';color:red\" onload=\"alert(1)",
         "<span style=\"font-family:'xcolorred onloadalert1'\">t</span>"},
        {"My_Font-2 Bold", "<span style=\"font-family:'My_Font-2 Bold'\">t</span>"},
        {"\"'<>;&", "t"},
    };
    for (const auto& c : cases) {
        const MFancyText run("t", 0, 12, c.family, 0);
        EXPECT_STREQ(run.delimitedText(0).text(), c.html) << c.family;
    }
}

TEST(FancyTextHtml, SymbolSignsAreMathTextAndOtherSymbolRunsHaveNone)
{
    // Spaces around a sign become LaTeX spacing in format 0. In the other two formats the equals
    // sign loses its spaces and gains backquotes, while the plus-minus sign stays as typed. The
    // family is matched without regard to case here.
    const struct
    {
        const char* text;
        const char* latex;
        const char* ascii;
    } signs[] = {
        {" = ", " \\(\\;=\\;\\) ", "`=`"},
        {"\xC2\xB1", "\\(\\pm\\)", "\xC2\xB1"},
        {"\xC2\xB1 ", "\\(\\pm\\:\\)", "\xC2\xB1 "},
    };
    for (const auto& s : signs) {
        const MFancyText run(s.text, 0, 12, "symbol", 0);
        EXPECT_STREQ(run.delimitedText(0).text(), s.latex);
        EXPECT_STREQ(run.delimitedText(1).text(), s.ascii);
        EXPECT_STREQ(run.delimitedText(2).text(), s.ascii);
        EXPECT_TRUE(run.hasText(0) && run.hasText(1));
    }

    // Alpha is in the Symbol font but is not one of the recognised signs, so it offers no text in
    // either format.
    const MFancyText alpha("\xCE\xB1", 0, 12, "Symbol", 0);
    EXPECT_FALSE(alpha.hasText(0));
    EXPECT_FALSE(alpha.hasText(1));
    EXPECT_TRUE(alpha.symbolMathText(0).isEmpty());
    // Any styling takes a sign out of math text.
    EXPECT_TRUE(MFancyText(" = ", 2, 12, "Symbol", 0).symbolMathText(0).isEmpty());
    EXPECT_TRUE(MFancyText(" = ", 0, 10, "Symbol", 0).symbolMathText(0).isEmpty());
    EXPECT_TRUE(MFancyText(" = ", 0, 12, "Symbol", 255).symbolMathText(0).isEmpty());
    // The sign must match with its spaces: without the trailing one it is not recognised.
    EXPECT_TRUE(MFancyText(" =", 0, 12, "Symbol", 0).symbolMathText(0).isEmpty());
    EXPECT_TRUE(MFancyText("A", 0, 12, kTimes, 0).hasText(1));
}

TEST(FancyTextValues, ConstructionEqualityAndTheUnparsedStyle)
{
    const MFancyText made;
    // A default run is empty but has style 3, bold and italic, which matters to code that fills in
    // the text later.
    EXPECT_TRUE(made.isEqual(MFancyText("", 3, 12, kTimes, 0)));

    QFont font("Arial");
    // There are 20 pixels to a point and the division drops the remainder: 250 / 20 = 12.5 is read
    // as 12 points.
    font.setPixelSize(250);
    font.setItalic(true);
    font.setUnderline(true);
    font.setWeight(63);
    const MFancyText fromFont("x", font);
    EXPECT_EQ(fromFont.styleBits(), 1 | 2 | 4);
    EXPECT_EQ(fromFont.pointSize(), 12);
    EXPECT_STREQ(fromFont.family().text(), "Arial");
    EXPECT_EQ(fromFont.colour(), 0);
    // The limit for bold lies between the weights 57 and 63. The underline set earlier is still
    // on, which leaves style 4.
    font.setWeight(57);
    font.setItalic(false);
    EXPECT_EQ(MFancyText("x", font).styleBits(), 4);

    const MFancyText base("ab", 2, 12, kTimes, 5);
    // Each run differs from the base in a single field. The family differs only in letter case, so
    // equality is stricter here than the HTML output, which ignores case.
    const MFancyText changed[] = {
        MFancyText("aB", 2, 12, kTimes, 5), MFancyText("ab", 3, 12, kTimes, 5),
        MFancyText("ab", 2, 11, kTimes, 5), MFancyText("ab", 2, 12, "times new roman", 5),
        MFancyText("ab", 2, 12, kTimes, 6),
    };
    EXPECT_TRUE(base.isEqual(MFancyText(base)));
    for (const MFancyText& other : changed)
        EXPECT_FALSE(base.isEqual(other)) << other.text().text();
    MFancyText assigned;
    assigned = base;
    // Assigning a run to itself must not lose its contents.
    assigned = assigned;
    EXPECT_TRUE(assigned.isEqual(base));

    const MFancyText unparsed = makeUnparsedText("[2 +* 3]");
    // 2799100 is 0x2AB5FC, the colour used in the checks below. Unparsed text is recognised by its
    // look alone: underline as the only style, 12 points in these runs, this colour and the full
    // default family name in any letter case. The words play no part.
    EXPECT_TRUE(unparsed.isEqual(MFancyText("[2 +* 3]", 4, 12, kTimes, 2799100)));
    EXPECT_TRUE(unparsed.isUnparsedText());
    EXPECT_TRUE(MFancyText("t", 4, 12, "TIMES NEW ROMAN", 0x2AB5FC).isUnparsedText());
    EXPECT_FALSE(MFancyText("t", 4 | 8, 12, kTimes, 0x2AB5FC).isUnparsedText());
    EXPECT_FALSE(MFancyText("t", 4, 12, kTimes, 255).isUnparsedText());
    EXPECT_FALSE(MFancyText("t", 4, 12, "Times", 0x2AB5FC).isUnparsedText());
}

TEST(FancyTextDrawing, FontFollowsStyleBitsAndSizesStayDrawable)
{
    const QFont font = MFancyText("x", 1 | 2 | 4, 12, "Arial", 0).font();
    EXPECT_EQ(font.pixelSize(), 240);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.weight(), 75);
    EXPECT_EQ(font.family(), QString("Arial"));
    EXPECT_EQ(MFancyText("x", 0, 12, kTimes, 0).font().weight(), QFont::Normal);
    EXPECT_EQ(MFancyText("x", 0, 9, kTimes, 0).font().pixelSize(), 180);
    // The pixel size stops at 20000, which is 1000 points at 20 pixels each. A negative size
    // counts by its magnitude, and INT_MIN needs care because its negation does not fit in an int.
    // Zero gives one pixel, since Qt accepts only pixel sizes above zero.
    EXPECT_EQ(MFancyText("x", 0, INT_MAX, kTimes, 0).font().pixelSize(), 20000);
    EXPECT_EQ(MFancyText("x", 0, INT_MIN, kTimes, 0).font().pixelSize(), 20000);
    EXPECT_EQ(MFancyText("x", 0, 0, kTimes, 0).font().pixelSize(), 1);
}

// At 12 points a text run measures ascent 240 * 9 / 10 = 216 and descent 240 * 29 / 120 = 58
// (height 274); the run then trims 274 / 7 = 39 from the top, and the descent unless a letter
// reaches below the line.
TEST(FancyTextDrawing, HeightIsTrimmedToTheLetters)
{
    // For "ace" the height is 274 - 39 - 58 = 177 with no descent; "gap" keeps the descent and
    // measures 235. Brackets count as reaching below the line. A lone italic Q is not trimmed at
    // all, but with a y after it the top is trimmed again.
    const struct
    {
        const char* text;
        int style;
        int height;
        int descent;
    } cases[] = {
        {"gap", 0, 235, 58}, {"(a)", 0, 235, 58}, {"ace", 0, 177, 0},
        {"Q", 0, 177, 0},    {"Q", 2, 274, 58},   {"Qy", 2, 235, 58},
    };
    for (const auto& c : cases) {
        const MExtent e = MFancyText(c.text, c.style, 12, kTimes, 0).measure();
        EXPECT_EQ(e.height(), c.height) << c.text;
        EXPECT_EQ(e.descent(), c.descent) << c.text;
        EXPECT_GT(e.width(), 0) << c.text;
    }
}

TEST(FancyTextDrawing, OverlineRunsAboveTheLettersOnlyWhenDrawing)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    const MFancyText run("ace", 8, 12, kTimes, 255);
    QPoint pen(100, 50);
    MExtent measured;
    // With the last argument true the run is only measured: nothing is drawn and the pen stays
    // where it was.
    run.draw(measured, &painter, pen, true);
    EXPECT_TRUE(device.lines().isEmpty());
    EXPECT_EQ(pen, QPoint(100, 50));

    MExtent drawn;
    run.draw(drawn, &painter, pen, false);
    ASSERT_EQ(device.lines().size(), 1);
    // 177 is the trimmed height of "ace", which has no descent. In integer arithmetic 177 * 23 /
    // 20 is 203, so the line lies at y = 253, from the starting x to where the pen ends up.
    const int a = 177 * 23 / 20;
    EXPECT_EQ(device.lines()[0], QLineF(100, 50 + a, pen.x(), 50 + a));
    EXPECT_EQ(pen.x(), 100 + drawn.width());
    ASSERT_EQ(device.texts().size(), 1);
    EXPECT_EQ(device.texts()[0].text, QString("ace"));
}

TEST(FancyTextStorage, RoundTripsByteForByteInTheRecordLayout)
{
    // The runs cover text beyond ASCII, an empty text and a negative size. The last family is in
    // lower case on purpose: under the exact name "Symbol" the alpha would be recoded on load and
    // the run would not come back equal.
    MFancyText runs[] = {
        MFancyText("a\xC3\xA9 b", 1 | 8, 10, "Arial", 0x2AB5FC),
        MFancyText("", 0, 12, kTimes, 0),
        MFancyText("\xCE\xB1", 2, -7, "symbol", 255),
    };
    for (MFancyText& run : runs) {
        const QByteArray bytes = stored(run);
        EXPECT_EQ(hexOf(bytes),
                  hexOf(runBytes(1, run.text().text(), run.styleBits(), run.pointSize(),
                                 run.family().text(), run.colour())));
        const MFancyText back = loaded(bytes);
        EXPECT_TRUE(back.isEqual(run)) << run.text().text();
        EXPECT_EQ(hexOf(stored(const_cast<MFancyText&>(back))), hexOf(bytes));
    }
}

TEST(FancyTextStorage, SymbolRunsAreRecodedOnLoad)
{
    // Signs such as × and ¬ also lie in the Latin-1 range, where they may already be Symbol codes,
    // so a run made only of such characters is kept. One character beyond that range causes the
    // whole run to be recoded: × alone stays, but next to α it becomes the code B4 and α becomes
    // the letter a. Plain letters and spaces pass through unchanged.
    const struct
    {
        const char* family;
        const char* text;
        const char* after;
    } cases[] = {
        {"Symbol", "\xC3\x97\xCE\xB1",
         "\xC2\xB4"
         "a"},                                              // × α
        {"Symbol", "\xC3\x97", "\xC3\x97"},                 // × alone stays
        {"Symbol", "\xC2\xAC\xC3\xB7", "\xC2\xAC\xC3\xB7"}, // ¬ ÷ stay
        {"Symbol", "x \xE2\x89\xA4 \xCE\xA3", "x \xC2\xA3 S"},
        {"Symbol", "\xE2\x88\xAB\xC2\xAC", "\xC3\xB2\xC3\x98"}, // ∫ ¬
        {"Symbol", "\xEF\xA3\xBE\xC6\x92", "\xC3\xBE\xC2\xA6"}, // U+F8FE ƒ
        {"Symbol", "\xCF\x89\xCF\x96", "wv"},                   // ω ϖ
        {"symbol", "\xC3\x97\xCE\xB1", "\xC3\x97\xCE\xB1"},     // only the exact name
        {"Arial", "\xCE\xB1", "\xCE\xB1"},
    };
    for (const auto& c : cases) {
        const MFancyText run = loaded(runBytes(1, c.text, 0, 12, c.family, 0));
        EXPECT_STREQ(run.text().text(), c.after) << c.text;
    }
}

TEST(FancyTextStorage, SizesBeyondDrawingAreBoundedOnLoad)
{
    // The bound is 1000 points either way and the sign is kept, so INT_MIN loads as -1000. A
    // loaded size thus never exceeds the 20000 pixels the font allows.
    const struct
    {
        qint32 size;
        qint32 kept;
    } cases[] = {{12, 12}, {-7, -7}, {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}, {INT_MIN, -1000}};
    for (const auto& c : cases)
        EXPECT_EQ(loaded(runBytes(1, "t", 0, c.size, kTimes, 0)).pointSize(), c.kept) << c.size;
}

TEST(FancyTextStorage, DamagedAndNewerRecordsThrowAndLeaveTheRunAlone)
{
    MFancyText source("words", 2, 10, "Arial", 255);
    const QByteArray bytes = stored(source);
    // Every shorter prefix of the record is tried, the empty one included, so the stream ends once
    // inside or before each field. The old text must survive even when the cut falls after the new
    // text was read, so the fields may not be assigned as they arrive.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        LoadingArchive in(bytes.left(cut));
        MFancyText run("kept", 0, 12, kTimes, 0);
        EXPECT_THROW(run.serialize(in.archive), MArchiveException) << cut;
        EXPECT_STREQ(run.text().text(), "kept");
    }

    // A text length that promises more bytes than the stream holds.
    LoadingArchive lying(le32(1) + hexBytes("FF FFFF") + le32(0x7FFFFFF0));
    MFancyText run;
    EXPECT_THROW(run.serialize(lying.archive), MArchiveException);

    // The record is complete and differs only in its version, one above the version written now.
    // Its own exception type lets a caller tell a newer file from a damaged one.
    LoadingArchive newer(runBytes(2, "t", 0, 12, kTimes, 0));
    EXPECT_THROW(run.serialize(newer.archive), MLoadingFutureVersionException);
}

TEST(FancyTextStorage, SavedAndCreatedByClassName)
{
    const CRuntimeClass* record = findRuntimeClass("MFancyText");
    // Addresses are compared: the lookup by name must return the class's own static record, not an
    // equal copy.
    ASSERT_EQ(record, &MFancyText::classRecord);
    std::unique_ptr<CObject> created(record->createObject());
    const auto* fresh = dynamic_cast<MFancyText*>(created.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEqual(MFancyText("", 3, 12, kTimes, 0)));

    MFancyText original("by name", 4, 14, "Arial", 7);
    // writeObject stores the class along with the fields, so readObject can create the run itself.
    // The caller owns the object it returns, which is why it goes into a unique_ptr.
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&original); });
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> read(in.archive.readObject(&MFancyText::classRecord));
    const auto* back = dynamic_cast<MFancyText*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEqual(original));
}

} // namespace
