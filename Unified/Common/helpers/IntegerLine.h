// The line through the values at 0 and 1 of the difference of two sides with integer numbers,
// and the slope of one such side, read off the trees exactly, so that an equation builder can
// judge a draw without simplifying, solving or differentiating it.
#pragma once

#include <QtGlobal>

class MExpression;

// Both read sides built only of sums, products and term leaves with real integer coefficients
// and no letter but the given one, a leaf's exponents from 0 up and adding up to 7 at most. Each
// answers false, its outputs untouched, for a side of any other form, a letter the engine reads as
// a number (e, i) or a number beyond 2^60 on the way.

// intercept = (left - right) at 0 and slope = (left - right) at 1 minus the intercept, so that
// left - right is slope x + intercept whenever it is linear.
bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept);
// The side multiplied out, also false when it is of degree above 7. linear: it is of degree 1 at
// most; slope is then its coefficient of the letter (0 for a number), which is what its
// derivative simplifies to.
bool integerSlopeOfSide(const MExpression& side, char letter, bool& linear, qint64& slope);
