#include "MPermutationsGenerator.h"

#include "CountingListings.h"
#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"
#include "WordArrangements.h"

#include <memory>

M_IMPLEMENT_SERIAL(MPermutationsGenerator, "CObject", 1)

namespace {

constexpr int kListingSpaceTrailing = 2000;
constexpr int kCountSpaceTrailing = 1300;

using CountingWrongCounts::countChoice;

} // namespace

MPermutationsGenerator::MPermutationsGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPermutationsGenerator::~MPermutationsGenerator() = default;

void MPermutationsGenerator::applyConsistencyRules()
{
    if (complexity == ListAll)
        sizePosition = qMin(sizePosition, MPermutationsOptions::sliderMaximum(ListAll));
}

bool MPermutationsGenerator::makeListingQuestion(MMathList& statement, MMathList& answer,
                                                 qint32 ids[6])
{
    int category = 0;
    const std::vector<CString> items = CountingListings::drawItems(category);
    int n = 6, r = 2;
    switch (m_sizeValue) {
    case 0: {
        static const int kSizes[3][2] = {{2, 2}, {3, 2}, {3, 3}};
        const int pick = weightedPick3(20, 40);
        n = kSizes[pick][0];
        r = kSizes[pick][1];
        break;
    }
    case 1:
        n = 4;
        break;
    case 2: {
        static const int kSizes[3][2] = {{4, 3}, {4, 4}, {5, 2}};
        const int pick = randomInt(1, 3) - 1;
        n = kSizes[pick][0];
        r = kSizes[pick][1];
        break;
    }
    default:
        break;
    }
    ids[0] = 1000;
    ids[1] = category;
    ids[2] = n * 1000 + r;
    statement = CountingListings::listingStatement(items, n, r, false);
    answer = CountingListings::layoutPermutationListing(items, n, r);
    addDeferredChoice(CountingListings::layoutCombinationListing(items, n, r));
    addDeferredChoice(CountingListings::shortenedListing(answer, n));
    return true;
}

bool MPermutationsGenerator::makeEvaluationQuestion(MMathList& statement, MMathList& answer,
                                                    qint32 ids[6], MAttemptBudget& budget)
{
    const MPermutationsOptions& o = *options;
    const int s = m_sizeValue;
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
            shown = percentChance(50)
                        ? MExpression(MExpression::Sum, new MExpression(count), new MExpression(e))
                        : MExpression(MExpression::Sum, new MExpression(e), new MExpression(count));
        } else if (form == 1) {
            const int m = randomInt(2, 5);
            m_answerValue = v * m;
            shown = MExpression(MExpression::Product, new MExpression(m), new MExpression(count));
        } else {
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
    if (miscount > 0 && miscount != count)
        addDeferredChoice(countChoice(miscount));
    return true;
}

void MPermutationsGenerator::setDirectionsAndTitle()
{
    const MPermutationsOptions& o = *options;
    const CString label = MPermutationsOptions::sizeLabel(o.complexity, o.sizePosition);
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
    MAttemptBudget budget;
    m_sizeValue = MPermutationsOptions::sizeValue(o.complexity, o.sizePosition);
    m_answerValue = 0;
    clearDeferredChoices();
    qint32 ids[6] = {};
    MMathList statement, answer;
    bool built = false;
    if (o.complexity == ListAll)
        built = makeListingQuestion(statement, answer, ids);
    else if (o.complexity == Words)
        built = makeWordQuestion(statement, answer, ids, budget);
    else
        built = makeEvaluationQuestion(statement, answer, ids, budget);
    if (!built)
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndTitle();
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    if (o.complexity == ListAll) {
        // A listing offers only the answer and the wrong listings it took.
        showOnlyOfferedChoices(*question, next);
    } else {
        const CountingWrongCounts::Family family{10, 92, m_sizeValue};
        if (!CountingWrongCounts::fillWrongCounts(*question, next, m_answerValue, family, budget))
            return nullptr;
    }
    int trailing = o.complexity == ListAll ? kListingSpaceTrailing : kCountSpaceTrailing;
    if (o.multipleChoice)
        trailing = kMultipleChoiceSpaceTrailing;
    storeSpaceTrailing(trailing);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
