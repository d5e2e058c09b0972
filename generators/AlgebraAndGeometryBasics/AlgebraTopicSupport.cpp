/*
 * Holds small steps of question making: a table lookup that tolerates bad positions, two ways to
 * create a question, and the narrowing of identity values. Both creating functions return a plain
 * new object, which the caller has to take over.
 */
#include "AlgebraTopicSupport.h"

#include "ApplicationPreferences.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "RandomExpressions.h"

int topicSizeFromTable(const int* table, int count, int position)
{
    if (position < 0 || position >= count)
        return 13;
    return table[position];
}

MExpQuestion* newTopicQuestion(const MGenerator& set, int multipleChoice, const qint32 ids[7])
{
    auto* question = new MExpQuestion;
    question->setAnswerFormat(multipleChoice ? 8 : 9);
    question->setNumChoices(applicationPreferences().numChoices);
    question->setAnswersRevealed(set.answersRevealed());
    question->setIdConsts(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6]);
    return question;
}

MExpQuestion* invalidTopicQuestion()
{
    auto* question = new MExpQuestion;
    question->setStatement(MMathList(MMathObject(invalidRandomExpression())));
    return question;
}

qint32 packedIdentity(qint64 value)
{
    // The unsigned steps make the wrapping explicit: 4294967301, which is 2^32 + 5, gives 5.
    return qint32(quint32(quint64(value)));
}
