#include "MPrintable.h"

#include "MRect.h"
#include "MScratchPainter.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The scratch device for measuring: a QImage rather than a pixmap, so that generation worker
// threads can measure too.
const int kScratchSize = 5;
// Margin-growing passes of renderToImage before it settles for what it has. Each pass at least
// doubles every short margin, so an honest item settles in two or three; the bound only protects
// against an item whose ink follows its margins.
const int kMaxRenderPasses = 12;
// The largest side of a raster we are willing to allocate: beyond it QImage refuses anyway, and
// the ink measurement (one pixel per drawing unit) of a page-sized item stays well below it.
const qint64 kMaxImageSide = 32767;

int roundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = value < 0 ? value - 0.5 : value + 0.5;
    if (rounded >= 2147483647.0)
        return 2147483647;
    if (rounded <= -2147483648.0)
        return -2147483647 - 1;
    return int(rounded);
}

// Window and viewport maps through the painter's own rectangles (not its world transform).
double windowToViewportX(const QPainter* p, double x)
{
    const QRect w = p->window();
    const QRect v = p->viewport();
    return w.width() == 0 ? v.left() : v.left() + double(v.width()) * (x - w.left()) / w.width();
}

double windowToViewportY(const QPainter* p, double y)
{
    const QRect w = p->window();
    const QRect v = p->viewport();
    return w.height() == 0 ? v.top() : v.top() + double(v.height()) * (y - w.top()) / w.height();
}

double viewportToWindowX(const QPainter* p, double x)
{
    const QRect w = p->window();
    const QRect v = p->viewport();
    return v.width() == 0 ? w.left() : w.left() + double(w.width()) * (x - v.left()) / v.width();
}

double viewportToWindowY(const QPainter* p, double y)
{
    const QRect w = p->window();
    const QRect v = p->viewport();
    return v.height() == 0 ? w.top() : w.top() + double(w.height()) * (y - v.top()) / v.height();
}

// A size in drawing units as device pixels, positive even with the y axis turned up.
MSize toDeviceSize(const QPainter* p, const MExtent& extent)
{
    const int x1 = roundHalfAway(windowToViewportX(p, 0));
    const int y1 = roundHalfAway(windowToViewportY(p, 0));
    const int x2 = roundHalfAway(windowToViewportX(p, extent.width()));
    const int y2 = roundHalfAway(windowToViewportY(p, extent.height()));
    return MSize(std::abs(x2 - x1), std::abs(y2 - y1));
}

MRect toLogicalRect(const QPainter* p, const MRect& device)
{
    return MRect(roundHalfAway(viewportToWindowX(p, device.left)),
                 roundHalfAway(viewportToWindowY(p, device.top)),
                 roundHalfAway(viewportToWindowX(p, device.right)),
                 roundHalfAway(viewportToWindowY(p, device.bottom)));
}

struct Margins
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

Margins blankMargins(const QImage& image, QRgb background)
{
    Margins m;
    if (!image.isNull())
        findImageMargins(image, &m.top, &m.bottom, &m.left, &m.right, background);
    return m;
}

bool imageSizeAcceptable(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

} // namespace

bool MPrintable::hasText(int) const
{
    return false;
}

CString MPrintable::delimitedText(int format) const
{
    switch (format) {
    case FormatLatex: {
        if (!hasText(FormatLatex))
            return CString();
        const CString t = text(FormatLatex);
        if (t.isEmpty())
            return t;
        CString result("\\(");
        result += t;
        result += "\\)";
        return result;
    }
    case FormatAsciiMath: {
        if (!hasText(FormatAsciiMath))
            return CString();
        const CString t = text(FormatAsciiMath);
        if (t.isEmpty())
            return t;
        CString result('`');
        result += t;
        result += '`';
        return result;
    }
    case FormatShorter: {
        const CString latex = hasText(FormatLatex) ? text(FormatLatex) : CString();
        const CString ascii = hasText(FormatAsciiMath) ? text(FormatAsciiMath) : CString();
        // Two backticks against four bytes of "\(" "\)": AsciiMath only when strictly shorter.
        if (latex.isEmpty() || (!ascii.isEmpty() && ascii.length() + 2 < latex.length() + 4)) {
            if (ascii.isEmpty())
                return CString();
            CString result('`');
            result += ascii;
            result += '`';
            return result;
        }
        CString result("\\(");
        result += latex;
        result += "\\)";
        return result;
    }
    default:
        return CString();
    }
}

CString MPrintable::text(int) const
{
    return CString();
}

MPrintableList MPrintable::children() const
{
    return MPrintableList();
}

int MPrintable::maxDigits() const
{
    int most = 0;
    for (const MPrintable* child : children())
        if (child)
            most = std::max(most, child->maxDigits());
    return most;
}

int MPrintable::maxDecimalPlaces() const
{
    int most = 0;
    for (const MPrintable* child : children())
        if (child)
            most = std::max(most, child->maxDecimalPlaces());
    return most;
}

