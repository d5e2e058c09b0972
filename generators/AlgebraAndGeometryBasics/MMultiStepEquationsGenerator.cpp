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
#include "PresetTable.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomRootsAndSteps.h"
#include "TopicQuestions.h"

M_IMPLEMENT_SERIAL(MMultiStepEquationsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS_OF(MMultiStepEquationsGenerator)

MMultiStepEquationsGenerator::MMultiStepEquationsGenerator() : variable(1)
{
    setTopicDirections("Solve each equation.");
    setDescription("Solving Multi-Step Equations");
}

int MMultiStepEquationsGenerator::sizeForPosition(int position)
{
    return sizeOfNumbers(position, {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100});
}

int MMultiStepEquationsGenerator::numberSize() const
{
    return sizeForPosition(options ? options->sizePosition : sizePosition);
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
               exactValueOf(x, shown) && exactRootOfLine(slope, intercept, root) &&
               shown == root;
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

} // namespace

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
        } else {
            p = randomSumOfParts(variable, s, kind, ids, true);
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
        bool found = false;
        for (int c = 0; c < 20 && !found && budget.spend(); ++c) {
            const MExpression r = randomNumber(-s, s, kind, false, 0, 0, 0);
            if (!options->bothSides) {
                q = valueAt(p, r);
                found = magnitude(q) > 10 * s;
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
            int second[6] = {0, 0, 0, 0, 0, 0};
            if (percentChance(80)) {
                p = randomMultiStepExpression(variable, percentChance(60) ? 1 : 2, s, ids, kind,
                                              false, false, true);
                q = randomMultiStepExpression(variable, randomInt(1, 2), s, second, kind, false,
                                              false, true);
            } else {
                p = randomMultiStepExpression(variable, 3, s, ids, kind, false, false, true);
                q = randomMultiStepExpression(variable, 0, s, second, kind, false, false, true);
            }
            ids[4] = second[0];
            ids[5] = second[1];
            // Most integer draws fail for a root that is no integer or too large. Their line is
            // read off the sides exactly, and such a draw goes before P - Q is simplified and
            // solved; a draw it lets through meets the same tests below.
            qint64 slope = 0;
            qint64 intercept = 0;
            if (kind == 3 && integerLineOfDifference(p, q, letter, slope, intercept) &&
                slope != 0 && (intercept % slope != 0 || std::llabs(intercept / slope) > 2 * s))
                continue;
            MSolutionSet set;
            const MExpression g = difference(p, q);
            if (letterCancels(g) || g.solveLinear(set) == 0)
                continue;
            MExpression x(1);
            set.getSolution(0, x);
            x.simplify(kSimplifyExpand);
            if (kind == 3 && !x.isIntegerConstant())
                continue;
            if (magnitude(x) > 2 * s)
                continue;
            if (kind == 1 && x.maxDecimalPlaces() > 3)
                continue;
            return true;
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
        MExpression slope;
        double value = 0;
        if (!slopeOf(side, slope) || !slope.evaluate(value) || !(std::fabs(value) < 1e6))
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
            while (!paired && budget.spend()) {
                int scratch[6] = {0, 0, 0, 0, 0, 0};
                const MExpression candidateP = randomMultiStepExpression(
                    variable, pType, s, scratch, kind, false, false, true);
                const MExpression candidateQ = randomMultiStepExpression(
                    variable, qType, s, scratch, kind, false, false, true);
                long keyP = 0, keyQ = 0;
                if (!slopeKey(candidateP, keyP) || !slopeKey(candidateQ, keyQ))
                    continue;
                left.emplace(keyP, candidateP);
                right.emplace(keyQ, candidateQ);
                if (left.count(keyQ)) {
                    p = left[keyQ];
                    q = right[keyQ];
                } else if (right.count(keyP)) {
                    p = left[keyP];
                    q = right[keyP];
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
    size = sizeForPosition(o.sizePosition);
    kind = numberKindForOption(o.numberFormat);
    variable = randomVariable(nullptr);
    const int maxPlaces = percentChanceMissed(95) ? 3 : 2;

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
