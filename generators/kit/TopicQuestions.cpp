#include "TopicQuestions.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MPreferenceValues.h"

#include <algorithm>
#include <utility>

int preferredNumChoices()
{
    return MPreferenceValues::current().numChoices;
}

std::unique_ptr<MExpQuestion> startTopicQuestion(const MGenerator& set, int multipleChoice,
                                                 int topicCode, const qint32 ids[6],
                                                 const char* prompt)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(multipleChoice ? kTopicMultipleChoice : kTopicFreeResponse);
    question->setNumChoices(preferredNumChoices());
    question->setAnswersRevealed(set.answersRevealed());
    question->setIdConsts(topicCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    if (prompt)
        question->setPrompt(prompt);
    return question;
}

std::unique_ptr<MExpQuestion> startTopicQuestionShowingAtMost(const MGenerator& set,
                                                              int multipleChoice, int topicCode,
                                                              const qint32 ids[6], int maxChoices)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(multipleChoice ? kTopicMultipleChoice : kTopicFreeResponse);
    question->setIdConsts(topicCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->setAnswersRevealed(set.answersRevealed());
    if (maxChoices < MExpQuestion::kChoiceCount)
        question->setMaxChoices(maxChoices);
    question->setNumChoices(std::min(preferredNumChoices(), maxChoices));
    return question;
}

CString promptFromDirections(const CString& directions)
{
    int end = directions.length();
    while (end > 0 && (directions.charAt(end - 1) == '.' || directions.charAt(end - 1) == ' '))
        --end;
    return directions.left(end) + ": ";
}

void setStatementAndAnswer(MExpQuestion& question, const MMathList& statement,
                           const MMathList& answer)
{
    question.setStatement(statement);
    question.setChoice(0, answer, 1);
}

void setStatementAndAnswer(MExpQuestion& question, MMathList&& statement, MMathList&& answer)
{
    question.setStatement(std::move(statement));
    question.setChoice(0, std::move(answer), 1);
}

void setStatementAndAnswer(MExpQuestion& question, MMathList&& statement, const MMathList& answer)
{
    question.setStatement(std::move(statement));
    question.setChoice(0, answer, 1);
}

bool offerChoice(MExpQuestion& question, int& next, const MMathList& choice)
{
    if (next < 1 || next >= MExpQuestion::kChoiceCount || !question.setChoice(next, choice, 0))
        return false;
    ++next;
    return true;
}

bool offerChoice(MExpQuestion& question, int& next, MMathList&& choice)
{
    if (next < 1 || next >= MExpQuestion::kChoiceCount ||
        !question.setChoice(next, std::move(choice), 0))
        return false;
    ++next;
    return true;
}

bool fillChoicesByLoop(MExpQuestion& question, int& next, const WrongAnswerMaker& makeWrongAnswer,
                       MAttemptBudget& budget)
{
    while (next < MExpQuestion::kChoiceCount) {
        if (!budget.spend())
            return false;
        MMathList candidate;
        if (makeWrongAnswer(candidate))
            offerChoice(question, next, std::move(candidate));
    }
    return true;
}

void offerTwoChoices(MExpQuestion& question, const MMathList& first, const MMathList& second)
{
    int next = 1;
    offerChoice(question, next, first);
    offerChoice(question, next, second);
    question.setMaxChoices(2);
    question.setNumChoices(2);
}

void showOnlyOfferedChoices(MExpQuestion& question, int next)
{
    question.setMaxChoices(next);
    question.setNumChoices(std::min(preferredNumChoices(), next));
}

MQuestion* finishTopicQuestion(MGenerator& set, std::unique_ptr<MExpQuestion> question,
                               TopicTrailingSpace trailing)
{
    if (trailing == TopicTrailingSpace::RaisedForMultipleChoice &&
        question->answerFormat() == kTopicMultipleChoice)
        set.storeSpaceTrailing(kMultipleChoiceSpaceTrailing);
    if (trailing != TopicTrailingSpace::QuestionKeepsItsOwn)
        question->setSpaceTrailing(set.spaceTrailing());
    question->leaveOutCoveredTickNumbers();
    question->scrambleChoices(1);
    return question.release();
}

bool applyTopicAnswerFormat(MGenerator& set, int format, qint32& multipleChoice)
{
    if (format != kTopicMultipleChoice && format != kTopicFreeResponse)
        return false;
    set.MGenerator::setAnswerFormat(format);
    multipleChoice = format == kTopicMultipleChoice ? 1 : 0;
    set.optionsToDialog();
    return true;
}

int sizeOfNumbers(int position, std::initializer_list<int> table)
{
    if (position < 0 || position >= int(table.size()))
        return kSizeOutsideTable;
    return table.begin()[position];
}
