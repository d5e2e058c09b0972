/*
 * Pins the painter set-up and the font distances to fixed numbers, using small in-memory images as
 * paint devices. Each test opens a painter on an image of a chosen DPI and passes it to
 * setUpPainter, which lays a window of 144000 units over a viewport sized from DPI and zoom. The
 * font tests then measure on that painter, two of them gathering six distances through distancesOn
 * so that sizes and threads can be compared. Set-up comes before measuring throughout, and a
 * painter and its image stay on one thread.
 */
#include "PainterSetup.h"
#include "Fonts.h"
#include "LineHeight.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

// An image reporting the given logical DPI on each axis.
QImage imageAtDpi(int dpiX, int dpiY, int size = 8)
{
    // QImage stores its resolution as whole dots per metre, so the DPI makes a rounded trip: 96 /
    // 0.0254 becomes 3780, which reads back as 96.012 and rounds to 96. The fill matters because a
    // new QImage holds uninitialised pixels.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    image.fill(Qt::white);
    return image;
}

QFont textFont(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    // A pixel size does not depend on the device, whereas a point size would be converted through
    // its DPI.
    font.setPixelSize(pixelSize);
    return font;
}

struct Distances
{
    // distancesOn and the expected rows fill these by position, so a change of order here has to
    // be made in both.
    int exponentRaise, numeratorRaise, denominatorDrop, overlap, descentOfX, halfHeightOfH;
};

Distances distancesOn(QPainter* painter, const QFont& font)
{
    return {exponentRaise(font),
            fractionNumeratorRaise(painter, font),
            fractionDenominatorDrop(painter, font),
            exponentOverlap(painter, font),
            descentOfX(painter, font),
            halfHeightOfH(painter, font)};
}

} // namespace

// The window spans 144000 units, or 100 inches at 1440 units each, so each viewport side is DPI *
// zoom * 100: 96 at zoom 1.25 gives 12000. The 96 by 192 row shows that the axes are scaled
// separately.
TEST(PainterSetupTest, ViewportFollowsDpiAndZoom)
{
    struct Case
    {
        int dpiX, dpiY;
        double zoom;
        int width, height;
    };
    const Case cases[] = {
        {96, 96, 1.0, 9600, 9600},     {96, 96, 1.25, 12000, 12000},
        {600, 600, 1.0, 60000, 60000}, {97, 97, 0.125, 1213, 1213}, // 1212.5 rounds away
        {96, 192, 0.5, 4800, 9600},    {72, 72, 4.0, 28800, 28800},
    };
    for (const Case& c : cases) {
        QImage image = imageAtDpi(c.dpiX, c.dpiY);
        // Declared after the image so that it is destroyed first; a QPainter must not outlive its
        // paint device.
        QPainter painter(&image);
        setUpPainter(&painter, 0, c.zoom);
        EXPECT_EQ(painter.window(), QRect(0, 0, 144000, -144000)) << c.dpiX << " " << c.zoom;
        EXPECT_EQ(painter.viewport(), QRect(0, 0, c.width, c.height)) << c.dpiX << " " << c.zoom;
    }
}

// The negative window height turns the y axis over. At 96 DPI the point (720, -1440) becomes 720 *
// 9600 / 144000 = 48 across and -1440 * 9600 / -144000 = 96 down.
TEST(PainterSetupTest, LayoutUnitsMapToInchesWithYUp)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    const QTransform t = painter.combinedTransform();
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(0, 0));
    EXPECT_EQ(t.map(QPointF(1440, 0)), QPointF(96, 0));
    EXPECT_EQ(t.map(QPointF(720, -1440)), QPointF(48, 96)); // half an inch right, one down
    EXPECT_LT(t.map(QPointF(0, 10)).y(), 0);                // above the visible area

    QImage printerLike = imageAtDpi(600, 600);
    QPainter printerPainter(&printerLike);
    setUpPainter(&printerPainter, 0, 1.0);
    // 20 units are 1/72 inch, so 600 / 72 = 8.33 device pixels; the mapping keeps the fraction.
    EXPECT_NEAR(printerPainter.combinedTransform().map(QPointF(20, 0)).x(), 8.3333333, 1e-6);
}

TEST(PainterSetupTest, PenTakesOnlyTheColour)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    QPen pen(QColor(10, 20, 30, 40), 37, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    // This hint has to survive the set-up, while the opaque background on the next line has to be
    // replaced.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setBackgroundMode(Qt::OpaqueMode);

    setUpPainter(&painter, 0x00123456, 1.0);
    const QPen after = painter.pen();
    EXPECT_EQ(after.color(), QColor(0x56, 0x34, 0x12, 255)); // 0x00BBGGRR
    EXPECT_EQ(after.width(), 37);
    EXPECT_EQ(after.style(), Qt::DashLine);
    EXPECT_EQ(after.capStyle(), Qt::SquareCap);
    EXPECT_EQ(after.joinStyle(), Qt::BevelJoin);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(painter.testRenderHint(QPainter::TextAntialiasing));
    EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    EXPECT_EQ(painter.backgroundMode(), Qt::TransparentMode);

    // The zero high byte is not read as alpha: colour 0 gives opaque black.
    setUpPainter(&painter, 0, 1.0);
    EXPECT_EQ(painter.pen().color(), QColor(0, 0, 0, 255));

    // Nothing is asserted after this call or the idle one; the test passes if both return
    // normally.
    setUpPainter(nullptr, 0, 1.0);
    QPainter idle;
    setUpPainter(&idle, 0, 1.0); // not painting: left alone
}

