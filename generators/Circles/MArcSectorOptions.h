// The options dialog of the topic "Arc length and sector area".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options, in saved order; all start at 0: a drawn sector, exact answers, arc length.
struct MArcSectorValues
{
    qint32 multipleChoice = 0;
    // 0 the angle in degrees; any other value writes it as a multiple of pi. No control shows it:
    // the dialog keeps what it is given until a preset sets it back to 0.
    qint32 angleInRadians = 0;
    // 0 a diagram, 1 the radius and angle as two equations
    qint32 provide = 0;
    // 0 exact in pi, 1 to the nearest tenth
    qint32 rounded = 0;
    // 0 arc length, 1 sector area
    qint32 find = 0;

    static const TopicOptionTable<MArcSectorValues>& optionTable();
};

// No control depends on another. Owned by its MArcSectorGenerator.
class MArcSectorOptions : public MTopicOptionsOf<MArcSectorValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MArcSectorValues>& presetClasses();

    // QWidget has a find of its own.
    using MArcSectorValues::find;

    explicit MArcSectorOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_provide = nullptr;
    QAbstractButton* m_rounded = nullptr;
    QAbstractButton* m_find = nullptr;
};
