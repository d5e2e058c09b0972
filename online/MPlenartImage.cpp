#include "MPlenartImage.h"

#include "MExtent.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPlenartSigner.h"
#include "MPrintable.h"
#include "MSvgOptimizer.h"
#include "PainterSetup.h"
#include "TextAndDataHelpers.h"
#include "ViewportHelpers.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const int kSvgResolution = 96;
const int kStartMargin = 20;
// Blank pixels every side must keep on the raster before the ink counts as found whole.
const int kMinimumBlank = 18;
// Margin-growing passes before settling for what was found. Every pass at least doubles each
// short margin, so an honest drawing settles in one or two; the bound stops a drawing whose ink
// follows its margins.
const int kMaxInkPasses = 12;
// QImage refuses larger rasters anyway; a page-sized drawing stays far below.
const qint64 kMaxImageSide = 32767;

int roundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value < 0 ? value - 0.5 : value + 0.5;
    return int(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

// Window-to-viewport maps through the painter's own rectangles, as setUpPainter sets them.
double toDeviceX(const QPainter& p, double x)
{
    const QRect w = p.window();
    const QRect v = p.viewport();
    return w.width() == 0 ? v.left() : v.left() + double(v.width()) * (x - w.left()) / w.width();
}

double toDeviceY(const QPainter& p, double y)
{
    const QRect w = p.window();
    const QRect v = p.viewport();
    return w.height() == 0 ? v.top() : v.top() + double(v.height()) * (y - w.top()) / w.height();
}

double toUnitsX(const QPainter& p, double x)
{
    const QRect w = p.window();
    const QRect v = p.viewport();
    return v.width() == 0 ? w.left() : w.left() + double(w.width()) * (x - v.left()) / v.width();
}

double toUnitsY(const QPainter& p, double y)
{
    const QRect w = p.window();
    const QRect v = p.viewport();
    return v.height() == 0 ? w.top() : w.top() + double(w.height()) * (y - v.top()) / v.height();
}

// Item caches may hold measurements made under other drawing settings (the export's Unicode
// symbols, for one), so the drawing to be sent is measured afresh.
void dropCachedMeasurements(const MPrintable& printable)
{
    // Only the caches change; the owners hand in content they hold as modifiable.
    if (auto* list = dynamic_cast<const MMathList*>(&printable))
        const_cast<MMathList*>(list)->invalidateCache(1);
    else if (auto* object = dynamic_cast<const MMathObject*>(&printable))
        const_cast<MMathObject*>(object)->invalidateCache();
}

} // namespace

MPlenartImage::MPlenartImage(const MPrintable& printable)
{
    m_svg = renderToSvg(printable);
    m_compressed = gzipCompress(m_svg, 9);
    m_id = MPlenartSigner::plenartHmac(m_compressed);
}

MPlenartImage::~MPlenartImage() = default;

