// The options dialog of the topic "Using the Distance Formula".
#pragma once

#include "MCoordinatePairValues.h"
#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options of both coordinate-pair topics (MCoordinatePairValues), in saved order.
struct MDistanceValues : MCoordinatePairValues
{
    static const TopicOptionTable<MDistanceValues>& optionTable();
};

// Exchanges the five options; the size row shows the largest coordinate. A graph question has
// its own fixed plane, so the number format and the size are locked for it; decimal
// coordinates always give a rounded answer. Owned by its MDistanceGenerator.
class MDistanceOptions : public MTopicOptionsOf<MDistanceValues>
{
    Q_OBJECT

public:
    explicit MDistanceOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_integers = nullptr;
    QAbstractButton* m_exact = nullptr;
    QAbstractButton* m_orderedPairs = nullptr;
};
