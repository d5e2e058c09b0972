// The options dialog of the topic "Using the Distance Formula".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options, in saved order, with their defaults.
struct MDistanceValues
{
    qint32 multipleChoice = 0;
    qint32 sizePosition = 3;
    // 0 integers, 1 fractions, 2 decimals, 3 radical coordinates (only from a saved set)
    qint32 numberFormat = 0;
    // 0 exact value, 1 rounded to the nearest tenth
    qint32 giveAnswerAs = 0;
    // 0 two ordered pairs, 1 a graph with a line segment
    qint32 complexity = 0;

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
