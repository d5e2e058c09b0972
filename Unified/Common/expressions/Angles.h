// Angles in degrees and the exact values of the trigonometric functions at the special angles:
// conversions, normalising, reference angles and quadrants, inverse functions in degrees, and
// the tables behind answers such as sqrt(3)/2 or pi/6.
#pragma once

#include "CString.h"

class MExpression;

// The six functions are numbered 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot everywhere. Angles are
// doubles in degrees unless a name says radians; pi is 3.141592653589793. Exact values are
// expression trees of integers, square roots, sums, negations and quotients, simplified
// (operation 600). Stateless, safe on any thread.

double radiansToDegrees(double radians);
double degreesToRadians(double degrees);

// The direction brought into [0, 360).
double normalizeDegrees(double degrees);
// The acute (or right) angle to the x axis: n, |n - 180| or 360 - n for n = normalizeDegrees(a).
double referenceAngle(double degrees);
// 1 up to 90 inclusive, 2 up to 180, 3 up to 270, else 4 (after normalising): 0, 90, 180 and 270
// belong to quadrants 1, 1, 2 and 3.
int quadrantOfAngle(double degrees);

// "sin" .. "cot"; "Error 5722" for a code outside 0..5.
CString trigFunctionName(int function);

// The inverse function in degrees (asin, acos, atan; csc, sec and cot through 1/value). False
// for a value outside the domain (badFunction false) or a code outside 0..5 (badFunction true).
// A cot of a negative value gives an angle between -90 and 0.
bool inverseTrigDegrees(int function, double* degrees, double value, bool* badFunction);
// The same for the numeric value of an expression; an expression without a value sets bad, as
// does a code outside 0..5.
bool inverseTrigDegreesOfExpression(int function, double* degrees, MExpression value, bool* bad);
// The special angle whose exact function value equals value (value equality): sin and csc give
// -90..90, cos and sec 0..180, tan -60..60, cot 30..150. False when no special value matches.
bool exactInverseTrig(int function, double* degrees, const MExpression& value, bool* badFunction);

// The exact value at an odd multiple of 15 degrees (15, 75, 105, ..., 345 after normalising),
// accepting a hair off a whole degree (almostEqual, factor 400). False for other angles.
bool exactTrigPiOver12(int function, double degrees, MExpression& result);
// The exact value at an odd multiple of 22.5 degrees, matched exactly (no tolerance).
bool exactTrigPiOver8(int function, double degrees, MExpression& result);

// pi k / 180 simplified, k the whole number of degrees (30 gives pi/6); for a fractional angle
// the decimal of degrees takes the place of k.
MExpression degreesToRadiansExpression(double degrees);