TEST(PainterSetupTest, FontDistancesOfTheBaseFont)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    const QFont base = *baseFont();
    EXPECT_EQ(fontLineHeight(base), 274);
    EXPECT_EQ(exponentRaise(base), 106);
    EXPECT_EQ(fractionNumeratorRaise(&painter, base), 106);
    EXPECT_EQ(fractionDenominatorDrop(&painter, base), -52); // the denominator starts above
    EXPECT_EQ(exponentOverlap(&painter, base), 149);
    EXPECT_EQ(descentOfX(&painter, base), 58);
    EXPECT_EQ(halfHeightOfH(&painter, base), 137);
    {
        // The flag is global, so it is set for this one measurement and cleared before the check,
        // leaving later tests the ordinary value of 149.
        onlineExportFlag = true;
        const int online = exponentOverlap(&painter, base);
        onlineExportFlag = false;
        EXPECT_EQ(online, 130);
    }

    // Widths come from the glyphs; only their relation to the text run is fixed.
    QPoint pen(0, 0);
    EXPECT_EQ(spaceWidth(&painter, base),
              drawTextRun(&painter, base, QStringLiteral(" "), pen, true).width());
    EXPECT_EQ(widthOfM(&painter, base),
              drawTextRun(&painter, base, QStringLiteral("m"), pen, true).width());
    // Halved in integers, so an odd width loses its last half unit.
    EXPECT_EQ(halfWidthOfX(&painter, base),
              drawTextRun(&painter, base, QStringLiteral("x"), pen, true).width() / 2);
    EXPECT_GT(spaceWidth(&painter, base), 0);
    EXPECT_GT(widthOfM(&painter, base), 2 * halfWidthOfX(&painter, base));
}

TEST(PainterSetupTest, FontDistancesScaleWithPixelSize)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    struct Case
    {
        int size;
        Distances expected;
    };
    // line height 548 / 114; the "Symbol" Q is size + size*53/240 high; the script Q's descent
    // is (size*8/12)*29/120.
    const Case cases[] = {
        {480, {213, 212, -104, 296, 116, 274}},
        {100, {44, 44, -22, 63, 24, 57}},
    };
    for (const Case& c : cases) {
        const QFont font = textFont(c.size);
        // Kept to show that measuring with another font leaves the painter's own font as it was.
        const QFont before = painter.font();
        const Distances d = distancesOn(&painter, font);
        EXPECT_EQ(d.exponentRaise, c.expected.exponentRaise) << c.size;
        EXPECT_EQ(d.numeratorRaise, c.expected.numeratorRaise) << c.size;
        EXPECT_EQ(d.denominatorDrop, c.expected.denominatorDrop) << c.size;
        EXPECT_EQ(d.overlap, c.expected.overlap) << c.size;
        EXPECT_EQ(d.descentOfX, c.expected.descentOfX) << c.size;
        // Half the line height: 548 / 2 = 274 and 114 / 2 = 57.
        EXPECT_EQ(d.halfHeightOfH, c.expected.halfHeightOfH) << c.size;
        EXPECT_EQ(painter.font(), before);
    }
}

// Layouts are measured on generation workers, which may only paint on images.
TEST(PainterSetupTest, WorksOnAnImageInAWorkerThread)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    const QFont base = *baseFont();
    const Distances here = distancesOn(&painter, base);
    const int spaceHere = spaceWidth(&painter, base);

    Distances there{};
    int spaceThere = 0;
    QRect viewport;
    std::thread worker([&] {
        // This image is 5 pixels wide instead of 8, yet the same 9600 viewport is expected, since
        // the size comes from the DPI and not from the image.
        QImage workerImage = imageAtDpi(96, 96, 5);
        QPainter workerPainter(&workerImage);
        setUpPainter(&workerPainter, 0, 1.0);
        viewport = workerPainter.viewport();
        there = distancesOn(&workerPainter, *baseFont());
        spaceThere = spaceWidth(&workerPainter, *baseFont());
    });
    // The worker writes its results without a lock, so they may be read only after the join.
    worker.join();
    EXPECT_EQ(viewport, QRect(0, 0, 9600, 9600));
    EXPECT_EQ(there.overlap, here.overlap);
    EXPECT_EQ(there.denominatorDrop, here.denominatorDrop);
    EXPECT_EQ(there.halfHeightOfH, here.halfHeightOfH);
    EXPECT_EQ(spaceThere, spaceHere);
}

// Zooms far outside any real use must not overflow the viewport conversion.
TEST(PainterSetupTest, AbsurdZoomIsClamped)
{
    QImage image = imageAtDpi(96, 96);
    QPainter painter(&image);
    // 9600 * 1e12 is far beyond an int, so the width stops at the largest int.
    setUpPainter(&painter, 0, 1e12);
    EXPECT_EQ(painter.viewport().width(), 2147483647);
    // NaN fails every ordered comparison, so a plain limit check could let it through; the
    // expected width is 0.
    setUpPainter(&painter, 0, std::nan(""));
    EXPECT_EQ(painter.viewport().width(), 0);
}
