// A topic generator joined to its options dialog class, over one of the three topic bases.
#pragma once

#include "MQueryOptions.h"

// Base is MGenerator, MDeferredChoicesGenerator or MMeasurementGenerator; Options is the topic's
// dialog (an MQueryOptions subclass). The dialog is created with the set, becomes the set's
// options dialog with the set as its generator, and goes to deleteLater with the set. The
// typed pointer is the dialog's copy of the options that question making reads. There is no
// main window to parent the dialog to yet; the set owns it alone. The topic class still
// implements serialize, makeQuestion, optionsToDialog, optionsFromDialog and setAnswerFormat
// (applyTopicAnswerFormat).
template <typename Base, typename Options> class MTopicGenerator : public Base
{
public:
    MTopicGenerator() : options(new Options(nullptr))
    {
        options->generator = this;
        this->setOptionsDialog(options);
    }
    ~MTopicGenerator() override
    {
        this->setOptionsDialog(nullptr);
        options->generator = nullptr;
        options->deleteLater();
    }
    MTopicGenerator(const MTopicGenerator&) = delete;
    MTopicGenerator& operator=(const MTopicGenerator&) = delete;

    Options* typedOptions() const { return options; }

protected:
    Options* options;
};
