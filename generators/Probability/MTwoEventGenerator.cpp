/*
 * Builds one multiple-choice question about two events around a problem that the derived topic
 * supplies. makeTwoEventQuestion asks buildProblem for a statement, an answer and identity values,
 * wraps them in a question and then looks for wrong choices: the opposite word for a decide
 * question, the answers of further problems otherwise. One attempt budget covers both searches,
 * and when either fails the result is null. giveLine and askLine turn a Line into the matching
 * call on the event pair, so that a topic can put its statement together line by line.
 */
#include "MTwoEventGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MEventPair.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTwoEventValues.h"
#include "TopicQuestions.h"

#include <memory>

MTwoEventGenerator::MTwoEventGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
    storeSpaceTrailing(kSpaceTrailing);
}

MTwoEventGenerator::~MTwoEventGenerator() = default;

MQuestion* MTwoEventGenerator::makeTwoEventQuestion()
{
    clearDeferredChoices();
    const MTwoEventValues& o = questionOptions();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    // The relation returned is that of the pair actually drawn, which may be the topic's opposite
    // one; the decide branch below needs it to know which word is wrong.
    const int relation = buildProblem(statement, answer, ids, budget);
    if (relation == kNoProblem)
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, topic().topicCode, ids);
    setDirectionsAndDescription();
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (o.questionKind == 0) {
        const Topic& t = topic();
        // The correct answer carries the word of the drawn relation, so the wrong choice takes the
        // other: a pair in t.relation gets oppositeWord as its wrong choice, and the reverse.
        const int opposite = relation == t.relation ? t.oppositeRelation : t.relation;
        offerTwoChoices(*question, answer, makeAnswer(opposite, MExpression()));
    } else {
        // Every form has many values, so another problem soon gives a new one; the budget
        // bounds the search all the same.
        int next = 1;
        const WrongAnswerMaker otherProblem = [this, &budget](MMathList& candidate) {
            MMathList scratch;
            return buildProblem(scratch, candidate, nullptr, budget) != kNoProblem;
        };
        // The unique_ptr still owns the unfinished question, so this early return frees it.
        if (!fillChoicesByLoop(*question, next, otherProblem, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}

MMathList MTwoEventGenerator::makeAnswer(int relation, const MExpression& value) const
{
    const MTwoEventValues& o = questionOptions();
    if (o.questionKind == 0) {
        const Topic& t = topic();
        // value is not read for a decide question, which is why an empty MExpression can be passed
        // for it.
        return MMathList(MMathObject(relation == t.relation ? t.relationWord : t.oppositeWord));
    }
    return MMathList(MMathObject(MEventPair::shownValue(value, o.useDecimals)));
}

void MTwoEventGenerator::recordProblem(qint32* ids, int form, const MEventPair& pair)
{
    // ids is written without a null test, so buildProblem must skip this call on a wrong-choice
    // run.
    ids[0] = form;
    ids[1] = identityFromBits(quint32(pair.probabilityA().hashValue()));
    ids[2] = identityFromBits(quint32(pair.probabilityB().hashValue()));
    ids[3] = identityFromBits(quint32(pair.probabilityAandB().hashValue()));
    ids[4] = 0;
    ids[5] = 0;
}

void MTwoEventGenerator::setDirectionsAndDescription()
{
    const int kind = questionOptions().questionKind;
    // directions and descriptions have three entries; another kind leaves the earlier texts in
    // place instead of reading outside the arrays.
    if (kind < 0 || kind > 2)
        return;
    setTopicDirections(topic().directions[kind]);
    setDescription(topic().descriptions[kind]);
}

namespace {

MMathList printed(const MEventPair& pair, MTwoEventGenerator::Line line, bool asked)
{
    using Line = MTwoEventGenerator::Line;
    switch (line) {
    case Line::A:
        return pair.printA(asked);
    case Line::B:
        return pair.printB(asked);
    case Line::AandB:
        return pair.printAandB(asked);
    case Line::AgivenB:
        return pair.printAgivenB(asked);
    case Line::BgivenA:
        return pair.printBgivenA(asked);
    case Line::NotA:
        return pair.printNotA(asked);
    case Line::NotB:
        return pair.printNotB(asked);
    case Line::AorB:
        return pair.printAorB(asked);
    }
    // Reached only with a value outside the enum. The switch has no default, so a new Line needs a
    // case here and in valueOf.
    return MMathList();
}

MExpression valueOf(const MEventPair& pair, MTwoEventGenerator::Line line)
{
    using Line = MTwoEventGenerator::Line;
    switch (line) {
    case Line::A:
        return pair.probabilityA();
    case Line::B:
        return pair.probabilityB();
    case Line::AandB:
        return pair.probabilityAandB();
    case Line::AgivenB:
        return pair.probabilityAgivenB();
    case Line::BgivenA:
        return pair.probabilityBgivenA();
    case Line::NotA:
        return pair.probabilityNotA();
    case Line::NotB:
        return pair.probabilityNotB();
    case Line::AorB:
        return pair.probabilityAorB();
    }
    return MExpression();
}

} // namespace

void MTwoEventGenerator::giveLine(const MEventPair& pair, Line line, MMathList& statement)
{
    statement.append(printed(pair, line, false));
}

MExpression MTwoEventGenerator::askLine(const MEventPair& pair, Line line, MMathList& statement)
{
    statement.append(printed(pair, line, true));
    return valueOf(pair, line);
}
