// The step generator joined to its options dialog and its table of options.
#pragma once

#include "MRestartGenerator.h"
#include "MTopicGenerator.h"

// Options is the topic's dialog, an MTopicOptionsOf<Values>, as for every topic: the saved form,
// older versions, clamping, presets, the answer-format switch and both copies of the options
// follow from the Values table (MTopicGenerator). The question is made in steps by
// MRestartGenerator: the topic writes makeProblem and setDirectionsAndDescription, which read the
// dialog's copy, so the live samples follow the controls. The Values member multipleChoice is the
// set's answer-format option and decides each question's format; MStandardGenerator's field of
// that name stays unused by these sets, whose setAnswerFormat is the table's.
template <typename Options>
class MModernGenerator : public MTopicGenerator<MRestartGenerator, Options>
{
protected:
    bool multipleChoiceWanted() const override
    {
        return this->options && this->options->multipleChoice != 0;
    }
};
