/*
 * Assembles a two-event probability question from the problem, words and directions that a topic
 * class supplies through virtual methods. makeTwoEventQuestion draws one problem, records its
 * answer, then offers either the opposite word or the answers of further draws, with one attempt
 * budget running through the whole job. The static helpers turn a Line into its printed form and
 * its value through two matching switches, so a topic can describe a problem form line by line.
 */
#include "TwoEventQuestionFrame.h"

#include "MAttemptBudget.h"
#include "MEventPair.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "TopicQuestions.h"

#include <memory>

MQuestion* TwoEventQuestionFrame::makeTwoEventQuestion(MGenerator& set, int topicCode,
                                                       int multipleChoice, int questionType)
{
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    const int relation = buildProblem(statement, answer, ids, budget);
    if (relation == kNoProblem)
        return nullptr;
    // ids now holds what buildProblem wrote for this problem; the later draws pass null there and
    // so leave the question's identity alone.
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(set, multipleChoice, topicCode, ids);
    setDirectionsAndDescription();
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (questionType == 0) {
        // A decide answer is a word, so the value passed along with the opposite relation is an
        // empty expression.
        offerTwoChoices(*question, answer, makeAnswer(oppositeRelation(relation), MExpression()));
    } else {
        // Every form has many values, so another problem soon gives a new one; the budget
        // bounds the search all the same.
        int next = 1;
        const WrongAnswerMaker otherProblem = [this, &budget](MMathList& candidate) {
            MMathList scratch;
            return buildProblem(scratch, candidate, nullptr, budget) != kNoProblem;
        };
        // On false the early return destroys the half-built question through its unique_ptr.
        if (!fillChoicesByLoop(*question, next, otherProblem, budget))
            return nullptr;
    }
    return finishTopicQuestion(set, std::move(question), TopicTrailingSpace::FromSet);
}

MMathList TwoEventQuestionFrame::valueAnswer(const MExpression& value, int useDecimals)
{
    return MMathList(MMathObject(MEventPair::shownValue(value, useDecimals)));
}

MMathList TwoEventQuestionFrame::wordAnswer(const char* word)
{
    return MMathList(MMathObject(word));
}

namespace {

MMathList printed(const MEventPair& pair, TwoEventQuestionFrame::Line line, bool asked)
{
    using Line = TwoEventQuestionFrame::Line;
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
    // No named Line gets here; a new enumerator needs a case both here and in valueOf, or its line
    // would be appended empty.
    return MMathList();
}

MExpression valueOf(const MEventPair& pair, TwoEventQuestionFrame::Line line)
{
    using Line = TwoEventQuestionFrame::Line;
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

void TwoEventQuestionFrame::giveLine(const MEventPair& pair, Line line, MMathList& statement)
{
    statement.append(printed(pair, line, false));
}

MExpression TwoEventQuestionFrame::askLine(const MEventPair& pair, Line line, MMathList& statement)
{
    // Text and value come from the same line of the same pair, so the "?" printed and the answer
    // returned belong together.
    statement.append(printed(pair, line, true));
    return valueOf(pair, line);
}
