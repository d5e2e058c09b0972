#include "MMultiStepEquationsGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "IdentityPacking.h"
#include "IntegerLine.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMultiStepEquationsOptions.h"
#include "MSolutionSet.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MMultiStepEquationsGenerator, "CObject", 1)

MMultiStepEquationsGenerator::MMultiStepEquationsGenerator() : variable(1)
{
    setTopicDirections("Solve each equation.");
    setDescription("Solving Multi-Step Equations");
}

int MMultiStepEquationsGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100});
}

int MMultiStepEquationsGenerator::largestNumber() const
{
    return sizeForPosition(options ? options->numberSize : numberSize);
}

namespace {

// P(R): the expression with its letter replaced by the number, simplified.
MExpression valueAt(const MExpression& expression, const MExpression& number)
{
    MExpression out;
    expression.substituteSingleVariable(out, number);
    out.simplify(kSimplifyExpand);
    return out;
}

// |x| truncated to an integer, as the bounds on drawn values compare it; a huge value when x has
// no value.
long magnitude(const MExpression& x)
{
    double value = 0;
    if (!x.evaluate(value) || !(std::fabs(value) < 1e9))
        return 1000000000L;
    return std::labs(long(value));
}

MExpression difference(const MExpression& p, const MExpression& q)
{
    MExpression g = p - q;
    g.simplify(kSimplifyExpand);
    return g;
}

bool letterCancels(const MExpression& g)
{
    return !g.containsVariables(0);
}

// The side's value with the letter set to the number; false when it has none.
bool numericValueAt(const MExpression& side, const MExpression& number, double& out)
{
    MExpression at;
    side.substituteSingleVariable(at, number);
    return at.evaluate(out) && std::isfinite(out);
}

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The solution set the engine's solver gave is the equation's, by arithmetic of the topic's own.
// Integers and fractions: the difference of the sides is read exactly as a line, and the set
// must be that line's (its root, every real number or none); an equation that cannot be read so
// (a number that left the engine's exact fractions and became a decimal, or one beyond 2^62) is
// refused with it, so no overflow on the way can make a wrong answer. Decimals: the sides'
// values at the solution agree, and at 0 and 1 for every real number and for none.
bool solutionHolds(const MExpression& left, const MExpression& right, char letter,
                   const MSolutionSet& solution, bool exact)
{
    const bool listed = solution.mode() == MSolutionSet::Listed;
    const bool allReals = solution.mode() == MSolutionSet::AllReals;
    if (exact) {
        ExactRatio slope, intercept;
        if (!exactLineOfDifference(left, right, letter, slope, intercept))
            return false;
        if (slope.isZero())
            return intercept.isZero() ? allReals : listed && solution.isEmpty();
        ExactRatio root, shown;
        MExpression x;
        return listed && solution.count() == 1 && solution.getSolution(0, x) &&
               exactValueOf(x, shown) && exactRootOfLine(slope, intercept, root) && shown == root;
    }
    double left0 = 0, right0 = 0, left1 = 0, right1 = 0;
    if (!numericValueAt(left, MExpression(0), left0) ||
        !numericValueAt(right, MExpression(0), right0) ||
        !numericValueAt(left, MExpression(1), left1) ||
        !numericValueAt(right, MExpression(1), right1))
        return false;
    const bool sameSlope = nearlyEqual(left1 - left0, right1 - right0);
    if (sameSlope)
        return nearlyEqual(left0, right0) ? allReals : listed && solution.isEmpty();
    MExpression x;
    double atLeft = 0, atRight = 0;
    return listed && solution.count() == 1 && solution.getSolution(0, x) &&
           numericValueAt(left, x, atLeft) && numericValueAt(right, x, atRight) &&
           nearlyEqual(atLeft, atRight);
}

// Whether P = Q is one the distribute-twice builder or the question refuses, read off the sides:
// a root beyond 2s, or decimal sides or a root of more places than the question shows. Only a
// draw that is clearly so counts.
bool rootIsClearlyRefused(const MExpression& p, const MExpression& q, char letter, int kind,
                          int size, int places)
{
    double root = 0;
    if (kind == 1) {
        double slope = 0, intercept = 0;
        if (p.maxDecimalPlaces() > places || q.maxDecimalPlaces() > places)
            return true;
        if (!numericLineOfDifference(p, q, letter, slope, intercept) || slope == 0)
            return false;
        root = -intercept / slope;
        double scale = 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
        const double shifted = root * scale;
        if (std::fabs(shifted - std::round(shifted)) > 1e-6 * std::max(1.0, std::fabs(shifted)))
            return true;
    } else {
        ExactRatio slope, intercept, exact;
        if (!exactLineOfDifference(p, q, letter, slope, intercept) ||
            !exactRootOfLine(slope, intercept, exact))
            return false;
        root = double(exact.numerator) / double(exact.denominator);
    }
    return std::fabs(root) > 2.0 * size + 1;
}

// What rootIsClearlyRefused refuses for decimal sides P and Q read as lines, with room for the
// lines' own rounding: only a pair the sides themselves would refuse goes unmade.
bool linesClearlyRefused(const MultiStepLine& p, const MultiStepLine& q, int size, int places)
{
    if (p.places > places || q.places > places)
        return true;
    if (!p.linear || !q.linear)
        return false;
    const double slope = p.slope - q.slope;
    const double intercept = p.intercept - q.intercept;
    if (!(std::fabs(slope) > 1e-9))
        return false;
    const double root = -intercept / slope;
    if (std::fabs(root) > (2.0 * size + 1) * (1 + 1e-9))
        return true;
    double scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const double shifted = root * scale;
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(shifted));
    return std::fabs(shifted - std::round(shifted)) > 1.01 * tolerance + 1e-9;
}

