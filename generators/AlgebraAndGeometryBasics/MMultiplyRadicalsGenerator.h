// The topic "Multiplying Radical Expressions": a product of square-root expressions to be
// simplified.
#pragma once

#include "MExpression.h"
#include "MGenerator.h"
#include "MMultiplyRadicalsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Its options are the MMultiplyRadicalsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls.
// Owns its dialog through the topic base. The working members are state of one question, never
// saved.
class MMultiplyRadicalsGenerator : public MTopicGenerator<MGenerator, MMultiplyRadicalsOptions>
{
    M_DECLARE_SERIAL(MMultiplyRadicalsGenerator)

public:
    static constexpr int kTopicCode = 449;

    MMultiplyRadicalsGenerator();

    MQuestion* makeQuestion() override;

    // The largest number drawn at a slider position; 13 outside the table.
    static int sizeForPosition(int position);
    int largestNumber() const;

private:
    // One radical of the letter slot: the coefficient switch drawn from coefficientPercent.
    MExpression radical(qint32* ids, int slot, bool secondCode, int percent, int maxExponent,
                        int squareFactor, int multiplier);
    void buildProduct(MExpression& problem, MExpression& answer, qint32 ids[6],
                      MAttemptBudget& budget);
    bool multiplyMonomials(MExpression& problem, qint32 ids[6], MAttemptBudget& budget);
    bool multiplyMonomialBinomial(MExpression& problem, qint32 ids[6], MAttemptBudget& budget);
    bool multiplyBinomials(MExpression& problem, qint32 ids[6], MAttemptBudget& budget);
    bool wrongChoice(MExpression& wrong, MAttemptBudget& budget);

    MExpression variable1;
    int coefficientPercent = 0;
    MExpression distractors[4];
};
