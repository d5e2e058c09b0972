// The topic "Probability with permutations and combinations": word problems whose probability is
// found by counting, picking the one right selection, drawing so many of one kind from a mixed
// group, or so many successes in a run of fifty-fifty trials.
// The suffix VYT is the code of the edition the topic came with; saved files spell the class
// name with it, so it stays.
#pragma once

#include "CString.h"
#include "MCombinatoricsProbabilityOptionsVYT.h"
#include "MDeferredChoicesGenerator.h"
#include "MTopicGenerator.h"

class MExpression;

// Its options are the MCombinatoricsProbabilityValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. Every question is drawn afresh:
// one builder writes the problem text, the exact probability and the identity values, and the
// wrong choices are probabilities of the same form drawn with numbers of their own. Answer and
// choices show the fraction with its percentage to a thousandth of a per cent.
class MCombinatoricsProbabilityGeneratorVYT
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinatoricsProbabilityOptionsVYT>
{
    M_DECLARE_SERIAL(MCombinatoricsProbabilityGeneratorVYT)

public:
    static constexpr int kTopicCode = 477;
    static constexpr int kSpaceTrailing = 1000;

    // How many of a kind (or successes) the problem asks for; the text says "exactly",
    // "at least" or "at most".
    enum Mode
    {
        Exactly = 0,
        AtLeast = 1,
        AtMost = 2
    };

    MCombinatoricsProbabilityGeneratorVYT();
    ~MCombinatoricsProbabilityGeneratorVYT() override;

    MQuestion* makeQuestion() override;

    // The builders: each draws its scenario and numbers, writes the problem text, the exact
    // probability and the six identity values after the topic code. False, with the outputs
    // unusable, when a count would not fit in 31 bits (the caller draws again).
    static bool makeOneCorrectOrderedProblem(CString& text, MExpression& answer, qint32 ids[6]);
    static bool makeOneCorrectUnorderedProblem(CString& text, MExpression& answer, qint32 ids[6]);
    static bool makeOfATypeProblem(int mode, CString& text, MExpression& answer, qint32 ids[6]);
    static bool makeFiftyFiftyProblem(int mode, CString& text, MExpression& answer, qint32 ids[6]);
    // One wrong-answer candidate of the problem type 0 .. 4, with numbers of its own; false
    // when a count would not fit in 31 bits.
    static bool makeWrongProbability(int type, MExpression& out);

private:
    // The problem of the type (a mode drawn where the type leaves it open).
    static bool makeProblem(int type, CString& text, MExpression& answer, qint32 ids[6]);
    void setDirectionsAndDescription();
};
