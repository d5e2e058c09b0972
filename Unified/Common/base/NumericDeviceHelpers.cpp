/*
 * Small number helpers that keep no state of their own. Comparison, rounding and primality come
 * from NumericHelpers, so results here follow its tolerances and its clamping to the int range.
 * The weighted choices share weightedDraw, which advances the calling thread's generator.
 * Intermediate values are widened to 64 bits wherever an int sum, product or absolute value could
 * overflow.
 */
#include "NumericDeviceHelpers.h"

#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>

namespace {

int compareIntsDescendingForSort(const void* a, const void* b)
{
    return compareIntsDescending(static_cast<const int*>(a), static_cast<const int*>(b));
}

// One draw g in 1..total (no draw for a total of 1); total is at least 1.
qint64 weightedDraw(qint64 total)
{
    // The remainder of a non-negative draw lies in 0..total-1, and adding 1 moves it to 1..total.
    return total == 1 ? 1 : threadRand() % total + 1;
}

} // namespace

int decimalPlaces(double x)
{
    for (int places = 0; places <= 6; ++places) {
        // Rounded in doubles rather than through int, so large whole values still count.
        if (almostEqual(x, std::round(x), 4000))
            return places;
        // Scaling follows the test, so pass k examines x * 10^k: 0.25 fails, 2.5 fails, 25 passes
        // and gives 2.
        x *= 10;
    }
    return -1;
}

double maxDouble(double a, double b)
{
    return a > b ? a : b;
}

double minDouble(double a, double b)
{
    return a < b ? a : b;
}

double maxOfThree(double a, double b, double c)
{
    return maxDouble(maxDouble(a, b), c);
}

double maxOfFour(double a, double b, double c, double d)
{
    return maxDouble(maxOfThree(a, b, c), d);
}

int inchesToLayoutUnits(double inches)
{
    return roundToInt(inches * 1440);
}

int millimetresToLayoutUnits(double millimetres)
{
    return roundToInt(millimetres * 1440 / 25.4);
}

bool oneDividesTheOther(int a, int b)
{
    if (a == 0 || b == 0)
        return false;
    // Widened before taking the absolute value, because |INT_MIN| does not fit an int.
    const qint64 x = std::llabs(qint64(a));
    const qint64 y = std::llabs(qint64(b));
    return x % y == 0 || y % x == 0;
}

bool isFinite(const double& x)
{
    return std::isfinite(x);
}

unsigned rotateRight32(unsigned value, unsigned shift)
{
    // Masking the left shift turns a shift of 0 into 0 rather than 32, which would be undefined
    // for a 32-bit value.
    return (value >> (shift & 31u)) | (value << ((0u - shift) & 31u));
}

quint32 powMod(quint32 base, quint32 exponent, quint32 modulus)
{
    if (modulus == 0)
        return 0;
    quint64 factor = base % modulus;
    if (factor <= 1)
        return quint32(factor);
    quint64 result = 1;
    // For 3^5 mod 7 the exponent bits are 101: result becomes 3, factor goes 3, 2, 4, and the last
    // bit gives 3 * 4 mod 7 = 5.
    for (quint32 bits = exponent; bits != 0; bits >>= 1) {
        if (bits & 1u)
            result = result * factor % modulus;
        factor = factor * factor % modulus;
    }
    return quint32(result);
}

int binarySearch(const int* values, int count, int key)
{
    int low = 0;
    int high = count - 1;
    while (low <= high) {
        // Halving the gap avoids the overflow that low + high could cause. With duplicates,
        // whichever equal element is hit first is returned.
        const int middle = low + (high - low) / 2;
        if (values[middle] < key)
            low = middle + 1;
        else if (values[middle] > key)
            high = middle - 1;
        else
            return middle;
    }
    return -1;
}

int nextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    // 2^31 - 1 is prime, so every smaller n finds its successor below it.
    for (qint64 candidate = n % 2 == 0 ? qint64(n) + 1 : qint64(n) + 2; candidate <= 2147483647;
         candidate += 2) {
        if (isPrime(int(candidate)))
            return int(candidate);
    }
    return -1;
}

void sortIntsDescending(int* values, int count)
{
    // A negative count must stop here, since size_t would turn it into a huge length.
    if (values == nullptr || count <= 1)
        return;
    std::qsort(values, size_t(count), sizeof(int), compareIntsDescendingForSort);
}

int weightedChoiceOfTwo(int weightA, int weightB, int valueA, int valueB)
{
    if (weightA < 0 || weightB < 0)
        return -99;
    const qint64 total = qint64(weightA) + weightB;
    if (total <= 0)
        return -99;
    // Weights 30 and 70 give valueA for draws 1..30 and valueB for 31..100. Draws start at 1, so a
    // weight of 0 is never chosen.
    return weightedDraw(total) <= weightA ? valueA : valueB;
}

int weightedChoiceOfThree(int weightA, int weightB, int weightC, int valueA, int valueB, int valueC)
{
    if (weightA < 0 || weightB < 0 || weightC < 0)
        return -99;
    const qint64 total = qint64(weightA) + weightB + weightC;
    if (total <= 0)
        return -99;
    const qint64 g = weightedDraw(total);
    if (g <= weightA)
        return valueA;
    if (g <= qint64(weightA) + weightB)
        return valueB;
    return valueC;
}