// Fraction and decimal sides read exactly or in doubles, and the numbers a side could have been
// drawn with: within the size, a fraction's denominator within it too, a decimal with at most two
// places; a product's factor other than 0 and 1, a term's coefficient other than 0.
bool slopeOf(const MExpression& side, char letter, ExactRatio& slope)
{
    bool linear = false;
    return exactSlopeOfSide(side, letter, linear, slope) && linear;
}

bool slopeOf(const MExpression& side, char letter, double& slope)
{
    bool linear = false;
    return numericSlopeOfSide(side, letter, linear, slope) && linear;
}

bool valueOf(const MExpression& number, ExactRatio& value)
{
    return exactValueOf(number, value);
}

bool valueOf(const MExpression& number, double& value)
{
    return number.evaluate(value) && std::isfinite(value);
}

bool drawable(const ExactRatio& x, int size, bool factor, MExpression& out)
{
    if (x.isZero() || (factor && x == ExactRatio{1, 1}) || x.denominator > size ||
        std::llabs(x.numerator) > qint64(size) * x.denominator)
        return false;
    out = MExpression(long(x.numerator)) / MExpression(long(x.denominator));
    return true;
}

bool drawable(double x, int size, bool factor, MExpression& out)
{
    const double hundredths = std::round(x * 100);
    if (!(std::fabs(x * 100 - hundredths) < 1e-6) || hundredths == 0 ||
        (factor && hundredths == 100) || std::fabs(x) > size)
        return false;
    out = MExpression(MNumber(hundredths / 100));
    return true;
}

bool sum(const ExactRatio& a, const ExactRatio& b, ExactRatio& out)
{
    return exactSum(a, b, out);
}

ExactRatio negated(const ExactRatio& a)
{
    return {-a.numerator, a.denominator};
}

double negated(double a)
{
    return -a;
}

bool sum(double a, double b, double& out)
{
    out = a + b;
    return std::isfinite(out);
}

// F (s + gap) / s for the factor F of a product of slope s.
bool rescaled(const ExactRatio& f, const ExactRatio& s, const ExactRatio& gap, ExactRatio& out)
{
    ExactRatio wanted, scale;
    return !s.isZero() && exactSum(s, gap, wanted) && exactQuotient(wanted, s, scale) &&
           exactProduct(f, scale, out);
}

