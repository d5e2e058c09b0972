// The options dialog of the topic "Probability of mutually exclusive events".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"
#include "MTwoEventValues.h"
#include "TwoEventOptionsForm.h"

// The eight options, in saved order multipleChoice, useDecimals, symbolNotation, questionKind,
// additionRule, intersectionRule, conditionalRule, allowComplement: the five both two-event
// topics have (MTwoEventValues) and the topic's rules, with the set's defaults: decide questions
// in fractions and words, resting on the addition rule.
struct MProbabilityMutuallyExclusiveValues : MTwoEventValues
{
    enum QuestionType
    {
        DetermineExclusive = 0,
        FindExclusive = 1,
        FindNotExclusive = 2
    };

    // P(A or B) = P(A) + P(B)
    qint32 additionRule = 1;
    // P(A and B) = 0
    qint32 intersectionRule = 0;
    // P(A|B) = 0
    qint32 conditionalRule = 0;

    // The dialog's rules, on the values alone: events that are not mutually exclusive use no
    // rule for exclusive events; otherwise at least one is chosen, the addition rule first.
    void applyConsistencyRules();

    static const TopicOptionTable<MProbabilityMutuallyExclusiveValues>& optionTable();
};

// Shows the options in four groups and the three kinds of question; the rule boxes follow the
// kind. Owned by its MProbabilityMutuallyExclusiveGeneratorVYT.
class MProbabilityMutuallyExclusiveOptionsVYT
    : public MTopicOptionsOf<MProbabilityMutuallyExclusiveValues>
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    TwoEventOptionsForm m_controls;
};
