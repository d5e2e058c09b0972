// The options dialog of the topic "Properties of Parallelograms".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;
class QCheckBox;

// The five options, in saved order, with the set's defaults.
struct MPropertiesParallelogramsValues
{
    qint32 multipleChoice = 0;
    // 1: the diagonals are drawn and used
    qint32 diagonals = 0;
    // kept in the saved list for older files; nothing reads it
    qint32 spare = 0;
    // 0 angles, 1 segments, 2 either
    qint32 findWhat = 0;
    // 0 numeric, 1 solve for x, 2 find the measure after solving for x
    qint32 solveMode = 1;

    static const TopicOptionTable<MPropertiesParallelogramsValues>& optionTable();
};

// No control depends on another. Owned by its MPropertiesParallelogramsGenerator.
class MPropertiesParallelogramsOptions : public MTopicOptionsOf<MPropertiesParallelogramsValues>
{
    Q_OBJECT

public:
    explicit MPropertiesParallelogramsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QCheckBox* m_diagonals = nullptr;
    QAbstractButton* m_findWhat = nullptr;
    QAbstractButton* m_solveMode = nullptr;
};
