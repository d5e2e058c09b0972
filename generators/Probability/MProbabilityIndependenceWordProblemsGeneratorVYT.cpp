/*
 * Makes a story question about independent or dependent events. makeProblem draws the kind, the
 * number of events and a scenario, and returns statement, answer and identity values together.
 * makeQuestion uses one such problem for the question; then, unless only the kind is asked, it
 * draws more of them and keeps just their answers as wrong choices. formatAnswer builds right and
 * wrong answers alike, so they share one layout.
 */
#include "MProbabilityIndependenceWordProblemsGeneratorVYT.h"

#include "IndependenceScenarios.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "NarrowTextWidth.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <memory>

M_IMPLEMENT_SERIAL(MProbabilityIndependenceWordProblemsGeneratorVYT, "CObject", 1)

namespace {

// These words serve both as the answer and as the two offered choices; sharing the constants keeps
// the texts identical.
const char kIndependent[] = "Independent";
const char kDependent[] = "Dependent";
// Between the word and the probability.
const char kSeparator[] = ";   ";
// Probabilities are shown to thousandths.
constexpr int kThousandths = 1000;

} // namespace

MProbabilityIndependenceWordProblemsGeneratorVYT::MProbabilityIndependenceWordProblemsGeneratorVYT()
{
    setSpaceTrailing(kSpaceTrailing);
    // These texts last until makeQuestion sets the ones for the chosen complexity.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MProbabilityIndependenceWordProblemsGeneratorVYT::
    ~MProbabilityIndependenceWordProblemsGeneratorVYT() = default;

MMathList
MProbabilityIndependenceWordProblemsGeneratorVYT::formatAnswer(int complexity, bool dependent,
                                                               const MExpression& probability)
{
    MMathList out;
    // The first and last tests overlap: KindAndProbability passes both and so needs the separator,
    // while the other two kinds pass one each. A dependent story with probability 3/10 reads
    // "Dependent;   " and then the probability.
    if (complexity != FindProbability)
        out.append(MMathObject(dependent ? kDependent : kIndependent));
    if (complexity == KindAndProbability)
        out.append(MMathObject(kSeparator));
    if (complexity != DetermineKind) {
        out.append(makeDecimalValueMathList(probability, kThousandths, 0));
    }
    return out;
}

// kind := forWrongAnswer or Either ? percentChance(50) : the option
// number := Either ? percentChance(50) : the option
// then the scenario number, its counts and the number words, in that order of draws.
MProbabilityIndependenceWordProblemsGeneratorVYT::Problem
MProbabilityIndependenceWordProblemsGeneratorVYT::makeProblem(bool forWrongAnswer) const
{
    const MProbabilityIndependenceWordProblemsOptionsVYT& o = *options;
    bool dependent = true;
    if (forWrongAnswer || o.eventsKind == EitherKind)
        dependent = !percentChance(50);
    else if (o.eventsKind == IndependentEvents)
        dependent = false;
    bool moreThanTwo = true;
    if (o.numberOfEvents == TwoEvents)
        moreThanTwo = false;
    else if (o.numberOfEvents == EitherNumber)
        moreThanTwo = !percentChance(50);

    using namespace IndependenceScenarios;
    // Scenario numbers start at 1 within each catalogue that the two flags select, so a number
    // identifies a story only together with its catalogue.
    const Catalogue catalogue = catalogueOf(moreThanTwo, dependent);
    Scenario scenario = makeScenario(catalogue, randomInt(1, scenarioCount(catalogue)));
    scenario.probability.simplify(kSimplifyExpand);

    Problem problem;
    problem.statement.setText(scenario.text, narrowTextWidth(), nullptr);
    problem.answer = formatAnswer(o.complexity, dependent, scenario.probability);
    problem.ids[0] = dependent ? 1 : 0;
    problem.ids[1] = scenario.number;
    problem.ids[2] = o.numberOfEvents;
    // Without the probability the counts do not change the question.
    if (o.complexity != DetermineKind) {
        problem.ids[3] = scenario.idCounts[0];
        problem.ids[4] = scenario.idCounts[1];
    }
    return problem;
}

void MProbabilityIndependenceWordProblemsGeneratorVYT::setDirectionsAndDescription()
{
    switch (options->complexity) {
    case DetermineKind:
        setTopicDirections("Determine whether the scenario involves independent or dependent "
                           "events.");
        setDescription("Determining Independence, Word Problems");
        break;
    case FindProbability:
        setTopicDirections("Find the probability.");
        setDescription("Probability and Independence, Word Problems");
        break;
    case KindAndProbability:
        setTopicDirections("Determine whether the scenario involves independent or dependent "
                           "events.  Then find the probability.");
        setDescription("Probability and Independence, Word Problems");
        break;
    // An unknown complexity leaves the earlier texts in place.
    default:
        break;
    }
}

MQuestion* MProbabilityIndependenceWordProblemsGeneratorVYT::makeQuestion()
{
    if (!options)
        return nullptr;
    const MProbabilityIndependenceWordProblemsOptionsVYT& o = *options;
    MAttemptBudget budget;
    clearDeferredChoices();
    // makeProblem takes no budget, so all the attempts are left for the wrong choices.
    const Problem problem = makeProblem(false);
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, problem.ids);
    setDirectionsAndDescription();
    setStatementAndAnswer(*question, problem.statement, problem.answer);
    // Fresh problems could only repeat the same two words here, so the loop below would have
    // nothing further to offer.
    if (o.complexity == DetermineKind) {
        // The two words, no more.
        offerTwoChoices(*question, MMathList(MMathObject(kIndependent)),
                        MMathList(MMathObject(kDependent)));
    } else {
        int next = 1;
        // The callback itself reports no failure; a false from the loop ends in null, and the
        // unique_ptr then frees the unfinished question.
        if (!fillChoicesByLoop(
                *question, next,
                [this](MMathList& candidate) {
                    // Passing true draws the kind at even chance, so with KindAndProbability the
                    // wrong choices can carry either word and the word alone needn't give the
                    // answer away.
                    candidate = makeProblem(true).answer;
                    return true;
                },
                budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
