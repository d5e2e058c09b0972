// The options dialog of the topic "Angle Bisectors of a Triangle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QGroupBox;

// The five options, in saved order, with the set's defaults.
struct MTriangleAngleBisectorsValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    // 0 angle measures, 1 segment lengths around the meeting point of the bisectors
    qint32 findLength = 0;
    // angles: 0 numeric, 1 solve for x, 2 a measure after x; lengths: 0 without, 1 with the
    // Pythagorean theorem
    qint32 complexity = 1;
    // roots as roots (0), to the nearest tenth (1) or hundredth (2)
    qint32 accuracy = 2;

    static const TopicOptionTable<MTriangleAngleBisectorsValues>& optionTable();
    // Length questions have no third kind: it stands for the Pythagorean one, as the dialog
    // shows it.
    void keepConsistent()
    {
        if (findLength == 1 && complexity == 2)
            complexity = 1;
    }
};

// Captions and enabled states follow the kind of question: length questions name the two
// complexities after the Pythagorean theorem and hide the third; the accuracy only matters where
// answers can be roots, the size of numbers wherever x or lengths are drawn.
// Owned by its MTriangleAngleBisectorsGenerator.
class MTriangleAngleBisectorsOptions : public MTopicOptionsOf<MTriangleAngleBisectorsValues>
{
    Q_OBJECT

public:
    explicit MTriangleAngleBisectorsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_accuracy = nullptr;
    QAbstractButton* m_find = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
