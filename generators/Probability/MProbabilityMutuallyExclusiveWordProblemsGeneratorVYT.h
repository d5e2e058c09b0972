// The topic "Probability of mutually exclusive events, word problems": decide whether two events
// of one random pick are mutually exclusive, find the probability that one or the other happens,
// or both.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "MGenerator.h"
#include "MMathList.h"
#include "MProbabilityMutuallyExclusiveWordProblemsOptionsVYT.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;

// Its options are the MProbabilityMutuallyExclusiveWordProblemsValues members, saved, clamped
// and copied to the dialog by the topic kit; problems read the dialog's copy. A problem is one
// drawn scenario (MutuallyExclusiveScenarios) with its statement, answer and identity values;
// every wrong choice is the answer of another freshly drawn problem, of either kind.
class MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT
    : public MTopicGenerator<MGenerator, MProbabilityMutuallyExclusiveWordProblemsOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT)

public:
    static constexpr int kTopicCode = 481;
    static constexpr int kSpaceTrailing = 800;
    // One question draws at most this many problems, those of its wrong choices included, and
    // starts over at most kQuestionAttempts times; a choice position refuses at most
    // kCandidatesPerPosition answers (equal to a choice already there) before the question is
    // started over.
    static constexpr int kProblemsPerQuestion = 500;
    static constexpr int kQuestionAttempts = 25;
    static constexpr int kCandidatesPerPosition = 200;

    MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT();
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT() override;

    MQuestion* makeQuestion() override;

private:
    struct Problem
    {
        MMathList statement;
        MMathList answer;
        qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    };

    // Draws problems until one is valid: false once the budget is spent.
    bool buildProblem(bool forWrongAnswer, Problem& problem, MAttemptBudget& budget) const;
    // One draw: false when its scenario could not be drawn within the budget.
    bool drawProblem(bool forWrongAnswer, Problem& problem, MAttemptBudget& budget) const;
    // Positions 1 up to choiceCount - 1 take the answers of other problems: false when the
    // budget ran out or a position refused every candidate.
    bool fillWrongChoices(MExpQuestion& question, int choiceCount, MAttemptBudget& budget) const;
    void setDirectionsAndDescription();
};
