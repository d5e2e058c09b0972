// Small stateless helpers of the number and term classes: decimal places, extremes, inch and
// millimetre lengths in layout units, divisibility, bit rotation, modular powers, searching and
// sorting ints, the next prime and weighted choices.
#pragma once

#include <QtGlobal>

// The smallest k in 0..6 with x * 10^k a whole number (almostEqual factor 4000, so 0.1 counts as
// one place despite its binary rounding error); -1 when there is none.
int decimalPlaces(double x);

double maxDouble(double a, double b);
double minDouble(double a, double b);
double maxOfThree(double a, double b, double c);
double maxOfFour(double a, double b, double c, double d);

// Lengths in layout units (1440 to the inch), rounded half away from zero.
int inchesToLayoutUnits(double inches);
int millimetresToLayoutUnits(double millimetres);

// False when either is 0; else whether |a| is a multiple of |b| or |b| of |a|.
bool oneDividesTheOther(int a, int b);

// False only for the two infinities and NaN.
bool isFinite(const double& x);

// value rotated right by shift (taken modulo 32).
unsigned rotateRight32(unsigned value, unsigned shift);

// base^exponent mod modulus by square-and-multiply with 64-bit products, so every 32-bit
// modulus is exact. When base mod modulus is 0 or 1 that value is the answer whatever the
// exponent: term hashes are defined this way. A modulus of 0 gives 0. The exponent is unsigned
// because hash exponents use all 32 bits.
quint32 powMod(quint32 base, quint32 exponent, quint32 modulus);

// An index of key in the ascending array, or -1.
int binarySearch(const int* values, int count, int key);

// The smallest prime above n (2 for n < 2); -1 for INT_MAX, whose next prime has no int.
int nextPrime(int n);

// Sorts in place, largest first.
void sortIntsDescending(int* values, int count);

// One value chosen with chances in proportion to the weights, drawing once from the calling
// thread's generator (not at all when the weights sum to 1). -99 when a weight is negative or
// the weights sum to 0.
int weightedChoiceOfTwo(int weightA, int weightB, int valueA, int valueB);
int weightedChoiceOfThree(int weightA, int weightB, int weightC, int valueA, int valueB,
                          int valueC);
