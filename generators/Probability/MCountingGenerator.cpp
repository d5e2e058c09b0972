/*
 * Takes a counting question from reset to finished choices, and provides helpers for listing
 * problems and for a count with a number added. makeCountingQuestion stores the size, has
 * buildProblem write statement and answer, and then completes the choices. The size must be set
 * first because makeListingProblem reads m_sizeValue, while m_answerValue carries the count to the
 * wrong-count filler.
 */
#include "MCountingGenerator.h"

#include "CountingListings.h"
#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MCountingValues.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <memory>
#include <utility>

namespace {

constexpr int kListingSpaceTrailing = 2000;
constexpr int kCountSpaceTrailing = 1300;

} // namespace

MCountingGenerator::MCountingGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MCountingGenerator::~MCountingGenerator() = default;

void MCountingGenerator::makeListingProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                            bool ordered, int (*pickSmall)(), int (*pickLarge)())
{
    int category = 0;
    const std::vector<CString> items = CountingListings::drawItems(category);
    // Stays 6 items taken 2 at a time for a size value other than 0, 1 or 2. Size 1 replaces only
    // n, giving 4 taken 2 at a time.
    int n = 6, r = 2;
    if (m_sizeValue == 0) {
        static const int kSizes[3][2] = {{2, 2}, {3, 2}, {3, 3}};
        // The result indexes a three-row table unchecked, so pickSmall, like pickLarge below, must
        // return 0 to 2.
        const int pick = pickSmall();
        n = kSizes[pick][0];
        r = kSizes[pick][1];
    } else if (m_sizeValue == 1) {
        n = 4;
    } else if (m_sizeValue == 2) {
        static const int kSizes[3][2] = {{4, 3}, {4, 4}, {5, 2}};
        const int pick = pickLarge();
        n = kSizes[pick][0];
        r = kSizes[pick][1];
    }
    ids[0] = 1000;
    ids[1] = category;
    // Packs both sizes into one value: n = 4 and r = 3 become 4003.
    ids[2] = n * 1000 + r;
    statement = CountingListings::listingStatement(items, n, r, !ordered);
    // Both listings are laid out whichever is asked for, because the one that is not the answer
    // becomes a wrong choice.
    const MMathList arrangements = CountingListings::layoutPermutationListing(items, n, r);
    const MMathList selections = CountingListings::layoutCombinationListing(items, n, r);
    answer = ordered ? arrangements : selections;
    addDeferredChoice(ordered ? selections : arrangements);
    addDeferredChoice(CountingListings::shortenedListing(arrangements, n));
}

// Puts the added number on either side at random: a count of 6 plus 4 reads 6 + 4 or 4 + 6.
// Nothing here deletes the two new nodes; they are handed to the sum.
MExpression MCountingGenerator::countPlus(const MExpression& count, int added)
{
    const bool countFirst = percentChance(50);
    auto* first = new MExpression(count);
    auto* second = new MExpression(added);
    if (!countFirst)
        std::swap(first, second);
    return MExpression(MExpression::Sum, first, second);
}

MQuestion* MCountingGenerator::makeCountingQuestion(const MCountingValues& o, int sizeValue,
                                                    int topicCode, int roundStep)
{
    MAttemptBudget budget;
    m_sizeValue = sizeValue;
    m_answerValue = 0;
    clearDeferredChoices();
    qint32 ids[6] = {};
    MMathList statement, answer;
    if (!buildProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, topicCode, ids);
    setDirectionsAndTitle();
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const bool listing = o.complexity == MCountingValues::ListAll;
    if (listing) {
        // A listing offers only the answer and the wrong listings it took.
        showOnlyOfferedChoices(*question, next);
    } else {
        const CountingWrongCounts::Family family{roundStep, 92, m_sizeValue};
        if (!CountingWrongCounts::fillWrongCounts(*question, next, m_answerValue, family, budget))
            return nullptr;
    }
    // Listings get more room than counts, but multiple choice overrides both. The value has to be
    // stored before finishTopicQuestion, which is told to take the spacing from the set.
    int trailing = listing ? kListingSpaceTrailing : kCountSpaceTrailing;
    if (o.multipleChoice)
        trailing = kMultipleChoiceSpaceTrailing;
    storeSpaceTrailing(trailing);
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
