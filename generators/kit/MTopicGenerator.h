// A topic generator joined to its options dialog class, over one of the three topic bases.
#pragma once

#include "CArchive.h"
#include "MQueryOptions.h"
#include "MTopicOptionRows.h"
#include "TopicOptionValues.h"
#include "TopicQuestions.h"

// Base is MGenerator, MDeferredChoicesGenerator or MMeasurementGenerator; Options is the topic's
// dialog, an MTopicOptionsOf<Values>. The set holds its own options as the same Values members,
// so the generator and its dialog read `likeRadicals` alike; the dialog's copy is what question
// making reads, so the live samples follow the controls. The dialog is created with the set,
// becomes the set's options dialog with the set as its generator, and goes to deleteLater with
// the set. There is no main window to parent the dialog to yet; the set owns it alone.
//
// Everything about the options follows from the Values table: the saved form, loading older
// versions, clamping, both copies between set and dialog, the answer-format switch and the
// presets. What a new topic writes:
//   - in its dialog's header, the Values struct (members with their defaults, in saved order)
//     and its optionTable (range, presets and older versions of each option);
//   - its dialog (an MTopicOptionsOf<Values>): the controls, exchangeData starting with
//     exchangeCommon(dx, multipleChoice), and updateDependentControls where labels or enabled
//     states follow other options;
//   - its generator (an MTopicGenerator<Base, Dialog>): the constructor's texts, makeQuestion
//     and its maths, and applyConsistencyRules where loaded options must agree with each other
//     beyond their ranges;
//   - where the topic has preset classes, their declaration by field beside the optionTable
//     (TopicPresetClass) and its dialog's presetClasses();
//   - M_IMPLEMENT_SERIAL, and M_IMPLEMENT_PRESETS where there are preset classes, in the
//     generator's .cpp.
template <typename Base, typename Options>
class MTopicGenerator : public Base, public Options::OptionValues, public MTopicOptionRows
{
public:
    using Values = typename Options::OptionValues;

    MTopicGenerator() : options(new Options(nullptr))
    {
        options->generator = this;
        this->setOptionsDialog(options);
        copyValues(*this, *options);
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

    TopicOptionTableView topicOptionTable() const override
    {
        return topicOptionTableView<Values>();
    }

    // Base part, then the values (TopicOptionValues.h); loading brings them into range, applies
    // the topic's consistency rules and only then hands them to the dialog, so a damaged or old
    // file never selects an enumeration value no builder handles.
    void serialize(CArchive& ar) override
    {
        Base::serialize(ar);
        if (ar.isStoring()) {
            writeTopicValues<Values>(ar, *this);
            return;
        }
        migrateLoadedValues(readTopicValues<Values>(ar, *this));
        clampTopicValues<Values>(*this);
        applyConsistencyRules();
        optionsToDialog();
    }

    // 8 or 9 only: every question of the set takes it and multipleChoice follows. The topic's
    // rules between options then run as after loading, so the set makes the questions its saved
    // file will make once reopened.
    int setAnswerFormat(int format) override
    {
        if (!applyTopicAnswerFormat(*this, format, this->multipleChoice))
            return 0;
        applyConsistencyRules();
        optionsToDialog();
        return 1;
    }

    void optionsToDialog() override
    {
        if (options)
            copyValues(*this, *options);
    }
    void optionsFromDialog() override
    {
        if (options)
            copyValues(*options, *this);
    }

protected:
    // Values a saved version meant otherwise, brought to today's meaning; before clamping.
    virtual void migrateLoadedValues(qint32 version) { Q_UNUSED(version); }
    // Rules between loaded options that a range alone cannot say; after clamping.
    virtual void applyConsistencyRules() {}

    Options* options;

private:
    static void copyValues(const Values& from, Values& to) { to = from; }
};
