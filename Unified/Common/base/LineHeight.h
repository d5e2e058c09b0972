// Font-relative line height and rule width, and glyphs stretched to the height of their content.
#pragma once

#include "MExtent.h"

#include <QFont>
#include <QPen>
#include <QPoint>
#include <QString>

class QPainter;

// The line height in layout units: pixel size * 274/240, or * 293/240 for a "Symbol" font,
// rounded half away from zero; it equals the ascent plus descent that drawTextRun reports.
int fontLineHeight(const QFont& font);
// Three fifths of the line height, the height the fraction layout builds on.
int threeFifthsLineHeight(const QFont& font);
// The width of a fraction bar or another rule: 1/25 of the line height.
int ruleWidth(const QFont& font);
// The painter's current pen colour at the rule width, miter join, flat cap.
QPen makeRulePen(QPainter* painter, const QFont& font);

// Draws one glyph (a parenthesis, a bracket, another tall sign) stretched over the target box
// whose baseline is at pen.y: widened by widthPercent of its stretch, then narrowed to 82 % (46 %
// for "Symbol"), turned by degrees about the box's top-left corner (positive turns the top
// towards +x). With fitHeight the glyph is enlarged so that its visible part, not its line box,
// covers the target. Advances pen.x by the drawn width unless measureOnly. Reports the drawn
// width with the target's own height and descent.
MExtent drawStretchedText(QPainter* painter, const QFont& font, const QString& glyph, QPoint& pen,
                          const MExtent& target, bool fitHeight, bool measureOnly, int widthPercent,
                          double degrees);
// A "(" or ")" stretched over the content.
MExtent drawStretchedParenthesis(QPainter* painter, QPoint& pen, const QFont& font,
                                 const MExtent& content, bool opening, bool measureOnly);