bool rescaled(double f, double s, double gap, double& out)
{
    out = f * (s + gap) / s;
    return s != 0 && std::isfinite(out);
}

// Q takes P's slope by one new number: the factor of its product part (the side itself, or the
// product a type-2 side adds a term to), else the coefficient of its first term in the letter.
template <class Number>
bool retuneToSlopeOf(const MExpression& p, MExpression& q, const MExpression& letterTerm,
                     char letter, int size)
{
    Number slopeP{}, slopeQ{}, gap{};
    if (!slopeOf(p, letter, slopeP) || !slopeOf(q, letter, slopeQ) ||
        !sum(slopeP, negated(slopeQ), gap))
        return false;
    MExpression* product = q.kind == MExpression::Product ? &q : nullptr;
    for (int i = 0; !product && q.kind == MExpression::Sum && i < q.children.count(); ++i) {
        if (q.children.at(i)->kind == MExpression::Product)
            product = q.children.at(i);
    }
    MExpression replacement;
    if (product) {
        Number slope{}, factor{}, taken{};
        if (product->children.count() != 2 || product->children.at(0)->containsVariables(0) ||
            !slopeOf(*product, letter, slope) || !valueOf(*product->children.at(0), factor) ||
            !rescaled(factor, slope, gap, taken) || !drawable(taken, size, true, replacement))
            return false;
        replacement.simplify(kSimplifyExpand);
        replacement.separateCoefficients(0);
        delete product->children.replaceAt(0, new MExpression(replacement));
        product->markChanged();
    } else {
        int index = -1;
        Number coefficient{}, taken{};
        for (int i = 0; index < 0 && q.kind == MExpression::Sum && i < q.children.count(); ++i) {
            const MExpression& child = *q.children.at(i);
            if (child.kind == MExpression::TermLeaf && slopeOf(child, letter, coefficient) &&
                !(coefficient == Number{}))
                index = i;
        }
        if (index < 0 || !sum(coefficient, gap, taken) ||
            !drawable(taken, size, false, replacement))
            return false;
        MExpression term = replacement * letterTerm;
        term.simplify(kSimplifyExpand);
        term.separateCoefficients(0);
        delete q.children.replaceAt(index, new MExpression(term));
    }
    q.markChanged();
    q.simplify(kSimplifyFlatten);
    return true;
}

// Fraction and decimal slopes are so many that two drawn sides almost never share one, where
// integer ones often do: such a Q is given P's slope instead of waiting for one that has it.
// False, Q unchanged, when no number Q could have been drawn with gives it.
bool takeSlopeOf(const MExpression& p, MExpression& q, const MExpression& letterTerm, char letter,
                 int kind, int size)
{
    MExpression tuned(q);
    const bool taken = kind == 1 ? retuneToSlopeOf<double>(p, tuned, letterTerm, letter, size)
                                 : retuneToSlopeOf<ExactRatio>(p, tuned, letterTerm, letter, size);
    if (taken)
        q = std::move(tuned);
    return taken;
}

} // namespace

// The share of a question's attempt budget the search for a pair of sides with one slope takes:
// integer pairs come within a few hundred draws, where a pair that fractions cannot give (the
// sums of two products of fractions have slopes no like-terms side shows) would take it all.
constexpr int kSpecialPairAttempts = 500;
// The Q a decimal P of a two-sided distribute-twice equation meets before it is drawn again.
constexpr int kDecimalDrawsOfQ = 4;

