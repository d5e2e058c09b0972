// The topic "Simplifying Radicals": one square root, perhaps with a coefficient and letters under
// it, to be written in simplest radical form.
#pragma once

#include "MExpression.h"
#include "MGenerator.h"
#include "MSimplifyRadicalOptions.h"
#include "MTopicGenerator.h"

// Its options are the MSimplifyRadicalValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls.
// Owns its dialog through the topic base. The letter slots are working state of one question, never
// saved.
class MSimplifyRadicalGenerator : public MTopicGenerator<MGenerator, MSimplifyRadicalOptions>
{
    M_DECLARE_SERIAL(MSimplifyRadicalGenerator)

public:
    static constexpr int kTopicCode = 447;

    MSimplifyRadicalGenerator();

    MQuestion* makeQuestion() override;

    // The largest number drawn at a slider position; 13 outside 0..10.
    static int sizeForPosition(int position);
    int largestNumber() const;

private:
    void chooseVariables();

    MExpression variable1;
    MExpression variable2;
    MExpression variable3;
};
