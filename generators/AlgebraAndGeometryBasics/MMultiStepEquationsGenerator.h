// The topic "Solving Multi-Step Equations": linear equations in one letter that take several steps
// to solve.
#pragma once

#include "MExpression.h"
#include "MGenerator.h"
#include "MMultiStepEquationsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Its options are the MMultiStepEquationsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls.
// Owns its dialog through the topic base. The working members are state of one question, never
// saved.
class MMultiStepEquationsGenerator : public MTopicGenerator<MGenerator, MMultiStepEquationsOptions>
{
    M_DECLARE_SERIAL(MMultiStepEquationsGenerator)

public:
    static constexpr int kTopicCode = 467;

    MMultiStepEquationsGenerator();

    MQuestion* makeQuestion() override;

    // The largest number drawn at a slider position; 13 outside the table.
    static int sizeForPosition(int position);
    int largestNumber() const;

private:
    // The equation's sides (P built first) and six identity numbers; false when the attempt
    // budget ran out.
    bool buildEquation(MExpression& left, MExpression& right, qint32 ids[6],
                       MAttemptBudget& budget);
    bool buildNoDistributionEquation(MExpression& p, MExpression& q, qint32 ids[6],
                                     MAttemptBudget& budget);
    bool buildDistributeOnceEquation(MExpression& p, MExpression& q, qint32 ids[6],
                                     MAttemptBudget& budget);
    bool buildDistributeTwiceEquation(MExpression& p, MExpression& q, qint32 ids[6],
                                      MAttemptBudget& budget);
    bool buildSpecialDistributedEquation(MExpression& p, MExpression& q, qint32 ids[6],
                                         MAttemptBudget& budget);
    bool valuesBeyondReach(const MExpression& p, int s, int& low, int& high) const;
    bool rootIsGood(const MExpression& p, const MExpression& q, char letter) const;
    bool drawDecimalPair(bool products, int pType, MExpression& p, MExpression& q, qint32 ids[6],
                         char letter);

    MExpression variable;
    int size = 8;
    int kind = 3;
    // The most decimal places a decimal question shows.
    int maxPlaces = 2;
};