// A one-sided distribute-once equation wants |P(R)| > 10s for an R in -s .. s. Fraction and
// decimal R take so many values that few draws land where that holds: low .. high becomes the
// whole numbers around the part of -s .. s where it does (of two such parts, one by a chance in
// proportion to its length), and false says no R gives it, so P is drawn again.
bool MMultiStepEquationsGenerator::valuesBeyondReach(const MExpression& p, int s, int& low,
                                                     int& high) const
{
    double slope = 0, intercept = 0;
    if (!numericLineOfDifference(p, MExpression(0), variable.singleVariableLetter('x'), slope,
                                 intercept) ||
        slope == 0)
        return true;
    const double bound = 10.0 * s + 1;
    // Where m R + c passes +-bound, in increasing R: beyond them |P(R)| exceeds the bound.
    const double a = (-bound - intercept) / slope;
    const double b = (bound - intercept) / slope;
    const double below = std::min(a, b);
    const double above = std::max(a, b);
    const double lowerPart = std::max(0.0, below + s);
    const double upperPart = std::max(0.0, s - above);
    if (lowerPart <= 0 && upperPart <= 0)
        return false;
    bool upper = lowerPart <= 0;
    if (lowerPart > 0 && upperPart > 0)
        upper = percentChance(int(std::lround(100 * upperPart / (upperPart + lowerPart))));
    if (upper) {
        low = std::max(-s, int(std::floor(above)));
        high = s;
    } else {
        low = -s;
        high = std::min(s, int(std::ceil(below)));
    }
    return true;
}

// Restart points of the builders spend from the budget; a builder that finds it empty fails.
bool MMultiStepEquationsGenerator::buildNoDistributionEquation(MExpression& p, MExpression& q,
                                                               qint32 ids[6],
                                                               MAttemptBudget& budget)
{
    const int s = size;
    const bool special = options->identities && percentChance(10);
    const bool noSolution = percentChance(50);
    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        if (options->bothSides) {
            if (percentChance(60))
                p = randomBinomial(variable, s, kind, &ids[0], &ids[1], 35);
            else
                p = randomSumOfParts(variable, s, kind, ids, true);
            bool found = false;
            while (!found && budget.spend()) {
                const MExpression r = randomNumber(-s, s, kind, false, 0, 0, 0);
                const MExpression f = valueAt(p, r);
                for (int attempt = 0; attempt < 11 && !found; ++attempt) {
                    int second[4] = {0, 0, 0, 0};
                    if (percentChance(70)) {
                        q = randomNumberWithValue(-s, s, kind, &second[0], true, 0, 0, 0) *
                            variable;
                        q.simplify(kSimplifyExpand);
                    } else {
                        q = randomSumOfParts(variable, s, kind, second, true);
                    }
                    MExpression d = f - valueAt(q, r);
                    d.simplify(kSimplifyExpand);
                    if (magnitude(d) > 2 * s)
                        continue;
                    if (!d.equalsInteger(0)) {
                        q = percentChance(70) ? d + q : q + d;
                        q.transform(kSimplifyFlatten);
                    }
                    ids[3] = second[0];
                    ids[4] = second[1];
                    ids[5] = second[2];
                    found = true;
                }
            }
            if (!found)
                return false;
            // As below for one side: fraction slopes of two sides almost never agree by chance.
            if (special && kind == 2 &&
                !takeSlopeOf(p, q, variable, variable.singleVariableLetter('x'), kind, s))
                continue;
        } else {
            p = randomSumOfParts(variable, s, kind, ids, true);
            // Like terms in fractions almost never cancel by chance, where integer ones often do:
            // a special equation's P takes the slope 0 by one new coefficient instead of waiting
            // a thousand draws for one, and is drawn again when no coefficient it could have
            // been drawn with gives it.
            if (special && kind == 2 &&
                !takeSlopeOf(MExpression(0), p, variable, variable.singleVariableLetter('x'), kind,
                             s))
                continue;
            bool found = false;
            while (!found && budget.spend()) {
                const MExpression r = randomNumberWithValue(-s, s, kind, &ids[4], false, 0, 0, 0);
                q = valueAt(p, r);
                found = magnitude(q) <= 3 * s;
            }
            if (!found)
                return false;
        }
        const MExpression g = difference(p, q);
        if (!letterCancels(g)) {
            if (!special)
                return true;
            continue;
        }
        if (!special)
            continue;
        if (noSolution) {
            if (g.equalsInteger(0)) {
                q = q + randomNumber(-s, s, kind, true, 0, 0, 0);
                q.simplify(kSimplifyTidy);
            }
            return true;
        }
        if (!g.equalsInteger(0)) {
            q = q + g;
            q.simplify(kSimplifyTidy);
        }
        if (!p.isIdentical(q))
            return true;
    }
    return false;
}

