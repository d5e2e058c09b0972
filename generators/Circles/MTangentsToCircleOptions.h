// The options dialog of the topic "Tangents to a Circle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The three options, in saved order, with the set's defaults.
struct MTangentsToCircleValues
{
    enum QuestionKind
    {
        TangentTest = 0,
        MissingSegment = 1,
        Perimeter = 2,
        MissingAngle = 3,
        SolveForX = 4
    };

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    // 1 lets about half the solve-for-x questions label a radius x (x squared cancels)
    qint32 pseudoQuadratic = 0;
    qint32 questionKind = Perimeter;

    static const TopicOptionTable<MTangentsToCircleValues>& optionTable();
};

// Owned by its MTangentsToCircleGenerator. The check box stays enabled for every kind, although
// only the solve-for-x questions read it.
class MTangentsToCircleOptions : public MTopicOptionsOf<MTangentsToCircleValues>
{
    Q_OBJECT

public:
    explicit MTangentsToCircleOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QCheckBox* m_pseudoQuadratic = nullptr;
    QAbstractButton* m_questionKind = nullptr;
};
