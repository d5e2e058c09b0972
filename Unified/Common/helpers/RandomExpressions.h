// Random numbers as expressions for the topic generators: whole numbers, decimals, fractions as
// quotients and mixed numbers, a random variable, a coefficient with variable factors and a
// two-term combination a A + b B.
#pragma once

class MExpression;

// Number kinds: 3 integer, 1 decimal, 4 mixed number (a proper fraction when the whole part is
// 0), 505 fraction written as a quotient and simplified, 2 either 4 or 505 with equal chance.
// Every draw uses threadRand() of the calling thread (RandomNumbers.h), so a seeded thread
// repeats its numbers; nothing keeps state between calls.
//
// Every "draw again" loop gives up after kMaxExpressionRedraws draws and then answers the invalid
// expression (kind -99, isValid() false), never a number that breaks the rules asked for: asking
// to avoid the only value a range allows (kind 3 with low = high = avoid) ends there.
constexpr int kMaxExpressionRedraws = 1000;

// low .. high both included. nonZero: integers never 0 (decimals from a range of several values
// are never 0 anyway); avoid (0 for nothing): the value never drawn for integers and decimals;
// denominator below 2: chosen here (with one given, quotient numerators are coprime to it);
// decimals below 1: 1 place (85 %), 2 or 3. Any other kind gives the integer -99.
MExpression makeRandomNumber(int low, int high, int kind, bool nonZero, int avoid, int denominator,
                             int decimals);
// makeRandomNumber.
MExpression randomNumber(int low, int high, int kind, bool nonZero, int avoid, int denominator,
                         int decimals);
// makeRandomNumber, its value times 1000 truncated toward zero into *valueTimes1000 (when not
// null; 0 when it has no value, held in the int range).
MExpression randomNumberWithValue(int low, int high, int kind, int* valueTimes1000, bool nonZero,
                                  int avoid, int denominator, int decimals);
// One letter of letters (randomLetter's default pool for null or empty) as a variable.
MExpression randomVariable(const char* letters);

// A coefficient (1 with unitCoefficient, else a random number from nonNegative ? 0 : low to
// high, never 0 or 1, and for kind 2 never whole) times up to maxFactors factors: each factor
// with variables is taken with a chance of 40 % and again while a further 40 % draw succeeds,
// factorA first. Simplified (603 for kind 2, else 600). coefficientOut and *valueTimes1000 get
// the coefficient and its value times 1000.
MExpression& randomCoefficientWithFactors(MExpression& result, const MExpression& factorA,
                                          const MExpression& factorB, int* valueTimes1000,
                                          MExpression& coefficientOut, int low, int high, int kind,
                                          bool nonNegative, bool unitCoefficient, int maxFactors);
// a termA + b termB with non-zero a and b from low .. high of the kind; a is 1 with unitA, from 0
// .. high with nonNegativeA (a prime not above high with primeA as well). For kind 2 both are
// drawn again while both are whole; the sum is simplified (603), its coefficients separated and
// its terms ordered by degree. Other kinds are simplified with 600.
MExpression& randomLinearCombination(MExpression& result, const MExpression& termA,
                                     const MExpression& termB, int* valueATimes1000,
                                     int* valueBTimes1000, MExpression& coefficientAOut,
                                     MExpression& coefficientBOut, int low, int high, int kind,
                                     bool nonNegativeA, bool unitA, bool primeA);

// The value times 1000 truncated toward zero, held in the int range; 0 for NaN.
int valueCodeOf(double value);
// The invalid expression the random builders answer when a redraw loop reaches its bound.
MExpression invalidRandomExpression();