bool MMultiStepEquationsGenerator::buildDistributeOnceEquation(MExpression& p, MExpression& q,
                                                               qint32 ids[6],
                                                               MAttemptBudget& budget)
{
    const int s = size;
    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        p = randomMultiStepExpression(variable, percentChance(60) ? 1 : 2, s, ids, kind, false,
                                      false, true);
        int low = -s;
        int high = s;
        if (!options->bothSides && kind != 3 && !valuesBeyondReach(p, s, low, high))
            continue;
        bool found = false;
        for (int c = 0; c < 20 && !found && budget.spend(); ++c) {
            const MExpression r = randomNumber(low, high, kind, false, 0, 0, 0);
            if (!options->bothSides) {
                q = valueAt(p, r);
                found = magnitude(q) > 10 * s && (kind != 1 || q.maxDecimalPlaces() <= maxPlaces);
                continue;
            }
            const MExpression f = valueAt(p, r);
            for (int attempt = 0; attempt < 11 && !found; ++attempt) {
                int w = 0;
                q = randomNumberWithValue(-s, s, kind, &w, true, 0, 0, 0) * variable;
                q.simplify(kSimplifyExpand);
                MExpression d = f - valueAt(q, r);
                d.simplify(kSimplifyExpand);
                if (magnitude(d) > 5 * s)
                    continue;
                if (!d.equalsInteger(0)) {
                    q = percentChance(70) ? d + q : q + d;
                    q.transform(kSimplifyFlatten);
                }
                ids[4] = w;
                ids[5] = 0;
                found = true;
            }
        }
        if (!found)
            continue;
        const MExpression g = difference(p, q);
        if (!letterCancels(g))
            return true;
        if (!options->identities)
            continue;
        if (percentChance(50)) {
            q = q + randomNumber(-s, s, kind, true, 0, 0, 0);
            q.simplify(kSimplifyExpand);
        }
        return true;
    }
    return false;
}

bool MMultiStepEquationsGenerator::buildDistributeTwiceEquation(MExpression& p, MExpression& q,
                                                                qint32 ids[6],
                                                                MAttemptBudget& budget)
{
    const int s = size;
    if (options->identities && percentChance(10))
        return buildSpecialDistributedEquation(p, q, ids, budget);
    const char letter = variable.singleVariableLetter('x');
    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        if (options->bothSides) {
            const bool products = percentChance(80);
            const int pType = products ? (percentChance(60) ? 1 : 2) : 3;
            if (kind == 1) {
                if (drawDecimalPair(products, pType, p, q, ids, letter))
                    return true;
                continue;
            }
            p = randomMultiStepExpression(variable, pType, s, ids, kind, false, false, true);
            int second[6] = {0, 0, 0, 0, 0, 0};
            q = randomMultiStepExpression(variable, products ? randomInt(1, 2) : 0, s, second, kind,
                                          false, false, true);
            ids[4] = second[0];
            ids[5] = second[1];
            if (rootIsGood(p, q, letter))
                return true;
            continue;
        }
        p = randomMultiStepExpression(variable, 3, s, ids, kind, false, false, true);
        bool found = false;
        for (int draw = 0; draw < 50 && !found; ++draw) {
            q = valueAt(p, randomNumber(-s, s, kind, false, 0, 0, 0));
            found = magnitude(q) <= 10 * s;
        }
        if (found && !letterCancels(difference(p, q)))
            return true;
    }
    return false;
}

