// Stretched brackets are drawn inside the extent that measuring reports: the page layout stacks
// lines and keeps margins by that extent, so ink outside it runs into the line above or over the
// page's top margin.

#include "Fonts.h"
#include "LineHeight.h"
#include "MExpression.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

namespace {

// The rows of a raster that carry ink, in drawing units above the baseline (y up).
struct InkRows
{
    bool any = false;
    int top = 0;
    int bottom = 0;
};

// Draws the stretched glyph over the target on a raster of one pixel per drawing unit with the
// target's baseline at a known row, and reads back the inked rows.
InkRows stretchedGlyphInk(const QFont& font, const QString& glyph, const MExtent& target,
                          int widthPercent)
{
    const int margin = target.height() + 200;
    const int baselineRow = margin + target.ascent();
    QImage image(600, baselineRow + target.descent() + margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height());
        QPoint pen(50, -baselineRow);
        drawStretchedText(&painter, font, glyph, pen, target, true, false, widthPercent, 0);
    }
    InkRows rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128) {
                const int above = baselineRow - y;
                if (!rows.any)
                    rows.top = above;
                rows.bottom = above;
                rows.any = true;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// One table over the tall contents that questions bracket: the ink of the whole setting, brackets
// included, never reaches above the reported ascent nor below the reported descent. Half a
// pixel's antialiasing is the only slack.
TEST(ExpressionBracketInkTest, BracketsAroundTallContentStayInsideTheMeasuredExtent)
{
    const char* const texts[] = {
        "(x/(x+1))^2",
        "((x+1)/(x-1))^3",
        "2(1/x+1)",
        "(1/(1+1/x))^2",
        "((1/(1+1/x))/(2/(3+1/y)))^2",
        "(x^2/y^3)^4",
        "(x^(1/2)+1)^2",
        "(sqrt(x/2)+1)^2",
        "(sqrt(1+1/x)/3)^2",
        "-4sqrt(2)(3sqrt(6)+5)",
        "(x+1)^2",
    };
    for (const char* text : texts) {
        MExpression expression(text);
        const MExtent nominal = expression.measure();
        const MExtent ink = expression.measureInk();
        ASSERT_GT(nominal.height(), 0) << text;
        EXPECT_LE(ink.ascent(), nominal.ascent() + 1) << text;
        EXPECT_LE(ink.descent(), nominal.descent() + 1) << text;
    }
}

// The fitted glyphs on their own, over boxes from one line to many: the parentheses of
// expressions and the braces of solution sets (a "Symbol" sign drawn from the text family). The
// ink keeps inside the box it was fitted to and still fills most of it, so a sign neither rises
// over its content nor shrinks away from it.
TEST(ExpressionBracketInkTest, FittedGlyphInkFillsItsTargetWithoutLeavingIt)
{
    struct Sign
    {
        QFont font;
        const char* glyph;
        int widthPercent;
    };
    const QFont text = *baseFont();
    const QFont symbol = toSymbolFont(text, false);
    const Sign signs[] = {{text, "(", 15}, {text, ")", 15}, {symbol, "{", 18}, {symbol, "}", 18}};
    const int heights[] = {274, 400, 548, 822, 1200, 2000};
    for (const Sign& sign : signs) {
        for (const int height : heights) {
            const MExtent target(200, height, height / 3);
            const InkRows ink = stretchedGlyphInk(sign.font, QString::fromLatin1(sign.glyph),
                                                  target, sign.widthPercent);
            const std::string what = std::string(sign.glyph) + " " + std::to_string(height);
            ASSERT_TRUE(ink.any) << what;
            EXPECT_LE(ink.top, target.ascent() + 1) << what;
            EXPECT_GE(ink.bottom, -target.descent() - 1) << what;
            EXPECT_GE(ink.top - ink.bottom, target.height() * 9 / 10) << what;
        }
    }
}
