// The options dialog of the topic "Probability with permutations and combinations".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"

class QAbstractButton;

// The two options in saved order, with the set's defaults: one correct selection, free response.
struct MCombinatoricsProbabilityValues
{
    // The kinds of problem, in the order of the "Find probability of" buttons.
    enum ProblemType
    {
        OneCorrectSelection = 0,
        FiftyFiftyExactly = 1,
        FiftyFiftyAtLeastOrMost = 2,
        OfATypeExactly = 3,
        OfATypeAtLeastOrMost = 4,
        AnyProblem = 5
    };

    qint32 multipleChoice = 0;
    qint32 questionKind = OneCorrectSelection;

    static const TopicOptionTable<MCombinatoricsProbabilityValues>& optionTable();
};

// Owned by its MCombinatoricsProbabilityGeneratorVYT.
class MCombinatoricsProbabilityOptionsVYT : public MTopicOptionsOf<MCombinatoricsProbabilityValues>
{
    Q_OBJECT

public:
    explicit MCombinatoricsProbabilityOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

private:
    QAbstractButton* m_problemType = nullptr;
};
