// The topic "Permutations": list every arrangement of a few items, evaluate a permutation count
// (alone or inside a small expression), or count the distinct arrangements of a word's letters.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MPermutationsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MMathList;

// Its options are the MPermutationsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The size value and the pool of wrong
// choices belong to the question being made.
class MPermutationsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MPermutationsOptions>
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
    bool makeListingQuestion(MMathList& statement, MMathList& answer, qint32 ids[6]);
    bool makeEvaluationQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                MAttemptBudget& budget);
    bool makeWordQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                          MAttemptBudget& budget);
    void setDirectionsAndTitle();

    int m_sizeValue = 0;
    int m_answerValue = 0;
};
