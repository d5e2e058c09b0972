// The options dialog of the topic "Circumference and area".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The six options, in saved order (the size position after find), with the set's defaults: a
// diagram with its radius labelled, the area asked, rounded to the tenth with the calculator's π.
struct MCirclesValues
{
    // What a question gives, in the order of the "Given" buttons.
    enum Given
    {
        DiagramToMeasure = 0,
        DiagramWithRadius = 1,
        DiagramWithDiameter = 2,
        Radius = 3,
        Diameter = 4,
        Circumference = 5,
        Area = 6
    };
    // What it asks for, in the order of the "Find" buttons.
    enum Find
    {
        FindArea = 0,
        FindCircumference = 1,
        FindRadius = 2,
        FindDiameter = 3
    };
    enum RoundTo
    {
        Exact = 0,
        NearestWhole = 1,
        NearestTenth = 2
    };

    qint32 multipleChoice = 0;
    qint32 given = DiagramWithRadius;
    qint32 roundTo = NearestTenth;
    qint32 find = FindArea;
    qint32 numberSize = 4;
    // 0 3.141592654, 1 3.14, 2 22/7
    qint32 valueOfPi = 0;

    static const TopicOptionTable<MCirclesValues>& optionTable();
};

// The largest radius of a "Size of numbers" position (13 outside the slider).
int circlesLargestNumber(int sizePosition);
// The value of π a question works with: exactly 3.141592654, 3.14 or 22/7.
double circlesPiValue(int valueOfPi);

// Keeps the choices consistent: the measure asked is never one the question gives, a diagram to
// measure is never answered exactly, and π is chosen only for rounded answers. Owned by its
// MCirclesGenerator.
class MCirclesOptions : public MTopicOptionsOf<MCirclesValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MCirclesValues>& presetClasses();

    // QWidget has a find of its own.
    using MCirclesValues::find;

    explicit MCirclesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* button(const char* name) const;

    QAbstractButton* m_given = nullptr;
    QAbstractButton* m_roundTo = nullptr;
    QAbstractButton* m_valueOfPi = nullptr;
    QAbstractButton* m_find = nullptr;
};
