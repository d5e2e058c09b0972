/*
 * Draws random numbers of several kinds as expressions and builds coefficient terms and two-term
 * sums from them. makeRandomNumber picks the routine by kind; a routine that must meet conditions
 * redraws up to kMaxExpressionRedraws times and then answers with invalidRandomExpression. The two
 * builders draw their coefficients through it, report them with their values times 1000, and
 * multiply only when they are valid. Everything is drawn from the thread's generator, so an added,
 * removed or reordered draw changes what a seed yields.
 */
#include "RandomExpressions.h"

#include "CString.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// low + rand % (high - low + 1) in 64 bits, so that no range overflows; low when low >= high.
qint64 drawBetween(qint64 low, qint64 high)
{
    // A range of one value, or a reversed one, takes no draw from the generator.
    if (low >= high)
        return low;
    return low + threadRand() % (high - low + 1);
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

// The denominator of a fraction: the given one when at least 2; else 2 .. high for low <= 2, or
// low .. high for low >= 3. Chosen once per call.
qint64 fractionDenominator(int low, int high, int denominator)
{
    if (denominator >= 2)
        return denominator;
    // Keeps the result at 2 or more, so the fraction never has denominator 1 or 0: low = 0 and
    // high = 5 give 2 + (0 .. 3), that is 2 .. 5.
    if (low <= 2)
        return high <= 2 ? 2 : 2 + threadRand() % (qint64(high) - 1);
    return drawBetween(low, high);
}

MExpression randomInteger(int low, int high, bool nonZero, int avoid)
{
    for (int draw = 0; draw < kMaxExpressionRedraws; ++draw) {
        // A one-value range 0 .. 0 yields 0 even with nonZero, since no redraw could find anything
        // else. If that one value equals avoid, each pass fails and the result is invalid.
        qint64 value = drawBetween(low, high);
        // nonZero redraws count towards the same bound as avoid redraws.
        if (nonZero && value == 0 && low < high)
            continue;
        const MExpression result(static_cast<long>(value));
        if (avoid != 0 && result.isEqual(MExpression(avoid)))
            continue;
        return result;
    }
    return invalidRandomExpression();
}

MExpression randomDecimal(int low, int high, int avoid, int decimals)
{
    // The number is drawn as a whole count of steps of 1 / scale. With -2 .. 3 and scale 10 the
    // draw runs over -20 .. 30, and 17 becomes 1.7.
    double scale = 1;
    if (decimals >= 1) {
        // Beyond 9 places the scaled range no longer fits a draw; 10^9 already exceeds it.
        for (int i = 0; i < std::min(decimals, 9); ++i)
            scale *= 10.0;
    } else if (threadRand() % 100 < 85) {
        scale = 10;
    } else {
        scale = percentChance(66) ? 100 : 1000;
    }
    const qint64 s = qint64(scale);
    const qint64 from = qint64(low) * s;
    const qint64 to = qint64(high) * s;
    for (int draw = 0; draw < kMaxExpressionRedraws; ++draw) {
        qint64 v = from;
        if (from < to) {
            v = drawBetween(from, to);
            // Zero is redrawn for every real range; only a range with low >= high can return it.
            if (v == 0)
                continue;
        }
        // Compared in scaled steps: avoid = 2 at scale 100 rejects 200 but keeps 201, which is
        // 2.01.
        if (avoid != 0 && double(v) == double(avoid) * scale)
            continue;
        return MExpression(MNumber(double(v) / scale));
    }
    return invalidRandomExpression();
}

MExpression randomMixedNumber(int low, int high, bool nonZero, int avoid, int denominator)
{
    // A small share of whole numbers. Only this path needs nonZero and avoid, because below the
    // fraction part n / d is never whole, so the value can be neither zero nor an integer.
    if (threadRand() % 100 < 5)
        return makeRandomNumber(low, high, 3, nonZero, avoid, 0, 0);
    const qint64 d = fractionDenominator(low, high, denominator);
    qint64 n = 1;
    if (d > 2) {
        // n = 1 is always coprime, so the bound is never the answer; past it n stays 1.
        for (int draw = 0; draw < kMaxExpressionRedraws; ++draw) {
            const qint64 candidate = 1 + threadRand() % (d - 1);
            if (greatestCommonDivisor(int(candidate), int(d)) == 1) {
                n = candidate;
                break;
            }
        }
    }
    qint64 w = 0;
    if (threadRand() % 100 < 95) {
        // Usually keeps the whole part small: low = -10 and high = 12 give -3 .. 6, while a high
        // of 5 or less caps it at 2 unless low is larger. The remaining 5% use the wider range up
        // to 100.
        const qint64 lo = std::max(low, -3);
        if (high > 5) {
            const qint64 hi = std::min(high / 2, 100);
            w = drawBetween(lo, hi);
        } else {
            w = lo >= 2 ? lo : drawBetween(lo, 2);
        }
    } else {
        w = drawBetween(low, std::min(high, 100));
    }
    if (w == 0) {
        MExpression quotient =
            MExpression(static_cast<long>(n)) / MExpression(static_cast<long>(d));
        quotient.simplify(kSimplifyExpand);
        return quotient;
    }
    // The fraction part must point away from zero: w = -2, n = 1, d = 3 gives -7/3, which is -2
    // 1/3, whereas adding n would give -5/3.
    const qint64 numerator = w > 0 ? w * d + n : w * d - n;
    if (!fitsInt(numerator))
        return invalidRandomExpression();
    return MExpression(MTerm(MNumber(qint32(numerator), qint32(d), true, false)));
}

MExpression randomQuotient(int low, int high, bool nonZero, int avoid, int denominator)
{
    if (threadRand() % 100 < 7)
        return makeRandomNumber(low, high, 3, nonZero, avoid, 0, 0);
    const qint64 d = fractionDenominator(low, high, denominator);
    // A denominator given by the caller has to survive reduction, so 3/6 is redrawn for d = 6;
    // with a drawn denominator, reducible quotients are accepted.
    const bool coprime = denominator >= 2;
    for (int draw = 0; draw < kMaxExpressionRedraws; ++draw) {
        // The value lies within -2 .. 2, or above 0 and up to 2 when low is not negative; beyond
        // that sign, low and high only affect the denominator.
        const qint64 n = low >= 0 ? 1 + threadRand() % (2 * d) : drawBetween(-2 * d, 2 * d);
        if (low < 0 && nonZero && n == 0)
            continue;
        if (!fitsInt(n))
            continue;
        if (coprime && n != 0 && greatestCommonDivisor(int(std::llabs(n)), int(d)) != 1)
            continue;
        // Only a whole quotient can equal avoid: 6/3 is redrawn for avoid = 2, while 7/3 fails the
        // remainder test and stays.
        if (avoid != 0 && n % d == 0 && n / d == avoid)
            continue;
        MExpression quotient =
            MExpression(static_cast<long>(n)) / MExpression(static_cast<long>(d));
        quotient.simplify(kSimplifyExpand);
        return quotient;
    }
    return invalidRandomExpression();
}

bool isWhole(const MExpression& value)
{
    double v = 0;
    return value.evaluate(v) && v == std::trunc(v);
}

void storeValue(int* out, const MExpression& value)
{
    // The output is optional, and an expression that does not evaluate is stored as 0.
    if (!out)
        return;
    double v = 0;
    *out = value.evaluate(v) ? valueCodeOf(v) : 0;
}

} // namespace

