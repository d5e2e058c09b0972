// The options dialog of the topic "Points on the Coordinate Plane".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;

// The six options, in saved order, with their defaults.
struct MPlottingPointsValues
{
    qint32 multipleChoice = 0;
    qint32 rangeChoice = 1;     // 0 = 5 units, 1 = 10, 2 = 20
    qint32 numPointsChoice = 2; // 0 = 1 point, 1 = 3, 2 = 5, 3 = 10
    qint32 giveGraph = 1;
    qint32 firstQuadrantOnly = 0;
    qint32 questionKind = 1; // 0 quadrant or axis, 1 plot, 2 coordinates

    // What the dialog's controls force: a multiple-choice question has one point, the quadrant
    // question ranges over the whole plane and the coordinates question shows its graph. A
    // range outside the three stands for 5 units, as question making reads it.
    void applyDialogRules();

    static const TopicOptionTable<MPlottingPointsValues>& optionTable();
};

// Exchanges the six options and greys out the controls the other options force. Owned by its
// MPlottingPointsGenerator.
class MPlottingPointsOptions : public MTopicOptionsOf<MPlottingPointsValues>
{
    Q_OBJECT

public:
    explicit MPlottingPointsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    // The enabling rules: widgets and members follow the forced values.
    void updateDependentControls() override;

private:
    QAbstractButton* m_range = nullptr;
    QGroupBox* m_numberGroup = nullptr;
    QAbstractButton* m_numPoints[4] = {};
    QCheckBox* m_giveGraph = nullptr;
    QCheckBox* m_firstQuadrantOnly = nullptr;
    QAbstractButton* m_kind = nullptr;
};
