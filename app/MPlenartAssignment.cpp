#include "MPlenartAssignment.h"

#include "Fonts.h"
#include "MDocument.h"
#include "MExportToPlenartProgressDlg.h"
#include "MGenerator.h"
#include "MHeading.h"
#include "MMessageWithDetailsDlg.h"
#include "MPlenartAssignmentOptionsDlg.h"
#include "MPlenartCourse.h"
#include "MPlenartGenerateAdditionalQuestionsDialog.h"
#include "MPlenartGenerateAdditionalQuestionsThreadController.h"
#include "MPlenartInterface.h"
#include "MPostPlenartAssignmentTask.h"
#include "MPrompter.h"

#include <QApplication>
#include <QJsonArray>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

// The wait of waitForExport: a first look after about 100 ms; then, in steps of 50 ms, until
// the export is projected to need 600 ms or has run 750 ms; the dialog after that.
constexpr qint64 kFirstLookBeforeMs = 90;
constexpr qint64 kFirstLookMs = 100;
constexpr int kStepMs = 50;
constexpr qint64 kDialogAfterMs = 750;
constexpr qint64 kDialogProjectedMs = 600;
constexpr qint64 kProjectionGrowthMs = 100;
// The steps fit in 750 ms; the bound holds even where the clock stands still.
constexpr int kMaxSteps = int(kDialogAfterMs / kStepMs) + 1;

MPlenartAssignment::ExportEnvironment& exportEnvironment()
{
    static MPlenartAssignment::ExportEnvironment environment;
    return environment;
}

} // namespace

MPlenartAssignment::ExportEnvironment
MPlenartAssignment::installExportEnvironment(ExportEnvironment environment)
{
    ExportEnvironment previous = exportEnvironment();
    exportEnvironment() = std::move(environment);
    return previous;
}

// The file bytes are made before any worker exists; the workers then work on the jobs' own
// copies of the questions.
MPlenartAssignment::MPlenartAssignment(MDocument& document, MPlenartInterface& client,
                                       QWidget* window)
    : m_client(client), m_window(window),
      m_exportController(std::make_unique<MExportToPlenartThreadController>())
{
    m_title = document.heading().title.toQString("UTF-8");
    m_subtitle = document.heading().subtitle.toQString("UTF-8");
    m_fileBytes = document.toByteArray();

    const ExportEnvironment& environment = exportEnvironment();
    if (environment.clock)
        m_exportController->setClock(environment.clock);
    if (environment.taskStarter)
        m_exportController->setTaskStarter(environment.taskStarter);
    m_exportController->setMaxWorkers(environment.maxWorkers);
    m_sleep = environment.sleep ? environment.sleep
                                : [](int milliseconds) { QThread::msleep(milliseconds); };

    const CObList& sets = document.sets();
    for (CPtrList::Position at = sets.headPosition(); at;) {
        auto* set = static_cast<MGenerator*>(static_cast<CObject*>(sets.next(at)));
        MPlenartQuestionSet* record = set ? set->exportDescriptor() : nullptr;
        if (!record)
            continue;
        m_sets.append(record);
        m_exportController->addJobs(set, record);
    }
    onlineExportFlag = true;
    m_holdsExportFlag = true;
    m_exportController->start();
}

// The workers stop before the records they fill are destroyed.
MPlenartAssignment::~MPlenartAssignment()
{
    m_exportController.reset();
    releaseExportFlag();
    qDeleteAll(m_sets);
}

// The page views held their pictures while the flag was up; they draw afresh now.
void MPlenartAssignment::releaseExportFlag()
{
    if (!m_holdsExportFlag)
        return;
    m_holdsExportFlag = false;
    onlineExportFlag = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->update();
}

bool MPlenartAssignment::giveUp()
{
    deleteLater();
    return false;
}

