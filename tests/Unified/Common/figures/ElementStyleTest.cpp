/*
 * Checks how a style turns its colour, alpha, width and line code into a pen, a brush, a
 * description and saved bytes. The pen depends on a global thickness factor, which a scoped guard
 * pins where the width matters, and on the pen the style built before, which fills in for code
 * fields that have no meaning. The saved form is tested by storing a style to bytes, comparing
 * them with the expected 32-bit values and loading them back, also from older, newer and cut-off
 * data.
 */
#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "MElementStyle.h"
#include "MException.h"
#include "MFigurePreferences.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets the line-thickness factor for one test and puts the old one back.
class ThicknessFactor
{
public:
    // The old factor is read in the initializer, before the body overwrites it.
    explicit ThicknessFactor(double factor) : m_old(MFigurePreferences::lineThicknessFactor())
    {
        MFigurePreferences::setLineThicknessFactor(factor);
    }
    // Runs on any way out of the scope, also when an ASSERT returns early, so a changed factor
    // cannot reach the next test.
    ~ThicknessFactor() { MFigurePreferences::setLineThicknessFactor(m_old); }

private:
    double m_old;
};

// serialize works in both directions, as loadStyle shows, so the bytes are taken from a copy and
// the caller's style stays as it was.
QByteArray storeStyle(const MElementStyle& style)
{
    MElementStyle copy(style);
    return storedBytes([&](CArchive& ar) { copy.serialize(ar); });
}

// Exceptions from serialize pass through to the caller, which the tests with damaged data rely on.
MElementStyle loadStyle(const QByteArray& data)
{
    LoadingArchive loading(data);
    MElementStyle style;
    style.serialize(loading.archive);
    return style;
}

} // namespace

TEST(ElementStyleTest, DefaultStyle)
{
    ThicknessFactor factor(1.0);
    const MElementStyle style;
    EXPECT_EQ(style.describe(), "10 x Black x Solid-Round-Miter");
    EXPECT_EQ(style.lineStyle(), 0x2000);
    const QPen pen = style.pen(0);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.color(), QColor(0, 0, 0, 255));
    EXPECT_EQ(style.brush().color(), QColor(0, 0, 0, 255));
    EXPECT_EQ(style.brush().style(), Qt::SolidPattern);
}

TEST(ElementStyleTest, SetLineStyleStoresCodes)
{
    struct Case
    {
        int given;
        int stored;
    };
    // The plain numbers 0 to 4 and 7 gain 0x2200, a flat cap and a miter join, and -1 gives the
    // default 0x2000. Other values are stored as given, even 5, which has no pen style.
    const Case cases[] = {{0, 0x2200}, {1, 0x2201},  {2, 0x2202}, {3, 0x2203},     {4, 0x2204},
                          {7, 0x2207}, {-1, 0x2000}, {5, 5},      {0x1101, 0x1101}};
    for (const Case& c : cases) {
        MElementStyle style;
        EXPECT_EQ(style.setLineStyle(c.given).lineStyle(), c.stored) << c.given;
    }
    // The constructor translates a plain number just as setLineStyle does: 3 becomes 0x2203.
    EXPECT_EQ(MElementStyle(0xFF, 12, 3).lineStyle(), 0x2203);
}

TEST(ElementStyleTest, PenFromCode)
{
    ThicknessFactor factor(1.0);
    struct Case
    {
        int code;
        Qt::PenStyle style;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
    };
    // The low byte is the dash style, the next digit the cap (0 round, 1 square, 2 flat) and the
    // top digit the join (0 round, 1 bevel, 2 miter). So 0x2103 is dash-dot, square cap, miter
    // join.
    const Case cases[] = {
        {0x1101, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin}, // square cap on dashes: flat
        {0x2102, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin},  // and on dots
        {0x0104, Qt::DashDotDotLine, Qt::FlatCap, Qt::RoundJoin},
        {0x2103, Qt::DashDotLine, Qt::SquareCap, Qt::MiterJoin}, // dash-dot keeps it
        {0x0100, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin},
        {0x2201, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin},
        {0x2207, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin},
    };
    for (const Case& c : cases) {
        // A new style for each code, because a pen built for an earlier case would show through in
        // fields without a meaning.
        MElementStyle style;
        style.setLineStyle(c.code);
        const QPen pen = style.pen(0);
        EXPECT_EQ(pen.style(), c.style) << std::hex << c.code;
        EXPECT_EQ(pen.capStyle(), c.cap) << std::hex << c.code;
        EXPECT_EQ(pen.joinStyle(), c.join) << std::hex << c.code;
    }
    MElementStyle bigDash;
    bigDash.setLineStyle(7);
    // Qt counts dash patterns in pen widths: a dash of five widths, then a gap of four.
    EXPECT_EQ(bigDash.pen(0).dashPattern(), (QVector<qreal>{5, 4}));
}

