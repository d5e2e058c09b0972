/*
 * Makes one permutation question of the chosen kind. makeQuestion turns the slider position into a
 * size and hands over to makeCountingQuestion, which calls back buildProblem; that branches by
 * complexity to a listing, an evaluation or a word. The evaluation and word branches read
 * m_sizeValue, leave the right count in m_answerValue and fill ids with what identifies the
 * problem; false from them means the budget ran out.
 */
#include "MPermutationsGenerator.h"

#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"
#include "WordArrangements.h"

M_IMPLEMENT_SERIAL(MPermutationsGenerator, "CObject", 1)

namespace {

using CountingWrongCounts::countChoice;

} // namespace

MPermutationsGenerator::MPermutationsGenerator() = default;

MPermutationsGenerator::~MPermutationsGenerator() = default;

void MPermutationsGenerator::applyConsistencyRules()
{
    keepListingSizeOnSlider();
}

bool MPermutationsGenerator::buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                          MAttemptBudget& budget)
{
    if (options->complexity == Words)
        return makeWordQuestion(statement, answer, ids, budget);
    if (options->complexity != ListAll)
        return makeEvaluationQuestion(statement, answer, ids, budget);
    // The flag true asks for arrangements, so the same items in another order make another line.
    // The second pick gives 0, 1 or 2. No budget goes in, so this branch reports no failure.
    makeListingProblem(
        statement, answer, ids, true, [] { return weightedPick3(20, 40); },
        [] { return randomInt(1, 3) - 1; });
    return true;
}

bool MPermutationsGenerator::makeEvaluationQuestion(MMathList& statement, MMathList& answer,
                                                    qint32 ids[6], MAttemptBudget& budget)
{
    const MPermutationsOptions& o = *options;
    const int s = m_sizeValue;
    // The accepted range grows with the size. For s = 8, most is 10P4 = 5040 and least is 5040 /
    // 45 = 112, so 8P3 = 336 passes and 8P2 = 56 is redrawn. A pick of one item gives only n, so
    // it gets through just at sizes 4 and 5, where least is 2.
    const int most = permutationCount(10, s / 2);
    const int least = most / 45;
    int n = 0, r = 0, v = 0;
    do {
        if (!budget.spend())
            return false;
        n = randomInt(2, s);
        r = randomInt(2, n);
        if (percentChance(20))
            r = 1;
        v = permutationCount(n, r);
    } while (!(v > 0 && least <= v && v <= most));
    ids[0] = n;
    ids[1] = r;
    m_answerValue = v;
    MExpression count;
    makePermutations(count, MExpression(n), MExpression(r));
    MExpression shown = count;
    if (o.withExpressions && percentChance(50)) {
        const int form = weightedPick3(40, 30);
        if (form == 0) {
            const int e = randomInt(-s, s, true);
            m_answerValue += e;
            shown = countPlus(count, e);
        } else if (form == 1) {
            const int m = randomInt(2, 5);
            // The largest v is 10P10 = 3628800, at size 20, so five times it still fits an int.
            m_answerValue = v * m;
            shown = MExpression(MExpression::Product, new MExpression(m), new MExpression(count));
        } else {
            // A divisor always exists in the range: for r of 2 or more, v contains n(n - 1), which
            // is even, and for r = 1 an accepted v is at most 5. The redraw keeps the answer
            // whole: 336 rejects 5 and takes 8, giving 42.
            int d = 0;
            do {
                if (!budget.spend())
                    return false;
                d = randomInt(2, 12);
            } while (v % d != 0);
            m_answerValue = v / d;
            shown = MExpression(MExpression::Quotient, new MExpression(count), new MExpression(d));
        }
        ids[2] = form;
    }
    // Stored after the wrapping, so that 8P3 + 2 and 8P3 + 3 get different ids.
    ids[3] = m_answerValue;
    statement.append(MMathObject(shown));
    answer = countChoice(m_answerValue);
    // The count as if order did not matter.
    addDeferredChoice(countChoice(combinationCount(n, r)));
    return true;
}

bool MPermutationsGenerator::makeWordQuestion(MMathList& statement, MMathList& answer,
                                              qint32 ids[6], MAttemptBudget& budget)
{
    const MPermutationsOptions& o = *options;
    // Settled once before the loop, so redrawing words doesn't shift the 75 % chance.
    const bool wish = o.wordsRepeatLetters == 2 || (o.wordsRepeatLetters == 1 && percentChance(75));
    CString word;
    int count = 0;
    do {
        if (!budget.spend())
            return false;
        word = WordArrangements::pickWord(wish, m_sizeValue);
        count = WordArrangements::countWordArrangements(word);
    } while (count < 1);
    ids[0] = stringHash(word);
    statement.append(MMathObject(word));
    m_answerValue = count;
    answer = countChoice(count);
    const int miscount = WordArrangements::miscountWordArrangements(word);
    // The miscount is left out when it isn't positive or equals the right count, which would put a
    // correct answer among the wrong ones.
    if (miscount > 0 && miscount != count)
        addDeferredChoice(countChoice(miscount));
    return true;
}

void MPermutationsGenerator::setDirectionsAndTitle()
{
    const MPermutationsOptions& o = *options;
    const CString label = MPermutationsOptions::sizeLabel(o.complexity, o.numberSize);
    switch (o.complexity) {
    case ListAll:
        setTopicDirections("List all possible permutations.");
        setDescription("List Permutations (" + label + ")");
        break;
    case Words:
        setTopicDirections("Find the number of unique permutations of the letters in each word.");
        setDescription("Permutations of Words (Size " + label + ")");
        break;
    default:
        setTopicDirections("Evaluate each expression.");
        setDescription("Calculating nPr (Size " + label + ")" +
                       (o.withExpressions ? " + Expressions" : ""));
        break;
    }
}

MQuestion* MPermutationsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MPermutationsOptions& o = *options;
    return makeCountingQuestion(o, MPermutationsOptions::sizeValue(o.complexity, o.numberSize),
                                kTopicCode, 10);
}
