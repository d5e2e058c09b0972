/*
 * Builds a question as a chain of attempts: draw a problem, turn it into a question, set the
 * directions, then fill the wrong answers, with a new problem whenever filling fails. The
 * attempts, the restarts inside buildProblem and the problems drawn only for their answers all
 * spend one budget, so these loops end even when the options leave no usable problem. The question
 * pointer is the shared state: it is owned here until makeQuestion hands it over, and a failed
 * step deletes it and leaves it null.
 */
#include "MRestartGenerator.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MPreferenceValues.h"
#include "MStandardQueryOptions.h"
#include "RandomNumbers.h"

#include <algorithm>

MRestartGenerator::MRestartGenerator() = default;

MRestartGenerator::~MRestartGenerator()
{
    discardQuestion();
}

MMathList MRestartGenerator::makeWrongAnswer()
{
    return MMathList(MMathObject(MExpression(randomInt(1, 10))));
}

// Nulling the pointer lets this run twice in a row, as when fillWrongAnswers discards the question
// and the next buildProblem discards again.
void MRestartGenerator::discardQuestion()
{
    delete question;
    question = nullptr;
}

// attempt := buildProblem(0) setUpQuestion setDirectionsAndDescription fillWrongAnswers
// question := attempt until filling succeeds, within kMaxQuestionAttempts and the problem budget
MQuestion* MRestartGenerator::makeQuestion()
{
    discardQuestion();
    m_budget = MAttemptBudget(kMaxProblemsPerQuestion);
    for (int attempt = 0; attempt < kMaxQuestionAttempts; ++attempt) {
        if (!buildProblem(0))
            break;
        setUpQuestion();
        setDirectionsAndDescription();
        if (!fillWrongAnswers())
            continue;
        // The member is cleared as ownership passes on, or the destructor or the next makeQuestion
        // would delete a question already handed out.
        MExpQuestion* finished = question;
        question = nullptr;
        finished->scrambleChoices(1);
        return finished;
    }
    discardQuestion();
    return nullptr;
}

bool MRestartGenerator::buildProblem(int forWrongAnswer)
{
    while (m_budget.spend()) {
        problemStatement.clear();
        problemAnswer.clear();
        clearDeferredChoices();
        std::fill(problemIdConsts, problemIdConsts + kProblemIdCount, 0);
        discardQuestion();
        restartRequested = 0;
        question = new MExpQuestion;
        makeProblem(forWrongAnswer);
        // An invalid part in the statement or answer counts as a restart even when makeProblem did
        // not ask for one.
        if (!restartRequested &&
            (problemStatement.hasInvalidPart() || problemAnswer.hasInvalidPart()))
            restartRequested = 1;
        if (!restartRequested)
            return true;
    }
    discardQuestion();
    return false;
}

bool MRestartGenerator::multipleChoiceWanted() const
{
    const auto* options = dynamic_cast<const MStandardQueryOptions*>(optionsDialog());
    return options && options->answerFormatIndex != 0;
}

void MRestartGenerator::setUpQuestion()
{
    question->setAnswerFormat(multipleChoiceWanted() ? MQuestion::MultipleChoice
                                                     : MQuestion::FreeResponse);
    question->setIdConsts(topicCode, problemIdConsts[0], problemIdConsts[1], problemIdConsts[2],
                          problemIdConsts[3], problemIdConsts[4], problemIdConsts[5]);
    question->setAnswersRevealed(answersRevealed());
    if (choiceCount < MExpQuestion::kChoiceCount)
        question->setMaxChoices(choiceCount);
    // The preference is capped by the topic: a preference of 5 with a choiceCount of 4 gives 4.
    question->setNumChoices(
        std::min(int(MPreferenceValues::current().numChoices), int(choiceCount)));
    question->setStatement(problemStatement);
    question->setChoice(0, problemAnswer, 1);
    question->setSpaceTrailing(spaceTrailing());
}

bool MRestartGenerator::fillWrongAnswers()
{
    if (wrongAnswerSource == NoWrongAnswers)
        return true;
    int next = 1;
    // The pool must be dealt before any other problem is built, because buildProblem clears it.
    // Position 0 already holds the right answer.
    dealDeferredChoices(next, question, dealMode, dealPercent);
    const int last = std::min(int(choiceCount), int(MExpQuestion::kChoiceCount));
    while (next < last) {
        bool accepted = false;
        for (int candidate = 0; candidate < kMaxCandidatesPerPosition && !accepted; ++candidate) {
            MMathList wrong;
            if (wrongAnswerSource == FromOtherProblems) {
                if (!answerOfAnotherProblem(wrong)) {
                    discardQuestion();
                    return false;
                }
            } else {
                wrong = makeWrongAnswer();
                if (restartRequested) {
                    discardQuestion();
                    return false;
                }
            }
            accepted = question->setChoice(next, wrong, 0) != 0;
        }
        if (!accepted) {
            discardQuestion();
            return false;
        }
        ++next;
    }
    return true;
}

// The other problem replaces the working fields; the kept question already holds what it needs.
bool MRestartGenerator::answerOfAnotherProblem(MMathList& out)
{
    // buildProblem deletes whatever question points to, so the kept one is set aside first. It is
    // put back on failure too, where fillWrongAnswers deletes it.
    MExpQuestion* kept = question;
    question = nullptr;
    const bool built = buildProblem(1);
    discardQuestion();
    question = kept;
    if (!built)
        return false;
    out = problemAnswer;
    return true;
}
