// The options dialog of the topic "Using Inverse Trig Functions".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The seven options, in saved order, with the set's defaults.
struct MInverseTrigValues
{
    qint32 multipleChoice = 0;
    // Triangles: 0 all three sides labelled, 1 only the two sides the ratio needs.
    qint32 sidesShown = 1;
    qint32 useSine = 1;
    qint32 useCosine = 1;
    qint32 useTangent = 1;
    // 1: every triangle in the one standard position.
    qint32 simpleOrientations = 0;
    // 0 given the ratio's value, 1 given a right triangle.
    qint32 questionForm = 1;

    static const TopicOptionTable<MInverseTrigValues>& optionTable();

    // The rules the dialog keeps between the options: one ratio always on, and all three on
    // where a triangle shows all its sides (any ratio then finds the angle).
    void keepRatiosConsistent();
};

// Owned by its MInverseTrigGenerator.
class MInverseTrigOptions : public MTopicOptionsOf<MInverseTrigValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MInverseTrigValues>& presetClasses();

    explicit MInverseTrigOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_sides = nullptr;
    QAbstractButton* m_fewSides = nullptr;
    QGroupBox* m_ratiosGroup = nullptr;
    QCheckBox* m_sine = nullptr;
    QCheckBox* m_cosine = nullptr;
    QCheckBox* m_tangent = nullptr;
    QCheckBox* m_simple = nullptr;
    QAbstractButton* m_form4 = nullptr;
};