// A decimal two-sided distribute-twice P and the few Q it meets. A decimal root of few places is
// rare, the more so the larger the numbers: at the largest sizes thousands of pairs are drawn for
// one kept, and building and simplifying each side took most of a question's time. So each side
// is first read as the line its draws make, and only a pair whose root the lines do not clearly
// refuse is made, from the generator's state before its draws, and tested in full; the draws and
// so the questions are the ones the sides themselves would make. A P that shows more places than
// the question may meets no Q (no Q could mend that).
bool MMultiStepEquationsGenerator::drawDecimalPair(bool products, int pType, MExpression& p,
                                                   MExpression& q, qint32 ids[6], char letter)
{
    const int s = size;
    const quint64 beforeP = threadRandState();
    MultiStepLine lineP;
    const bool readP = randomMultiStepLine(pType, s, kind, false, false, true, lineP);
    bool madeP = false;
    if (!readP) {
        setThreadRandState(beforeP);
        p = randomMultiStepExpression(variable, pType, s, ids, kind, false, false, true);
        madeP = true;
    }
    if ((readP ? lineP.places : p.maxDecimalPlaces()) > maxPlaces)
        return false;
    for (int draw = 0; draw < kDecimalDrawsOfQ; ++draw) {
        const int qType = products ? randomInt(1, 2) : 0;
        const quint64 beforeQ = threadRandState();
        MultiStepLine lineQ;
        if (readP && randomMultiStepLine(qType, s, kind, false, false, true, lineQ) &&
            linesClearlyRefused(lineP, lineQ, s, maxPlaces))
            continue;
        if (!madeP) {
            setThreadRandState(beforeP);
            p = randomMultiStepExpression(variable, pType, s, ids, kind, false, false, true);
            madeP = true;
        }
        setThreadRandState(beforeQ);
        int second[6] = {0, 0, 0, 0, 0, 0};
        q = randomMultiStepExpression(variable, qType, s, second, kind, false, false, true);
        ids[4] = second[0];
        ids[5] = second[1];
        if (rootIsGood(p, q, letter))
            return true;
    }
    return false;
}

// The tests a two-sided distribute-twice equation P = Q meets: the letter stays, and its root is
// within 2s, an integer for integers and of at most three places for decimals.
bool MMultiStepEquationsGenerator::rootIsGood(const MExpression& p, const MExpression& q,
                                              char letter) const
{
    const int s = size;
    // Most draws fail for a root that is too large, no integer (integers) or of more places
    // than the question shows (decimals). Their line is read off the sides, and such a draw goes
    // before P - Q is simplified and solved; a draw it lets through meets the same tests below.
    qint64 slope = 0;
    qint64 intercept = 0;
    if (kind == 3 && integerLineOfDifference(p, q, letter, slope, intercept) && slope != 0 &&
        (intercept % slope != 0 || std::llabs(intercept / slope) > 2 * s))
        return false;
    if (kind != 3 && rootIsClearlyRefused(p, q, letter, kind, s, maxPlaces))
        return false;
    MSolutionSet set;
    const MExpression g = difference(p, q);
    if (letterCancels(g) || g.solveLinear(set) == 0)
        return false;
    MExpression x(1);
    set.getSolution(0, x);
    x.simplify(kSimplifyExpand);
    if (kind == 3 && !x.isIntegerConstant())
        return false;
    if (magnitude(x) > 2 * s)
        return false;
    return !(kind == 1 && x.maxDecimalPlaces() > 3);
}

