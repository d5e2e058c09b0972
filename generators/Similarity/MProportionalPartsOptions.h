// The options dialog of the topic "Proportional Parts".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The six options, in saved order, with the set's defaults.
struct MProportionalPartsValues
{
    // the question type: 0 free response, 1 multiple choice
    qint32 multipleChoice = 0;
    qint32 numberSize = 2;
    // the diagram kinds a question may draw
    qint32 useParallelSegment = 1;
    qint32 useParallelLines = 1;
    qint32 useAngleBisector = 1;
    // 0 numeric (the missing length is "?"), 1 solve for x
    qint32 complexity = 0;

    static const TopicOptionTable<MProportionalPartsValues>& optionTable();
    // Some diagram kind is always allowed: with none, the parallel segment comes back.
    void keepConsistent()
    {
        if (!useParallelSegment && !useParallelLines && !useAngleBisector)
            useParallelSegment = 1;
    }
};

// Owned by its MProportionalPartsGenerator.
class MProportionalPartsOptions : public MTopicOptionsOf<MProportionalPartsValues>
{
    Q_OBJECT

public:
    // The preset classes built on this topic, by the names saved files know them.
    static const TopicPresetClasses<MProportionalPartsValues>& presetClasses();

    explicit MProportionalPartsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    QCheckBox* m_parallelSegment = nullptr;
    QCheckBox* m_parallelLines = nullptr;
    QCheckBox* m_angleBisector = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
