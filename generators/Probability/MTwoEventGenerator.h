// The base of the two two-event probability topics (independent and dependent events, mutually
// exclusive events): the question around one problem drawn on an MEventPair.
#pragma once

#include "MDeferredChoicesGenerator.h"

class MAttemptBudget;
class MEventPair;
class MExpression;
class MMathList;
struct MTwoEventValues;

// A topic class derives from MTopicGenerator<MTwoEventGenerator, its dialog>, describes itself
// in a Topic record and supplies the problem forms; makeTwoEventQuestion does the rest. A
// question either asks whether A and B stand in the topic's relation (two choices: the word and
// its opposite) or asks for the one missing probability; then the wrong choices are the answers
// of other problems made with the same options, so they share the question's number format and
// notation.
class MTwoEventGenerator : public MDeferredChoicesGenerator
{
public:
    // The set's trailing space after each question, in twips.
    static constexpr int kSpaceTrailing = 800;
    // Returned by buildProblem when the attempt budget ran out.
    static constexpr int kNoProblem = -1;

    // The statement lines of a problem form, each the line of one probability of the pair.
    enum class Line
    {
        A,
        B,
        AandB,
        AgivenB,
        BgivenA,
        NotA,
        NotB,
        AorB
    };

    // What a topic says of itself: its code; the relation of the event pair (MEventPair's) that
    // its decide questions ask about, the opposite one, and their answer words; for each kind of
    // question (questionKind) its directions and description.
    struct Topic
    {
        int topicCode;
        int relation;
        int oppositeRelation;
        const char* relationWord;
        const char* oppositeWord;
        const char* directions[3];
        const char* descriptions[3];
    };

    MTwoEventGenerator();
    ~MTwoEventGenerator() override;

    // Appends the line with its value.
    static void giveLine(const MEventPair& pair, Line line, MMathList& statement);
    // Appends the line with "?" and returns the value asked.
    static MExpression askLine(const MEventPair& pair, Line line, MMathList& statement);

protected:
    // One problem into statement and answer; ids, when given, takes the form number and the
    // pair's fingerprints (recordProblem; a wrong-choice run passes none). Returns the relation
    // of the event pair drawn, or kNoProblem.
    virtual int buildProblem(MMathList& statement, MMathList& answer, qint32* ids,
                             MAttemptBudget& budget) = 0;
    // The dialog's copy of the options, which question making reads.
    virtual const MTwoEventValues& questionOptions() const = 0;
    // The topic's record, a static of its own.
    virtual const Topic& topic() const = 0;

    // The whole question, or null once the attempt budget is spent.
    MQuestion* makeTwoEventQuestion();

    // The relation word (decide questions) or the value, in the options' number format.
    MMathList makeAnswer(int relation, const MExpression& value) const;
    // The identity values: the form number, the fingerprints of P(A), P(B) and P(A and B), 0
    // and 0.
    static void recordProblem(qint32* ids, int form, const MEventPair& pair);

private:
    void setDirectionsAndDescription();
};
