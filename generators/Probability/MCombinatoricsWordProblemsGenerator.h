// The topic "Permutation or combination word problems": a short counting scenario in words (a
// race, an election, trips, homework, cards or handshakes, applicants, a team, a lock, a
// batting order); the student says whether order matters, counts the possibilities, or both.
#pragma once

#include "CString.h"
#include "MCombinatoricsWordProblemsOptions.h"
#include "MDeferredChoicesGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MCombinatoricsWordProblemsValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. The scenario and its counts
// belong to the question being made.
class MCombinatoricsWordProblemsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinatoricsWordProblemsOptions>
{
    M_DECLARE_SERIAL(MCombinatoricsWordProblemsGenerator)

public:
    static constexpr int kTopicCode = 374;

    MCombinatoricsWordProblemsGenerator();
    ~MCombinatoricsWordProblemsGenerator() override;

    MQuestion* makeQuestion() override;

    // By complexity: "Permutation" or "Combination"; that word, "; " and the count; or only the
    // count, with thousands commas.
    static MMathList formatAnswer(int complexity, bool combination, int count);

    // One scenario of each kind: its number, n, r and text.
    struct Scenario
    {
        int number = 0;
        int n = 0;
        int r = 0;
        CString text;
    };
    static Scenario makePermutationScenario();
    static Scenario makeCombinationScenario();

private:
    bool makeScenario(MMathList& statement, MMathList& answer, qint32 ids[6],
                      MAttemptBudget& budget);
    bool makeWrongChoice(MMathList& candidate, MAttemptBudget& budget) const;
    void setDirectionsAndTitle();

    int m_answerCount = 0;
};
