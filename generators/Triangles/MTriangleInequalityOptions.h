// The options dialog of the topic "The Triangle Inequality Theorem".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QSlider;

// The three options, in saved order, with their defaults.
struct MTriangleInequalityValues
{
    qint32 multipleChoice = 0;
    // Position 0 .. 9 of the "Size of numbers" slider.
    qint32 numberSize = 3;
    // 0 can three lengths form a triangle, 1 the range of the third side.
    qint32 findRange = 0;

    static const TopicOptionTable<MTriangleInequalityValues>& optionTable();
};

// Exchanges the answer format, the size of numbers and the kind of question; the range label
// shows the largest number of the slider's position. Owned by its MTriangleInequalityGenerator.
class MTriangleInequalityOptions : public MTopicOptionsOf<MTriangleInequalityValues>
{
    Q_OBJECT

public:
    explicit MTriangleInequalityOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QSlider* m_size = nullptr;
    QAbstractButton* m_kind = nullptr;
};
