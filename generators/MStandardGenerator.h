// A question set with a multiple-choice option kept in step with the answer format.
#pragma once

#include "MDeferredChoicesGenerator.h"

// The topic class exchanges multipleChoice with its options dialog (as the dialog's
// answer-format index) together with its own options; this base only keeps it in step when the
// whole set is switched between free response and multiple choice.
class MStandardGenerator : public MDeferredChoicesGenerator
{
public:
    MStandardGenerator();

    // 8 or 9 only: every question of the set takes the format, multipleChoice follows it and the
    // options go to the dialog. Any other value changes nothing (0).
    int setAnswerFormat(int format) override;

    qint32 multipleChoice = 0;
};