// Identities and equations without solution whose sides need distributing. Both sides: sides
// are built in pairs and kept in two tables keyed by their slope until a left and a right side
// share one; the right side then takes the difference (identity) or a number (no solution).
// One side: the slope is taken out of P until P is a number, and Q is that number or another.
bool MMultiStepEquationsGenerator::buildSpecialDistributedEquation(MExpression& p, MExpression& q,
                                                                   qint32 ids[6],
                                                                   MAttemptBudget& budget)
{
    const int s = size;
    const bool noSolution = percentChance(50);
    const char letter = variable.singleVariableLetter('x');
    // The slope of a side, simplified; false when it still holds the letter or has no value.
    auto slopeOf = [letter](const MExpression& side, MExpression& slope) {
        slope = side;
        if (!slope.derivativeOf(letter))
            return false;
        slope.simplify(kSimplifyExpand);
        return !slope.containsVariables(0);
    };
    auto slopeKey = [&](const MExpression& side, long& key) {
        // An integer side's slope is read off it, as its derivative would simplify to: a side of
        // higher degree has a derivative that holds the letter.
        bool linear = false;
        qint64 exact = 0;
        if (integerSlopeOfSide(side, letter, linear, exact)) {
            if (!linear || !(std::llabs(exact) < 1000000))
                return false;
            key = long(exact * 1000);
            return true;
        }
        // Fractions and decimals are read off the side the same way, exactly or in doubles; only
        // a form neither reading knows is differentiated.
        double value = 0;
        ExactRatio ratio;
        if (exactSlopeOfSide(side, letter, linear, ratio)) {
            if (!linear)
                return false;
            value = double(ratio.numerator) / double(ratio.denominator);
        } else if (numericSlopeOfSide(side, letter, linear, value)) {
            if (!linear)
                return false;
        } else {
            MExpression slope;
            if (!slopeOf(side, slope) || !slope.evaluate(value))
                return false;
        }
        if (!(std::fabs(value) < 1e6))
            return false;
        key = std::lround(value * 1000);
        return true;
    };
    while (budget.spend()) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        if (options->bothSides) {
            const int pType = weightedPick3(48, 32) + 1;
            const int qType = pType == 3 ? 0 : randomInt(1, 2);
            std::map<long, MExpression> left, right;
            double limit = s;
            bool paired = false;
            // A pair that the tables and the slope taken over do not give within this share of
            // the budget is given up: the question is made again, mostly as a plain equation.
            for (int search = 0; !paired && search < kSpecialPairAttempts && budget.spend();
                 ++search) {
                int scratch[6] = {0, 0, 0, 0, 0, 0};
                const MExpression candidateP = randomMultiStepExpression(
                    variable, pType, s, scratch, kind, false, false, true);
                MExpression candidateQ = randomMultiStepExpression(variable, qType, s, scratch,
                                                                   kind, false, false, true);
                long keyP = 0, keyQ = 0;
                if (!slopeKey(candidateP, keyP) || !slopeKey(candidateQ, keyQ))
                    continue;
                left.try_emplace(keyP, candidateP);
                right.try_emplace(keyQ, candidateQ);
                if (left.count(keyQ)) {
                    p = left[keyQ];
                    q = right[keyQ];
                } else if (right.count(keyP)) {
                    p = left[keyP];
                    q = right[keyP];
                } else if (kind != 3 &&
                           takeSlopeOf(candidateP, candidateQ, variable, letter, kind, s)) {
                    p = candidateP;
                    q = candidateQ;
                } else {
                    continue;
                }
                const MExpression c = difference(p, q);
                if (!letterCancels(c))
                    continue;
                double largest = 0;
                if (!noSolution && c.maxMagnitude(largest) && largest > limit) {
                    limit *= 1.05;
                    continue;
                }
                if (noSolution) {
                    if (c.equalsInteger(0)) {
                        q = q + randomNumber(-s, s, kind, true, 0, 0, 0);
                        q.simplify(kSimplifyTidy);
                    }
                } else if (!c.equalsInteger(0)) {
                    q = q + c;
                    q.simplify(kSimplifyTidy);
                }
                paired = true;
            }
            if (!paired)
                return false;
            ids[0] = p.hashValue();
            ids[1] = q.hashValue();
            if (ids[0] > ids[1])
                std::swap(ids[0], ids[1]);
            for (int i = 2; i < 6; ++i)
                ids[i] = 765432;
        } else {
            p = randomMultiStepExpression(variable, 3, s, ids, kind, false, false, true);
            MExpression slope;
            if (!slopeOf(p, slope) || slope.maxDecimalPlaces() >= 2)
                continue;
            if (!slope.equalsInteger(0)) {
                p = p + (-slope) * variable;
                p.simplify(kSimplifyTidy);
            }
            const MExpression constant = valueAt(p, MExpression(0));
            if (noSolution) {
                MExpression other;
                do
                    other = randomNumber(-s, s, kind, false, 0, 0, 0);
                while (other.isEqual(constant) && budget.spend());
                q = other;
            } else {
                q = constant;
            }
        }
        MSolutionSet set;
        if (!MEquation(p, q).solve(set, nullptr, 1))
            continue;
        if (noSolution ? (set.mode() == MSolutionSet::Listed && set.isEmpty())
                       : set.mode() == MSolutionSet::AllReals)
            return true;
    }
    return false;
}

