// The options dialog of the topic "Arcs and Central Angles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QRadioButton;

// The seven options, in saved order, with their defaults.
struct MArcsCentralAnglesValues
{
    qint32 multipleChoice = 0;
    // What carries the given measures: 0 central angles, 1 arcs, 2 either.
    qint32 given = 2;
    // 0 three radii, 1 four, 2 five, 3 any of them, drawn per question.
    qint32 numberOfAngles = 2;
    // Arcs larger than 180 degrees may be asked.
    qint32 useBigAngles = 1;
    // The unknown: 0 a central angle, 1 an arc, 2 either.
    qint32 find = 2;
    // 0 numeric simple, 1 numeric multi-step, 2 solve for x, 3 the measure after solving for x.
    qint32 complexity = 1;
    // Congruence marks may stand for equal measures.
    qint32 useMarks = 0;

    static const TopicOptionTable<MArcsCentralAnglesValues>& optionTable();
};

// With "Numeric, simple" the given follows what is found (an angle asked gives arcs, an arc asked
// gives angles, either gives either) and the Given buttons are locked; every other complexity
// unlocks them without changing the check. Owned by its MArcsCentralAnglesGenerator.
class MArcsCentralAnglesOptions : public MTopicOptionsOf<MArcsCentralAnglesValues>
{
    Q_OBJECT

public:
    // QWidget has a find of its own.
    using MArcsCentralAnglesValues::find;

    explicit MArcsCentralAnglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

    // The given that "Numeric, simple" forces for what is found.
    static int givenForSimpleFind(int find);

protected:
    void updateDependentControls() override;

private:
    QRadioButton* m_given[3] = {};
    QAbstractButton* m_numberOfAngles = nullptr;
    QCheckBox* m_bigAngles = nullptr;
    QCheckBox* m_marks = nullptr;
    QAbstractButton* m_find = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
