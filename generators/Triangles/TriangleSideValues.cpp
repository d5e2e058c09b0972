/*
 * Turns drawn side lengths into numbers to print. One random factor scales all three sides, then
 * each is rounded on its own to an integer, a simple fraction or a decimal, so the printed numbers
 * keep the drawing's proportions only approximately.
 */
#include "TriangleSideValues.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"

#include <algorithm>
#include <cmath>
#include <numeric>

MExpression nearestSimpleFraction(double x)
{
    const double magnitude = std::fabs(x);
    const double wholePart = std::floor(magnitude);
    const double f = magnitude - wholePart;
    int bestNumerator = 0;
    int bestDenominator = 1;
    double bestGap = f;
    // Rounding up is kept as 1/1, so it carries into the whole part: 2.98 becomes 2 * 1 + 1 = 3.
    if (1 - f < bestGap) {
        bestNumerator = 1;
        bestGap = 1 - f;
    }
    static const int denominators[] = {2, 3, 4, 5, 8, 10};
    for (int d : denominators) {
        for (int j = 1; j < d; ++j) {
            const double gap = std::fabs(f - double(j) / d);
            // The strict comparison keeps the smaller denominator: 2/4 can't replace 1/2.
            if (gap < bestGap) {
                bestGap = gap;
                bestNumerator = j;
                bestDenominator = d;
            }
        }
    }
    const int sign = x < 0 ? -1 : 1;
    const int whole = int(wholePart);
    int numerator = whole * bestDenominator + bestNumerator;
    int denominator = bestDenominator;
    const int common = std::gcd(numerator, denominator);
    if (common > 1) {
        numerator /= common;
        denominator /= common;
    }
    if (denominator == 1)
        return MExpression(sign * numerator);
    if (numerator > denominator)
        return MExpression(
            MTerm(MNumber(qint32(sign * numerator), qint32(denominator), true, false)));
    MExpression quotient = MExpression(long(sign * numerator)) / MExpression(long(denominator));
    quotient.simplify(kSimplifyExpand);
    return quotient;
}

void makeProportionalSideValues(double a, double b, double c, int largest, int format,
                                MExpression& first, MExpression& second, MExpression& third)
{
    // Integer division sets the lower end: 15 gives 7 to 15.
    const int r = randomInt(largest / 2, largest);
    const double longest = std::max({a, b, c});
    // Three zero lengths give factor 0 instead of a division by zero.
    const double factor = longest > 0 ? r / longest : 0;
    const int kind = numberKindForOption(format);
    MExpression* out[3] = {&first, &second, &third};
    // Sides 3, 4, 5 with r = 7 become 4.2, 5.6 and 7, printed as integers 4, 6 and 7.
    const double lengths[3] = {a * factor, b * factor, c * factor};
    for (int i = 0; i < 3; ++i) {
        const double length = lengths[i];
        if (kind == 3)
            *out[i] = MExpression(std::max(1, roundToInt(length)));
        else if (kind == 2)
            *out[i] = nearestSimpleFraction(length);
        else
            *out[i] = MExpression(roundToFraction(length, 10));
    }
}
