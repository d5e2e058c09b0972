// The base of the two counting topics ("Combinations", "Permutations"): a listing of every
// selection or arrangement, or a count to find, with wrong counts around it.
#pragma once

#include "MDeferredChoicesGenerator.h"

class MAttemptBudget;
class MExpression;
class MMathList;
struct MCountingValues;

// A topic class derives from MTopicGenerator<MCountingGenerator, its dialog>; its makeQuestion
// hands the dialog's copy of the options to makeCountingQuestion, which makes the question around
// the topic's buildProblem: identity values, texts, the wrong listings the problem pooled or
// wrong counts, the trailing space. The size value and the answer value belong to the question
// being made.
class MCountingGenerator : public MDeferredChoicesGenerator
{
public:
    MCountingGenerator();
    ~MCountingGenerator() override;

protected:
    // The question for the options; roundStep is the topic's for its wrong counts. Null once the
    // budget is spent.
    MQuestion* makeCountingQuestion(const MCountingValues& options, int sizeValue, int topicCode,
                                    int roundStep);

    // The problem of the options into statement and answer, its wrong choices pooled; false once
    // the budget is spent.
    virtual bool buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                              MAttemptBudget& budget) = 0;
    virtual void setDirectionsAndTitle() = 0;

    // The listing problem: r of the first n of a few drawn items, n and r by the size class (a
    // pick of three sizes in classes 0 and 2, drawn by the topic's own weights). The answer lists
    // the selections, or with ordered the arrangements; the other listing and the arrangements
    // with lines left out are the wrong choices.
    void makeListingProblem(MMathList& statement, MMathList& answer, qint32 ids[6], bool ordered,
                            int (*pickSmall)(), int (*pickLarge)());
    // The count with a number added, on either side by even chance.
    static MExpression countPlus(const MExpression& count, int added);

    int m_sizeValue = 0;
    int m_answerValue = 0;
};