int valueCodeOf(double value)
{
    // Cuts toward zero, so 1/3 gives 333 and -1.2345 gives -1234. NaN has to be caught before the
    // conversion to int, where it would be undefined; infinities are clamped to the int limits.
    const double scaled = std::trunc(value * 1000);
    if (std::isnan(scaled))
        return 0;
    return int(qBound(double(std::numeric_limits<qint32>::min()), scaled,
                      double(std::numeric_limits<qint32>::max())));
}

MExpression invalidRandomExpression()
{
    MExpression invalid;
    invalid.reset();
    return invalid;
}

MExpression makeRandomNumber(int low, int high, int kind, bool nonZero, int avoid, int denominator,
                             int decimals)
{
    // Kind 2 stands for a fraction in either form, chosen evenly. The mixed-number and quotient
    // routines may call back with kind 3, which goes no deeper.
    if (kind == 2)
        kind = threadRand() % 100 < 50 ? 4 : 505;
    switch (kind) {
    case 3:
        return randomInteger(low, high, nonZero, avoid);
    case 1:
        return randomDecimal(low, high, avoid, decimals);
    case 4:
        return randomMixedNumber(low, high, nonZero, avoid, denominator);
    case 505:
        return randomQuotient(low, high, nonZero, avoid, denominator);
    default:
        // Any other kind gives the plain number -99 whatever the range, without a draw.
        return MExpression(-99);
    }
}

MExpression randomNumber(int low, int high, int kind, bool nonZero, int avoid, int denominator,
                         int decimals)
{
    return makeRandomNumber(low, high, kind, nonZero, avoid, denominator, decimals);
}

