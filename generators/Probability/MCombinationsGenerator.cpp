/*
 * Builds a counting question, either a listing of selections or a combination count to evaluate,
 * alone or inside a sum, product or quotient. makeQuestion hands the options and the size value to
 * the counting base, and buildProblem then branches on the kind. The evaluation branch draws
 * counts until one fits the size window and queues the matching ordered counts as wrong choices.
 * Running out of the attempt budget ends that branch with false.
 */
#include "MCombinationsGenerator.h"

#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <limits>

M_IMPLEMENT_SERIAL(MCombinationsGenerator, "CObject", 1)

namespace {

// Draws of a divisor before the expression's form is drawn again.
constexpr int kDivisorDraws = 40;

using CountingWrongCounts::countChoice;

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

} // namespace

MCombinationsGenerator::MCombinationsGenerator() = default;

MCombinationsGenerator::~MCombinationsGenerator() = default;

void MCombinationsGenerator::applyConsistencyRules()
{
    keepListingSizeOnSlider();
}

bool MCombinationsGenerator::buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                          MAttemptBudget& budget)
{
    if (options->complexity != ListAll)
        return makeEvaluationQuestion(statement, answer, ids, budget);
    makeListingProblem(
        statement, answer, ids, false, [] { return weightedPick3(10, 80); },
        [] { return weightedPick3(45, 10); });
    return true;
}

bool MCombinationsGenerator::makeEvaluationQuestion(MMathList& statement, MMathList& answer,
                                                    qint32 ids[6], MAttemptBudget& budget)
{
    const MCombinationsOptions& o = *options;
    const int s = m_sizeValue;
    // The window runs from a tenth of C(24, s / 2) up to that count. Size value 10 gives C(24, 5)
    // = 42504, so v must lie in 4250 .. 42504: n = 12, r = 6 gives 924 and is drawn again, n = 20,
    // r = 5 gives 15504 and is kept.
    const int most = combinationCount(24, s / 2);
    const int least = most / 10;
    int n = 0, r = 0, v = 0;
    do {
        if (!budget.spend())
            return false;
        n = randomInt(2, 25);
        r = randomInt(2, n);
        v = combinationCount(n, r);
    } while (!(v > 0 && least <= v && v <= most));
    ids[0] = n;
    ids[1] = r;
    m_answerValue = v;
    // 0 when the ordered count does not fit in 31 bits: then it offers no choice.
    const qint64 ordered = permutationCount(n, r);
    MExpression count;
    makeCombinations(count, MExpression(n), MExpression(r));
    MExpression shown = count;
    if (o.withExpressions && percentChance(50)) {
        int form = 0, d = 0;
        for (;;) {
            if (!budget.spend())
                return false;
            form = weightedPick3(40, 30);
            if (form != 2)
                break;
            // Only a divisor that leaves no remainder is taken, so the quotient stays whole. If
            // every draw fails, d is still 0 and the outer loop spends another attempt on a new
            // form.
            for (int draw = 0; draw < kDivisorDraws && d == 0; ++draw) {
                const int candidate = randomInt(2, 12);
                if (v % candidate == 0)
                    d = candidate;
            }
            if (d != 0)
                break;
        }
        if (form == 0) {
            const int e = randomInt(-s, s, true);
            // The sum stays above 0: size values 4 and 5 already give v >= 27, larger ones a
            // higher floor, and e is at least -s.
            m_answerValue += e;
            shown = countPlus(count, e);
            // ordered is 64 bits wide, so the sum is formed first and its range checked before it
            // is narrowed to int.
            if (ordered > 0 && fitsInt(ordered + e))
                addDeferredChoice(countChoice(int(ordered + e)));
        } else if (form == 1) {
            const int m = randomInt(2, 5);
            m_answerValue = v * m;
            shown = MExpression(MExpression::Product, new MExpression(m), new MExpression(count));
            if (ordered > 0 && fitsInt(ordered * m))
                addDeferredChoice(countChoice(int(ordered * m)));
        } else {
            m_answerValue = v / d;
            shown = MExpression(MExpression::Quotient, new MExpression(count), new MExpression(d));
            // This division is exact too, because ordered is v * r! and d divides v. With n = 10,
            // r = 3 and d = 8 the answer is 120 / 8 = 15 and this choice is 720 / 8 = 90.
            if (ordered > 0)
                addDeferredChoice(countChoice(int(ordered / d)));
        }
        ids[2] = form;
    }
    ids[3] = m_answerValue;
    statement.append(MMathObject(shown));
    answer = countChoice(m_answerValue);
    // The count as if order mattered.
    if (ordered > 0)
        addDeferredChoice(countChoice(int(ordered)));
    return true;
}

void MCombinationsGenerator::setDirectionsAndTitle()
{
    const MCombinationsOptions& o = *options;
    const CString label = MCombinationsOptions::sizeLabel(o.complexity, o.numberSize);
    if (o.complexity == ListAll) {
        setTopicDirections("List all possible combinations.");
        setDescription("List Combinations (" + label + ")");
        return;
    }
    setTopicDirections("Evaluate each expression.");
    setDescription("Calculating nCr (Size " + label + ")" +
                   (o.withExpressions ? " + Expressions of" : ""));
}

MQuestion* MCombinationsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MCombinationsOptions& o = *options;
    return makeCountingQuestion(o, MCombinationsOptions::sizeValue(o.complexity, o.numberSize),
                                kTopicCode, 5);
}
