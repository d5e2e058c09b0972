#include "ViewportHelpers.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cstdlib>

namespace {

// Far-off coordinates saturate instead of overflowing the int.
int roundHalfAway(double value)
{
    const double rounded = value < 0 ? value - 0.5 : value + 0.5;
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

// One axis of a rectangle map: from (origin, extent) to (origin', extent').
struct AxisMap
{
    double fromOrigin, fromExtent, toOrigin, toExtent;
    int operator()(int v) const
    {
        return roundHalfAway(toOrigin + toExtent * (v - fromOrigin) / fromExtent);
    }
};

struct PlaneMap
{
    AxisMap x, y;
    bool valid;
};

PlaneMap planeMap(const QRect& from, const QRect& to)
{
    return {{double(from.left()), double(from.width()), double(to.left()), double(to.width())},
            {double(from.top()), double(from.height()), double(to.top()), double(to.height())},
            from.width() != 0 && from.height() != 0};
}

PlaneMap logicalToDevice(QPainter* painter)
{
    if (!painter)
        return {{}, {}, false};
    return planeMap(painter->window(), painter->viewport());
}

PlaneMap deviceToLogical(QPainter* painter)
{
    if (!painter)
        return {{}, {}, false};
    return planeMap(painter->viewport(), painter->window());
}

void mapPoint(const PlaneMap& map, QPoint& point)
{
    if (map.valid)
        point = QPoint(map.x(point.x()), map.y(point.y()));
}

void mapRect(const PlaneMap& map, MRect& rect)
{
    if (!map.valid)
        return;
    rect = MRect(map.x(rect.left), map.y(rect.top), map.x(rect.right), map.y(rect.bottom));
}

void mapSize(const PlaneMap& map, MSize& size)
{
    if (!map.valid)
        return;
    MRect rect(0, 0, size.width, size.height);
    mapRect(map, rect);
    size = MSize(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
}

} // namespace

void logicalToDevicePoint(QPainter* painter, QPoint& point)
{
    mapPoint(logicalToDevice(painter), point);
}

void logicalToDeviceRect(QPainter* painter, MRect& rect)
{
    mapRect(logicalToDevice(painter), rect);
}

void logicalToDeviceSize(QPainter* painter, MSize& size)
{
    mapSize(logicalToDevice(painter), size);
}

void deviceToLogicalPoint(QPainter* painter, QPoint& point)
{
    mapPoint(deviceToLogical(painter), point);
}

void deviceToLogicalRect(QPainter* painter, MRect& rect)
{
    mapRect(deviceToLogical(painter), rect);
}

void deviceToLogicalSize(QPainter* painter, MSize& size)
{
    mapSize(deviceToLogical(painter), size);
}

int deviceToLogicalLength(QPainter* painter, int length)
{
    QPoint point(length, length);
    deviceToLogicalPoint(painter, point);
    return point.x();
}

void findImageMargins(const QImage& source, int* top, int* bottom, int* left, int* right,
                      QRgb background)
{
    const QImage image =
        source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // Rows are read through one base pointer: asking the image for a scan line per pixel cost
    // more than the comparisons, and ink labels scan several thousand pixels per measurement.
    const uchar* const bits = image.constBits();
    const qint64 stride = image.bytesPerLine();
    auto row = [bits, stride](int y) {
        return reinterpret_cast<const QRgb*>(bits + qint64(y) * stride);
    };
    auto rowBlank = [&](int y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x] != background)
                return false;
        }
        return true;
    };
    int t = 0;
    while (t < height && rowBlank(t))
        ++t;
    if (t == height) {
        *top = *bottom = height;
        *left = *right = width;
        return;
    }
    int b = 0;
    while (rowBlank(height - 1 - b))
        ++b;
    // Only the rows between the blank bands can hold ink; both of them do, so each side's blank
    // band is the narrowest one over those rows, and a row is only read as far as the narrowest
    // band found so far.
    int l = width;
    int r = width;
    for (int y = t; y < height - b; ++y) {
        const QRgb* pixels = row(y);
        int blankLeft = 0;
        while (blankLeft < l && pixels[blankLeft] == background)
            ++blankLeft;
        l = blankLeft;
        int blankRight = 0;
        while (blankRight < r && pixels[width - 1 - blankRight] == background)
            ++blankRight;
        r = blankRight;
    }
    *top = t;
    *bottom = b;
    *left = l;
    *right = r;
}
