// What the tests of the online posting flow share: the record the flow keeps of a printed set,
// and a clock that moves on by itself.
#pragma once

#include "MGenerator.h"
#include "MGeneratorThreadController.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionSet.h"
#include "MQuestion.h"

#include <atomic>
#include <memory>

// The record the posting flow keeps of a set: the descriptor and one record per question.
inline std::unique_ptr<MPlenartQuestionSet> exported(MGenerator& set)
{
    std::unique_ptr<MPlenartQuestionSet> record(set.exportDescriptor());
    for (int i = 0; i < set.questionCount(); ++i)
        record->questions.append(set.questionAt(i)->makeExportRecord());
    return record;
}

// Moves on by a millisecond at every reading, so a set is parked after a fixed number of
// attempts without a new question (hundreds under the stall limit), however fast or slow the
// workers run: a set that can still find a new question in one of nine draws practically never
// parks before it has found it.
inline MGeneratorThreadController::Clock steppingClock()
{
    auto now = std::make_shared<std::atomic<qint64>>(1);
    return [now] { return now->fetch_add(1) + 1; };
}
