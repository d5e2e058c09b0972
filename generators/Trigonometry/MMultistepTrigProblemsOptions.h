// The options dialog of the topic "Multi-step Trig. Problems".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The three options, in saved order, with the set's defaults: the area in three steps, the
// altitude drawn.
struct MMultistepTrigProblemsValues
{
    // The "Complexity" buttons in order.
    enum ProblemType
    {
        SideInTwoSteps = 0,
        AreaInThreeSteps = 1,
        AreaInFourSteps = 2
    };

    qint32 multipleChoice = 0;
    qint32 drawAltitude = 1;
    qint32 questionKind = AreaInThreeSteps;

    static const TopicOptionTable<MMultistepTrigProblemsValues>& optionTable();

    // The three-step area starts from a part of the base, which only the altitude shows.
    void keepConsistent()
    {
        if (questionKind == AreaInThreeSteps)
            drawAltitude = 1;
    }
};

// "Draw altitude" is checked and greyed out while the three-step area is chosen. Owned by its
// MMultistepTrigProblemsGenerator.
class MMultistepTrigProblemsOptions : public MTopicOptionsOf<MMultistepTrigProblemsValues>
{
    Q_OBJECT

public:
    explicit MMultistepTrigProblemsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_drawAltitude = nullptr;
    QAbstractButton* m_type = nullptr;
};
