/*
 * Turns each question a generator makes into an export record and keeps it only if its identity
 * key is new. addSet maps a generator to its set record and queues a job; acceptQuestion then
 * exports the question outside the lock and does the table lookup, place claim, numbering and
 * append under one lock. Afterwards missingQuestionWarnings compares what each job wanted with
 * what it got.
 */
#include "MPlenartGenerateAdditionalQuestionsThreadController.h"

#include "MGenerationJob.h"
#include "MGenerator.h"
#include "MPlenartQuestion.h"
#include "MQuestion.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace {

double multiplierFor(bool differentQuestions, bool askAdditionalQuestions)
{
    if (differentQuestions)
        return askAdditionalQuestions ? 4.0 : 3.0;
    return askAdditionalQuestions ? 1.0 : 0.0;
}

} // namespace

MPlenartGenerateAdditionalQuestionsThreadController::
    MPlenartGenerateAdditionalQuestionsThreadController(
        MPlenartQuestionSet::IdentityTable* identityTable, bool differentQuestions,
        bool askAdditionalQuestions, QObject* parent)
    : MGeneratorThreadController(parent), m_identityTable(identityTable),
      m_differentQuestions(differentQuestions), m_askAdditionalQuestions(askAdditionalQuestions),
      m_multiplier(multiplierFor(differentQuestions, askAdditionalQuestions))
{
}

MPlenartGenerateAdditionalQuestionsThreadController::
    ~MPlenartGenerateAdditionalQuestionsThreadController()
{
    // No worker may be inside acceptQuestion while this object goes.
    shutDown();
}

int MPlenartGenerateAdditionalQuestionsThreadController::wantedFor(int printed) const
{
    // Three printed questions at 4.0 ask for 12; one at 3.0 asks for 3 and is raised to 5.
    const int wanted = int(std::ceil(double(std::max(0, printed)) * m_multiplier));
    return std::max(wanted, kMinimumWanted);
}

void MPlenartGenerateAdditionalQuestionsThreadController::addSet(MPlenartQuestionSet* set)
{
    if (!set || !set->generator)
        return;
    // acceptQuestion finds the set again through this entry, so it has to exist before the job can
    // run.
    m_setsByGenerator.insert(set->generator, set);
    addJob(set->generator, wantedFor(set->questions.size()));
}

bool MPlenartGenerateAdditionalQuestionsThreadController::acceptQuestion(MGenerationJob& job,
                                                                         MQuestion* question)
{
    // Takes ownership first, so the question is deleted on every return below.
    std::unique_ptr<MQuestion> made(question);
    // Filled before the workers start and never changed while they run.
    MPlenartQuestionSet* set = m_setsByGenerator.value(job.set);
    if (!made || !set || !m_identityTable)
        return false;
    std::unique_ptr<MPlenartQuestion> record;
    try {
        record.reset(made->makeExportRecord());
    } catch (const std::exception& fault) {
        qWarning("Additional question export failed: %s", fault.what());
    } catch (...) {
        qWarning("Additional question export failed");
    }
    made.reset();
    if (!record)
        return false;

    const QByteArray key = set->identityKey(*record);
    std::lock_guard<MAdaptiveMutex> lock(m_acceptMutex);
    // The order matters: a duplicate is refused before claimPlace runs, so it uses up no place,
    // and a job without a free place leaves no key in the table for a record that was dropped.
    if (m_identityTable->contains(key) || !job.claimPlace())
        return false;
    (*m_identityTable)[key].append(m_nextNumber++);
    set->appendAdditionalQuestion(record.release());
    return true;
}

QStringList MPlenartGenerateAdditionalQuestionsThreadController::missingQuestionWarnings() const
{
    QStringList warnings;
    // The counts are read under the base controller's bookkeeping lock, not m_acceptMutex.
    std::lock_guard<MAdaptiveMutex> lock(bookkeepingMutex());
    for (const MGenerationJob* job : jobs()) {
        const int missing = job->wanted - job->done;
        if (missing < 1)
            continue;
        warnings.append(
            QCoreApplication::translate("MPlenartGenerateAdditionalQuestionsThreadController",
                                        "%1 -- Missing %2 of %3")
                .arg(QString::fromUtf8(job->set->description().text()))
                .arg(missing)
                .arg(job->wanted));
    }
    return warnings;
}
