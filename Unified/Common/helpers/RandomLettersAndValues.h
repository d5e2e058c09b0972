// The small random choices of question generators: variable letters, units of length, primes and
// square-free radicands, weighted and enabled picks, a value near another for wrong answers and
// whole numbers rounded to a simpler size.
#pragma once

#include "CString.h"

class MExpression;

// Every draw uses threadRand() of the calling thread (RandomNumbers.h); the number and order of
// draws are fixed, so a seeded thread repeats its choices. Nothing keeps state between calls.
// Loops that draw until something fits give up after a fixed number of draws and return the
// failure value said below.

// set[rand % length]; a null or empty set means "xxxxnnnabmkvrp".
char randomLetter(const char* set);
// One pair of letters of pairs (two letters each), as single-variable expressions; a null, empty
// or odd-length text means the default pairs "xyxyxyxymnabuv".
void pickVariablePair(MExpression& first, MExpression& second, const char* pairs);
// The same for triples; the default is "xyzabcmnppqrhjkmpqxyzxyzxyz". A single triple costs no
// draw.
void pickVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                        const char* triples);
// The number kind of the random number builders for an options dialog's choice: 0 integers (3),
// 1 fractions (2), anything else decimals (1).
int numberKindForOption(int option);

// A random prime not above limit, from the primes 2 .. 109; 2 for a limit of 3 or less, any of
// the 29 for a limit of 109 or more.
int randomPrimeUpTo(int limit);
// A random n in max(low, 2) .. high with no square factor; 0 when low >= high or high < 2, or
// when no square-free number turned up within the draw limit.
int randomSquareFreeInt(int low, int high);

// "cm", "m", "km", "in", "ft", "yd" or "mi", each with chance 1/7.
CString randomLengthUnit();
// ft/in 12, yd/ft 3, cm/mm 10 or m/cm 100: the larger unit, the smaller, and how many smaller
// make one larger.
void randomUnitPair(CString& larger, CString& smaller, double& factor);

// d = rand % 100 + 1: the first i with d <= p0 + ... + pi, else 6.
int weightedPick7(int p0, int p1, int p2, int p3, int p4, int p5);
// The first i (0..10) with d <= p0 + ... + pi; 0 when d exceeds the whole sum.
int weightedPick11(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8, int p9,
                   int p10);

// A uniform index among the set flags; 0 when none is set.
int randomEnabledIndex3(bool f0, bool f1, bool f2);
int randomEnabledIndex4(bool f0, bool f1, bool f2, bool f3);
int randomEnabledIndex6(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5);
int randomEnabledIndex8(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7);
int randomEnabledIndex9(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                        bool f8);

// A random multiple of step within about spread * value of value (the range kept inside
// lower .. upper and widened to at least minChoices steps), never value itself; with
// roundFivesTens and a step of 1 a wide range often gives a multiple of 5 or 10. NaN when step is
// not positive or no multiple of step other than value lies in reach.
double randomValueNear(double value, double step, double spread, double lower, double upper,
                       bool roundFivesTens, double floor, int minChoices);
// Tried from the largest size tier down (value above 5000000: a multiple of 500000, ... above 1:
// a multiple of 0.1), each tier the value exceeds winning with the given percent chance; the
// first winner rounds the value to its multiple. Unchanged when no tier wins or value <= 1.
int roundNumberRandomly(int value, int percent);
// Permutes the characters in place, every order equally likely.
void shuffleCharacters(CString& text);
