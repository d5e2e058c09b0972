// The options dialog of the topic "Using The Midpoint Formula".
#pragma once

#include "MCoordinatePairValues.h"
#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options of both coordinate-pair topics (MCoordinatePairValues), in saved order.
struct MMidpointValues : MCoordinatePairValues
{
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
