// The options dialog of the topic "Segment Addition".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The five options, in saved order, with the set's defaults (a new set opens with three points,
// solve for x, diagram given).
struct MSegmentAdditionValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    qint32 givenMode = 0;
    qint32 complexity = 0;
    qint32 questionKind = 1;

    static const TopicOptionTable<MSegmentAdditionValues>& optionTable();
};

// Exchanges the five options; the size row shows the largest length of the slider's position.
// Owned by its MSegmentAdditionGenerator.
class MSegmentAdditionOptions : public MTopicOptionsOf<MSegmentAdditionValues>
{
    Q_OBJECT

public:
    explicit MSegmentAdditionOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_given = nullptr;
    QAbstractButton* m_points = nullptr;
    QAbstractButton* m_kind = nullptr;
};
