// The radical sign and the angle brackets drawn as outlines: the worked outline of the sign, its
// colour, and the brackets' extents and pen handling.
#include "DrawnMathSigns.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ImageCanvas
{
    ImageCanvas() : image(300, 200, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

TEST(DrawnMathSignsTest, RadicalOutlineOfTheWorkedExample)
{
    ImageCanvas canvas;
    const QFont& font = *baseFont();
    ASSERT_EQ(ruleWidth(font), 10);
    ASSERT_EQ(descentOfX(&canvas.painter, font), 58);
    const QPolygonF outline = radicalSignOutline(&canvas.painter, font, 240, MExtent(500, 300, 60));
    const QPointF expected[] = {{52.8, 178.0},  {-5.0, 128.2},  {1.5, 120.7},   {48.0, 160.6},
                                {148.8, 43.5},  {241.2, 290.0}, {740.0, 290.0}, {740.0, 300.0},
                                {234.3, 300.0}, {147.4, 68.2}};
    ASSERT_EQ(outline.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(outline[i].x(), expected[i].x(), 0.1) << "vertex " << i + 1;
        EXPECT_NEAR(outline[i].y(), expected[i].y(), 0.1) << "vertex " << i + 1;
    }
    // However wide the radicand, the bar ends at b + width with its top at the height.
    const QPolygonF wide = radicalSignOutline(&canvas.painter, font, 240, MExtent(5000, 300, 60));
    ASSERT_EQ(wide.size(), 10);
    EXPECT_DOUBLE_EQ(wide[7].x(), 5240.0);
    EXPECT_DOUBLE_EQ(wide[7].y(), 300.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(wide[i], outline[i]) << "vertex " << i + 1;
    // A box without height has no sign.
    EXPECT_TRUE(radicalSignOutline(&canvas.painter, font, 0, MExtent(0, 0, 0)).isEmpty());
}

TEST(DrawnMathSignsTest, RadicalIsFilledInThePenColour)
{
    for (int colour : {0x0000FF, 0xFF0000}) {
        ImageCanvas canvas;
        // At 96 dpi and zoom 4 a pixel is 15/4 units, so the strokes are a few pixels wide and
        // the sign (740 x 300 units from (150, -600)) lies inside the image.
        setUpPainter(&canvas.painter, colour, 4.0);
        drawRadicalSign(&canvas.painter, *baseFont(), 150, -600, 240, MExtent(500, 300, 60));
        canvas.painter.end();
        int inked = 0;
        for (int y = 0; y < canvas.image.height(); ++y) {
            for (int x = 0; x < canvas.image.width(); ++x) {
                const QColor pixel = canvas.image.pixelColor(x, y);
                if (pixel.alpha() < 255)
                    continue;
                ++inked;
                EXPECT_EQ(pixel.rgb() & 0xFFFFFF,
                          QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF).rgb() &
                              0xFFFFFF);
            }
        }
        EXPECT_GT(inked, 50) << colour;
    }
}

TEST(DrawnMathSignsTest, AngleBracketsSpanTheContentShortenedAndAdvanceASpace)
{
    ImageCanvas canvas;
    const QFont& font = *baseFont();
    const int s = spaceWidth(&canvas.painter, font);
    struct Case
    {
        MExtent content;
    };
    const Case cases[] = {{MExtent(300, 274, 58)}, {MExtent(100, 600, 200)}, {MExtent(0, 0, 0)}};
    for (const Case& c : cases) {
        for (bool opening : {true, false}) {
            QPoint pen(40, -400);
            const MExtent measured =
                drawAngleBracket(c.content, opening, &canvas.painter, pen, font, true);
            EXPECT_EQ(pen, QPoint(40, -400));
            EXPECT_EQ(measured.width(), s);
            EXPECT_EQ(measured.descent(), c.content.descent() - s / 6);
            EXPECT_EQ(measured.ascent(), c.content.ascent() - s / 2);
            const QPen before = canvas.painter.pen();
            const MExtent drawn =
                drawAngleBracket(c.content, opening, &canvas.painter, pen, font, false);
            EXPECT_EQ(pen, QPoint(40 + s, -400));
            EXPECT_EQ(drawn.width(), measured.width());
            EXPECT_EQ(drawn.height(), measured.height());
            EXPECT_EQ(canvas.painter.pen(), before);
        }
    }
}

} // namespace
