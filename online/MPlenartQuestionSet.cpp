#include "MPlenartQuestionSet.h"

#include "MPlenartQuestion.h"

MPlenartQuestionSet::~MPlenartQuestionSet()
{
    qDeleteAll(questions);
    qDeleteAll(additionalQuestions);
}
