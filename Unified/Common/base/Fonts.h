// Shared fonts, math-symbol characters and the one routine that draws or measures a text run.
#pragma once

#include "MExtent.h"

#include <QFont>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <atomic>

class QPainter;

// True only while an assignment for the online class service is being built: symbol characters
// are then real Unicode characters in "Times New Roman" instead of "Symbol" font codes. Changed on
// the GUI thread only, read on every thread without a lock.
extern std::atomic<bool> onlineExportFlag;

// The largest pixel size (layout units, 20 per point) text is drawn at: 1000 points, taller than
// any page. Sizes read from files are held to it, so a damaged size cannot ask Qt for a glyph
// cache the size of the address space.
constexpr int kMaxDrawnPixelSize = 20000;

// The calling thread's base font ("Times New Roman", pixel size 240 = 12 points). Each thread
// gets its own object, created on its first call and kept until exit; callers only read it.
const QFont* baseFont();

QFont italicFont(const QFont& font);
QFont uprightFont(const QFont& font);
// A copy in family "Symbol" ("Times New Roman" during an online export), italic or upright.
QFont toSymbolFont(const QFont& base, bool italic);
// A new 7-point "Symbol" font ("Times New Roman" during an online export).
QFont smallSymbolFont();
// A copy at two thirds of the size: exponents and subscripts.
QFont scriptFont(const QFont& font);
// A copy at numerator/denominator of the size; a zero denominator leaves the size as it was.
QFont scaledFont(const QFont& font, int numerator, int denominator);
int fontPixelSize(const QFont& font);
// The pixel size at which a variable's subscript is set: 7/12 of the font's.
int subscriptPixelSize(const QFont& font);
bool isSymbolFont(const QFont& font);

// One character for a math-symbol code: a "Symbol" font code point, or the Unicode character
// while onlineExportFlag is set; "?" for an unknown code. Draw it with toSymbolFont or
// smallSymbolFont, which switch family together with the codes.
QString symbolText(int code);

// The platform has no font with the classic "Symbol" code points, so text set in a "Symbol"
// family is drawn and measured as the Unicode characters those codes stand for, in
// "Times New Roman". Every run is drawn in the program's own page fonts (MPageFonts), whatever
// faces the machine has, and the few signs none of them has become look-alikes they have. These
// two give the font and the text actually handed to Qt.
QFont fontForDrawing(const QFont& font);
QString textForDrawing(const QFont& font, const QString& text);
// The font to set on the painter to draw a run of the font: fontForDrawing, except on an SVG
// generator, whose file names each text's family for the machine that shows it: there the family
// the run asks for ("Times New Roman" for a "Symbol" run).
QFont fontForDevice(QPainter* painter, const QFont& font);

// Draws (unless measureOnly) the text with its baseline starting at pen, in the y-up layout space
// of the painter set-up, and advances pen.x by the width when drawing. The vertical extent
// comes from the pixel size alone, never from the font files:
//   "Symbol":  ascent = size,           descent = size * 53 / 240
//   others:    ascent = size * 9 / 10,  descent = size * 29 / 120
// The painter's font is left as it was.
MExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                    bool measureOnly);

// Italic spacing of a variable factor's symbol (an ASCII letter or a named-symbol code:
// 1 pi, 2 theta, 3 infinity) as a fraction of the font's space width.
int leadingItalicOffset(int spaceWidth, char symbol);
int trailingItalicCorrection(int spaceWidth, char symbol);

// The five outline points of the radical sign in a y-up box of the given size, relative to its
// bottom-left corner. Null outputs are skipped.
void radicalSignPoints(int height, int width, QPoint* p1, QPoint* p2, QPoint* p3, QPoint* p4,
                       QPoint* p5);

// Preview overlays: the ascent and descent boxes of a measured item, and a 1/4-inch grid with the
// axes (negative halves blue, positive red).
void drawExtentBoxes(QPainter* painter, const QPoint& baseline, const MExtent& extent, QRgb colour);
void drawDebugGrid(QPainter* painter);

// The names of the set QFont::StyleStrategy flags, joined by "| ".
QString styleStrategyText(int strategyFlags);
