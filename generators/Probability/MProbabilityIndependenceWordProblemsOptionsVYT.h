// The options dialog of the topic "Probability of independent and dependent events, word
// problems".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The four options in saved order, with the set's defaults: either kind of events, two events,
// only deciding whether they are independent.
struct MProbabilityIndependenceWordProblemsValues
{
    enum EventsKind
    {
        IndependentEvents = 0,
        DependentEvents = 1,
        EitherKind = 2
    };
    enum NumberOfEvents
    {
        TwoEvents = 0,
        MoreThanTwoEvents = 1,
        EitherNumber = 2
    };
    enum Complexity
    {
        DetermineKind = 0,
        FindProbability = 1,
        KindAndProbability = 2
    };

    qint32 multipleChoice = 0;
    qint32 eventsKind = EitherKind;
    qint32 numberOfEvents = TwoEvents;
    qint32 complexity = DetermineKind;

    static const TopicOptionTable<MProbabilityIndependenceWordProblemsValues>& optionTable();
};

// Three radio groups side by side in "Options": the kind of events, their number and what the
// question asks. Owned by its MProbabilityIndependenceWordProblemsGeneratorVYT.
class MProbabilityIndependenceWordProblemsOptionsVYT
    : public MTopicOptionsOf<MProbabilityIndependenceWordProblemsValues>
{
    Q_OBJECT

public:
    explicit MProbabilityIndependenceWordProblemsOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_events = nullptr;
    QAbstractButton* m_numberOfEvents = nullptr;
    QAbstractButton* m_complexity = nullptr;
};
