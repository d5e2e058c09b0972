// Numbers, angles and computed values as math lists for questions and answers: whole values as
// integers, decimals as decimals, angles in degrees or as multiples of pi, and a value shown
// exactly or with the approximation sign.
#pragma once

#include "CString.h"

class MExpression;
class MMathList;

// Results are new lists owned by the caller; nothing is kept between calls, so these run on
// worker threads too. Font sizes are in points; the lists store twentieths of a point.

// The integer list (and "°" with degrees) when value is within almostEqual factor 4000 of a whole
// number; otherwise the decimal number, "°" as a plain-text item with degrees, every item at
// pointSize points.
MMathList makeNumberMathList(double value, bool degrees, int pointSize);
// The integer (and "°" with degrees) at 12 points.
MMathList makeIntegerMathList(int value, bool degrees);
// The segment measure notation " = " the value as a number (whole values as integers), no unit.
MMathList makeSegmentMeasureEquation(const CString& pointNames, double value);
// inDegrees and showDegrees: "30°"; inDegrees alone: pi/6; showDegrees alone: the value read as
// radians and shown in degrees; neither: the integer.
MMathList makeAngleMathList(int value, int inDegrees, int showDegrees);
// A value shown to 1/denominator (times 100 with percent, followed by "%"): an integer constant
// without percent alone; else the equation value = v when v is a multiple of 1/denominator, or
// the one approximation item value ≈ r (r the rounded v) otherwise. A value without a number gives
// the text "Expression not numeric".
MMathList makeDecimalValueMathList(const MExpression& value, int denominator, int percent);
