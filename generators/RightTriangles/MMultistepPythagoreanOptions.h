// The options dialog of the topic "Multi-step Pythagorean Theorem Problems".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options, in saved order, with the set's defaults.
struct MMultistepPythagoreanValues
{
    // The kinds of problem, in the order of the "Complexity" buttons.
    enum Complexity
    {
        TwoSteps = 0,
        TwoStepsHarder = 1,
        ThreeSteps = 2,
        AnyOfTheAbove = 3
    };

    qint32 multipleChoice = 0;
    qint32 complexity = TwoStepsHarder;
    // A slider position; the largest number drawn comes from the size table.
    qint32 numberSize = 3;

    static const TopicOptionTable<MMultistepPythagoreanValues>& optionTable();
};

// The largest whole number the given lengths may reach at a "Size of numbers" position; 13
// outside the slider's range.
int multistepPythagoreanLargestNumber(int numberSize);

// Owned by its MMultistepPythagoreanGenerator.
class MMultistepPythagoreanOptions : public MTopicOptionsOf<MMultistepPythagoreanValues>
{
    Q_OBJECT

public:
    explicit MMultistepPythagoreanOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_complexity = nullptr;
};
