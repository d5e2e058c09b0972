// The topic "Probability of independent and dependent events": decide whether two events are
// independent, or find the missing probability of two independent or two dependent events.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "MProbabilityIndependentDependentOptionsVYT.h"
#include "MTopicGenerator.h"
#include "MTwoEventGenerator.h"

// Its options are the MProbabilityIndependentDependentValues members, saved, clamped and copied
// to the dialog by the topic kit; problems read the dialog's copy. Each problem is one of
// fifteen forms (a row of given probabilities and the one asked), drawn on one MEventPair; the
// question around it is TwoEventQuestionFrame's.
class MProbabilityIndependentDependentGeneratorVYT
    : public MTopicGenerator<MTwoEventGenerator, MProbabilityIndependentDependentOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilityIndependentDependentGeneratorVYT)

public:
    static constexpr int kTopicCode = 478;

    MProbabilityIndependentDependentGeneratorVYT();
    ~MProbabilityIndependentDependentGeneratorVYT() override;

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override;

private:
    int buildProblem(MMathList& statement, MMathList& answer, qint32* ids,
                     MAttemptBudget& budget) override;
    const MTwoEventValues& questionOptions() const override;
    const Topic& topic() const override;

    int drawForm() const;
};
