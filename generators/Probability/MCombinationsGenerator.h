// The topic "Combinations": list every selection of r of a few items, or evaluate a combination
// count, alone or inside a small expression.
#pragma once

#include "MCombinationsOptions.h"
#include "MCountingGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MCombinationsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The question around the problem is the
// counting base's.
class MCombinationsGenerator : public MTopicGenerator<MCountingGenerator, MCombinationsOptions>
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
    bool buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                      MAttemptBudget& budget) override;
    bool makeEvaluationQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                MAttemptBudget& budget);
    void setDirectionsAndTitle() override;
};
