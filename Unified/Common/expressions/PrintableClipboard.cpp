/*
 * Renders a printable to a transparent picture in two passes and puts it on the clipboard with its
 * resolution. The first pass draws on a scratch picture just to learn the extent, which together
 * with the margin fixes the size of the real picture. Both passes set the painter up with the same
 * zoom, so the measured size fits what the second one draws.
 */
#include "PrintableClipboard.h"

#include "ClipboardImage.h"
#include "MExtent.h"
#include "MPrintable.h"
#include "MSize.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// As for every raster of a printable: beyond this QImage refuses anyway.
constexpr qint64 kLargestSide = 32767;
} // namespace

QImage clipboardImage(const MPrintable& item, int zoomPercent, double marginInches)
{
    if (zoomPercent <= 0 || !std::isfinite(marginInches))
        return QImage();
    const double zoom = zoomPercent / 100.0;
    // Bounded before rounding: a margin of more than a few yards is no picture anyone copies.
    const int margin = roundToInt(std::min(std::max(marginInches, 0.0), 1000.0) * 1440);
    MExtent extent;
    MSize pixels;
    {
        QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        QPainter painter(&scratch);
        setUpPainter(&painter, 0, zoom);
        QPoint origin(0, 0);
        item.draw(extent, &painter, origin, true);
        // Summed in 64 bits so a huge extent cannot overflow before the range test. A margin of
        // 0.5 inches is 720 units and adds 1440 to each dimension.
        const qint64 width = qint64(extent.width()) + 2 * qint64(margin);
        const qint64 height = qint64(extent.height()) + 2 * qint64(margin);
        if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
            return QImage();
        pixels = MSize(int(width), int(height));
        logicalToDeviceSize(&painter, pixels);
    }
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > kLargestSide ||
        pixels.height > kLargestSide)
        return QImage();
    QImage image(pixels.width, pixels.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    // QImage leaves new pixels uninitialized, so without this the blank parts would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainter(&painter, 0, zoom);
    // With margin 720 and ascent 200 the baseline lies at y = -920.
    QPoint pen(margin, -(margin + extent.ascent()));
    MExtent drawn;
    item.draw(drawn, &painter, pen, false);
    return image;
}

void MPrintable::copyToClipboard(int zoomPercent, double marginInches) const
{
    const QImage image = clipboardImage(*this, zoomPercent, marginInches);
    // A failed rendering leaves the clipboard untouched; otherwise 150 percent records 144 dots
    // per inch.
    if (!image.isNull())
        copyImageToClipboard(image, roundToInt(zoomPercent / 100.0 * 96));
}

void copyImageToClipboardAtZoom(const QImage& image, double zoom)
{
    copyImageToClipboard(image, roundToInt(zoom * 96));
}
