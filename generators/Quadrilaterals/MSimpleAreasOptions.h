// The options dialog of the topic "Area of Triangles and Quadrilaterals".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The ten options, in saved order, with the set's defaults.
struct MSimpleAreasValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 4;
    // Shapes that may appear: codes 0 .. 4 follow these five in order.
    qint32 triangles = 1;
    qint32 squares = 0;
    qint32 rectangles = 0;
    qint32 parallelograms = 1;
    qint32 trapezoids = 1;
    // 0 never, 1 sometimes, 2 always write one dimension in a smaller unit
    qint32 mixUnits = 0;
    qint32 extraInfo = 0;
    // 0 find the area, 1 find a missing dimension given the area
    qint32 findMissing = 0;

    static const TopicOptionTable<MSimpleAreasValues>& optionTable();

    bool anyShape() const
    {
        return triangles || squares || rectangles || parallelograms || trapezoids;
    }
    // The shape draw needs one shape to pick: with none, triangles come back, as the dialog does
    // when the last box is unchecked.
    void keepConsistent()
    {
        if (!anyShape())
            triangles = 1;
    }
};

// No control is ever disabled; unchecking the last shape checks "Triangles" again at once.
// Owned by its MSimpleAreasGenerator.
class MSimpleAreasOptions : public MTopicOptionsOf<MSimpleAreasValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MSimpleAreasValues>& presetClasses();

    explicit MSimpleAreasOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_triangles = nullptr;
    QCheckBox* m_squares = nullptr;
    QCheckBox* m_rectangles = nullptr;
    QCheckBox* m_parallelograms = nullptr;
    QCheckBox* m_trapezoids = nullptr;
    QAbstractButton* m_mix = nullptr;
    QCheckBox* m_extraInfo = nullptr;
    QAbstractButton* m_find = nullptr;
};