bool MPlenartAssignment::post()
{
    MPrompter* prompter = MPrompter::current();
    if (!waitForExport())
        return giveUp();

    findIdenticalQuestions();
    if (!m_identicalGroups.isEmpty()) {
        QString text = tr("The assignment cannot be posted because the following questions are "
                          "identical to each other:");
        for (const QString& group : m_identicalGroups)
            text += QStringLiteral("\n\t\t\t") + group;
        prompter->message(m_window, QMessageBox::Information, tr("Identical Questions"), text,
                          QMessageBox::Ok, QMessageBox::Ok);
        return giveUp();
    }

    const QStringList freeResponseOnly = listFreeResponseOnly();
    if (!freeResponseOnly.isEmpty()) {
        prompter->message(m_window, QMessageBox::Information, tr("Free Response Only"),
                          tr("The assignment cannot be posted because the following questions "
                             "are only free response:\n") +
                              freeResponseOnly.join(QStringLiteral(", ")),
                          QMessageBox::Ok, QMessageBox::Ok);
        return giveUp();
    }

    if (!m_client.isSignedIn() && !m_client.runSignInDialog())
        return giveUp();

    {
        MPlenartAssignmentOptionsDlg dialog(m_window);
        if (!canGenerateAdditionalQuestions())
            dialog.setAdditionalQuestionsEnabled(false);
        if (!prompter->runDialog(&dialog))
            return giveUp();
        m_startDate = dialog.startDate();
        m_dueDate = dialog.dueDate();
        m_options = dialog.options();
        m_courseIds.clear();
        for (const MPlenartCourse* course : dialog.selectedCourses())
            if (course)
                m_courseIds.append(course->courseId());
    }

    if ((m_options.content == MPlenartAssignmentOptions::kDifferentQuestions ||
         m_options.askAdditionalQuestions) &&
        !generateAdditionalQuestions())
        return giveUp();

    collectImages();

    auto* task = new MPostPlenartAssignmentTask(this, m_client);
    connect(task, &MPostPlenartAssignmentTask::finished, this,
            &MPlenartAssignment::postingFinished);
    m_task = task;
    startProgress(task);
    task->start();
    return true;
}

