// The options dialog of the topic "Permutation or combination word problems".
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options in saved order, with the set's defaults: both kinds, named and counted.
struct MCombinatoricsWordProblemsValues
{
    enum Complexity
    {
        StateKind = 0,
        StateKindAndCount = 1,
        CountOnly = 2
    };
    enum Kind
    {
        PermutationsOnly = 0,
        CombinationsOnly = 1,
        Both = 2
    };

    qint32 multipleChoice = 0;
    qint32 complexity = StateKindAndCount;
    qint32 questionKind = Both;

    static const TopicOptionTable<MCombinatoricsWordProblemsValues>& optionTable();
};

// Owned by its MCombinatoricsWordProblemsGenerator.
class MCombinatoricsWordProblemsOptions : public MTopicOptionsOf<MCombinatoricsWordProblemsValues>
{
    Q_OBJECT

public:
    explicit MCombinatoricsWordProblemsOptions(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_kind = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
