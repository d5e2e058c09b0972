// The topic "Permutations": list every arrangement of a few items, evaluate a permutation count
// (alone or inside a small expression), or count the distinct arrangements of a word's letters.
#pragma once

#include "CString.h"
#include "MCountingGenerator.h"
#include "MPermutationsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MPermutationsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The question around the problem is the
// counting base's.
class MPermutationsGenerator : public MTopicGenerator<MCountingGenerator, MPermutationsOptions>
{
    M_DECLARE_SERIAL(MPermutationsGenerator)

public:
    static constexpr int kTopicCode = 372;

    MPermutationsGenerator();
    ~MPermutationsGenerator() override;

    MQuestion* makeQuestion() override;

protected:
    // The list kind's slider ends at 3.
    void applyConsistencyRules() override;

private:
    bool buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                      MAttemptBudget& budget) override;
    bool makeEvaluationQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                MAttemptBudget& budget);
    bool makeWordQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                          MAttemptBudget& budget);
    void setDirectionsAndTitle() override;
};
