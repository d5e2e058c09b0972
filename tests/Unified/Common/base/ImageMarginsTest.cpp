#include "ViewportHelpers.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <vector>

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

// The side bands are the narrowest over the ink rows, whichever rows hold the outermost ink, and
// rows are found by the image's own line length, which may be longer than its pixels.
TEST(ImageMarginsTest, SideBandsComeFromTheOutermostInkOfAnyRow)
{
    const QRgb white = QColor(Qt::white).rgb();
    struct Case
    {
        std::vector<QPoint> ink;
        Margins expected;
    };
    // A 12 x 9 image; a blank row inside the ink band counts for nothing.
    const Case cases[] = {
        {{QPoint(5, 1), QPoint(2, 4), QPoint(9, 6)}, {1, 2, 2, 2}},
        {{QPoint(9, 2), QPoint(0, 2)}, {2, 6, 0, 2}},
        {{QPoint(6, 0), QPoint(11, 3), QPoint(4, 8)}, {0, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        // Four spare pixels at the end of every line, filled with ink that must not be read.
        const int width = 12;
        const int height = 9;
        const int stride = (width + 4) * 4;
        std::vector<uchar> bytes(size_t(stride) * height);
        auto pixel = [&bytes](int x, int y) -> QRgb& {
            return reinterpret_cast<QRgb*>(bytes.data() + y * stride)[x];
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width + 4; ++x)
                pixel(x, y) = x < width ? white : qRgb(0, 0, 0);
        for (const QPoint& p : c.ink)
            pixel(p.x(), p.y()) = qRgb(0, 0, 0);
        const QImage image(bytes.data(), width, height, stride, QImage::Format_ARGB32);
        EXPECT_TRUE(marginsOf(image, white) == c.expected) << c.ink.front().x();
    }
}

} // namespace
