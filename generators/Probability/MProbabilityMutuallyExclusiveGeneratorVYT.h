// The topic "Probability of mutually exclusive events": decide whether two events are mutually
// exclusive, or find the missing probability of two events that are or are not.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "MProbabilityMutuallyExclusiveOptionsVYT.h"
#include "MTopicGenerator.h"
#include "MTwoEventGenerator.h"

// Its options are the MProbabilityMutuallyExclusiveValues members, saved, clamped and copied to
// the dialog by the topic kit; problems read the dialog's copy. Each problem is one of eleven
// forms drawn on one MEventPair; the question around it is the two-event base's.
class MProbabilityMutuallyExclusiveGeneratorVYT
    : public MTopicGenerator<MTwoEventGenerator, MProbabilityMutuallyExclusiveOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilityMutuallyExclusiveGeneratorVYT)

public:
    static constexpr int kTopicCode = 480;

    MProbabilityMutuallyExclusiveGeneratorVYT();
    ~MProbabilityMutuallyExclusiveGeneratorVYT() override;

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
