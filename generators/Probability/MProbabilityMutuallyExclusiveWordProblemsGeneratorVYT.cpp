#include "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MutuallyExclusiveScenarios.h"
#include "NarrowTextWidth.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"
#include "ValueMathLists.h"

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
    topicCode = kTopicCode;
    wrongAnswerSource = FromOtherProblems;
    storeSpaceTrailing(kSpaceTrailing);
}

MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT() = default;

// A problem for a wrong choice may be of either kind, whatever the options ask.
void MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::makeProblem(int forWrongAnswer)
{
    const Values& o = *options;
    bool overlapping = false;
    if (forWrongAnswer || o.eventsKind == Values::EitherKind)
        overlapping = !percentChance(50);
    else
        overlapping = o.eventsKind == Values::NotMutuallyExclusiveOnly;

    Scenario s;
    if (overlapping) {
        s = MutuallyExclusiveScenarios::drawOverlapping();
    } else if (!MutuallyExclusiveScenarios::drawExclusive(s, questionBudget())) {
        restartRequested = 1;
        return;
    }
    s.probability.simplify(kSimplifyExpand);

    problemStatement.setText(s.text, narrowTextWidth(), nullptr);
    choiceCount = o.complexity == Values::DecideKind ? 2 : 5;
    if (o.complexity != Values::FindProbability)
        problemAnswer.append(
            MMathObject(overlapping ? "Not mutually exclusive" : "Mutually exclusive"));
    if (o.complexity == Values::DecideKindAndFindProbability)
        problemAnswer.append(MMathObject(";   "));
    if (o.complexity != Values::DecideKind)
        problemAnswer.append(makeDecimalValueMathList(s.probability, kShownDenominator, 0));

    problemIdConsts[0] = overlapping ? 1 : 0;
    problemIdConsts[1] = s.code;
    if (o.complexity != Values::DecideKind) {
        for (int i = 0; i < 4; ++i)
            problemIdConsts[2 + i] = s.numbers[i];
    }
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
