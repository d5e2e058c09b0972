// The exact values of the six trigonometric functions at the special angles, as expressions
// (1/2, sqrt(3)/2, -sqrt(2)/2, or the undefined form 1/0), for the trigonometry topics and the
// simplifier's exact-value rule.
#pragma once

class MExpression;

// function: 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot; angle in degrees when degrees is set, else
// in radians. True when result holds an exact value: the odd multiples of 15 and of 22.5 degrees
// come from the tables of Angles.h as they build them; the quadrant angles and the multiples of
// 30 and 45 degrees are composed here and simplified (operation 600), where an undefined value
// (tan 90, cot 0, ...) is the expression parsed from "1/0". False when no exact form is known (the
// result may then have been changed), and at once, result untouched, for a code outside 0..5.
// Stateless, safe on any thread.
bool exactTrigValue(int function, MExpression& result, double angle, bool degrees);
