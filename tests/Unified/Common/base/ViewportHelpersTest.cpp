/*
 * Checks the conversions between a painter's logical window and its device viewport. Each test
 * sets up a MappedPainter with known rectangles, lets a helper change a point, size or rectangle
 * in place, and compares the result with values worked out by hand. Lengths are returned instead.
 * Signs matter throughout: points and rectangles keep them, sizes do not.
 */
#include "ViewportHelpers.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A painter whose window and viewport are exactly the given rectangles.
struct MappedPainter
{
    MappedPainter(const QRect& window, const QRect& viewport) : image(8, 8, QImage::Format_ARGB32)
    {
        // The painter has to be active before its window and viewport can be set.
        painter.begin(&image);
        painter.setWindow(window);
        painter.setViewport(viewport);
    }
    // Declared before painter so that it is destroyed after it: the painter must end while the
    // image it draws on still exists.
    QImage image;
    QPainter painter;
};

TEST(ViewportHelpersTest, PointsMapBothWaysRoundingHalfAwayFromZero)
{
    struct Case
    {
        QRect window, viewport;
        QPoint logical, device;
    };
    // In the second row 720 * 96 / 1440 = 48. In the third, x is 10 + 96 * 1440 / 1440 = 106, and
    // y sits on the window's origin, so it lands on the viewport's 20.
    const Case cases[] = {
        // 2 logical units to 5 pixels: 1 -> 2.5 -> 3, -1 -> -2.5 -> -3.
        {QRect(0, 0, 2, 2), QRect(0, 0, 5, 5), QPoint(1, -1), QPoint(3, -3)},
        {QRect(0, 0, 1440, 1440), QRect(0, 0, 96, 96), QPoint(720, 1440), QPoint(48, 96)},
        // Offsets on both sides: x' = 10 + 96 * (x - 100) / 1440.
        {QRect(100, -50, 1440, 1440), QRect(10, 20, 96, 96), QPoint(1540, -50), QPoint(106, 20)},
    };
    for (const Case& c : cases) {
        MappedPainter mapped(c.window, c.viewport);
        QPoint point = c.logical;
        logicalToDevicePoint(&mapped.painter, point);
        EXPECT_EQ(point, c.device) << c.logical.x() << "," << c.logical.y();
    }

    // Device to logical: x = Wl + Ww * (x' - Vl) / Vw.
    MappedPainter mapped(QRect(0, 0, 5, 5), QRect(0, 0, 2, 2));
    QPoint point(1, -1);
    deviceToLogicalPoint(&mapped.painter, point);
    EXPECT_EQ(point, QPoint(3, -3));
    EXPECT_EQ(deviceToLogicalLength(&mapped.painter, 4), 10);
}

TEST(ViewportHelpersTest, RectsAndSizes)
{
    // A y-up window: 1440 units an inch, 96 pixels an inch.
    MappedPainter up(QRect(0, 0, 1440, -1440), QRect(0, 0, 96, 96));
    // The window height is negative, yet the device height must come out as 96 and not -96.
    MSize size(1440, 1440);
    logicalToDeviceSize(&up.painter, size);
    EXPECT_EQ(size.width, 96);
    EXPECT_EQ(size.height, 96);
    MSize back(96, 48);
    deviceToLogicalSize(&up.painter, back);
    EXPECT_EQ(back.width, 1440);
    EXPECT_EQ(back.height, 720);

    // Unlike a size, a rectangle keeps the flipped direction: 360 * 96 / -1440 = -24. Mapping back
    // restores 360.
    MRect rect(0, 0, 720, 360);
    logicalToDeviceRect(&up.painter, rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 48);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.bottom, -24);
    deviceToLogicalRect(&up.painter, rect);
    EXPECT_EQ(rect.right, 720);
    EXPECT_EQ(rect.bottom, 360);
}

TEST(ViewportHelpersTest, DegeneratePainterLeavesValues)
{
    // The window width is the divisor on the way to device units, so a width of 0 leaves no usable
    // scale and the point stays as it was.
    MappedPainter flat(QRect(0, 0, 0, 100), QRect(0, 0, 100, 100));
    QPoint point(7, 9);
    logicalToDevicePoint(&flat.painter, point);
    EXPECT_EQ(point, QPoint(7, 9));
    MSize size(5, 6);
    logicalToDeviceSize(nullptr, size);
    EXPECT_EQ(size.width, 5);
    EXPECT_EQ(size.height, 6);
}

} // namespace
