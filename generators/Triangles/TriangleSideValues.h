// Side lengths of a drawn triangle as a worksheet states them: in proportion to the drawing,
// scaled so the longest lies between half the largest number and the largest number.
#pragma once

class MExpression;

// |x| with its fractional part replaced by the nearest of 0, 1 and j/d for d = 2, 3, 4, 5, 8, 10
// (the earliest candidate wins a tie), with the sign of x: an integer when whole, a proper
// fraction below 1, else a mixed number.
MExpression nearestSimpleFraction(double x);

// The three lengths times r / (the longest), r a random whole number from largest / 2 to
// largest, in the number kind of the dialog's format (0 integers, 1 fractions, else decimals):
// integers round half away from zero and never below 1, fractions are nearestSimpleFraction,
// decimals round to tenths.
void makeProportionalSideValues(double a, double b, double c, int largest, int format,
                                MExpression& first, MExpression& second, MExpression& third);
