// A question set that builds each question in restartable steps: a problem, the question made
// from it, the directions, then the wrong answers, starting over whenever a step fails.
#pragma once

#include "MAttemptBudget.h"
#include "MMathList.h"
#include "MStandardGenerator.h"

class MExpQuestion;

// The topic class fills problemStatement, problemAnswer, problemIdConsts and the pool in
// makeProblem, and sets the directions in setDirectionsAndDescription; this base sets up the
// question, deals the pool and fills the remaining positions. While a question is made the
// generator owns it and deletes it on every restart and failure; the finished one passes to the
// caller. The working fields keep the last problem built. Each generation worker makes questions
// on its own copy of the set.
//
// Every loop is bounded. One question has one attempt budget of kMaxProblemsPerQuestion: each
// call of makeProblem spends one, and so does each redraw of a topic's own draw loops
// (questionBudget); a topic whose loop finds the budget spent asks for a restart. One question
// makes at most kMaxQuestionAttempts attempts; past either bound makeQuestion returns null,
// which generateQuestion counts as a failed try. A choice position refuses at most
// kMaxCandidatesPerPosition candidates before the attempt is given up.
class MRestartGenerator : public MStandardGenerator
{
public:
    // Where filling takes the candidates for the positions the pool leaves free.
    enum WrongAnswerSource
    {
        FromMakeWrongAnswer = 0,
        FromOtherProblems = 1,
        NoWrongAnswers = 2
    };
    static constexpr int kProblemIdCount = 6;
    static constexpr int kMaxCandidatesPerPosition = 200;
    static constexpr int kMaxQuestionAttempts = 25;
    static constexpr int kMaxProblemsPerQuestion = 500;

    MRestartGenerator();
    ~MRestartGenerator() override;

    // Null when the options leave no question within the bounds above; the caller owns the
    // result.
    MQuestion* makeQuestion() override;

    // Fills problemStatement, problemAnswer, problemIdConsts and the pool; may set
    // restartRequested. forWrongAnswer is 1 when only the problem's answer will be used.
    virtual void makeProblem(int forWrongAnswer) = 0;
    // The set's directions and description for the options in force.
    virtual void setDirectionsAndDescription() = 0;
    // One candidate wrong answer: here a random integer 1 .. 10. May set restartRequested.
    virtual MMathList makeWrongAnswer();

    MMathList problemStatement;
    MMathList problemAnswer;
    qint32 problemIdConsts[kProblemIdCount] = {0, 0, 0, 0, 0, 0};
    // Identity value 1, set by the topic constructor.
    qint32 topicCode = 0;
    qint32 choiceCount = 5;
    quint8 restartRequested = 0;
    // The question under construction; null between questions.
    MExpQuestion* question = nullptr;
    qint32 dealMode = InOrder;
    qint32 dealPercent = 50;
    qint32 wrongAnswerSource = FromMakeWrongAnswer;

protected:
    // Makes problems until one passes: false once this question's budget is spent.
    bool buildProblem(int forWrongAnswer);
    // Whether the question under construction is multiple choice: the answer-format index of an
    // MStandardQueryOptions dialog here; a set that keeps its format elsewhere says so.
    virtual bool multipleChoiceWanted() const;
    // The budget of the question being made, for the redraw loops of makeProblem.
    MAttemptBudget& questionBudget() { return m_budget; }

private:
    void setUpQuestion();
    // False when a position ran out of candidates or a step asked for a restart; the question
    // under construction is then deleted.
    bool fillWrongAnswers();
    // The answer of a freshly built problem, leaving the question under construction alone.
    bool answerOfAnotherProblem(MMathList& out);
    void discardQuestion();

    MAttemptBudget m_budget{0};
};
