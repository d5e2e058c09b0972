// The topic "Sample spaces and the Fundamental Counting Principle": a short word problem about a
// random experiment (coins, spinners, a die, a menu, sports attempts, painting rooms, picking
// things without putting them back, arranging books); the student writes its sample space in set
// notation or finds the number of its outcomes.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MMathList.h"
#include "MProbabilitySampleSpaceWordProblemsOptionsVYT.h"
#include "MTopicGenerator.h"

#include <vector>

class MAttemptBudget;
class MExpQuestion;

// Its options are the MProbabilitySampleSpaceWordProblemsValues members, saved, clamped and
// copied to the dialog by the topic kit; makeQuestion reads the dialog's copy. Every situation
// comes from the tables of SampleSpaceSituations; the wrong answers of set notation are the
// row's own wrong sets (one stage) or wrong shapes of its pairs (two stages), those of counting
// are the count nudged.
class MProbabilitySampleSpaceWordProblemsGeneratorVYT
    : public MTopicGenerator<MDeferredChoicesGenerator,
                             MProbabilitySampleSpaceWordProblemsOptionsVYT>
{
    M_DECLARE_SERIAL(MProbabilitySampleSpaceWordProblemsGeneratorVYT)

public:
    static constexpr int kTopicCode = 482;
    static constexpr int kSpaceTrailing = 1200;

    MProbabilitySampleSpaceWordProblemsGeneratorVYT();
    ~MProbabilitySampleSpaceWordProblemsGeneratorVYT() override;

    MQuestion* makeQuestion() override;

    // One question's experiment: its statement, row number (the situation number), sample space
    // in set notation (empty for many stages), number of outcomes and the drawn counts n and m
    // (0 below many stages).
    struct Situation
    {
        CString statement;
        int number = 0;
        MMathList answer;
        int outcomes = 0;
        int n = 0;
        int m = 0;
    };
    // A row drawn uniformly from the table of the stages; any stages value but 0 and 1 means
    // many.
    static Situation buildSituation(int stages);
    // The situation of row k of that table (k brought into the table's rows); only the wording
    // and the counts are drawn.
    static Situation situation(int stages, int k);
    // Wrong-answer set number variant of row k into target (appended): the row's own sets for
    // one stage, a shape of buildPairSet for two; nothing where the row has no such set.
    static void buildWrongSet(int stages, int k, int variant, MMathList& target);
    // The pairs of the letter lists first and second ("H,T") in shape variant, target cleared
    // first: 0 the sample space, one line per first-stage letter; 1 the first letter with every
    // second one; 2 every first letter with the first second one; 3 and 4 each list paired with
    // itself; 5 the letters paired by position; 6 and 7 all the letters in one bracket; 8 and
    // above one random number in brackets.
    static void buildPairSet(CString first, CString second, MMathList& target, int variant);
    // The directions for a complexity; empty for any other value.
    static const char* directionsFor(int complexity);

protected:
    void applyConsistencyRules() override;

private:
    void setDirectionsAndDescription(int complexity);
    // The four wrong answers, each different from the answer and from every candidate accepted
    // before it; the first accepted candidate stands where the answer goes, so it is not shown.
    bool fillWrongSets(MExpQuestion& question, int stages, const Situation& situation,
                       MAttemptBudget& budget) const;
    bool fillWrongCounts(MExpQuestion& question, int stages, int outcomes,
                         MAttemptBudget& budget) const;
    static bool showAcceptedCandidates(MExpQuestion& question,
                                       const std::vector<MMathList>& accepted);
};
