// The line through the values at 0 and 1 of the difference of two sides with integer numbers,
// read off the trees exactly, so that an equation builder can discard a draw whose linear
// solution is no integer (or too large) without simplifying or solving it.
#pragma once

#include <QtGlobal>

class MExpression;

// For sides built only of sums, products and term leaves with real integer coefficients and no
// letter but the given one (with exponents from 0 up): intercept = (left - right) at 0 and
// slope = (left - right) at 1 minus the intercept, so that left - right is slope x + intercept
// whenever it is linear. False, the outputs untouched, for a side of any other form, a letter the
// engine reads as a number (e, i) or a value beyond 2^60 on the way.
bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept);
