// How both two-event probability topics assemble a question from one problem: the answer, the
// opposite word or the wrong values, the identity values and the trailing space.
#pragma once

#include <QtGlobal>

class MAttemptBudget;
class MEventPair;
class MExpression;
class MGenerator;
class MMathList;
class MQuestion;

// A topic generator derives from it beside its MTopicGenerator base and supplies the problem
// forms, its words and its directions; makeTwoEventQuestion does the rest. A question either asks
// whether A and B stand in the topic's relation (two choices: the word and its opposite) or asks
// for the one missing probability; then the wrong choices are the answers of other problems made
// with the same options, so they share the question's number format and notation.
class TwoEventQuestionFrame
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

    virtual ~TwoEventQuestionFrame() = default;

    // Appends the line with its value.
    static void giveLine(const MEventPair& pair, Line line, MMathList& statement);
    // Appends the line with "?" and returns the value asked.
    static MExpression askLine(const MEventPair& pair, Line line, MMathList& statement);

protected:
    // One problem into statement and answer; ids, when given, takes the form number, the
    // fingerprints of P(A), P(B) and P(A and B), 0 and 0 (a wrong-choice run passes none).
    // Returns the relation of the event pair drawn, or kNoProblem.
    virtual int buildProblem(MMathList& statement, MMathList& answer, qint32* ids,
                             MAttemptBudget& budget) = 0;
    // The relation word (decide questions) or the value, in the options' number format.
    virtual MMathList makeAnswer(int relation, const MExpression& value) const = 0;
    // The relation whose word a decide question offers beside the answer.
    virtual int oppositeRelation(int relation) const = 0;
    virtual void setDirectionsAndDescription() = 0;

    // The whole question, or null once the attempt budget is spent. multipleChoice and
    // questionType are the dialog's copy.
    MQuestion* makeTwoEventQuestion(MGenerator& set, int topicCode, int multipleChoice,
                                    int questionType);

    // A find-the-probability answer: the exact value, or with decimals the decimal number.
    static MMathList valueAnswer(const MExpression& value, int useDecimals);
    // A decide answer: the word as one plain-text item.
    static MMathList wordAnswer(const char* word);
};
