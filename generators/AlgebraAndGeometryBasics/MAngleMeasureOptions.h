// The options dialog of the topic "Drawing and Measuring Angles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QComboBox;
class QLabel;

// The five options, in saved order, with their defaults.
struct MAngleMeasureValues
{
    qint32 multipleChoice = 0;
    // 0 any angle, 1 multiples of 2, 2 of 5, 3 of 10
    qint32 angleStep = 2;
    // 0 2.5 inches, 1 2 inches, 2 1.5 inches, 3 1 inch, 4 no ray given (drawing only)
    qint32 rayIndex = 2;
    // 0 acute, 1 obtuse, 2 either
    qint32 angleTypes = 2;
    // 0 draw an angle, 1 measure an angle
    qint32 complexity = 0;

    static const TopicOptionTable<MAngleMeasureValues>& optionTable();
};

// Exchanges the five options. The ray row follows the question kind: drawing offers a first ray
// of four lengths or none, measuring offers four angle sizes and never "None". Owned by its
// MAngleMeasureGenerator.
class MAngleMeasureOptions : public MTopicOptionsOf<MAngleMeasureValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MAngleMeasureValues>& presetClasses();

    // The ray lengths in drawing units (1440 a inch) by rayIndex; 0 for "None".
    static int rayLength(int rayIndex);
    // The highest rayIndex the kind offers: 4 (None) for drawing, 3 (1 inch) for measuring.
    static int highestRayIndex(int complexity) { return complexity == 0 ? 4 : 3; }

    explicit MAngleMeasureOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    // The ray row's label and items for the chosen kind; measuring lowers "None" to "1 inch".
    void updateDependentControls() override;

private:
    // Refills the combo box for the kind and selects rayIndex, without a change signal.
    void fillRayChoices(int kind);

    QAbstractButton* m_step = nullptr;
    QAbstractButton* m_types = nullptr;
    QAbstractButton* m_kind = nullptr;
    QLabel* m_rayLabel = nullptr;
    QComboBox* m_rayCombo = nullptr;
    // The kind the combo box holds items for; -1 before the first fill.
    int m_filledKind = -1;
};
