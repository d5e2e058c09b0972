// The base of the topic options dialogs built on the shared form: the form, the common part of
// the exchange and the order of an options change.
#pragma once

#include "MQueryOptions.h"

class MTopicOptionsForm;

// A topic dialog's constructor builds the form (form->setupUi), adds its own controls, sets its
// window title and captions, then calls setupCommonControls. Its exchangeData starts with
// exchangeCommon and then exchanges each option in the generator's order. Topics whose controls
// depend on other options override updateDependentControls (labels such as rangeLabel, enabling).
// A topic derives from MTopicOptionsOf<Values>, whose presets write their columns of the values
// table. MQueryOptions runs a preset: the widgets are read, the preset assigns its option
// members, the widgets are written, and optionsChanged follows; no preset touches the question
// type or the quantity. Owns the form object; GUI thread only.
class MTopicOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MTopicOptions(QWidget* parent = nullptr);
    ~MTopicOptions() override;

    MTopicOptionsForm* form() const { return m_form; }

public slots:
    // widgets -> members, updateDependentControls, widgets -> members, new samples.
    void optionsChanged() override;

protected:
    // The base's exchange, the quantity, then the question type against multipleChoice
    // (free response 0, multiple choice 1).
    void exchangeCommon(MDataExchange& dx, int& multipleChoice);
    // Reads what it needs from the members (already up to date) and sets labels and enabled
    // states; empty here.
    virtual void updateDependentControls();
    // The "Size of numbers" row's label: the largest number drawn, as "±12", or "12" where the
    // numbers carry no sign.
    void showNumberSize(int largest, bool signedNumbers = true);

    MTopicOptionsForm* m_form;
};
