// The options dialog of the topic "Sample spaces and the Fundamental Counting Principle".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QRadioButton;

// The three options in saved order, with the set's defaults: one stage, set notation.
struct MProbabilitySampleSpaceWordProblemsValues
{
    enum Stages
    {
        OneStage = 0,
        TwoStages = 1,
        ManyStages = 2
    };
    enum Complexity
    {
        RepresentSampleSpace = 0,
        FindNumberOfOutcomes = 1
    };

    qint32 multipleChoice = 0;
    qint32 stages = OneStage;
    qint32 complexity = RepresentSampleSpace;

    // Experiments of many stages can only be counted: their sample spaces are far too large to
    // write out, so many stages always go with finding the number of outcomes.
    void keepStagesAndComplexityTogether()
    {
        if (stages == ManyStages)
            complexity = FindNumberOfOutcomes;
    }

    static const TopicOptionTable<MProbabilitySampleSpaceWordProblemsValues>& optionTable();
};

// Keeps the stages and the complexity together: choosing Many (by its button or the Hard preset)
// selects finding the number of outcomes and disables the other complexity until One or Two is
// chosen again. Owned by its MProbabilitySampleSpaceWordProblemsGeneratorVYT.
class MProbabilitySampleSpaceWordProblemsOptionsVYT
    : public MTopicOptionsOf<MProbabilitySampleSpaceWordProblemsValues>
{
    Q_OBJECT

public:
    explicit MProbabilitySampleSpaceWordProblemsOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_stages = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QRadioButton* m_findNumber = nullptr;
};