MRect MPlenartImage::measureInkBounds(const MPrintable& printable, int left, int top, int right,
                                      int bottom)
{
    qint64 margins[4] = {std::max(0, left), std::max(0, top), std::max(0, right),
                         std::max(0, bottom)};
    MExtent extent;
    bool found = false;
    MRect result;
    for (int pass = 0; pass < kMaxInkPasses; ++pass) {
        int pixelWidth = 0;
        int pixelHeight = 0;
        MRect units;
        {
            QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
            scratch.fill(Qt::transparent);
            QPainter painter(&scratch);
            setUpPainter(&painter, 0, 1.0);
            QPoint origin(0, 0);
            printable.draw(extent, &painter, origin, true);
            pixelWidth = std::abs(roundHalfAway(toDeviceX(painter, extent.width())) -
                                  roundHalfAway(toDeviceX(painter, 0)));
            pixelHeight = std::abs(roundHalfAway(toDeviceY(painter, extent.height())) -
                                   roundHalfAway(toDeviceY(painter, 0)));
            units = MRect(roundHalfAway(toUnitsX(painter, margins[0])),
                          roundHalfAway(toUnitsY(painter, margins[1])),
                          roundHalfAway(toUnitsX(painter, margins[2])),
                          roundHalfAway(toUnitsY(painter, margins[3])));
        }
        const qint64 width = margins[0] + margins[2] + pixelWidth;
        const qint64 height = margins[1] + margins[3] + pixelHeight;
        if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
            break;
        QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            break;
        image.fill(Qt::transparent);
        int dpi = kSvgResolution;
        {
            QPainter painter(&image);
            setUpPainter(&painter, 0, 1.0);
            dpi = std::max(1, std::abs(image.logicalDpiX()));
            QPoint pen(units.left, -(extent.ascent() + std::abs(units.top)));
            MExtent drawn;
            printable.draw(drawn, &painter, pen, false);
        }

        // Fully transparent rows and columns at each edge.
        int blankTop = 0, blankBottom = 0, blankLeft = 0, blankRight = 0;
        findImageMargins(image, &blankTop, &blankBottom, &blankLeft, &blankRight, 0);
        if (blankTop == image.height())
            break; // nothing drawn: the measured box stands for the ink
        const qint64 counts[4] = {blankLeft, blankTop, blankRight, blankBottom};
        int reach[4];
        for (int side = 0; side < 4; ++side)
            reach[side] =
                roundHalfAway(double(margins[side] - counts[side]) * kSvgResolution / dpi);
        result = MRect(-reach[0], -(extent.ascent() / 15 + reach[1]),
                       extent.width() / 15 + reach[2], extent.descent() / 15 + reach[3]);
        found = true;

        bool grew = false;
        for (int side = 0; side < 4; ++side) {
            if (counts[side] < kMinimumBlank) {
                margins[side] += std::max<qint64>(margins[side], kMinimumBlank);
                grew = true;
            }
        }
        if (!grew)
            return result;
    }
    if (found)
        return result;
    return MRect(0, -(extent.ascent() / 15), extent.width() / 15, extent.descent() / 15);
}

namespace {

// The generator's text, and the padded ink rectangle it is to be shown in.
struct DrawnSvg
{
    QByteArray svg;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    MRect ink;
};

DrawnSvg drawSvg(const MPrintable& printable)
{
    DrawnSvg drawn;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    dropCachedMeasurements(printable);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(kSvgResolution);
        QPainter painter(&generator);
        setUpPainter(&painter, 0, 1.0);
        QPoint origin(0, 0);
        MExtent extent;
        printable.draw(extent, &painter, origin, false);
        painter.end();
    }
    drawn.svg = buffer.data();
    drawn.ink = MPlenartImage::measureInkBounds(printable, kStartMargin, kStartMargin, kStartMargin,
                                                kStartMargin);
    // The ink padded by 2 pixels left, top and bottom and 4 on the right.
    drawn.x = drawn.ink.left - 2;
    drawn.y = drawn.ink.top - 2;
    drawn.width = std::max(1, drawn.ink.right - drawn.ink.left + 6);
    drawn.height = std::max(1, drawn.ink.bottom - drawn.ink.top + 4);
    return drawn;
}

} // namespace

QByteArray MPlenartImage::renderToSvg(const MPrintable& printable)
{
    const DrawnSvg drawn = drawSvg(printable);
    MSvgOptimizer optimizer(drawn.svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(QSize(drawn.width, drawn.height));
    // Inclusive corners: width and height come out as above.
    optimizer.setViewBox(drawn.x, drawn.y, drawn.x + drawn.width - 1, drawn.y + drawn.height - 1);
    return optimizer.toXml(-1);
}

QByteArray MPlenartImage::renderUncleanedSvg(const MPrintable& printable)
{
    const DrawnSvg drawn = drawSvg(printable);
    QByteArray svg = drawn.svg;
    const int open = svg.indexOf("<svg");
    const int close = open < 0 ? -1 : svg.indexOf('>', open);
    if (close > open) {
        QString tag = QString::fromUtf8(svg.mid(open, close - open));
        tag.remove(QRegularExpression(QStringLiteral("\\s(width|height|viewBox)=\"[^\"]*\"")));
        tag += QStringLiteral(" width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\"")
                   .arg(drawn.width)
                   .arg(drawn.height)
                   .arg(drawn.x)
                   .arg(drawn.y);
        svg.replace(open, close - open, tag.toUtf8());
    }
    return svg;
}
