/*
 * Maps a painter to layout units and measures the glyph distances used to place exponents and
 * fractions. setUpPainter pairs a fixed window with a viewport scaled by resolution and zoom. The
 * distance functions combine font line heights with extents from measure, so they come out in the
 * painter's current units and the mapping has to be set first. Results are ints, with wider
 * arithmetic where a large font could overflow.
 */
#include "PainterSetup.h"

#include "Fonts.h"
#include "LineHeight.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// The window is 100 inches square; its negative height turns the y axis up.
const int kWindowSize = 144000;

// Half away from zero; a size beyond the int range (an absurd zoom) is held at its end instead of
// overflowing the conversion.
int viewportSize(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value < 0 ? value - 0.5 : value + 0.5;
    // Compared while still a double, because casting an out-of-range value to int is undefined.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

MExtent measure(QPainter* painter, const QFont& font, const QString& text)
{
    QPoint pen(0, 0);
    return drawTextRun(painter, font, text, pen, true);
}

} // namespace

void setUpPainter(QPainter* painter, int colour, double zoom)
{
    if (!painter || !painter->device())
        return;
    const QPaintDevice* device = painter->device();
    // The factor 100 matches the 100-inch window. At 96 dpi and zoom 1 the viewport is 9600 pixels
    // for 144000 units, or 15 units per pixel.
    const int dotsX = std::abs(device->logicalDpiX()) * 100;
    const int dotsY = std::abs(device->logicalDpiY()) * 100;

    painter->setWindow(0, 0, kWindowSize, -kWindowSize);
    painter->setViewport(0, 0, viewportSize(dotsX * zoom), viewportSize(dotsY * zoom));

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    // Works on a copy of the current pen so that only the colour changes.
    QPen pen = painter->pen();
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
    painter->setPen(pen);

    painter->setBackgroundMode(Qt::TransparentMode);
}

int spaceWidth(QPainter* painter, const QFont& font)
{
    return measure(painter, font, QStringLiteral(" ")).width();
}

int exponentRaise(const QFont& font)
{
    // 64 bits: a font of absurd size (a damaged file) must not wrap the product around.
    return int(qint64(fontLineHeight(font)) * 7 / 18);
}

int fractionNumeratorRaise(QPainter* painter, const QFont& font)
{
    // Subtracting the descent turns a baseline distance into one for the bottom edge: 216 less a
    // descent of 60 gives 156.
    return threeFifthsLineHeight(font) - measure(painter, font, QStringLiteral(" ")).descent();
}

int fractionDenominatorDrop(QPainter* painter, const QFont& font)
{
    // An ascent larger than the three-fifths distance makes this negative: 216 - 280 = -64.
    return threeFifthsLineHeight(font) - measure(painter, font, QStringLiteral(" ")).ascent();
}

int exponentOverlap(QPainter* painter, const QFont& font)
{
    const int symbolHeight =
        measure(painter, toSymbolFont(font, false), QStringLiteral("Q")).height();
    const int scriptDescent = measure(painter, scriptFont(font), QStringLiteral("Q")).descent();
    // The middle term repeats the formula of exponentRaise, so the two must change together.
    // Symbol height 400, line height 360 and script descent 50 give 400 - 140 - 50 = 210.
    const qint64 overlap = qint64(symbolHeight) - qint64(fontLineHeight(font)) * 7 / 18 -
                           scriptDescent;
    // Bounded before narrowing, so an extreme font size saturates instead of wrapping.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), overlap,
                              std::numeric_limits<int>::max()));
}

int descentOfX(QPainter* painter, const QFont& font)
{
    return measure(painter, font, QStringLiteral("x")).descent();
}

int widthOfM(QPainter* painter, const QFont& font)
{
    return measure(painter, font, QStringLiteral("m")).width();
}

int halfHeightOfH(QPainter* painter, const QFont& font)
{
    // Integer division drops an odd unit: a height of 121 gives 60.
    return measure(painter, font, QStringLiteral("h")).height() / 2;
}

int halfWidthOfX(QPainter* painter, const QFont& font)
{
    return measure(painter, font, QStringLiteral("x")).width() / 2;
}
