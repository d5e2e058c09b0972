/*
 * Each function turns one or a few threadRand() draws into a letter, a unit, an index or a number
 * by taking a remainder and using it as an offset into a table, a range or a percentage scale.
 * Where a draw may not fit, the code draws again up to kMaxDraws times and then returns a fixed
 * fallback. The functions share only constant tables, so what links one call to the next is the
 * thread's generator. Adding, dropping or reordering a draw therefore changes everything a seeded
 * thread produces afterwards.
 */
#include "RandomLettersAndValues.h"

#include "MExpression.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Repeats act as weights: x fills 4 of the 14 places and n 3. In the pair and triple pools below,
// xy is 4 of 7 pairs and xyz 4 of 9 triples.
const char kDefaultLetters[] = "xxxxnnnabmkvrp";
const char kDefaultPairs[] = "xyxyxyxymnabuv";
const char kDefaultTriples[] = "xyzabcmnppqrhjkmpqxyzxyzxyz";

// Must stay ascending, because randomPrimeUpTo takes the position of the first prime above the
// limit as the count of usable ones.
const int kPrimes[29] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43, 47,
                         53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};

// Draws that redraw until a value fits stop here; with a range that admits the value the chance
// of getting this far is nil, so the limit only matters for impossible requests.
const int kMaxDraws = 1000;
// Widening the range of randomValueNear by a step at a time stops here (a huge minChoices).
const int kMaxWidenings = 100000;

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

// A uniform index among the set flags: redrawn until a set one turns up, as the generators have
// always drawn it; past the draw limit the first set flag.
int randomEnabledIndex(const bool* flags, int count)
{
    int firstSet = -1;
    for (int i = 0; i < count && firstSet < 0; ++i) {
        if (flags[i])
            firstSet = i;
    }
    // With nothing enabled, the answer comes back without using a draw.
    if (firstSet < 0)
        return 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int i = threadRand() % count;
        if (flags[i])
            return i;
    }
    return firstSet;
}

} // namespace

char randomLetter(const char* set)
{
    if (!set || !*set)
        set = kDefaultLetters;
    return set[threadRand() % int(std::strlen(set))];
}

void pickVariablePair(MExpression& first, MExpression& second, const char* pairs)
{
    if (!pairs || !*pairs || std::strlen(pairs) % 2 != 0)
        pairs = kDefaultPairs;
    // Doubling the pair number keeps i even, so i + 1 stays inside the text: 14 letters give i
    // from 0 to 12.
    const int i = (threadRand() % (int(std::strlen(pairs)) / 2)) * 2;
    first = letterExpression(pairs[i]);
    second = letterExpression(pairs[i + 1]);
}

void pickVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                        const char* triples)
{
    if (!triples || !*triples || std::strlen(triples) % 3 != 0)
        triples = kDefaultTriples;
    const int count = int(std::strlen(triples)) / 3;
    const int i = (count >= 2 ? threadRand() % count : 0) * 3;
    first = letterExpression(triples[i]);
    second = letterExpression(triples[i + 1]);
    third = letterExpression(triples[i + 2]);
}

int numberKindForOption(int option)
{
    if (option == 0)
        return 3;
    if (option == 1)
        return 2;
    return 1;
}

int randomPrimeUpTo(int limit)
{
    if (limit <= 3)
        return 2;
    // The limit is at least 4 here, so 2 and 3 always qualify and the search can start at index 2.
    // For a limit of 10 it stops at i = 4 (prime 11) and draws among 2, 3, 5 and 7.
    for (int i = 2; i < 29; ++i) {
        if (kPrimes[i] > limit)
            return kPrimes[threadRand() % i];
    }
    return kPrimes[threadRand() % 29];
}

int randomSquareFreeInt(int low, int high)
{
    if (low >= high || high < 2)
        return 0;
    low = qMax(low, 2);
    const qint64 span = qint64(high) - low + 1;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int n = int(low + threadRand() % span);
        if (n != 0 && largestSquareFactor(n) == 1)
            return n;
    }
    return 0;
}

CString randomLengthUnit()
{
    static const char* const kUnits[7] = {"cm", "m", "km", "in", "ft", "yd", "mi"};
    return CString(kUnits[threadRand() % 7]);
}

void randomUnitPair(CString& larger, CString& smaller, double& factor)
{
    static const char* const kLarger[4] = {"ft", "yd", "cm", "m"};
    static const char* const kSmaller[4] = {"in", "ft", "mm", "cm"};
    static const double kFactors[4] = {12, 3, 10, 100};
    // One index serves all three tables, so their rows must stay aligned.
    const int i = threadRand() % 4;
    larger = kLarger[i];
    smaller = kSmaller[i];
    factor = kFactors[i];
}

int weightedPick7(int p0, int p1, int p2, int p3, int p4, int p5)
{
    const int percents[6] = {p0, p1, p2, p3, p4, p5};
    // d runs from 1 to 100, so a share of p percent covers exactly p values and a share of 0 is
    // never picked. With 50, 30 and zeros, 1 to 50 gives 0, 51 to 80 gives 1 and the rest gives 6.
    const int d = threadRand() % 100 + 1;
    qint64 sum = 0;
    for (int i = 0; i < 6; ++i) {
        sum += percents[i];
        if (d <= sum)
            return i;
    }
    return 6;
}

