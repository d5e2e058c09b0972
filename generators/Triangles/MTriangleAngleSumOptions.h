// The options dialog of the topic "Triangle Angle Sum".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The three options, in saved order, with their defaults.
struct MTriangleAngleSumValues
{
    qint32 multipleChoice = 0;
    // A marked angle may be drawn outside the triangle: a vertical or an exterior angle.
    qint32 outsideAngles = 0;
    // 0 numeric, 1 solve for x, 2 solve for x and then find angle A, 3 two triangles.
    qint32 complexity = 1;

    static const TopicOptionTable<MTriangleAngleSumValues>& optionTable();
};

// Exchanges the answer format, the outside-angles switch and the complexity. Owned by its
// MTriangleAngleSumGenerator.
class MTriangleAngleSumOptions : public MTopicOptionsOf<MTriangleAngleSumValues>
{
    Q_OBJECT

public:
    explicit MTriangleAngleSumOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QCheckBox* m_outside = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
