// Puts any painter into the drawing unit space and derives the font-relative typesetting distances.
#pragma once

#include <QFont>

class QPainter;

// The drawing unit is 1/1440 inch (1/20 point); x grows to the right and y upwards, the device's
// top-left corner is (0, 0), so everything visible lies at x >= 0 and y <= 0. One inch spans
// |logical DPI| * zoom device pixels on each axis. The pen keeps its width and style and takes the
// colour (0x00BBGGRR). Callers add their own translation afterwards. Works on any device,
// QImage included, so worker threads can measure without a pixmap.
void setUpPainter(QPainter* painter, int colour, double zoom);

// Font-relative distances of the math layout, all measured with drawTextRun in measure-only mode
// from the pen (0, 0); the painter's font is left as it was.

// Width of " ".
int spaceWidth(QPainter* painter, const QFont& font);
// How far an exponent written after a variable factor is lifted: line height * 7 / 18.
int exponentRaise(const QFont& font);
// Height of a numerator's bottom above the baseline.
int fractionNumeratorRaise(QPainter* painter, const QFont& font);
// Depth of a denominator's top below the baseline; negative when it lies above.
int fractionDenominatorDrop(QPainter* painter, const QFont& font);
// Seats an exponent against the top of its base.
int exponentOverlap(QPainter* painter, const QFont& font);
int descentOfX(QPainter* painter, const QFont& font);
int widthOfM(QPainter* painter, const QFont& font);
int halfHeightOfH(QPainter* painter, const QFont& font);
int halfWidthOfX(QPainter* painter, const QFont& font);
