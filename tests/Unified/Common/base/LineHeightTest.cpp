#include "LineHeight.h"
#include "Fonts.h"
#include "NumericHelpers.h"
#include "RecordingPaintDevice.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QFont fontOf(const char* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    return font;
}

void expectPointNear(const QPointF& actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, 1e-6);
    EXPECT_NEAR(actual.y(), y, 1e-6);
}

// A painter in plain layout units on a recording device, so the recorded transforms map a
// glyph's own box straight into layout coordinates.
struct Recorder
{
    Recorder() : painter(&device) {}
    RecordingPaintDevice device;
    QPainter painter;
};

int glyphWidth(QPainter* painter, const QFont& font, const QString& glyph)
{
    QPoint pen(0, 0);
    return drawTextRun(painter, font, glyph, pen, true).width();
}

} // namespace

TEST(LineHeightTest, LineHeightAndRules)
{
    struct Case
    {
        const char* family;
        int size;
        int lineHeight, threeFifths, rule;
    };
    const Case cases[] = {
        {"Times New Roman", 240, 274, 164, 10}, {"Symbol", 240, 293, 175, 11},
        {"Times New Roman", 100, 114, 68, 4},   {"Symbol", 100, 122, 73, 4},
        {"Times New Roman", 140, 160, 96, 6},   {"Times New Roman", 480, 548, 328, 21},
    };
    for (const Case& c : cases) {
        const QFont font = fontOf(c.family, c.size);
        EXPECT_EQ(fontLineHeight(font), c.lineHeight) << c.family << " " << c.size;
        EXPECT_EQ(threeFifthsLineHeight(font), c.threeFifths) << c.family << " " << c.size;
        EXPECT_EQ(ruleWidth(font), c.rule) << c.family << " " << c.size;
    }

    // The line height is what a text run of the font reports as its height.
    QPoint pen(0, 0);
    for (const char* family : {"Times New Roman", "Symbol"})
        EXPECT_EQ(
            drawTextRun(nullptr, fontOf(family, 240), QStringLiteral("x"), pen, true).height(),
            fontLineHeight(fontOf(family, 240)));
}

