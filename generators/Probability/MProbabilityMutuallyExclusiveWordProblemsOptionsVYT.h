// The options dialog of the topic "Probability of mutually exclusive events, word problems".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The three options in saved order, with the set's defaults: free response, either kind of
// events, decide whether the events are mutually exclusive.
struct MProbabilityMutuallyExclusiveWordProblemsValues
{
    enum EventsKind
    {
        MutuallyExclusiveOnly = 0,
        NotMutuallyExclusiveOnly = 1,
        EitherKind = 2
    };
    enum Complexity
    {
        DecideKind = 0,
        FindProbability = 1,
        DecideKindAndFindProbability = 2
    };

    qint32 multipleChoice = 0;
    qint32 eventsKind = EitherKind;
    qint32 complexity = DecideKind;

    static const TopicOptionTable<MProbabilityMutuallyExclusiveWordProblemsValues>& optionTable();
};

// Two radio groups: "Events" inside the options group and "Complexity". Owned by its
// MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT.
class MProbabilityMutuallyExclusiveWordProblemsOptionsVYT
    : public MTopicOptionsOf<MProbabilityMutuallyExclusiveWordProblemsValues>
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveWordProblemsOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_eventsKind = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
