#include "ViewportHelpers.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Margins
{
    int top, bottom, left, right;
    bool operator==(const Margins& o) const
    {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
};

Margins marginsOf(const QImage& image, QRgb background)
{
    Margins m{-1, -1, -1, -1};
    findImageMargins(image, &m.top, &m.bottom, &m.left, &m.right, background);
    return m;
}

TEST(ImageMarginsTest, CountsBlankBandsAroundTheInk)
{
    const QRgb white = QColor(Qt::white).rgb();
    struct Case
    {
        QRect ink;
        Margins expected;
    };
    // A 10 x 8 image; the ink rectangle is painted black.
    const Case cases[] = {
        {QRect(2, 1, 3, 2), {1, 5, 2, 5}},
        {QRect(0, 0, 10, 8), {0, 0, 0, 0}},
        {QRect(9, 7, 1, 1), {7, 0, 9, 0}},
    };
    for (const Case& c : cases) {
        QImage image(10, 8, QImage::Format_ARGB32);
        image.fill(white);
        for (int y = c.ink.top(); y <= c.ink.bottom(); ++y)
            for (int x = c.ink.left(); x <= c.ink.right(); ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        EXPECT_TRUE(marginsOf(image, white) == c.expected) << c.ink.x() << "," << c.ink.y();
    }

    // One ink pixel at row 5, column 7 of a 20 x 10 image.
    QImage dot(20, 10, QImage::Format_ARGB32);
    dot.fill(white);
    dot.setPixel(7, 5, qRgb(0, 0, 0));
    EXPECT_TRUE(marginsOf(dot, white) == (Margins{5, 4, 7, 12}));

    QImage blank(10, 8, QImage::Format_ARGB32);
    blank.fill(white);
    EXPECT_TRUE(marginsOf(blank, white) == (Margins{8, 8, 10, 10}));
    EXPECT_TRUE(marginsOf(QImage(), white) == (Margins{0, 0, 0, 0}));

    // Another depth is read as 32-bit colour; a transparent background differs from white.
    QImage indexed(4, 4, QImage::Format_RGB888);
    indexed.fill(Qt::white);
    indexed.setPixel(1, 2, qRgb(0, 0, 0));
    EXPECT_TRUE(marginsOf(indexed, white) == (Margins{2, 1, 1, 2}));
    EXPECT_TRUE(marginsOf(blank, 0) == (Margins{0, 0, 0, 0}));
}

} // namespace
