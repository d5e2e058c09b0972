#include "MRegenerateThreadController.h"

#include "CObList.h"
#include "MGenerationJob.h"
#include "MGenerator.h"
#include "MQuestion.h"

#include <QSet>

#include <algorithm>
#include <limits>

MRegenerateThreadController::MRegenerateThreadController(int keepSettings)
    : MGeneratorThreadController(nullptr), m_keepSettings(keepSettings)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    // No worker may be inside acceptQuestion while the collections go.
    shutDown();
    for (const QList<MQuestion*>& questions : qAsConst(m_newQuestions))
        qDeleteAll(questions);
    for (CObList* kept : qAsConst(m_keptQuestions)) {
        while (!kept->isEmpty())
            delete static_cast<CObject*>(kept->takeFirst());
        delete kept;
    }
}

bool MRegenerateThreadController::acceptQuestion(MGenerationJob& job, MQuestion* question)
{
    if (!question)
        return false;
    // The question is this worker's alone until it is taken, so its own check needs no lock.
    if (question->hasInvalidPart()) {
        delete question;
        return false;
    }
    {
        std::lock_guard<MAdaptiveMutex> lock(m_acceptMutex);
        QList<MQuestion*>& taken = m_newQuestions[job.set];
        const bool duplicate =
            std::any_of(taken.cbegin(), taken.cend(), [question](const MQuestion* held) {
                return held->isSameQuestion(*question);
            });
        if (!duplicate && job.claimPlace()) {
            taken.append(question);
            return true;
        }
    }
    delete question;
    return false;
}

void MRegenerateThreadController::finish()
{
    std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
    std::lock_guard<MAdaptiveMutex> accepted(m_acceptMutex);
    QSet<MGenerator*> finished;
    for (const MGenerationJob* job : jobs()) {
        MGenerator* set = job->set;
        if (finished.contains(set))
            continue;
        finished.insert(set);
        QList<MQuestion*> arrived = m_newQuestions.take(set);
        if (arrived.isEmpty())
            continue;

        CObList*& kept = m_keptQuestions[set];
        if (!kept)
            kept = new CObList;
        set->takeQuestions(*kept);
        // acceptQuestion let through only valid questions that differ from one another, and
        // the set is empty now: they go in unchecked, numbered in order from the set's start as
        // adding them one by one would number them.
        qint64 numbered = 0;
        for (MQuestion* question : qAsConst(arrived)) {
            if (question->numbered()) {
                question->setNumber(int(std::min<qint64>(set->startNumber() + numbered,
                                                         std::numeric_limits<int>::max())));
                ++numbered;
            }
            set->appendQuestion(question);
        }
        set->scrambleQuestions();
        set->applyQuestionSettings(m_keepSettings != 0 ? kept : nullptr);
    }
}
