// The general solutions of f(x) = v for the six trigonometric functions, written with an integer
// variable (30 + 360n, pi/6 + 2 pi n), for the equation solver.
#pragma once

class MExpression;
class MSolutionSet;

// function: 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot; value: an expression with a numeric value.
// The base angle comes from the exact special values first, else from the numeric inverse;
// the second base angle is 180 - theta for sin and csc, -theta for cos and sec, theta itself for
// tan and cot, both brought into [0, 360). The solutions go into the cleared set, in degrees or
// radians: exact where a base angle is a whole number of degrees, else a decimal rounded to
// decimals places (when decimals >= 1). A base angle of 0 writes the period term alone.
//
// True when solutions were written. False, the set untouched, when none could be found: with
// *failed set (when given) for a code outside 0..5, a value without a numeric value, or an
// integer variable that is no letter other than i (it would give a period of 0); with *failed
// clear for a value outside the function's range (a sine of 2).
bool trigEquationSolutions(int function, const MExpression& value, MSolutionSet& solutions,
                           bool degrees, int decimals, char integerVariable, bool* failed);
