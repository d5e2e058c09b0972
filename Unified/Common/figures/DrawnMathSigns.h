// The two signs of typeset math that are drawn as outlines rather than taken from a font: the
// radical sign and the angle brackets around a vector's components.
#pragma once

#include "MExtent.h"

#include <QPoint>
#include <QPolygonF>

class QFont;
class QPainter;

// Both stretch to their content and look the same on every device. They work in the y-up drawing
// units of the painter set-up and take their colour from the painter's current pen; neither
// keeps state, so any thread may call them with its own painter.

// The ten vertices of the radical sign in its local frame (origin at the sign's origin, y up):
// the hook, the 1.5-stroke-wide short down-stroke, the rising stroke and the bar over a content
// of the given width and height, which ends at x = b + width with its top at the height. The
// stroke width is the font's rule width and the depth below the origin comes from the descent
// of "x". Empty when the shape has no meaning (a content or width without height).
QPolygonF radicalSignOutline(QPainter* painter, const QFont& font, int b, const MExtent& content);
// Fills that outline moved to (x, y) in the pen's colour; no outline is stroked.
void drawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int b,
                     const MExtent& content);

// A "<" (opening) or ">" (closing) one space wide, a little shorter than the content, stroked at
// a fifth of a space. Measure-only leaves the pen and the painter untouched; drawing advances
// the pen by the space width. Returns the bracket's extent.
MExtent drawAngleBracket(const MExtent& content, bool opening, QPainter* painter, QPoint& pen,
                         const QFont& font, bool measureOnly);
