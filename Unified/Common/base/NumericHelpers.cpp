/*
 * Tolerant comparison, clamped rounding, guarded integer arithmetic and small solvers, all without
 * shared mutable state. Conversions from double to int in the rounding functions pass through
 * truncToInt, which bounds them. almostEqual decides what counts as zero, whole or equal for the
 * fraction and equation code, so changing its tolerance shifts all of those results. Integer
 * functions compute in 64 bits and check the range before narrowing.
 */
#include "NumericHelpers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kIntMax = std::numeric_limits<int>::max();
constexpr qint64 kIntMin = std::numeric_limits<int>::min();
constexpr double kMachineEpsilon = std::numeric_limits<double>::epsilon(); // 2^-52
constexpr double kSmallestNormal = std::numeric_limits<double>::min();     // 2^-1022
// Near zero the relative tolerance shrinks to nothing, so this floor takes over.
constexpr double kAbsoluteFloor = 1e-13;

bool fitsNonNegativeInt(qint64 value)
{
    return value >= 0 && value <= kIntMax;
}

// Truncation toward zero that stays defined for every double.
int truncToInt(double x)
{
    // NaN fails both range comparisons below and would reach the undefined cast, so it is caught
    // first.
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0)
        return int(kIntMax);
    // The cutoff is one below INT_MIN because values between the two, such as -2147483648.5, still
    // truncate to INT_MIN.
    if (x <= -2147483649.0)
        return int(kIntMin);
    return int(x);
}

qint64 absolute(int value)
{
    return value < 0 ? -qint64(value) : qint64(value);
}

} // namespace

bool equalWithin(const double& a, const double& b, double tolerance)
{
    const double difference = a - b;
    return -tolerance < difference && difference < tolerance;
}

bool almostEqual(const double& a, const double& b, double factor)
{
    const double difference = std::fabs(a - b);
    // Near 1 with factor 4 this is about 1.8e-15, so the floor decides; near 1e6 it is about
    // 1.8e-9 and replaces the floor. For opposite signs the sum nearly cancels, leaving the floor
    // again.
    const double relative = std::fabs(a + b) * kMachineEpsilon * factor;
    return difference < std::max(relative, kAbsoluteFloor) || difference < kSmallestNormal;
}

bool isNearlyInteger(double x, double factor)
{
    return almostEqual(x, roundToInt(x), factor);
}

int roundToInt(double x)
{
    return truncToInt(x < 0 ? x - 0.5 : x + 0.5);
}

int floorToInt(double x)
{
    const int truncated = truncToInt(x);
    // Truncation is too high only for negative fractions: -2.3 gives -2, then -3. The kIntMin test
    // keeps a clamped value from wrapping.
    return double(truncated) > x && truncated > kIntMin ? truncated - 1 : truncated;
}

int ceilToInt(double x)
{
    const int truncated = truncToInt(x);
    return double(truncated) < x && truncated < kIntMax ? truncated + 1 : truncated;
}

double roundToFraction(double x, int denominator)
{
    if (denominator == 0)
        return x;
    double integerPart = 0;
    const double fraction = std::modf(x, &integerPart);
    const double scaled = fraction * denominator;
    // modf gives the fraction the sign of x, hence the two directions. For 2.3 and denominator 4,
    // 1.2 + 0.500001 floors to 1, giving 2.25.
    const double rounded = x >= 0 ? std::floor(scaled + 0.500001) : std::ceil(scaled - 0.500001);
    return rounded / denominator + integerPart;
}

double roundToMultiple(double x, double step)
{
    if (step == 0)
        return x;
    return step * roundToInt(x / step);
}

int roundToMultiple(int x, int step)
{
    if (step == 0)
        return x;
    // The outer rounding also clamps: INT_MAX with step 2 reaches 2^31 as a double and comes back
    // as INT_MAX.
    return roundToInt(double(step) * roundToInt(double(x) / step));
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    qint64 product = qint64(a) * b;
    // half carries the sign of c, so adding it when the signs agree, and subtracting it otherwise,
    // moves away from zero. For -7 * 1 / 2 the product becomes -8 and the quotient -4.
    const qint64 half = c / 2;
    // Moving the product half a divisor away from zero makes the truncating division round
    // halves away from zero.
    if ((product >= 0) == (c > 0))
        product += half;
    else
        product -= half;
    const qint64 quotient = product / c;
    if (quotient < kIntMin || quotient > kIntMax)
        return -1;
    return int(quotient);
}

