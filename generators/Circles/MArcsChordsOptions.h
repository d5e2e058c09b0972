// The options dialog of the topic "Arcs and chords".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The two options, in saved order, with the set's defaults.
struct MArcsChordsValues
{
    enum Complexity
    {
        ZeroSteps = 0,
        OneStep = 1,
        Pythagorean = 2,
        PythagoreanPlusOneStep = 3
    };

    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    qint32 complexity = Pythagorean;

    static const TopicOptionTable<MArcsChordsValues>& optionTable();
};

// Owned by its MArcsChordsGenerator. Nothing in it depends on another option.
class MArcsChordsOptions : public MTopicOptionsOf<MArcsChordsValues>
{
    Q_OBJECT

public:
    explicit MArcsChordsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_complexity = nullptr;
};
