// Conversions between a painter's logical units (its window) and device pixels (its viewport),
// and the blank margins around a rendered image, for page views, image export and measuring.
#pragma once

#include "MRect.h"
#include "MSize.h"

#include <QPoint>
#include <QRgb>

class QImage;
class QPainter;

// Window W and viewport V are read from the painter at each call (widths right - left + 1):
//   device  x' = Vl + Vw * (x - Wl) / Ww     logical  x = Wl + Ww * (x' - Vl) / Vw
// and the same for y, in floating point, rounded half away from zero. A painter whose window
// (or, for the device-to-logical forms, viewport) has no width or height leaves its input as it
// was. Rectangles map each corner coordinate by itself; sizes map (0, 0, w, h) and keep
// |x2 - x1| and |y2 - y1|, so a flipped y axis still gives a positive size.
void logicalToDevicePoint(QPainter* painter, QPoint& point);
void logicalToDeviceRect(QPainter* painter, MRect& rect);
void logicalToDeviceSize(QPainter* painter, MSize& size);
void deviceToLogicalPoint(QPainter* painter, QPoint& point);
void deviceToLogicalRect(QPainter* painter, MRect& rect);
void deviceToLogicalSize(QPainter* painter, MSize& size);
// The x of the point (length, length) mapped from device to logical units.
int deviceToLogicalLength(QPainter* painter, int length);

// The rows above and below and the columns left and right that hold only the background (all
// 32 bits compared). An image of background only (or a null image) gives top = bottom = height
// and left = right = width. Images of another depth are read as 32-bit ARGB.
void findImageMargins(const QImage& image, int* top, int* bottom, int* left, int* right,
                      QRgb background);