int greatestCommonDivisor(int a, int b)
{
    quint64 x = quint64(absolute(a));
    quint64 y = quint64(absolute(b));
    if (x == 0 || y == 0)
        return 1;
    // Euclid's algorithm; when x is the smaller, the first pass merely swaps the two. 12 and 18 go
    // through (18, 12), (12, 6) and (6, 0), giving 6.
    while (y != 0) {
        const quint64 rest = x % y;
        x = y;
        y = rest;
    }
    return x > quint64(kIntMax) ? 1 : int(x);
}

int largestSquareFactor(int n)
{
    qint64 rest = absolute(n);
    qint64 result = 1;
    qint64 square = 4;
    for (qint64 k = 2; rest >= square; ++k) {
        // Repeats until the square no longer divides, so a composite k finds nothing left. For 72,
        // 4 leaves 18 and 9 leaves 2, giving 4 * 9 = 36.
        while (rest % square == 0) {
            rest /= square;
            result *= square;
        }
        square += 2 * k + 1; // (k + 1)^2 = k^2 + 2k + 1
    }
    return int(result);
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    static const int smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int prime : smallPrimes) {
        if (n == prime)
            return true;
    }
    for (int prime : smallPrimes) {
        if (prime < 29 && n % prime == 0)
            return false;
    }
    // With the primes below 29 ruled out as divisors, the smallest possible composite is 29 * 29 =
    // 841.
    if (n < 29 * 29)
        return true;
    for (qint64 divisor = 29; divisor * divisor <= n; divisor += 2) {
        if (n % divisor == 0)
            return false;
    }
    return true;
}

