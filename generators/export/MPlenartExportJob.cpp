/*
 * Builds and destroys the job where MExpQuestion and MPlenartQuestion are complete types, which
 * copying the question and the unique_ptr deletes need.
 */
#include "MPlenartExportJob.h"

#include "MExpQuestion.h"
#include "MPlenartQuestion.h"

MPlenartExportJob::MPlenartExportJob(MPlenartQuestionSet* set, const MExpQuestion& question,
                                     bool isCustom, int order)
    : set(set), question(std::make_unique<MExpQuestion>(question)), isCustom(isCustom),
      number(question.number()), order(order)
{
}

MPlenartExportJob::~MPlenartExportJob() = default;
