// The step generator joined to its own options dialog class.
#pragma once

#include "MRestartGenerator.h"

// Options is an MStandardQueryOptions subclass. The dialog is created with the set, made the
// set's options dialog with the set as its generator, and handed to deleteLater when the set
// goes, so a dialog still running events is not pulled from under them. There is no main window
// to parent it to yet; the set owns it alone.
template <typename Options> class MModernGenerator : public MRestartGenerator
{
public:
    MModernGenerator() : options(new Options(nullptr))
    {
        options->generator = this;
        setOptionsDialog(options);
    }
    ~MModernGenerator() override
    {
        setOptionsDialog(nullptr);
        if (options) {
            options->generator = nullptr;
            options->deleteLater();
        }
    }

protected:
    Options* options;
};