// Fields of the code without a meaning leave what the previous pen had.
TEST(ElementStyleTest, UnknownCodeFieldsKeepEarlierPen)
{
    MElementStyle style;
    style.setLineStyle(0x2201);
    // Called for its effect: it builds and caches the dashed, flat, mitered pen that the next call
    // falls back on.
    style.pen(0);
    // Neither 05 as a style nor F as a cap has a meaning, but the top digit 0 is the round join,
    // so only the join changes.
    style.setLineStyle(0x0F05);
    const QPen pen = style.pen(0);
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(style.lineStyleName(), "Style?-Endcap?-Round");

    // A copy carries the cached pen along.
    MElementStyle copy(style);
    copy.setLineStyle(0x0F05);
    EXPECT_EQ(copy.pen(0).style(), Qt::DashLine);
}

TEST(ElementStyleTest, PenWidthUsesThicknessFactor)
{
    struct Case
    {
        double factor;
        int width;
        int override;
        int expected;
    };
    // The factor applies to an override as well: 1.5 x 40 = 60. A product below zero, such as 2.0
    // x -5, gives 0.
    const Case cases[] = {
        {1.5, 15, 0, 22},                                        // 22.5 truncated
        {0.5, 1, 0, 0},                                          // Qt's cosmetic width
        {1.0, 10, 40, 40}, {1.5, 10, 40, 60}, {1.0, 10, -3, 10}, // only positive overrides count
        {2.0, -5, 0, 0},                                         // never a negative width
    };
    for (const Case& c : cases) {
        ThicknessFactor factor(c.factor);
        MElementStyle style;
        style.setWidth(c.width);
        EXPECT_EQ(style.pen(c.override).width(), c.expected)
            << c.factor << " x " << c.width << " override " << c.override;
        // The factor and the override affect only the pen; the stored width stays unscaled.
        EXPECT_EQ(style.width(), c.width);
    }
}

TEST(ElementStyleTest, ScaleWidthRoundsHalfAwayFromZero)
{
    struct Case
    {
        int width;
        double factor;
        int expected;
    };
    // 10 x 0.25 = 2.5 becomes 3 and 10 x -0.25 = -2.5 becomes -3, so ties move away from zero on
    // both sides. 72 x 0.01 = 0.72 becomes 1.
    const Case cases[] = {{10, 0.25, 3}, {72, 0.01, 1}, {10, -0.25, -3}, {15, 2, 30}, {10, 0, 0}};
    for (const Case& c : cases) {
        MElementStyle style;
        style.setWidth(c.width);
        EXPECT_EQ(style.scaleWidth(c.factor).width(), c.expected) << c.width << " x " << c.factor;
    }
}

TEST(ElementStyleTest, ColoursAndNames)
{
    MElementStyle style;
    // The colour is 0x00BBGGRR, so 0x030201 is red 1, green 2, blue 3. Alpha is held apart from it
    // and does not appear in colorRef.
    style.setColor(0x030201, 128);
    EXPECT_EQ(style.color(), QColor(1, 2, 3, 128));
    EXPECT_EQ(style.colorRef(), 0x030201);
    EXPECT_EQ(style.brush().color(), QColor(1, 2, 3, 128));
    EXPECT_EQ(style.pen(0).color(), QColor(1, 2, 3, 128));

    struct Case
    {
        int rgb;
        int alpha;
        const char* name;
    };
    // A name needs an exact colour and full opacity: black with alpha 254 is already written out
    // as RGBA.
    const Case cases[] = {{0x000000, 255, "Black"},
                          {0x0000FF, 255, "Red"},
                          {0x00AA00, 255, "DarkGreen"},
                          {0x03F2FD, 255, "Yellow"},
                          {0x0F0FC8, 255, "VeryDarkRed"},
                          {0x2AB5FD, 255, "Orange"},
                          {0xFFFFFF, 255, "White"},
                          {0x000000, 254, "RGBA(0, 0, 0, 254)"},
                          {0x030201, 255, "RGBA(1, 2, 3, 255)"}};
    for (const Case& c : cases) {
        style.setColor(c.rgb, c.alpha);
        EXPECT_EQ(style.colorName(), c.name);
    }
}