bool MMultiStepEquationsGenerator::buildEquation(MExpression& left, MExpression& right,
                                                 qint32 ids[6], MAttemptBudget& budget)
{
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    MExpression p, q;
    bool made = false;
    if (options->complexity == 0)
        made = buildNoDistributionEquation(p, q, ids, budget);
    else if (options->complexity == 1)
        made = buildDistributeOnceEquation(p, q, ids, budget);
    else
        made = buildDistributeTwiceEquation(p, q, ids, budget);
    if (!made)
        return false;
    const bool pLeft =
        options->variableSide == 0 || (options->variableSide == 2 && percentChance(50));
    left = pLeft ? p : q;
    right = pLeft ? q : p;
    return left.isValid() && right.isValid();
}

MQuestion* MMultiStepEquationsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MMultiStepEquationsOptions& o = *options;
    size = sizeForPosition(o.numberSize);
    kind = numberKindForOption(o.numberFormat);
    variable = randomVariable(nullptr);
    maxPlaces = percentChanceMissed(95) ? 3 : 2;

    MAttemptBudget budget;
    MExpression left, right;
    MSolutionSet solution;
    qint32 built[6];
    for (bool done = false; !done;) {
        if (!budget.spend() || !buildEquation(left, right, built, budget))
            return nullptr;
        const MEquation equation(left, right);
        if (o.numberFormat == 2 && equation.maxDecimalPlaces() > maxPlaces)
            continue;
        solution = MSolutionSet();
        if (!equation.solve(solution, nullptr, 1) ||
            !solutionHolds(left, right, variable.singleVariableLetter('x'), solution, kind != 1))
            continue;
        if (o.numberFormat == 2) {
            solution.replaceByDecimalValues();
            if (solution.maxDecimalPlaces() > maxPlaces)
                continue;
        }
        done = true;
    }

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, built, "Solve: ");
    static const char* const descriptions[3] = {"Solving Multi-Step Equations Containing Integers",
                                                "Solving Multi-Step Equations Containing Fractions",
                                                "Solving Multi-Step Equations Containing Decimals"};
    setDescription(descriptions[qBound(0, o.numberFormat, 2)]);
    setStatementAndAnswer(*question, MMathList(MMathObject(MEquation(left, right))),
                          MMathList(MMathObject(solution)));

    // The topic's own step: perhaps "no solution" and perhaps every real number first.
    int next = 1;
    if (percentChance(20))
        offerChoice(*question, next, MMathList(MMathObject(MSolutionSet())));
    if (percentChance(20)) {
        MSolutionSet all;
        all.setMode(MSolutionSet::AllReals);
        offerChoice(*question, next, MMathList(MMathObject(all)));
    }
    // Then single solutions of the question's kind of number.
    const auto oneSolution = [&](MMathList& candidate) {
        MSolutionSet one;
        one.addSolution(randomNumber(-2 * size, 2 * size, kind, false, 0, 0, 0));
        if (o.numberFormat == 2)
            one.replaceByDecimalValues();
        candidate = MMathList(MMathObject(one));
        return true;
    };
    if (!fillChoicesByLoop(*question, next, oneSolution, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
