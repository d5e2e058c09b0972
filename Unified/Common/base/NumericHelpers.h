// The number work every subsystem repeats: tolerant comparison and rounding of doubles, guarded
// integer arithmetic, fraction approximation and small equation solvers. The sign test of two
// expressions' values is with the expressions (ExpressionNumericHelpers.h).
#pragma once

// All functions are stateless and safe on any thread. Failures are reported by value: 0 from the
// counting functions, -1 from mulDiv, false from the solvers and approximateFraction.
// Conversions of doubles to int truncate; a value beyond the int range gives the nearest int
// bound and NaN gives 0, so no conversion is ever undefined.

// Tolerances and rounding

// -tolerance < a - b < tolerance, both bounds strict.
bool equalWithin(const double& a, const double& b, double tolerance);

// |a - b| < max(|a + b| * 2^-52 * factor, 1e-13), or |a - b| below the smallest normal double:
// relative for large values with an absolute floor near zero. Factor 4 tests equality, factor
// 400 a whole number.
bool almostEqual(const double& a, const double& b, double factor);

// almostEqual(x, roundToInt(x), factor); callers pass 400.
bool isNearlyInteger(double x, double factor);

// Halves go away from zero: 2.5 -> 3, -2.5 -> -3.
int roundToInt(double x);
int floorToInt(double x);
int ceilToInt(double x);

// x rounded to a multiple of 1/denominator. The integer part stays; the fraction times the
// denominator is rounded outward with a bias of 0.500001, so a value a hair below a half still
// rounds outward (2.4999995 -> 3 for denominator 1). A denominator of 0 returns x.
double roundToFraction(double x, int denominator);

// step * roundToInt(x / step); a step of 0 returns x.
double roundToMultiple(double x, double step);
// The same computed in doubles and rounded back half away from zero; a step of 0 returns x.
int roundToMultiple(int x, int step);

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0 or the result
// lies outside the int range.
int mulDiv(int a, int b, int c);

// Integers

// gcd(|a|, |b|), always positive. 1 when either argument is 0 (the fraction code relies on
// dividing by it), and 1 for the one gcd that does not fit an int (both are INT_MIN).
int greatestCommonDivisor(int a, int b);

// The largest perfect square dividing |n|; 1 when there is none and for 0.
int largestSquareFactor(int n);

// False for every n below 2.
bool isPrime(int n);

// n!; 1 for 0 and 1; 0 for a negative n and from 13 on (no longer fits an int).
int factorial(int n);

// n choose k; 1 for k = 0 or k = n (0 choose 0 included); 0 for n < 0, k < 0, k > n, or a
// result beyond the int range.
int combinationCount(int n, int k);

// n * (n - 1) * ... * (n - k + 1); 1 for k = 0 (0, 0 included); 0 for n < 0, k < 0, k > n, or a
// result beyond the int range.
int permutationCount(int n, int k);

// Steps *a, *b (first made positive) to the next factor pair of p = a * b in order of the first
// factor, so from (1, p) the calls visit every pair up to (p, 1). False at (p, 1), when either is
// 0, when either is INT_MIN, or when p exceeds the int range.
bool nextFactorPair(int* a, int* b);

// |a| % 2 == |b| % 2.
bool sameParity(int a, int b);

// x is a whole number in the int range and a multiple of n (n = 0 gives false).
bool isIntegerMultiple(double x, int n);

// Sort comparators: descending ints (negative when *a is larger), ascending signed chars.
int compareIntsDescending(const int* a, const int* b);
int compareChars(const char* a, const char* b);

// Fractions, equations, signs

// A fraction equal to x within almostEqual factor 4, from at most 19 convergents of its continued
// fraction; whole numbers (factor 400) give n/1. False for |x| below 2^-31 or above 2^31 - 1, for
// NaN, and when no convergent with parts in the int range matches.
bool approximateFraction(double x, int* numerator, int* denominator);

// Real roots of a t^2 + b t + c = 0: 0 (outputs untouched) when a is almost 0 or the
// discriminant is negative; 1 when it is almost 0 (both roots written); else 2.
int quadraticRoots(double* root1, double* root2, double a, double b, double c);

// Solves s * u + t * v = w for the plane vectors u, v, w; false when u and v are almost parallel.
bool solveLinear2x2(const double u[2], const double v[2], const double w[2], double* s, double* t);

// Both negative, both positive, or both almost 0 (factor 4).
bool sameSign(const double& a, const double& b);
