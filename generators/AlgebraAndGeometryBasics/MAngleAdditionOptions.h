// The options dialog of the topic "Angle Addition".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The two options, in saved order, with their defaults.
struct MAngleAdditionValues
{
    qint32 multipleChoice = 0;
    // 0 find a measure, 1 solve for x, 2 solve for x and then find a measure.
    qint32 questionKind = 0;

    static const TopicOptionTable<MAngleAdditionValues>& optionTable();
};

// Exchanges the answer format and the question kind. Owned by its MAngleAdditionGenerator.
class MAngleAdditionOptions : public MTopicOptionsOf<MAngleAdditionValues>
{
    Q_OBJECT

public:
    explicit MAngleAdditionOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_kind = nullptr;
};
