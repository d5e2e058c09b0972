// The steps every topic's makeQuestion shares: setting up the question, the wrong-choice
// patterns, the trailing space and the answer-format switch.
#pragma once

#include <QtGlobal>

#include <functional>
#include <initializer_list>

class MAttemptBudget;
class MExpQuestion;
class MGenerator;
class MMathList;

// A topic class derives from MTopicGenerator<base, its dialog> and saves its options through
// TopicOptionValues.h. Its makeQuestion, with these helpers:
//   budget            MAttemptBudget for every draw loop of this question
//   build             statement, answer, six identity values (the topic's builder)
//   q = startTopicQuestion(set, multipleChoice, code, ids, prompt)
//   set's directions and description (the topic's directions step)
//   setStatementAndAnswer(q, statement, answer)
//   wrong choices     pool: dealDeferredChoices(next, q, 1, 0); loop: fillChoicesByLoop;
//                     two choices: offerTwoChoices; or the topic's own step
//   finishTopicQuestion(set, q, multipleChoice)
// A spent budget or a failed loop gives the question up (delete it, return null); the framework
// makes another and, after a few, refuses.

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
// given. The caller owns it.
MExpQuestion* startTopicQuestion(const MGenerator& set, int multipleChoice, int topicCode,
                                 const qint32 ids[6], const char* prompt = nullptr);
// The statement, and the answer as choice 0.
void setStatementAndAnswer(MExpQuestion* question, const MMathList& statement,
                           const MMathList& answer);

// Fills positions next .. 4 with the maker's candidates, each offered at next and kept when it
// differs from every choice before it. Every candidate spends one attempt: false once the
// budget is spent with positions left.
bool fillChoicesByLoop(MExpQuestion* question, int& next,
                       const std::function<MMathList()>& makeWrongAnswer, MAttemptBudget& budget);
// Yes/no questions: offers the two texts after the answer (the one equal to it is refused), then
// shows exactly two choices.
void offerTwoChoices(MExpQuestion* question, const MMathList& first, const MMathList& second);

// In multiple choice the set's trailing space becomes 400 (it stays so for later questions);
// the question takes the set's value, then its shown choices are shuffled once. Topics whose
// trailing space is their own pass raiseForMultipleChoice false.
void finishTopicQuestion(MGenerator& set, MExpQuestion* question, int multipleChoice,
                         bool raiseForMultipleChoice = true);

// The topic's setAnswerFormat: 8 or 9 only (else false, nothing changed): every question of the
// set takes it, multipleChoice follows (1 for 8, 0 for 9) and the options go to the dialog.
bool applyTopicAnswerFormat(MGenerator& set, int format, qint32& multipleChoice);

// The largest number for a "Size of numbers" position: table[position], or 13 outside it.
int sizeOfNumbers(int position, std::initializer_list<int> table);
