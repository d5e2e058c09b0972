/*
 * Makes one word problem on mutually exclusive events together with its wrong choices.
 * makeQuestion has buildProblem draw a scenario, gives the question its statement and answer, then
 * lets fillWrongChoices draw more problems just for their answers. One MAttemptBudget is passed by
 * reference through these steps, so restarts, invalid draws and wrong choices all use up the same
 * allowance. The options are read again at each draw, and a null options pointer ends makeQuestion
 * before anything is drawn.
 */
#include "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MutuallyExclusiveScenarios.h"
#include "NarrowTextWidth.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <utility>

M_IMPLEMENT_SERIAL(MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT, "CObject", 1)

namespace {

using Values = MProbabilityMutuallyExclusiveWordProblemsValues;
using MutuallyExclusiveScenarios::Scenario;

// Probabilities are shown to the nearest thousandth, as a decimal, not a percent.
constexpr int kShownDenominator = 1000;

} // namespace

MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::
    MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT()
{
    storeSpaceTrailing(kSpaceTrailing);
}

MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT() = default;

// A question that cannot be finished is started over from a new problem on the same budget. The
// set's trailing space stays the topic's in either answer format.
MQuestion* MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::makeQuestion()
{
    if (!options)
        return nullptr;
    // Deciding the kind has its two words for choices.
    const int choiceCount = options->complexity == Values::DecideKind ? 2 : 5;
    MAttemptBudget budget(kProblemsPerQuestion);
    for (int attempt = 0; attempt < kQuestionAttempts; ++attempt) {
        Problem problem;
        // False here means the budget is spent, so another attempt could not draw anything either.
        // A false from fillWrongChoices may just mean that one position refused every candidate,
        // and then the loop goes on with whatever budget is left.
        if (!buildProblem(false, problem, budget))
            return nullptr;
        auto question = startTopicQuestionShowingAtMost(*this, options->multipleChoice,
                                                        kTopicCode, problem.ids, choiceCount);
        setStatementAndAnswer(*question, std::move(problem.statement), std::move(problem.answer));
        setDirectionsAndDescription();
        if (fillWrongChoices(*question, choiceCount, budget))
            return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
    }
    return nullptr;
}

bool MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::buildProblem(
    bool forWrongAnswer, Problem& problem, MAttemptBudget& budget) const
{
    while (budget.spend()) {
        // Each draw starts from empty lists because drawProblem appends to the answer; without the
        // reset a rejected draw would leave its parts in front of the next one.
        problem = Problem();
        if (drawProblem(forWrongAnswer, problem, budget) &&
            !problem.statement.hasInvalidPart() && !problem.answer.hasInvalidPart())
            return true;
    }
    return false;
}

// A problem for a wrong choice may be of either kind, whatever the options ask.
bool MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::drawProblem(
    bool forWrongAnswer, Problem& problem, MAttemptBudget& budget) const
{
    const Values& o = *options;
    bool overlapping = false;
    // A wrong choice ignores eventsKind because the kind can be the whole answer: with
    // MutuallyExclusiveOnly and DecideKind the right answer is "Mutually exclusive", and only an
    // overlapping scenario can supply the other text.
    if (forWrongAnswer || o.eventsKind == Values::EitherKind)
        overlapping = !percentChance(50);
    else
        overlapping = o.eventsKind == Values::NotMutuallyExclusiveOnly;

    Scenario s;
    if (overlapping)
        s = MutuallyExclusiveScenarios::drawOverlapping();
    else if (!MutuallyExclusiveScenarios::drawExclusive(s, budget))
        return false;
    s.probability.simplify(kSimplifyExpand);

    problem.statement.setText(s.text, narrowTextWidth(), nullptr);
    // The answer is put together in order from kind, separator and decimal. DecideKind stops after
    // the first, FindProbability has just the last, and the combined complexity has all three.
    if (o.complexity != Values::FindProbability)
        problem.answer.append(
            MMathObject(overlapping ? "Not mutually exclusive" : "Mutually exclusive"));
    if (o.complexity == Values::DecideKindAndFindProbability)
        problem.answer.append(MMathObject(";   "));
    if (o.complexity != Values::DecideKind)
        problem.answer.append(makeDecimalValueMathList(s.probability, kShownDenominator, 0));

    problem.ids[0] = overlapping ? 1 : 0;
    problem.ids[1] = s.code;
    // The drawn numbers become part of the identity only when a probability is asked. Under
    // DecideKind slots 2 to 5 stay 0, so the same scenario with other numbers carries the same
    // ids.
    if (o.complexity != Values::DecideKind) {
        for (int i = 0; i < 4; ++i)
            problem.ids[2 + i] = s.numbers[i];
    }
    return true;
}

bool MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::fillWrongChoices(
    MExpQuestion& question, int choiceCount, MAttemptBudget& budget) const
{
    int next = 1;
    // The loop body does not change next itself; it relies on offerChoice moving it on when an
    // answer is taken. The candidate count starts again for each position, while the budget does
    // not.
    while (next < choiceCount) {
        bool accepted = false;
        for (int candidate = 0; candidate < kCandidatesPerPosition && !accepted; ++candidate) {
            Problem other;
            if (!buildProblem(true, other, budget))
                return false;
            accepted = offerChoice(question, next, std::move(other.answer));
        }
        if (!accepted)
            return false;
    }
    return true;
}

void MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::setDirectionsAndDescription()
{
    switch (options->complexity) {
    case Values::DecideKind:
        setTopicDirections("Determine if the scenario involves mutually exclusive events.");
        setDescription("Determining Mutual Exclusivity, Word Problems");
        break;
    case Values::FindProbability:
        setTopicDirections("Find the probability.");
        setDescription("Probability and Mutual Exclusivity, Word Problems");
        break;
    case Values::DecideKindAndFindProbability:
        setTopicDirections("Determine if the scenario involves mutually exclusive events.  Then "
                           "find the probability.");
        setDescription("Probability and Mutual Exclusivity, Word Problems");
        break;
    default:
        break;
    }
}