MExpression randomNumberWithValue(int low, int high, int kind, int* valueTimes1000, bool nonZero,
                                  int avoid, int denominator, int decimals)
{
    MExpression number = makeRandomNumber(low, high, kind, nonZero, avoid, denominator, decimals);
    storeValue(valueTimes1000, number);
    return number;
}

MExpression randomVariable(const char* letters)
{
    const char text[2] = {randomLetter(letters), 0};
    return MExpression(text);
}

MExpression& randomCoefficientWithFactors(MExpression& result, const MExpression& factorA,
                                          const MExpression& factorB, int* valueTimes1000,
                                          MExpression& coefficientOut, int low, int high, int kind,
                                          bool nonNegative, bool unitCoefficient, int maxFactors)
{
    // result and coefficientOut are written before the factors are read, so neither may be the
    // same object as factorA or factorB.
    MExpression coefficient(1);
    if (!unitCoefficient) {
        // Kind 2 can still produce a whole number, such as 4/2 or the share of integers, so it is
        // redrawn until a true fraction appears; an invalid draw ends the loop at once.
        int draw = 0;
        do {
            coefficient = makeRandomNumber(nonNegative ? 0 : low, high, kind, true, 1, 0, 0);
        } while (kind == 2 && coefficient.isValid() && isWhole(coefficient) &&
                 ++draw < kMaxExpressionRedraws);
        if (kind == 2 && isWhole(coefficient))
            coefficient = invalidRandomExpression();
    }
    coefficientOut = coefficient;
    storeValue(valueTimes1000, coefficient);
    result = coefficient;
    if (!coefficient.isValid())
        return result;

    // Up to maxFactors factors in all, shared by the two.
    int count = 0;
    // Each factor joins with a 40% chance and repeats with the same chance. The count is shared,
    // so with maxFactors 2 a squared factorA leaves no room for factorB.
    for (const MExpression* factor : {&factorA, &factorB}) {
        if (factor->countVariables(1, 1) > 0 && threadRand() % 100 < 40) {
            while (count < maxFactors) {
                result *= *factor;
                ++count;
                if (threadRand() % 100 >= 40)
                    break;
            }
        }
    }
    result.simplify(kind == 2 ? kSimplifyDivideOut : kSimplifyExpand);
    return result;
}

MExpression& randomLinearCombination(MExpression& result, const MExpression& termA,
                                     const MExpression& termB, int* valueATimes1000,
                                     int* valueBTimes1000, MExpression& coefficientAOut,
                                     MExpression& coefficientBOut, int low, int high, int kind,
                                     bool nonNegativeA, bool unitA, bool primeA)
{
    MExpression a;
    MExpression b;
    // For kind 2 one fraction among the two coefficients is enough: 5/2 and 3 are kept, 2 and 3
    // are drawn again. With unitA the fraction has to be b.
    int draw = 0;
    do {
        // unitA wins over the other switches, and primeA counts only together with nonNegativeA.
        if (unitA)
            a = MExpression(1);
        else if (nonNegativeA)
            a = primeA ? MExpression(randomPrimeUpTo(high))
                       : makeRandomNumber(0, high, kind, true, 0, 0, 0);
        else
            a = makeRandomNumber(low, high, kind, true, 0, 0, 0);
        b = makeRandomNumber(low, high, kind, true, 0, 0, 0);
    } while (kind == 2 && isWhole(a) && isWhole(b) && ++draw < kMaxExpressionRedraws);
    if (kind == 2 && isWhole(a) && isWhole(b)) {
        a = invalidRandomExpression();
        b = invalidRandomExpression();
    }
    // Stored before the validity check, so both values are set on the failing path too.
    storeValue(valueATimes1000, a);
    storeValue(valueBTimes1000, b);
    if (!a.isValid() || !b.isValid()) {
        // The coefficients are handed over even on failure, so the caller can see which of them
        // was invalid.
        coefficientAOut = std::move(a);
        coefficientBOut = std::move(b);
        result = invalidRandomExpression();
        return result;
    }
    result = (a * termA) + (b * termB);
    // The products hold copies, so the coefficients themselves are handed over.
    coefficientAOut = std::move(a);
    coefficientBOut = std::move(b);
    if (kind == 2) {
        result.simplify(kSimplifyDivideOut);
        result.separateCoefficients(0);
        result.sortTermsByDegree();
    } else {
        result.simplify(kSimplifyExpand);
    }
    return result;
}
