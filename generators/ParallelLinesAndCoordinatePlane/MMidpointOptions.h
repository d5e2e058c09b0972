// The options dialog of the topic "Using The Midpoint Formula".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options, in saved order, with their defaults.
struct MMidpointValues
{
    qint32 multipleChoice = 0;
    qint32 sizePosition = 3;
    // 0 integers, 1 fractions, 2 decimals
    qint32 numberFormat = 0;
    // 0 exact value, 1 a decimal
    qint32 giveAnswerAs = 0;
    // 0 two ordered pairs, 1 a graph with a line segment, 2 one endpoint and the midpoint
    qint32 complexity = 0;

    static const TopicOptionTable<MMidpointValues>& optionTable();
};

// Exchanges the five options; the size row shows the largest coordinate. A graph question
// always has integer points and decimal coordinates always give a decimal answer, so those
// choices are made and locked here. Owned by its MMidpointGenerator.
class MMidpointOptions : public MTopicOptionsOf<MMidpointValues>
{
    Q_OBJECT

public:
    explicit MMidpointOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_integers = nullptr;
    QAbstractButton* m_exact = nullptr;
    QAbstractButton* m_orderedPairs = nullptr;
};
