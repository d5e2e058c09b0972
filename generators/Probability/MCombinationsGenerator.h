// The topic "Combinations": list every selection of r of a few items, or evaluate a combination
// count, alone or inside a small expression.
#pragma once

#include "MCombinationsOptions.h"
#include "MDeferredChoicesGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MCombinationsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The size value and the pool of wrong
// choices belong to the question being made.
class MCombinationsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinationsOptions>
{
    M_DECLARE_SERIAL(MCombinationsGenerator)

public:
    static constexpr int kTopicCode = 373;

    MCombinationsGenerator();
    ~MCombinationsGenerator() override;

    MQuestion* makeQuestion() override;

protected:
    // The list kind's slider ends at 3.
    void applyConsistencyRules() override;

private:
    void makeListingQuestion(MMathList& statement, MMathList& answer, qint32 ids[6]);
    bool makeEvaluationQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                MAttemptBudget& budget);
    void setDirectionsAndTitle();

    int m_sizeValue = 0;
    int m_answerValue = 0;
};
