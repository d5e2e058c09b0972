// Random linear expressions in a variable that take given values at a given value of the variable:
// the measures of "find x" questions, made backwards from the answer.
#pragma once

class MExpression;

// The generator first fixes the value of x and the true measures, then asks for expressions such as
// 3x - 4 that equal those measures at that x. Every draw uses the calling thread's generator
// (RandomNumbers.h), so a seeded thread gets the same expressions again. Expressions are
// simplified (operation 600) unless said otherwise.

// g x + c (or, now and then, c + g x) with g xValue + c = target. g is drawn from
// e - spread/8 .. e + spread/8 around e = target / xValue (integer division; 1 when xValue is 0 or
// the quotient is 0), never 0, and at least 1 with positive set. When that range holds one value
// no number is drawn for g (g may then be 0, or above the range when positive raised it). g and c
// are written to coefficient and constant when those are not null.
MExpression linearExpressionCore(const MExpression& x, int xValue, int target, int spread,
                                 int* coefficient, int* constant, bool positive);

// The same for the fraction x = valueNumerator / valueDenominator and the target targetNumerator /
// targetDenominator (integers each): the integer form for the numerators, divided by the target's
// denominator, with x replaced by x times the value's denominator; some results keep the division
// inside (3x/4), the others show it as a coefficient (3/4 x).
MExpression linearExpressionFractionCore(const MExpression& x, MExpression valueNumerator,
                                         MExpression valueDenominator, MExpression targetNumerator,
                                         MExpression targetDenominator, int spread,
                                         int* coefficient, int* constant, bool positive);

// linearExpressionCore without its outputs.
MExpression randomLinearExpression(const MExpression& variable, int variableValue, int targetValue,
                                   int spread, bool positiveCoefficient);

// For exact values: integers, fractions, or decimals that convert to fractions. A value that is
// not rational (a root, a multiple of pi, an expression in a variable) gives the integer 0.
MExpression randomLinearExpressionFor(const MExpression& variable, MExpression variableValue,
                                      MExpression targetValue, int spread,
                                      bool positiveCoefficient);

// A form of targetValue that involves the variable, drawn again (at most 10 times) while the draw
// comes out a plain number. range is the spread of the coefficients; 1 or less works it out from
// the target: the ceiling of the square root of its size, at least 3, or 10 when it has no
// number. False when all 10 draws were plain numbers; out then holds the last one.
bool randomLinearForm(MExpression variable, MExpression variableValue, MExpression targetValue,
                      MExpression* out, int range);

// Forms for two, three or four values, each taking its value at the variable's value, drawn again
// (at most 10 times) until the relation between them still involves the variable once the forms
// are put in. The relation names the forms A, B, C and D (for example A + B + C - 180); the number
// 0 asks instead that the cross products of the forms and values differ (form1 value2 - form2
// value1, and for three or four values also the pairs 3-2 and 1-3), which refuses forms in the same
// proportion as the values. range is the spread of the coefficients; 1 or less works it out from
// the values: the ceiling of the largest square root of their sizes, at least 3, or 10 when a
// value has no number.
//
// Two values: mode 1 keeps the first a plain number (a copy of first), 2 the second; anything
// else makes both forms. Three or four values: each keep slot holds 0 or the number (1 .. 4) of a
// value that stays a plain number.
//
// False when no attempt passed; the outputs then hold the last attempt's forms.
bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression first,
                       MExpression second, MExpression* firstOut, MExpression* secondOut, int range,
                       MExpression relation, int mode);
bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression value1,
                       MExpression value2, MExpression value3, MExpression* form1,
                       MExpression* form2, MExpression* form3, int range, MExpression relation,
                       int keep1, int keep2);
bool randomLinearForms(MExpression variable, MExpression variableValue, MExpression value1,
                       MExpression value2, MExpression value3, MExpression value4,
                       MExpression* form1, MExpression* form2, MExpression* form3,
                       MExpression* form4, int range, MExpression relation, int keep1, int keep2,
                       int keep3);