TEST(ElementStyleTest, StandardStyles)
{
    EXPECT_EQ(MElementStyle::workStyle().describe(),
              "10 x RGBA(50, 50, 255, 255) x Dash-Flat-Miter");
    EXPECT_EQ(MElementStyle::workStyle().lineStyle(), 0x2201);
    EXPECT_EQ(MElementStyle::arcStyle().describe(),
              "10 x RGBA(50, 50, 255, 255) x Solid-Flat-Miter");
    EXPECT_EQ(MElementStyle::answerStyle().describe(),
              "15 x RGBA(200, 0, 0, 255) x Solid-Flat-Miter");
    EXPECT_EQ(MElementStyle::auxiliaryStyle().describe(),
              "10 x RGBA(45, 45, 250, 255) x Solid-Flat-Miter");
    // These two have the same width and colour, so the difference found here is the dash against
    // the solid line.
    EXPECT_TRUE(MElementStyle::workStyle().isNotEqual(MElementStyle::arcStyle()));
}

TEST(ElementStyleTest, EqualityComparesColourAlphaWidthAndCode)
{
    const MElementStyle base(0x123456, 12, 1);
    MElementStyle other(base);
    EXPECT_TRUE(base.isEqual(other));
    other.pen(40); // the cached pen does not count
    EXPECT_TRUE(base.isEqual(other));
    // The colour value is unchanged; only the alpha differs.
    other.setColor(0x123456, 200);
    EXPECT_FALSE(base.isEqual(other));
    // Starting again from base keeps a single field different in each comparison.
    other = base;
    other.setWidth(13);
    EXPECT_TRUE(base.isNotEqual(other));
    other = base;
    other.setLineStyle(2);
    EXPECT_TRUE(base.isNotEqual(other));
}

TEST(ElementStyleTest, SavedForm)
{
    MElementStyle style(0x0A0B0C, 17, 0x1102);
    style.setColor(0x0A0B0C, 77);
    const QByteArray data = storeStyle(style);
    // Five 32-bit values in this order: schema 2, colour, width, line code, alpha. Files already
    // saved depend on the order, and alpha stands last because schema 1 ends before it.
    EXPECT_EQ(hexOf(data), hexOf(le32(2) + le32(0x0A0B0C) + le32(17) + le32(0x1102) + le32(77)));
    const MElementStyle loaded = loadStyle(data);
    EXPECT_TRUE(loaded.isEqual(style));
    EXPECT_EQ(loaded.color().alpha(), 77);

    // Schema 1 has no alpha and loads opaque.
    const MElementStyle old = loadStyle(le32(1) + le32(0xFF) + le32(5) + le32(0x2200));
    EXPECT_EQ(old.color(), QColor(255, 0, 0, 255));
    EXPECT_EQ(old.width(), 5);
    EXPECT_EQ(old.lineStyle(), 0x2200);

    // A damaged alpha is clamped into the colour's range.
    EXPECT_EQ(loadStyle(le32(2) + le32(0) + le32(5) + le32(0) + le32(9999)).color().alpha(), 255);
}

TEST(ElementStyleTest, DamagedOrNewerDataIsRefused)
{
    // The body is complete, so it is the schema number 3 alone that causes the refusal.
    EXPECT_THROW(loadStyle(le32(3) + le32(0) + le32(5) + le32(0) + le32(255)),
                 MLoadingFutureVersionException);
    const QByteArray data = storeStyle(MElementStyle(0xFF, 10, 1));
    // Tries every proper prefix, from no bytes at all to one byte short. Each must throw rather
    // than return a half-read style.
    for (int length = 0; length < data.size(); ++length)
        EXPECT_THROW(loadStyle(data.left(length)), MArchiveException) << length;
}

TEST(ElementStyleTest, ClassRecordMakesDefaultStyle)
{
    CRuntimeClass* record = findRuntimeClass("MElementStyle");
    ASSERT_NE(record, nullptr);
    // createObject hands over a raw pointer that the caller owns; style below is only a view of
    // the same object.
    std::unique_ptr<CObject> object(record->createObject());
    const MElementStyle* style = dynamic_cast<const MElementStyle*>(object.get());
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->isEqual(MElementStyle()));
}
