#include "RandomPointNames.h"

#include "FigureHelpers.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

CString letterAt(const CString& letters, int index)
{
    return index >= 0 ? letters.mid(index, 1) : CString();
}

// Indices come from a truncated quotient; far-off values are held to the index bound.
int clampedIndex(double x)
{
    if (!(x > -kMaxSpacedIndex))
        return -kMaxSpacedIndex;
    if (!(x < kMaxSpacedIndex))
        return kMaxSpacedIndex;
    return static_cast<int>(std::trunc(x));
}

struct SpacedGrid
{
    double value, gap, step;

    double roundStep(double x) const { return step * std::round(x / step); }

    double candidate(int k) const
    {
        const double f = pseudoRandomFraction(value * k);
        const double c = k < 0 ? value + 2 * gap * k + f * gap : value + 2 * gap * k - f * gap;
        return roundStep(c);
    }

    // kLow = -(trunc((value - lo) / gap) / 2), kHigh = trunc((hi - value) / gap) / 2
    void indexRange(double lo, double hi, int& kLow, int& kHigh) const
    {
        kLow = -(clampedIndex((value - lo) / gap) / 2);
        kHigh = clampedIndex((hi - value) / gap) / 2;
    }

    // The usable candidates, counted up to enough: the widening only asks whether there are
    // that many, and a large value's range holds thousands of indices, each candidate a few
    // hundred instructions. Candidates draw no random numbers, so stopping early changes
    // nothing else.
    int usableCount(double lo, double hi, int kLow, int kHigh, int enough) const
    {
        int count = 0;
        for (int k = kLow; k <= kHigh && count < enough; ++k) {
            if (k == 0)
                continue;
            const double c = candidate(k);
            if (c >= lo && c <= hi && !almostEqual(c, value, 4) &&
                (c < value - gap || c > value + gap))
                ++count;
        }
        return count;
    }

    // Spaced and on the grid, though perhaps outside the bounds: the first grid value at least
    // a gap above value when it lies below upper, else the first at least a gap below when it
    // lies above lower, else the one above. Never value itself.
    double fallback(double lower, double upper) const
    {
        const double unit = step > 0 ? step : 1;
        const double spacing = gap > 0 ? gap : 0;
        double above = unit * std::ceil((value + spacing) / unit);
        if (almostEqual(above, value, 4))
            above += unit;
        double below = unit * std::floor((value - spacing) / unit);
        if (almostEqual(below, value, 4))
            below -= unit;
        if (above < upper || !(below > lower))
            return above;
        return below;
    }
};

} // namespace

CString randomLetterRun(int count, CString exclude)
{
    if (count > 25 || count < 0)
        return CString();
    exclude.toUpper();
    for (int draw = 0; draw < kMaxLetterRunDraws; ++draw) {
        const int start = threadRand() % (27 - count);
        CString run;
        for (int i = 0; i < count; ++i)
            run += static_cast<char>('A' + start + i);
        if (run.indexOf('O') >= 0 || hasRepeatedCharacter(run + exclude))
            continue;
        if (threadRand() % 100 < 30) {
            CString reversed;
            for (int i = count - 1; i >= 0; --i)
                reversed += run.charAt(i);
            run = reversed;
        }
        return run;
    }
    return CString();
}

void randomLetterRuns(int countA, CString& namesA, int countB, CString& namesB, CString exclude)
{
    if (countA + countB >= 26)
        return;
    exclude.toUpper();
    for (int draw = 0; draw < kMaxLetterRunDraws; ++draw) {
        const CString a = randomLetterRun(countA, CString());
        const CString b = randomLetterRun(countB, CString());
        // A run that could not be made comes back empty; it must not pass as a name.
        if (a.length() != countA || b.length() != countB)
            return;
        if (!hasRepeatedCharacter(a + b + exclude)) {
            namesA = a;
            namesB = b;
            return;
        }
    }
}

void randomLetterRuns(int countA, CString& namesA, int countB, CString& namesB, int countC,
                      CString& namesC, CString exclude)
{
    if (countA + countB + countC >= 26)
        return;
    exclude.toUpper();
    for (int draw = 0; draw < kMaxLetterRunDraws; ++draw) {
        const CString a = randomLetterRun(countA, CString());
        const CString b = randomLetterRun(countB, CString());
        const CString c = randomLetterRun(countC, CString());
        if (a.length() != countA || b.length() != countB || c.length() != countC)
            return;
        if (!hasRepeatedCharacter(a + b + c + exclude)) {
            namesA = a;
            namesB = b;
            namesC = c;
            return;
        }
    }
}

double randomSpacedValueNear(double value, double gap, double step, double spread, double lower,
                             double upper, double floor, int minChoices)
{
    const SpacedGrid grid{value, gap, step};
    if (!(gap > 0) || !(step > 0) || !std::isfinite(value) || !std::isfinite(spread))
        return grid.fallback(lower, upper);

    double lo = grid.roundStep(value * (1 - spread));
    double hi = grid.roundStep(value * (1 + spread));
    if (lo <= lower)
        lo = lower + step;
    if (hi >= upper)
        hi = upper - step;

    int kLow = 0;
    int kHigh = 0;
    grid.indexRange(lo, hi, kLow, kHigh);
    int count = grid.usableCount(lo, hi, kLow, kHigh, minChoices);
    for (int widening = 0; count < minChoices && widening < kMaxSpacedWidenings; ++widening) {
        const double newLo = lo - gap;
        const double newHi = hi + gap;
        if (newLo <= lower && newHi >= upper) {
            if (newLo > floor)
                lo = newLo;
            else
                hi = newHi;
        } else {
            if (newLo > lower)
                lo = newLo;
            if (newHi < upper)
                hi = newHi;
        }
        grid.indexRange(lo, hi, kLow, kHigh);
        if (kHigh - kLow >= minChoices)
            count = grid.usableCount(lo, hi, kLow, kHigh, minChoices);
    }

    for (int draw = 0; draw < kMaxSpacedValueDraws; ++draw) {
        int k = kLow;
        if (kLow < kHigh) {
            k = kLow + threadRand() % (kHigh - kLow + 1);
            if (k == 0)
                continue;
        }
        const double c = grid.candidate(k);
        if (c < lo || c > hi || almostEqual(c, value, 4))
            continue;
        if (c <= value - gap || c >= value + gap)
            return c;
    }
    return grid.fallback(lower, upper);
}

CString twoLetterName(const CString& letters, int i, int j)
{
    return letterAt(letters, i) + letterAt(letters, j);
}

CString threeLetterName(const CString& letters, int i, int j, int k)
{
    return letterAt(letters, i) + letterAt(letters, j) + letterAt(letters, k);
}
