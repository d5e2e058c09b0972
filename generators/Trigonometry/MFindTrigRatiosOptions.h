// The options dialog of the topic "Finding Sine, Cosine, and Tangent".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The seven options, in saved order, with the set's defaults.
struct MFindTrigRatiosValues
{
    qint32 multipleChoice = 0;
    // 0 exact fractions, 1 rounded to ten-thousandths (always 1 when given an angle measure)
    qint32 roundAnswers = 0;
    qint32 useSine = 1;
    qint32 useCosine = 1;
    qint32 useTangent = 1;
    // 0 given an angle measure, 1 given a right triangle
    qint32 givenTriangle = 1;
    // 1: every triangle is drawn in the same position
    qint32 simpleOrientations = 0;

    static const TopicOptionTable<MFindTrigRatiosValues>& optionTable();

    // The rules the dialog keeps: at least one ratio (sine when none is on), and angle measures
    // are always rounded. Loaded sets go through them too.
    void keepConsistent();
};

// Owned by its MFindTrigRatiosGenerator.
class MFindTrigRatiosOptions : public MTopicOptionsOf<MFindTrigRatiosValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MFindTrigRatiosValues>& presetClasses();

    explicit MFindTrigRatiosOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_sine = nullptr;
    QCheckBox* m_cosine = nullptr;
    QCheckBox* m_tangent = nullptr;
    QAbstractButton* m_accuracy = nullptr;
    QAbstractButton* m_rounded = nullptr;
    QCheckBox* m_simple = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
