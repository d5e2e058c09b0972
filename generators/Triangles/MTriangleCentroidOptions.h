// The options dialog of the topic "Centroid of a Triangle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The five options, in saved order, with the set's defaults (a triangle on a coordinate plane,
// vertices on the axes or at the origin).
struct MTriangleCentroidValues
{
    qint32 multipleChoice = 0;
    // Used only when the coordinates are given.
    qint32 numberSize = 3;
    qint32 easyVertices = 1;
    qint32 integerCentroid = 0;
    // 0 a figure on a coordinate plane, 1 the coordinates of the vertices
    qint32 givenAs = 0;

    static const TopicOptionTable<MTriangleCentroidValues>& optionTable();
};

// Exchanges the five options; the size row shows the largest number of the slider's position and
// is enabled only when the coordinates are given. Owned by its MTriangleCentroidGenerator.
class MTriangleCentroidOptions : public MTopicOptionsOf<MTriangleCentroidValues>
{
    Q_OBJECT

public:
    explicit MTriangleCentroidOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_easyVertices = nullptr;
    QCheckBox* m_integer = nullptr;
    QAbstractButton* m_givenAs = nullptr;
};
