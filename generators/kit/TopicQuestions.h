// The steps every topic's makeQuestion shares: setting up the question, its statement and answer,
// the wrong-choice patterns, the trailing space and the answer-format switch.
#pragma once

#include "CString.h"

#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MGenerator;
class MMathList;
class MQuestion;

// A topic class derives from MTopicGenerator<base, its dialog>. Its makeQuestion, in this order:
//   MAttemptBudget budget;      every draw loop of this question spends from it
//   the topic's builder         statement, answer and six identity values; a failed build
//                               returns null
//   auto question = startTopicQuestion(*this, multipleChoice, kTopicCode, ids, prompt);
//   the directions step         the set's directions and description, where the topic has one
//   setStatementAndAnswer(*question, statement, answer);
//   the wrong choices, from int next = 1, by the topic's pattern:
//     loop        fillChoicesByLoop(*question, next, makeWrongAnswer, budget): the topic's maker
//                 until positions 1..4 hold choices distinct from each other and the answer
//     pool        dealDeferredChoices(next, question.get(), InOrder, 0) of the deferred-choices
//                 base: the candidates collected while the problem was built
//     two choices offerTwoChoices(*question, yes, no): a yes/no question shows exactly two
//     own steps   the topic offers candidates of its own with offerChoice, then usually lets the
//                 loop fill what is left
//   return finishTopicQuestion(*this, std::move(question), the topic's trailing space);
// Every failure returns null; the question under construction goes with its unique_ptr. The
// framework makes another and, after a few, refuses.

// Answer formats a topic sets (MQuestion::MultipleChoice and FreeResponse).
constexpr int kTopicMultipleChoice = 8;
constexpr int kTopicFreeResponse = 9;
// The set's trailing space once a multiple-choice question has been made.
constexpr int kMultipleChoiceSpaceTrailing = 400;
// The largest number of a "Size of numbers" position outside the topic's table.
constexpr int kSizeOutsideTable = 13;

// The preference "NumChoices".
int preferredNumChoices();

// A new question: format 8 or 9 from multipleChoice, the preferred number of shown choices, the
// set's answers-revealed flag, the identity values (topicCode, ids[0..5]) and the prompt when
// given.
std::unique_ptr<MExpQuestion> startTopicQuestion(const MGenerator& set, int multipleChoice,
                                                 int topicCode, const qint32 ids[6],
                                                 const char* prompt = nullptr);
// The same for a question that shows at most maxChoices (2 .. 5) choices: the limit is set
// before the shown number is, so the answer's position is drawn once, among the choices shown.
std::unique_ptr<MExpQuestion> startTopicQuestionShowingAtMost(const MGenerator& set,
                                                              int multipleChoice, int topicCode,
                                                              const qint32 ids[6], int maxChoices);
// The prompt a question takes from the set's directions: without their closing period, then ": ".
CString promptFromDirections(const CString& directions);

// The statement, and the answer as choice 0.
void setStatementAndAnswer(MExpQuestion& question, const MMathList& statement,
                           const MMathList& answer);
void setStatementAndAnswer(MExpQuestion& question, MMathList&& statement, MMathList&& answer);
// The statement handed over, the answer copied (for topics whose answer stays in use).
void setStatementAndAnswer(MExpQuestion& question, MMathList&& statement, const MMathList& answer);

// Offers the choice at position next, which moves on when the question takes it (a choice equal
// to an earlier one is refused). False when refused or when positions 1..4 are already full.
// The second form hands a taken choice over to the question instead of copying it.
bool offerChoice(MExpQuestion& question, int& next, const MMathList& choice);
bool offerChoice(MExpQuestion& question, int& next, MMathList&& choice);

// One candidate wrong answer into the list; false when this draw gave none (the attempt is
// spent all the same).
using WrongAnswerMaker = std::function<bool(MMathList& candidate)>;

// Fills positions next .. 4 with the maker's candidates, each offered at next. Every candidate
// spends one attempt: false once the budget is spent with positions left.
bool fillChoicesByLoop(MExpQuestion& question, int& next, const WrongAnswerMaker& makeWrongAnswer,
                       MAttemptBudget& budget);
// Yes/no questions: offers the two texts after the answer (the one equal to it is refused), then
// shows exactly two choices.
void offerTwoChoices(MExpQuestion& question, const MMathList& first, const MMathList& second);
// Questions whose only choices are the answer and the candidates offered before next: at most
// those show, however many the preferences ask for.
void showOnlyOfferedChoices(MExpQuestion& question, int next);

// Where a finished question's trailing space comes from.
enum class TopicTrailingSpace
{
    // In multiple choice the set's trailing space becomes 400 (and stays so for later
    // questions); the question takes the set's value.
    RaisedForMultipleChoice,
    // The question takes the set's value as the topic left it.
    FromSet,
    // The question keeps its own.
    QuestionKeepsItsOwn
};

// The question's trailing space by the rule, its figures' tick numbers under plotted ink left
// out, then its shown choices are shuffled once; the caller owns the question returned.
MQuestion*
finishTopicQuestion(MGenerator& set, std::unique_ptr<MExpQuestion> question,
                    TopicTrailingSpace trailing = TopicTrailingSpace::RaisedForMultipleChoice);

// The topic's setAnswerFormat: 8 or 9 only (else false, nothing changed): every question of the
// set takes it, multipleChoice follows (1 for 8, 0 for 9) and the options go to the dialog.
bool applyTopicAnswerFormat(MGenerator& set, int format, qint32& multipleChoice);

// The largest number for a "Size of numbers" position: table[position], or 13 outside it.
int sizeOfNumbers(int position, std::initializer_list<int> table);
