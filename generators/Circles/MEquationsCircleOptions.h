// The options dialog of the topic "Equations of circles".
#pragma once

#include "MTopicOptionsOf.h"

class QCheckBox;
class QComboBox;

// The four options, in saved order, with the set's defaults: a centre and radius given, fractions
// and radicals allowed, centres anywhere.
struct MEquationsCircleValues
{
    // What a question gives, in the order of the "Given" list.
    enum Given
    {
        TranslationOfEquation = 0,
        CenterRadius = 1,
        CenterArea = 2,
        CenterCircumference = 3,
        CenterPointOnCircle = 4,
        CenterTangentLine = 5,
        QuadrantTangentLines = 6,
        EndpointsOfDiameter = 7,
        ThreePoints = 8,
        Graph = 9,
        GivenCount = 10
    };

    qint32 multipleChoice = 0;
    qint32 given = CenterRadius;
    // 1: whole-number centres and radii
    qint32 avoidFractions = 0;
    // 1: every circle centred at the origin (never with QuadrantTangentLines)
    qint32 centerAtOrigin = 0;

    static const TopicOptionTable<MEquationsCircleValues>& optionTable();
};

// A circle whose centre's quadrant is given is never centred at the origin, so "Center at
// origin" is cleared and disabled while that entry is chosen. Owned by its
// MEquationsCircleGenerator.
class MEquationsCircleOptions : public MTopicOptionsOf<MEquationsCircleValues>
{
    Q_OBJECT

public:
    explicit MEquationsCircleOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_avoidFractions = nullptr;
    QCheckBox* m_centerAtOrigin = nullptr;
    QComboBox* m_given = nullptr;
};