int factorial(int n)
{
    if (n < 0)
        return 0;
    qint64 result = 1;
    for (int i = 2; i <= n; ++i) {
        result *= i;
        // Checked after each factor, so the 64-bit product never overflows. 12! = 479001600 passes
        // and 13! stops here.
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return int(result);
}

int combinationCount(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (k == 0 || k == n)
        return 1;
    // C(n, k) = C(n, n - k), so the shorter side needs fewer steps.
    const int steps = std::min(k, n - k);
    // r = C(n, i - 1) becomes C(n, i) = r * (n - i + 1) / i. Cancelling gcd(r, i) first leaves a
    // divisor that divides n - i + 1 exactly, so no step grows beyond the final count and a
    // count that fits an int is never lost to an intermediate product.
    qint64 result = n;
    for (int i = 2; i <= steps; ++i) {
        const qint64 common = greatestCommonDivisor(int(result), i);
        // For 6 choose 3: 6 becomes (6 / 2) * (5 / 1) = 15, then (15 / 3) * (4 / 1) = 20.
        result = (result / common) * ((n - i + 1) / (i / common));
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return int(result);
}

int permutationCount(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (k == 0)
        return 1;
    qint64 result = n;
    for (int i = 1; i < k; ++i) {
        result *= n - i;
        if (!fitsNonNegativeInt(result))
            return 0;
    }
    return int(result);
}

bool nextFactorPair(int* a, int* b)
{
    // Tested before either output is written, because the absolute value of INT_MIN has no int.
    if (*a == kIntMin || *b == kIntMin)
        return false;
    *a = int(absolute(*a));
    *b = int(absolute(*b));
    if (*a == 0 || *b == 0)
        return false;
    const qint64 product = qint64(*a) * *b;
    // The first factor equals the product only when the second is 1, which is the last pair.
    if (product > kIntMax || *a == product)
        return false;
    // The next divisor above a. Below the square root it is found by counting up; past it, it
    // is the cofactor of the largest divisor at or below the square root, found by counting
    // down. Either search stays within the square root of the product.
    if (*a < *b) {
        // For 12 this search gives (1, 12), (2, 6), (3, 4). From (3, 4) it finds nothing, and the
        // downward search from root 3 gives (4, 3).
        for (qint64 candidate = qint64(*a) + 1; candidate * candidate <= product; ++candidate) {
            if (product % candidate == 0) {
                *a = int(candidate);
                *b = int(product / candidate);
                return true;
            }
        }
        qint64 root = qint64(std::sqrt(double(product)));
        while (root * root > product)
            --root;
        for (qint64 candidate = root; candidate >= 1; --candidate) {
            if (product % candidate == 0) {
                *a = int(product / candidate);
                *b = int(candidate);
                return true;
            }
        }
        return false;
    }
    // Past the square root, the next smaller b yields the next larger a: (4, 3), (6, 2), (12, 1).
    for (qint64 candidate = qint64(*b) - 1; candidate >= 1; --candidate) {
        if (product % candidate == 0) {
            *a = int(product / candidate);
            *b = int(candidate);
            return true;
        }
    }
    return false;
}

bool sameParity(int a, int b)
{
    // Compares the zero tests, not the remainders, since -3 % 2 is -1 while 3 % 2 is 1.
    return (a % 2 == 0) == (b % 2 == 0);
}

bool isIntegerMultiple(double x, int n)
{
    // NaN differs from its own truncation and is rejected there; infinities equal theirs and need
    // the range test.
    if (n == 0 || x != std::trunc(x) || x < double(kIntMin) || x > double(kIntMax))
        return false;
    return qint64(x) % n == 0;
}

int compareIntsDescending(const int* a, const int* b)
{
    // The sign of *b - *a, without the overflow of the subtraction for far-apart values.
    return (*b > *a) - (*b < *a);
}

int compareChars(const char* a, const char* b)
{
    // Plain char may be signed or unsigned by platform; the cast fixes the order, so bytes from
    // 0x80 up sort before ASCII.
    return int(static_cast<signed char>(*a)) - int(static_cast<signed char>(*b));
}

bool approximateFraction(double x, int* numerator, int* denominator)
{
    if (std::isnan(x))
        return false;
    if (almostEqual(x, 0, 4)) {
        *numerator = 0;
        *denominator = 1;
        return true;
    }
    const bool negative = x < 0;
    x = std::fabs(x);
    const int whole = roundToInt(x);
    if (almostEqual(x, whole, 400)) {
        *numerator = negative ? -whole : whole;
        *denominator = 1;
        return true;
    }
    if (x < 4.656612875245797e-10 || x > 2147483647.0)
        return false;

    // Convergents of the continued fraction: q_k = a_k q_(k-1) + q_(k-2), p_k = round(q_k x).
    double z = x;
    // For 0.75 the terms are 0, 1, 3: the denominators become 1 and then 1 * 3 + 1 = 4, the
    // numerators 1 and 3, and 3/4 matches.
    double partial = std::trunc(x);
    qint64 den = 1;
    qint64 previousDen = 0;
    for (int iteration = 1;; ++iteration) {
        const double rest = z - partial;
        if (rest <= 0) // the expansion ended without a match (rounding noise)
            return false;
        z = 1.0 / rest;
        partial = std::trunc(z);
        if (partial > kIntMax)
            return false;
        const qint64 nextDen = den * qint64(partial) + previousDen;
        if (nextDen > kIntMax)
            return false;
        previousDen = den;
        den = nextDen;
        const double num = std::trunc(double(den) * x + 0.5);
        if (num > double(kIntMax))
            return false;
        *numerator = int(num);
        *denominator = int(den);
        // Stands before the match test, so the twentieth convergent is never accepted. Both
        // outputs are written on each pass, so they hold a meaningful fraction only when the
        // function returns true.
        if (iteration == 20)
            return false;
        if (almostEqual(x, num / double(den), 4))
            break;
    }
    if (negative)
        *numerator = -*numerator;
    return true;
}

int quadraticRoots(double* root1, double* root2, double a, double b, double c)
{
    if (almostEqual(a, 0, 4))
        return 0;
    // For t^2 - 3t + 2 this is 1, giving root1 = 2 and root2 = 1; root1 is the larger when a is
    // positive.
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    const double root = std::sqrt(discriminant);
    *root1 = (root - b) / (2 * a);
    *root2 = (-root - b) / (2 * a);
    return almostEqual(discriminant, 0, 4) ? 1 : 2;
}

bool solveLinear2x2(const double u[2], const double v[2], const double w[2], double* s, double* t)
{
    // Cramer's rule: u = (1, 0), v = (1, 1), w = (3, 2) give determinant 1, s = 1 and t = 2. The
    // outputs stay untouched when it is almost 0.
    const double determinant = u[0] * v[1] - u[1] * v[0];
    if (almostEqual(determinant, 0, 4))
        return false;
    *s = (w[0] * v[1] - v[0] * w[1]) / determinant;
    *t = (u[0] * w[1] - u[1] * w[0]) / determinant;
    return true;
}

bool sameSign(const double& a, const double& b)
{
    if (a < 0 && b < 0)
        return true;
    if (a > 0 && b > 0)
        return true;
    // Reached when the strict signs do not agree, so 0 and 1e-15 still count as the same.
    return almostEqual(a, 0, 4) && almostEqual(b, 0, 4);
}
