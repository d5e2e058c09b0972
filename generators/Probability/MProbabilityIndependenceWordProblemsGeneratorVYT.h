// The topic "Probability of independent and dependent events, word problems": a short story of
// two or more events one after the other (marbles, coins, dice, spinners, cards, fruit, shirts,
// socks, drinks, chocolates, students); the student says whether the events are independent or
// dependent, finds the probability of the compound event, or both.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "MDeferredChoicesGenerator.h"
#include "MMathList.h"
#include "MProbabilityIndependenceWordProblemsOptionsVYT.h"
#include "MTopicGenerator.h"

// Its options are the MProbabilityIndependenceWordProblemsValues members, saved, clamped and
// copied to the dialog by the topic kit; makeQuestion reads the dialog's copy. The stories come
// from IndependenceScenarios. Every wrong choice is the answer of another freshly made problem,
// so a wrong probability always belongs to a story the topic could tell.
class MProbabilityIndependenceWordProblemsGeneratorVYT
    : public MTopicGenerator<MDeferredChoicesGenerator,
                             MProbabilityIndependenceWordProblemsOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilityIndependenceWordProblemsGeneratorVYT)

public:
    static constexpr int kTopicCode = 479;
    // Twips after each question.
    static constexpr int kSpaceTrailing = 800;

    MProbabilityIndependenceWordProblemsGeneratorVYT();
    ~MProbabilityIndependenceWordProblemsGeneratorVYT() override;

    MQuestion* makeQuestion() override;

    // One problem: its statement, its answer list and the six identity values after the topic
    // code.
    struct Problem
    {
        MMathList statement;
        MMathList answer;
        qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    };
    // With forWrongAnswer the kind of events is drawn 50 % each whatever the options say; the
    // number of events always follows the options.
    Problem makeProblem(bool forWrongAnswer) const;

    // By complexity: the word "Independent" or "Dependent"; the probability as its reduced
    // fraction = or ≈ its value in thousandths; or the word, ";   " and the probability.
    static MMathList formatAnswer(int complexity, bool dependent, const MExpression& probability);

private:
    void setDirectionsAndDescription();
};
