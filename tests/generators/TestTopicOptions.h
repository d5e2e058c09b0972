// The test topic's options dialog: the standard children of every form, one control per option.
#pragma once

#include "MQueryOptions.h"

#include <functional>

class QLineEdit;
class QSlider;

// Built in code rather than by a designer form, with the object names every topic form uses
// ("quantity", "ok", "addContinue", "cancel", "directions", "preview", "moreExamples",
// "numQuestionsLabel", "presetsGroup", "easy", "medium", "hard") and three option controls:
// the slider "distinctSlider" (1 .. 99), the slider "invalidSlider" (0 .. 100) and the field
// "delayEdit". The presets set the number of distinct questions (Easy 3, Medium 20, Hard 60) and
// Hard also a quarter of invalid questions.
class TestTopicOptions : public MQueryOptions
{
    Q_OBJECT

public:
    static constexpr int kEasyDistinct = 3;
    static constexpr int kMediumDistinct = 20;
    static constexpr int kHardDistinct = 60;
    static constexpr int kHardInvalidPercent = 25;

    explicit TestTopicOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    int distinctQuestions = 10;
    int invalidPercent = 0;
    int delayMs = 0;

private:
    QSlider* m_distinctSlider;
    QSlider* m_invalidSlider;
    QLineEdit* m_delayEdit;
};

// Runs action once the dialog is shown and its samples are made, so a test can press a button of
// a modal run without blocking in exec(). Only a hang is cut short: a dialog that never gets there
// is rejected after two minutes, however slowly a loaded machine makes the samples before that,
// so a fault fails the test instead of stalling the run.
void whenSamplesShown(MQueryOptions* dialog, std::function<void()> action);
