// The topic "Adding and Subtracting Radicals": a sum of two to four square roots to be simplified
// by combining like radicals.
#pragma once

#include "MAddRadicalsOptions.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MTopicGenerator.h"

// Its options are the MAddRadicalsValues members, saved, clamped and copied to the dialog by the
// topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls. Owns
// its dialog through the topic base. The working members are state of one question, never saved.
class MAddRadicalsGenerator : public MTopicGenerator<MGenerator, MAddRadicalsOptions>
{
    M_DECLARE_SERIAL(MAddRadicalsGenerator)

public:
    static constexpr int kTopicCode = 448;

    MAddRadicalsGenerator();

    MQuestion* makeQuestion() override;

    // The largest number drawn at a slider position; 13 outside the table.
    static int sizeForPosition(int position);
    int largestNumber() const;

private:
    // The sum shown, its simplified value and the six identity numbers.
    void buildRadicalSum(MExpression& sum, MExpression& answer, qint32 ids[6]);

    MExpression radical1;
    MExpression radical2;
    MExpression radical3;
    MExpression radical4;
};