int weightedPick11(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8, int p9,
                   int p10)
{
    const int percents[11] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
    const int d = threadRand() % 100 + 1;
    qint64 sum = 0;
    for (int i = 0; i < 11; ++i) {
        sum += percents[i];
        if (d <= sum)
            return i;
    }
    // Here a shortfall goes to the first choice instead of an index of its own: shares summing to
    // 90 add 10 percent to choice 0.
    return 0;
}

int randomEnabledIndex3(bool f0, bool f1, bool f2)
{
    const bool flags[] = {f0, f1, f2};
    return randomEnabledIndex(flags, 3);
}

int randomEnabledIndex4(bool f0, bool f1, bool f2, bool f3)
{
    const bool flags[] = {f0, f1, f2, f3};
    return randomEnabledIndex(flags, 4);
}

int randomEnabledIndex6(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5)
{
    const bool flags[] = {f0, f1, f2, f3, f4, f5};
    return randomEnabledIndex(flags, 6);
}

int randomEnabledIndex8(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7)
{
    const bool flags[] = {f0, f1, f2, f3, f4, f5, f6, f7};
    return randomEnabledIndex(flags, 8);
}

int randomEnabledIndex9(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7,
                        bool f8)
{
    const bool flags[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8};
    return randomEnabledIndex(flags, 9);
}

// lo = step round((1 - spread) value / step), hi = step round((1 + spread) value / step), kept
// inside (lower, upper) and widened to minChoices steps; then a multiple of step in lo .. hi other
// than value is drawn.
double randomValueNear(double value, double step, double spread, double lower, double upper,
                       bool roundFivesTens, double floor, int minChoices)
{
    const double noValue = std::numeric_limits<double>::quiet_NaN();
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value))
        return noValue;
    double lo = step * std::round((1 - spread) * value / step);
    double hi = step * std::round((1 + spread) * value / step);
    // The bounds themselves are excluded, so an end that touches one moves a step inside.
    if (lo <= lower)
        lo = lower + step;
    if (hi >= upper)
        hi = upper - step;
    // Counts steps between the ends: with step 1 and minChoices 14, 15 .. 25 grows to 14 .. 26 and
    // then 13 .. 27.
    for (int widening = 0; (hi - lo) / step < minChoices && widening < kMaxWidenings; ++widening) {
        const double wideLo = lo - step;
        const double wideHi = hi + step;
        // When both sides are blocked, the range grows past a bound rather than stay too small:
        // downward while the new end is above floor, otherwise upward. The result can then lie
        // outside lower .. upper.
        if (wideLo <= lower && wideHi >= upper) {
            if (floor < wideLo)
                lo = wideLo;
            else
                hi = wideHi;
        } else {
            if (wideLo > lower)
                lo = wideLo;
            if (wideHi < upper)
                hi = wideHi;
        }
    }
    const double width = hi - lo;
    const double a = std::round(lo / step);
    const double b = std::round(hi / step);
    if (!std::isfinite(a) || !std::isfinite(b))
        return noValue;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // The cap keeps the conversion to a 64-bit integer in range for enormous spans.
        const double n = a >= b ? a : a + double(threadRand() % qint64(qMin(b - a + 1, 1e15)));
        double x = n * step;
        if (roundFivesTens && step == 1) {
            // The draw comes before the width test, so a narrow range still uses up both draws. In
            // a wide one, 17 becomes 15 by the first branch or 20 by the second.
            if (threadRand() % 100 < 60 && width >= 20)
                x = 5 * std::round(x / 5);
            else if (threadRand() % 100 < 60 && width >= 20)
                x = 10 * std::round(x / 10);
            else
                x = std::round(x);
        }
        // Checked after rounding, which can leave the range or land on value itself, as 22 does
        // when rounded to 20.
        if (x < lo || x > hi || almostEqual(x, value, 4))
            continue;
        return x;
    }
    return noValue;
}

int roundNumberRandomly(int value, int percent)
{
    struct Tier
    {
        double threshold;
        double multiple;
    };
    // Sorted from large to small because the first winning tier returns. 1234 can become 1200,
    // failing that 1250, then 1225. Since the result is an int, tiers with a multiple of 1 or less
    // change nothing, so values up to 20 come back as they were.
    static const Tier kTiers[] = {
        {5000000, 500000}, {1000000, 100000}, {500000, 50000}, {100000, 10000}, {50000, 5000},
        {10000, 1000},     {5000, 500},       {2500, 250},     {1000, 100},     {500, 50},
        {250, 25},         {100, 10},         {50, 5},         {20, 2},         {10, 1},
        {5, 0.5},          {2.5, 0.25},       {1, 0.1}};
    if (value <= 1)
        return value;
    for (const Tier& tier : kTiers) {
        if (value > tier.threshold && threadRand() % 100 < percent)
            return roundToInt(roundToMultiple(double(value), tier.multiple));
    }
    return value;
}

void shuffleCharacters(CString& text)
{
    CString rest = text;
    text = CString();
    for (int n = rest.length() - 1; n >= 0; --n) {
        // Each pass moves one random character out of rest, so none is used twice. The last one
        // needs no draw: n characters cost n - 1 draws.
        const int i = n > 0 ? threadRand() % (n + 1) : 0;
        text += rest.charAt(i);
        rest.remove(i, 1);
    }
}