MExtent MPrintable::measure(QPainter* painter) const
{
    MExtent extent;
    QPoint origin(0, 0);
    if (painter) {
        draw(extent, painter, origin, true);
        return extent;
    }
    MScratchPainter scratch;
    draw(extent, scratch.get(), origin, true);
    return extent;
}

MExtent MPrintable::measureInk() const
{
    const MExtent nominal = measure(nullptr);
    const qint64 imageWidth = qint64(nominal.width()) + 100;
    const qint64 imageHeight = qint64(nominal.height()) + 100;
    // An extent the raster cannot hold keeps its nominal box rather than allocating wildly.
    if (!imageSizeAcceptable(imageWidth, imageHeight))
        return nominal;

    QImage image(int(imageWidth), int(imageHeight), QImage::Format_RGB32);
    if (image.isNull())
        return nominal;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainter(&painter, 0, 1.0);
        // One drawing unit per pixel, y up.
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height());
        QPoint pen(50, -(nominal.ascent() + 50));
        MExtent drawn;
        draw(drawn, &painter, pen, false);
    }

    const Margins blank = blankMargins(image, QColor(Qt::white).rgb());
    if (blank.top >= image.height())
        return MExtent(); // nothing printed: no ink, no extent
    MExtent ink = nominal;
    ink.add(50 - blank.right, 100 - blank.top - blank.bottom, 50 - blank.bottom);
    return ink;
}

QImage MPrintable::renderToImage(double zoomPercent, int leftMargin, int topMargin, int rightMargin,
                                 int bottomMargin, int minimumInkMargin, int border) const
{
    if (!std::isfinite(zoomPercent) || zoomPercent <= 0)
        return QImage();
    const double zoom = zoomPercent / 100.0;
    const int minimum = std::max(0, minimumInkMargin);
    qint64 margins[4] = {std::max(0, leftMargin), std::max(0, topMargin), std::max(0, rightMargin),
                         std::max(0, bottomMargin)};

    QImage image; // the last rendering; null when it had no pixels at all
    Margins blank;
    bool rendered = false;
    for (int pass = 0; pass < kMaxRenderPasses; ++pass) {
        MExtent extent;
        MSize pixels;
        MRect units;
        {
            QImage scratch(kScratchSize, kScratchSize, QImage::Format_ARGB32_Premultiplied);
            scratch.fill(Qt::transparent);
            QPainter painter(&scratch);
            setUpPainter(&painter, 0, zoom);
            QPoint origin(0, 0);
            draw(extent, &painter, origin, true);
            pixels = toDeviceSize(&painter, extent);
            units = toLogicalRect(&painter, MRect(int(margins[0]), int(margins[1]), int(margins[2]),
                                                  int(margins[3])));
        }
        const qint64 width = margins[0] + margins[2] + pixels.width;
        const qint64 height = margins[1] + margins[3] + pixels.height;
        if (width > kMaxImageSide || height > kMaxImageSide)
            break; // keep the last rendering that fitted, if any
        if (width <= 0 || height <= 0) {
            // An empty extent without margins: nothing to draw on, every side blank.
            image = QImage();
            blank = Margins();
        } else {
            QImage attempt(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
            if (attempt.isNull())
                break;
            attempt.fill(Qt::transparent);
            {
                QPainter painter(&attempt);
                setUpPainter(&painter, 0, zoom);
                QPoint pen(units.left, -(extent.ascent() + std::abs(units.top)));
                MExtent drawn;
                draw(drawn, &painter, pen, false);
            }
            image = attempt;
            blank = blankMargins(image, 0);
        }
        rendered = true;

        const int blanks[4] = {blank.left, blank.top, blank.right, blank.bottom};
        bool grew = false;
        for (int side = 0; side < 4; ++side) {
            if (blanks[side] < minimum) {
                margins[side] += std::max<qint64>(margins[side], minimum);
                grew = true;
            }
        }
        if (!grew)
            break;
    }
    if (!rendered)
        return QImage();

    const int inkWidth = std::max(1, image.width() - blank.left - blank.right);
    const int inkHeight = std::max(1, image.height() - blank.top - blank.bottom);
    QImage ink;
    if (image.isNull() || blank.top >= image.height()) {
        // Nothing drawn: one transparent pixel stands for the empty ink.
        ink = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
    } else {
        ink = image.copy(blank.left, blank.top, inkWidth, inkHeight);
    }
    if (border <= 0)
        return ink;

    const qint64 framedWidth = qint64(ink.width()) + 2 * qint64(border);
    const qint64 framedHeight = qint64(ink.height()) + 2 * qint64(border);
    if (!imageSizeAcceptable(framedWidth, framedHeight))
        return QImage();
    QImage framed(int(framedWidth), int(framedHeight), QImage::Format_ARGB32_Premultiplied);
    if (framed.isNull())
        return QImage();
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.drawImage(border, border, ink);
    return framed;
}
