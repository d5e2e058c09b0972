// The options dialog of the topic "Probability of independent and dependent events".
// The suffix VYT is the edition code its topic's class name carries, as saved files spell it.
#pragma once

#include "MTopicOptionsOf.h"
#include "MTwoEventValues.h"
#include "TwoEventOptionsForm.h"

// The eight options, in saved order multipleChoice, useDecimals, symbolNotation, questionKind,
// multiplicationRule, conditionalRule, allowComplement, allowUnion: the five both two-event
// topics have (MTwoEventValues) and the topic's rules, with the set's defaults: decide-independence
// questions in fractions and words, resting on the multiplication rule.
struct MProbabilityIndependentDependentValues : MTwoEventValues
{
    enum QuestionType
    {
        DetermineIndependent = 0,
        FindIndependent = 1,
        FindDependent = 2
    };

    // P(A and B) = P(A)P(B)
    qint32 multiplicationRule = 1;
    // P(A|B) = P(A)
    qint32 conditionalRule = 0;
    // P(A or B) = P(A) + P(B) - P(A and B)
    qint32 allowUnion = 0;

    // The dialog's rules, on the values alone: dependent events use no rule for independent
    // events; otherwise at least one of them is chosen, the multiplication rule first.
    void applyConsistencyRules();

    static const TopicOptionTable<MProbabilityIndependentDependentValues>& optionTable();
};

// Shows the options in four groups and the three kinds of question; the rule boxes follow the
// kind. Owned by its MProbabilityIndependentDependentGeneratorVYT.
class MProbabilityIndependentDependentOptionsVYT
    : public MTopicOptionsOf<MProbabilityIndependentDependentValues>
{
    Q_OBJECT

public:
    explicit MProbabilityIndependentDependentOptionsVYT(QWidget* parent = nullptr);

    void exchangeData(MDataExchange& dx) override;

protected:
    void updateDependentControls() override;

private:
    TwoEventOptionsForm m_controls;
};
