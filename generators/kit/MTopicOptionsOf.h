// A topic's options dialog over its option values: the presets come from the values' table.
#pragma once

#include "MTopicOptions.h"
#include "TopicOptionValues.h"

// Values is the topic's values struct (see TopicOptionValues.h); the dialog holds the copy of
// the options that question making reads, as Values members, so the topic's exchangeData and
// updateDependentControls read them by name. The presets write their columns of the table and
// nothing else: never the question type, never the quantity. The topic subclass builds its
// controls, exchanges them and keeps its own dependent controls; everything else here is shared.
// An option named like a member of QDialog (size, font, ...) is ambiguous in the dialog: the
// topic then says `using Values::size;`.
template <class Values> class MTopicOptionsOf : public MTopicOptions, public Values
{
public:
    using OptionValues = Values;

    explicit MTopicOptionsOf(QWidget* parent = nullptr) : MTopicOptions(parent) {}

    void setEasyOptions() override { applyTopicPreset<Values>(*this, kTopicEasy); }
    void setMediumOptions() override { applyTopicPreset<Values>(*this, kTopicMedium); }
    void setHardOptions() override { applyTopicPreset<Values>(*this, kTopicHard); }
};