TEST(LineHeightTest, RulePenTakesThePaintersColour)
{
    Recorder r;
    r.painter.setPen(QPen(QColor(1, 2, 3), 99, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    const QPen pen = makeRulePen(&r.painter, fontOf("Times New Roman", 240));
    EXPECT_EQ(pen.color(), QColor(1, 2, 3));
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
}

TEST(LineHeightTest, StretchedWidth)
{
    Recorder r;
    const QFont text = fontOf("Times New Roman", 240);
    const QFont symbol = fontOf("Symbol", 240);
    const int gw = glyphWidth(&r.painter, text, QStringLiteral("("));
    ASSERT_GT(gw, 0);

    // Content exactly as high as the glyph: 15 % of the glyph's width added, then 82 %.
    QPoint pen(0, 0);
    MExtent e = drawStretchedParenthesis(&r.painter, pen, text, MExtent(0, 274, 58), true, true);
    EXPECT_EQ(e.width(), mulDiv(gw + 15 * gw / 100, 82, 100));

    // Taller content stretches more: s = height * gw * percent / gh, in integers.
    e = drawStretchedText(&r.painter, text, QStringLiteral("("), pen, MExtent(0, 1000, 300), false,
                          true, 40, 0);
    EXPECT_EQ(e.width(), mulDiv(gw + (1000 * gw * 40 / 274) / 100, 82, 100));

    const int sw = glyphWidth(&r.painter, symbol, QStringLiteral("("));
    e = drawStretchedText(&r.painter, symbol, QStringLiteral("("), pen, MExtent(0, 586, 100), false,
                          true, 15, 0);
    EXPECT_EQ(e.width(), mulDiv(sw + (586 * sw * 15 / 293) / 100, 46, 100));
    EXPECT_EQ(e.height(), 586);
    EXPECT_EQ(e.descent(), 100);
}

TEST(LineHeightTest, MeasuringMatchesDrawing)
{
    Recorder r;
    const QFont text = fontOf("Times New Roman", 240);
    const MExtent content(500, 900, 250);
    for (bool fit : {false, true}) {
        QPoint pen(100, -300);
        const MExtent measured = drawStretchedText(&r.painter, text, QStringLiteral("["), pen,
                                                   content, fit, true, 15, 0);
        EXPECT_EQ(pen, QPoint(100, -300));
        EXPECT_TRUE(r.device.texts().isEmpty());

        const MExtent drawn = drawStretchedText(&r.painter, text, QStringLiteral("["), pen, content,
                                                fit, false, 15, 0);
        EXPECT_EQ(drawn.width(), measured.width());
        EXPECT_EQ(drawn.height(), 900); // the target's, even when the drawing is enlarged
        EXPECT_EQ(drawn.descent(), 250);
        EXPECT_EQ(pen, QPoint(100 + drawn.width(), -300));
        EXPECT_EQ(r.device.texts().size(), 1);
        r.device.clear();
    }
}

// The glyph's box (gw x gh, laid out from its top-left corner) lands on the target box.
TEST(LineHeightTest, GlyphBoxCoversTheTarget)
{
    Recorder r;
    const QFont text = fontOf("Times New Roman", 240);
    const int gw = glyphWidth(&r.painter, text, QStringLiteral("("));
    const int gh = 274;
    const MExtent content(0, 1000, 300); // ascent 700

    QPoint pen(50, 20);
    const MExtent e =
        drawStretchedText(&r.painter, text, QStringLiteral("("), pen, content, false, false, 15, 0);
    ASSERT_EQ(r.device.texts().size(), 1);
    QTransform t = r.device.texts().first().transform;
    expectPointNear(t.map(QPointF(0, 0)), 50, 20 + 700);  // top at the target's top
    expectPointNear(t.map(QPointF(0, gh)), 50, 20 - 300); // bottom at the target's bottom
    expectPointNear(t.map(QPointF(gw, 0)), 50 + e.width(), 720);
    EXPECT_EQ(r.device.texts().first().text, QStringLiteral("("));

    // Fitted: A = 285, D = 48 for a 240 text font; H' = 1000 * 285 / 237 rounded = 1203, and the
    // top rises by H' - 1015.
    r.device.clear();
    pen = QPoint(50, 20);
    drawStretchedText(&r.painter, text, QStringLiteral("("), pen, content, true, false, 15, 0);
    t = r.device.texts().first().transform;
    expectPointNear(t.map(QPointF(0, 0)), 50, 720 + (1203 - 1015));
    expectPointNear(t.map(QPointF(0, gh)), 50, 720 + (1203 - 1015) - 1203);

    // Turned 90 degrees the glyph's top points towards +x and its width runs down.
    r.device.clear();
    pen = QPoint(50, 20);
    drawStretchedText(&r.painter, text, QStringLiteral("("), pen, content, false, false, 15, 90);
    t = r.device.texts().first().transform;
    expectPointNear(t.map(QPointF(0, 0)), 50, 720);
    expectPointNear(t.map(QPointF(0, gh)), 50 - 1000, 720);
    expectPointNear(t.map(QPointF(gw, 0)), 50, 720 - e.width());
}

TEST(LineHeightTest, SymbolGlyphIsDrawnAsItsUnicodeCharacter)
{
    Recorder r;
    QPoint pen(0, 0);
    drawStretchedText(&r.painter, fontOf("Symbol", 240), QString(QChar(0xE6)), pen,
                      MExtent(0, 600, 100), true, false, 15, 0);
    ASSERT_EQ(r.device.texts().size(), 1);
    EXPECT_EQ(r.device.texts().first().text, QString(QChar(0x239B))); // left paren upper hook
    EXPECT_EQ(r.device.texts().first().font.family(), QStringLiteral("Ondrel Liberation Serif"));
}

// A 1-pixel font has a run height of 0, which once divided the stretch by zero.
TEST(LineHeightTest, GlyphWithoutHeightDoesNotDivideByZero)
{
    Recorder r;
    const QFont tiny = fontOf("Times New Roman", 1);
    QPoint pen(0, 0);
    const MExtent e = drawStretchedText(&r.painter, tiny, QStringLiteral("("), pen,
                                        MExtent(0, 500, 100), true, false, 15, 0);
    EXPECT_EQ(e.height(), 500);
    EXPECT_EQ(pen.x(), e.width());
    EXPECT_TRUE(r.device.texts().isEmpty());
}
