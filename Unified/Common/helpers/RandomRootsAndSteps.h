// Random square roots with a controlled square factor for the radical topics, and the random
// binomials, products and sums that multi-step equations are built around a given term.
#pragma once

#include <QtGlobal>

class MExpression;

// Every draw uses threadRand() of the calling thread (RandomNumbers.h); nothing keeps state. The
// random numbers come from RandomExpressions.h, so kinds are 3 integer, 1 decimal, 2 fraction
// (and 4, 505), and each chosen number is reported as its value times 1000 (a value code), which
// generators compare to avoid repeating a question. A null code pointer is allowed.
//
// A bounded search that finds nothing, or a radicand beyond the 32-bit integers, gives the
// invalid expression (kind -99) with every code 0.

// [coefficient times] the square root of C * X1^e1 * X2^e2 * X3^e3; the number 1 stands for a
// missing factor. With a chance of squareFreePercent (only when square is 0 and maxFactor > 4) C
// is a product of three integers in 2 .. maxFactor without a square factor and each e is 0 or 1;
// else C = square (k * k with k in 2 .. maxFactor when square is 0) times multiplier (or times an
// integer in 2 .. maxFactor when multiplier is 0) and each e is in 1 .. maxExponent. maxExponent 0
// draws no exponents. The radical code is C * 100000 + 101 E1 + 10 E2 (E the value codes of the
// exponents of X1 and X2, 0 for a factor equal to 1), in 64 bits. The coefficient (withCoefficient)
// is an integer in 2 .. maxFactor with positiveCoefficient, else in -maxFactor .. maxFactor, never
// 0 or 1; its value code, or 1 without one, goes to coefficientCode.
MExpression randomSquareRoot(const MExpression& x1, const MExpression& x2, const MExpression& x3,
                             qint64* radicalCode, int* coefficientCode, int squareFreePercent,
                             bool withCoefficient, int maxFactor, int maxExponent, int square,
                             int multiplier, bool positiveCoefficient);
// randomSquareRoot of a number alone (X1 = X2 = X3 = 1), the coefficient of either sign.
MExpression randomNumericSquareRoot(qint64* radicalCode, int* coefficientCode,
                                    int squareFreePercent, bool withCoefficient, int maxFactor,
                                    int maxExponent, int square, int multiplier);

// a term + b or a + b term (term first with a chance of 60 %), a and b non-zero in -range ..
// range of the kind, a non-negative with a chance of 50 % and 1 with a chance of unitPercent.
// codeA and codeB get the value codes of a and b, in the order written.
MExpression randomBinomial(const MExpression& term, int range, int kind, int* codeA, int* codeB,
                           int unitPercent);
// F times a randomBinomial (or the binomial times F): F is a non-zero number other than 1, or
// with termInFactor now and then the term times a non-zero number; with negativeFactor a
// negative number (a fraction or decimal drawn positive is negated, so the factor is always
// below 0). factorFirst puts F first; otherwise it comes first with a chance of 65 %. Simplified
// (605). codeFactor gets the number's value code.
MExpression randomProductWithBinomial(const MExpression& term, int range, int kind,
                                      bool termInFactor, bool negativeFactor, bool factorFirst,
                                      int* codeA, int* codeB, int* codeFactor);
// Two monomials, a binomial and a number or monomial, or two binomials, added and simplified
// (605); codes holds four value codes.
MExpression randomSumOfParts(const MExpression& term, int range, int kind, int* codes,
                             bool preferMixed);
// type 0: randomSumOfParts; 1: randomProductWithBinomial; 2: such a product P and a part G (a
// number, or a multiple of the term or its square) in random order; 3: two such products added.
// codes holds six value codes (0 .. 3 for type 0, 0 .. 2 for a product, 3 for G, 3 .. 5 for the
// second product). Any other type gives the invalid expression.
MExpression randomMultiStepExpression(const MExpression& term, int type, int range, int* codes,
                                      int kind, bool termInFactor, bool negativeFactor,
                                      bool factorFirst);

// A side randomMultiStepExpression would make, read as the line slope * term + intercept it
// stands for, with the most decimal places any of its numbers shows, and whether it is a line at
// all (a factor that holds the term makes a square).
struct MultiStepLine
{
    double slope = 0;
    double intercept = 0;
    int places = 0;
    bool linear = true;
};

// The same draws randomMultiStepExpression(term, type, range, codes, kind, ...) makes, in the
// same order, read as a line without building or simplifying the expression: the thread's
// generator stands afterwards where the expression would leave it. A search that draws many sides
// and keeps few reads them so, and makes only a kept one, from the generator's state before its
// draws (threadRandState). Integers and decimals only: fractions (kind 2) redraw whole pairs by
// their values, and false comes back for them before any draw; false also for a type
// randomMultiStepExpression refuses or a number it could not draw.
bool randomMultiStepLine(int type, int range, int kind, bool termInFactor, bool negativeFactor,
                         bool factorFirst, MultiStepLine& line);
