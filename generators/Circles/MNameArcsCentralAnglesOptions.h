// The options dialog of the topic "Naming Arcs and Central Angles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The eight options, in saved order, with their defaults.
struct MNameArcsCentralAnglesValues
{
    qint32 multipleChoice = 0;
    // Central angles are named by 0 a number, 1 three letters, 2 either.
    qint32 angleNaming = 0;
    qint32 allowTwoRadii = 0;
    qint32 allowThreeRadii = 1;
    qint32 allowFourRadii = 1;
    qint32 allowFiveRadii = 0;
    qint32 includeMajorArcs = 1;
    // The student names 0 the arc, 1 the central angle, 2 either.
    qint32 nameWhat = 2;

    static const TopicOptionTable<MNameArcsCentralAnglesValues>& optionTable();
};

// Exchanges the eight options. At least one radius count stays allowed: clearing the last one
// checks "2" again. Owned by its MNameArcsCentralAnglesGenerator.
class MNameArcsCentralAnglesOptions : public MTopicOptionsOf<MNameArcsCentralAnglesValues>
{
    Q_OBJECT

public:
    explicit MNameArcsCentralAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_angleNaming = nullptr;
    QCheckBox* m_two = nullptr;
    QCheckBox* m_three = nullptr;
    QCheckBox* m_four = nullptr;
    QCheckBox* m_five = nullptr;
    QCheckBox* m_major = nullptr;
    QAbstractButton* m_nameWhat = nullptr;
};
