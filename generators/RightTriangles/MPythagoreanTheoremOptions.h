// The options dialog of the topic "The Pythagorean Theorem".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MPythagoreanTheoremValues
{
    enum NumberFormat
    {
        Integers = 0,
        Decimals = 1,
        Radicals = 2
    };
    enum GivenForm
    {
        Diagram = 0,
        Text = 1
    };
    enum Complexity
    {
        FindSide = 0, // find the missing side of a right triangle
        IsRight = 1,  // do three lengths make a right triangle
        Classify = 2  // acute, obtuse or right
    };

    qint32 multipleChoice = 0;
    qint32 numberSize = 4;
    qint32 numberFormat = Radicals;
    qint32 givenForm = Diagram;
    // 1: the lengths carry a random length unit
    qint32 useUnits = 1;
    qint32 complexity = FindSide;

    static const TopicOptionTable<MPythagoreanTheoremValues>& optionTable();
};

// The largest number of a "Size of numbers" position (13 outside the slider).
int pythagoreanLargestNumber(int numberSize);

// Owned by its MPythagoreanTheoremGenerator.
class MPythagoreanTheoremOptions : public MTopicOptionsOf<MPythagoreanTheoremValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MPythagoreanTheoremValues>& presetClasses();

    explicit MPythagoreanTheoremOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_numberFormat = nullptr;
    QAbstractButton* m_given = nullptr;
    QCheckBox* m_units = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