// Window-modal over the main window: the teacher sees the post under way and can stop it, but
// cannot start another meanwhile.
void MPlenartAssignment::startProgress(MPostPlenartAssignmentTask* task)
{
    auto* dialog =
        new QProgressDialog(tr("Posting the assignment..."), tr("Cancel"), 0, 0, m_window);
    dialog->setObjectName(QStringLiteral("postingProgress"));
    dialog->setWindowTitle(tr("Tarvelle"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(kProgressAfterMs);
    connect(dialog, &QProgressDialog::canceled, task, &MPostPlenartAssignmentTask::cancel);
    connect(task, &MPostPlenartAssignmentTask::progress, dialog,
            [dialog](const QString& step, qint64 done, qint64 total) {
                dialog->setLabelText(step);
                // The bar counts in ints: large sizes are halved together until they fit.
                while (total > std::numeric_limits<int>::max()) {
                    total /= 2;
                    done /= 2;
                }
                dialog->setRange(0, int(qMax<qint64>(total, 0)));
                dialog->setValue(int(qBound<qint64>(0, done, qMax<qint64>(total, 0))));
            });
    m_progress = dialog;
}

bool MPlenartAssignment::waitForExport()
{
    MExportToPlenartThreadController& controller = *m_exportController;
    const qint64 elapsed = controller.elapsedMs();
    if (elapsed < kFirstLookBeforeMs)
        m_sleep(int(kFirstLookMs - elapsed));

    qint64 remaining = controller.remainingMs();
    qint64 projected = remaining + controller.elapsedMs();
    const qint64 first = projected;
    if (remaining > 0) {
        for (int step = 0; step < kMaxSteps && controller.elapsedMs() < kDialogAfterMs &&
                           projected < kDialogProjectedMs;
             ++step) {
            m_sleep(kStepMs);
            remaining = controller.remainingMs();
            projected = remaining + controller.elapsedMs();
            if (projected > first + kProjectionGrowthMs || remaining == 0)
                break;
        }
    }
    if (!controller.isFinished()) {
        MExportToPlenartProgressDlg dialog(&controller, m_window);
        MPrompter::current()->runDialog(&dialog);
    }
    const bool finished = controller.isFinished();
    if (finished)
        releaseExportFlag();
    return finished;
}

// Groups are listed by their first question, whatever order the table keeps.
void MPlenartAssignment::findIdenticalQuestions()
{
    m_identicalGroups.clear();
    m_identityTable.clear();
    int counter = 0;
    for (const MPlenartQuestionSet* set : qAsConst(m_sets))
        set->groupByIdentity(m_identityTable, counter);
    QList<QList<int>> groups;
    for (auto it = m_identityTable.cbegin(); it != m_identityTable.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QList<int> numbers = it.value();
        std::sort(numbers.begin(), numbers.end());
        groups.append(numbers);
    }
    std::sort(groups.begin(), groups.end(),
              [](const QList<int>& a, const QList<int>& b) { return a.first() < b.first(); });
    for (const QList<int>& numbers : qAsConst(groups)) {
        QStringList texts;
        for (int number : numbers)
            texts.append(QString::number(number));
        m_identicalGroups.append(QLatin1Char('{') + texts.join(QStringLiteral(", ")) +
                                 QLatin1Char('}'));
    }
}

QStringList MPlenartAssignment::listFreeResponseOnly() const
{
    QStringList list;
    int counter = 0;
    for (const MPlenartQuestionSet* set : m_sets)
        set->listFreeResponseOnly(list, counter);
    return list;
}

bool MPlenartAssignment::canGenerateAdditionalQuestions() const
{
    return std::any_of(m_sets.cbegin(), m_sets.cend(), [](const MPlenartQuestionSet* set) {
        return set->canGenerateAdditionalQuestions();
    });
}

bool MPlenartAssignment::generateAdditionalQuestions()
{
    MPlenartGenerateAdditionalQuestionsThreadController controller(
        &m_identityTable, m_options.content == MPlenartAssignmentOptions::kDifferentQuestions,
        m_options.askAdditionalQuestions);
    for (MPlenartQuestionSet* set : qAsConst(m_sets))
        if (set->canGenerateAdditionalQuestions())
            controller.addSet(set);
    MPlenartGenerateAdditionalQuestionsDialog dialog(m_window);
    dialog.setController(&controller);
    return MPrompter::current()->runDialog(&dialog);
}

void MPlenartAssignment::collectImages()
{
    m_images.clear();
    for (const MPlenartQuestionSet* set : qAsConst(m_sets))
        set->collectImages(m_images);
}

QString MPlenartAssignment::serviceDate(const QDateTime& dateTime)
{
    return dateTime.toUTC().toString(Qt::ISODate);
}

QJsonObject MPlenartAssignment::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("Title"), m_title);
    json.insert(QStringLiteral("Subtitle"), m_subtitle);
    json.insert(QStringLiteral("Options"), m_options.toJson());
    if (m_startDate.isValid())
        json.insert(QStringLiteral("StartDate"), serviceDate(m_startDate));
    if (m_dueDate.isValid())
        json.insert(QStringLiteral("DueDate"), serviceDate(m_dueDate));
    if (!m_courseIds.isEmpty())
        json.insert(QStringLiteral("Courses"), QJsonArray::fromStringList(m_courseIds));
    QJsonArray generators;
    for (const MPlenartQuestionSet* set : m_sets)
        generators.append(set->toJson());
    json.insert(QStringLiteral("Generator"), generators);
    return json;
}

void MPlenartAssignment::postingFinished(bool success)
{
    // Later: the end may come from inside the dialog's own Cancel.
    if (m_progress) {
        // reset stops the timer that would show it.
        m_progress->reset();
        m_progress->hide();
        m_progress->deleteLater();
    }
    if (!success && m_task && m_task->wasCancelled()) {
        deleteLater();
        return;
    }
    if (success) {
        MPrompter::current()->message(m_window, QMessageBox::Information, tr("Tarvelle"),
                                      tr("Assignment successfully posted."), QMessageBox::Ok,
                                      QMessageBox::Ok);
    } else {
        const QString details = m_task ? m_task->errorMessage() : QString();
        MMessageWithDetailsDlg dialog(tr("There was an error posting the assingment."), details,
                                      tr("Tarvelle"), m_window);
        MPrompter::current()->runDialog(&dialog);
    }
    deleteLater();
}
