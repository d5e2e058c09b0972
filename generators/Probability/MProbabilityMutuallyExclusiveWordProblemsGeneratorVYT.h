// The topic "Probability of mutually exclusive events, word problems": decide whether two events
// of one random pick are mutually exclusive, find the probability that one or the other happens,
// or both.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "MModernGenerator.h"
#include "MProbabilityMutuallyExclusiveWordProblemsOptionsVYT.h"

// A step generator: makeProblem draws one scenario (MutuallyExclusiveScenarios) and writes the
// statement, the answer and the identity values; the base makes the question, and every wrong
// choice is the answer of another freshly drawn problem. The options are the
// MProbabilityMutuallyExclusiveWordProblemsValues members; problems read the dialog's copy.
class MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT
    : public MModernGenerator<MProbabilityMutuallyExclusiveWordProblemsOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT)

public:
    static constexpr int kTopicCode = 481;
    static constexpr int kSpaceTrailing = 800;

    MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT();
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT() override;

    void makeProblem(int forWrongAnswer) override;
    void setDirectionsAndDescription() override;
};
