// The options dialog of the topic "Inequalities in One Triangle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

// The eight options, in saved order, with their defaults.
struct MInequalitiesOneTriangleValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;   // slider position 0..9; any other position gives 13
    qint32 numberFormat = 0; // side values: 0 integers, 1 fractions, 2 decimals
    qint32 givenAs = 0;      // 0 a drawn triangle, 1 a description in words
    qint32 useUnits = 0;     // side values carry a length unit
    qint32 omitAngle = 0;    // one angle measure is sometimes left out
    qint32 complexity = 1;   // 0 the angles are examined, given the sides; 1 the other way
    qint32 ordering = 1;     // 0 the largest and smallest; 1 all three in order

    // The angles examined take the side values in the format chosen; the sides examined take
    // whole angle measures, and the format falls back to integers, as the dialog shows it.
    void keepFormatForSides();

    static const TopicOptionTable<MInequalitiesOneTriangleValues>& optionTable();
};

// Exchanges the eight options; the size, the format and the units follow the side lengths
// given, the omitted angle the angle measures given. Owned by its generator.
class MInequalitiesOneTriangleOptions : public MTopicOptionsOf<MInequalitiesOneTriangleValues>
{
    Q_OBJECT

public:
    explicit MInequalitiesOneTriangleOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QSlider* m_range = nullptr;
    QAbstractButton* m_formats[3] = {};
    QAbstractButton* m_given = nullptr;
    QCheckBox* m_units = nullptr;
    QCheckBox* m_omit = nullptr;
    QAbstractButton* m_complexity = nullptr;
    QAbstractButton* m_ordering = nullptr;
};
