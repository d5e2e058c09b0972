// The options dialog of the topic "Medians of a Triangle".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The four options, in saved order, with the set's defaults (either kind of segment, solve for
// x). The dialog's own start values never reach a question: the set copies its values in first.
struct MTriangleMediansValues
{
    qint32 multipleChoice = 0;
    qint32 numberSize = 3;
    // 0 a side or part of one is asked for, 1 a median or part of one, 2 either
    qint32 findLength = 2;
    // 0 completely numeric, 1 solve for x, 2 find the measurement by first solving for x
    qint32 complexity = 1;

    static const TopicOptionTable<MTriangleMediansValues>& optionTable();
};

// Exchanges the four options; the size row shows the largest length of the slider's position.
// Owned by its MTriangleMediansGenerator.
class MTriangleMediansOptions : public MTopicOptionsOf<MTriangleMediansValues>
{
    Q_OBJECT

public:
    explicit MTriangleMediansOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QAbstractButton* m_findLength = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
