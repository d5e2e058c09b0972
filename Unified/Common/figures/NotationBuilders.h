// The inline notations of plane figures named by their points (line AB, ray AB, arc AB,
// triangle ABC, angle ABC, circle O) and the small equations and value lists built from them.
#pragma once

#include "CString.h"

class MExpression;
class MMathList;
class MMathObject;

// Each notation is a small figure grouped in one MShape (inline-alignment mode 3, so its y = 0
// line lies on the text baseline) and held by a content holder of kind 1208: the point names as
// an italic label starting at x = 0, plus the bar, arrowheads, arc, triangle, angle mark or
// circle. The group's name is "ManualEdit=" followed by the notation's bracket mark-up, which the
// text forms and the mark-up parser read back. Coordinates are drawing units (1440 per inch, y
// up). Results are new values owned by the caller; nothing is kept between calls, so the builders
// run on worker threads too. While onlineExportFlag is set the " = " runs and the congruence
// sign use "Times New Roman" and Unicode characters instead of the "Symbol" font.

// The names under a bar from x0 to x1 at height h - 60 (h the names' height): x0 = 6 (21 with a
// start arrowhead), x1 = w + 20; a name narrower than 100 gets a bar of about 100, centred. The
// list holds the one group; the caller names it.
MMathList makeBarNotation(const MMathList& names, bool endArrow, bool startArrow);
// "[line AB]": arrowheads at both ends.
MMathList makeLineNotation(const CString& pointNames);
// "[ray AB]": an arrowhead at the right end only.
MMathList makeRayNotation(const CString& pointNames);
// "[segment AB]": a bare bar.
MMathList makeSegmentNotation(const CString& pointNames);
// "[measure of segment AB]": the names alone, told apart by the mark-up only.
MMathObject makeSegmentMeasureNotation(const CString& pointNames);
// An arc over the names, the prefix (when not empty) drawn before them: "M" or "m" gives
// "[measure of arc AB]", "L" or "l" "[length of arc AB]", anything else "[arc AB]".
MMathList makeArcNotation(const CString& pointNames, const CString& prefix);
MMathList makeArcMeasureNotation(const CString& pointNames);
MMathList makeArcLengthNotation(const CString& pointNames);
// "[triangle ABC]": a small triangle before the names.
MMathList makeTriangleNotation(const CString& pointNames);
// "[angle ABC]", or with measure an "m" in front and "[measure of angle ABC]".
MMathList makeAngleNotation(const CString& pointNames, bool measure);
MMathList makeAngleNotation(char name, bool measure);
// "[circle O]": a circle with its centre dot before the name.
MMathList makeCircleNotation(const CString& centreName);
// The congruence sign as a figure holding one label; it has no mark-up.
MMathObject makeCongruentSignNotation();

// notation " = " value, each an item of the list.
MMathList makeSegmentMeasureEquation(const CString& pointNames, const MExpression& value,
                                     const CString& unit);
MMathList makeAngleMeasureEquation(const CString& pointNames, const MExpression& value,
                                   bool measure);
// The value printed "%g", followed by "°" with degreeSign.
MMathList makeAngleValueEquation(const CString& pointNames, double value, bool measure,
                                 bool degreeSign);
MMathList makeAngleValueEquation(char name, double value, bool measure, bool degreeSign);
// A unit "°" follows the value directly; any other unit after a blank.
MMathList makeArcMeasureEquation(const CString& pointNames, const MExpression& value,
                                 const CString& unit);
MMathList makeArcLengthEquation(const CString& pointNames, const MExpression& value,
                                const CString& unit);

// The integer (and "°" with degreeSign), every item at pointSize points.
MMathList makeIntegerMathList(int value, bool degreeSign, int pointSize);
MMathList makeExpressionMathList(const MExpression& value, bool degreeSign);
// An italic "Times New Roman" run of the character (kind 1108); colour 0x00BBGGRR.
MMathObject makeItalicCharText(char ch, int pointSize, int colour);
// "%i", followed by "°" with degreeSign.
CString integerText(int value, bool degreeSign);
