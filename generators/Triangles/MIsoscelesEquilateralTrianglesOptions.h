// The options dialog of the topic "Isosceles and Equilateral Triangles".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The seven options, in saved order, with the set's defaults: one triangle, a missing angle,
// numbers only, extra lines allowed, no angles outside the triangles.
struct MIsoscelesEquilateralTrianglesValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 4;
    qint32 manyTriangles = 0;
    qint32 findAngle = 1;
    qint32 solveForX = 0;
    qint32 extraLines = 1;
    qint32 outsideAngles = 0;

    static const TopicOptionTable<MIsoscelesEquilateralTrianglesValues>& optionTable();
};

// Exchanges the seven options; the size row shows the largest number of the slider's position,
// and the outside-angles box is enabled only while a missing angle is asked for (it keeps its
// state while disabled). Owned by its MIsoscelesEquilateralTrianglesGenerator.
class MIsoscelesEquilateralTrianglesOptions
    : public MTopicOptionsOf<MIsoscelesEquilateralTrianglesValues>
{
    Q_OBJECT

public:
    explicit MIsoscelesEquilateralTrianglesOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_many = nullptr;
    QCheckBox* m_extra = nullptr;
    QCheckBox* m_outside = nullptr;
    QAbstractButton* m_find = nullptr;
    QAbstractButton* m_numeric = nullptr;
};
