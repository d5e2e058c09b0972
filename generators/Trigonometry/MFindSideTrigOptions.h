// The options dialog of the topic "Using Trig to Find Missing Sides of Triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MFindSideTrigValues
{
    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    // the "Lengths of sides" slider's position; it picks the largest given length
    qint32 numberSize = 3;
    // the ratios a question may be solved with
    qint32 useSine = 1;
    qint32 useCosine = 1;
    qint32 useTangent = 1;
    // 1: every triangle in the one standard position
    qint32 simpleOrientations = 0;

    static const TopicOptionTable<MFindSideTrigValues>& optionTable();
    // The largest given length for a slider position; 13 outside the slider.
    static int largestSideLength(int position);
    // Some ratio is always on: with none, sine comes back.
    void keepConsistent()
    {
        if (!useSine && !useCosine && !useTangent)
            useSine = 1;
    }
};

// Owned by its MFindSideTrigGenerator.
class MFindSideTrigOptions : public MTopicOptionsOf<MFindSideTrigValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MFindSideTrigValues>& presetClasses();

    explicit MFindSideTrigOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_sine = nullptr;
    QCheckBox* m_cosine = nullptr;
    QCheckBox* m_tangent = nullptr;
    QCheckBox* m_simple = nullptr;
};
