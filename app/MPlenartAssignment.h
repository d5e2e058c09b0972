// One attempt to post the open assignment to the online class service: export, checks, the
// teacher's choices, additional questions and the post itself.
#pragma once

#include "MExportToPlenartThreadController.h"
#include "MPlenartAssignmentOptions.h"
#include "MPlenartQuestionSet.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class MDocument;
class MPlenartImage;
class MPlenartInterface;
class MPostPlenartAssignmentTask;
class QWidget;

// Made by the main window's "Post assignment..." command from the document, without a parent;
// post runs the flow and the object deletes itself (deleteLater) when the flow gives up or the
// post has ended, so nobody keeps a pointer to it. GUI thread only.
//
// The constructor copies what it needs of the document (heading, file bytes, one set record per
// question set and a copy of every question in the export jobs) and starts the export workers;
// they never touch the document. While they run, onlineExportFlag is set: the images they draw
// carry Unicode symbols, and the page views keep showing the pictures they have (MScreenPage
// renders nothing while the flag is up) until waitForExport has cleared it and asked them to
// repaint. Every box and modal dialog goes through MPrompter::current(), over the window given.
// Owns the set records (with their question records and images), the export controller and
// its jobs; the image table only refers to images of the set records. While the post task runs,
// a progress dialog over the window (shown once the post takes a moment) tells its step and
// offers Cancel; a cancelled post ends without a message.
class MPlenartAssignment : public QObject
{
    Q_OBJECT

public:
    using Sleeper = std::function<void(int milliseconds)>;
    // Where the export runs and how the wait passes time: the controller's own clock, the
    // generation worker pool and real sleeps unless a test installs its own.
    struct ExportEnvironment
    {
        MExportToPlenartThreadController::Clock clock;
        MExportToPlenartThreadController::TaskStarter taskStarter;
        Sleeper sleep;
        int maxWorkers = 0;
    };
    // Returns the environment it replaces; used by assignments made afterwards.
    static ExportEnvironment installExportEnvironment(ExportEnvironment environment);

    // Dialogs and boxes appear over window; the client is the service's one client.
    MPlenartAssignment(MDocument& document, MPlenartInterface& client, QWidget* window);
    ~MPlenartAssignment() override;

    // The whole flow up to the start of the post task; false when it gave up (the object is then
    // already scheduled for deletion).
    bool post();

    // ---- The steps of post ----
    // False when the export had not finished after the progress dialog; nothing may then read
    // the set records.
    bool waitForExport();
    void findIdenticalQuestions();
    QStringList listFreeResponseOnly() const;
    bool canGenerateAdditionalQuestions() const;
    bool generateAdditionalQuestions();
    void collectImages();

    // The assignment JSON of the post.
    QJsonObject toJson() const;

    // Read by the post task.
    const QHash<QByteArray, MPlenartImage*>& images() const { return m_images; }
    const QByteArray& fileBytes() const { return m_fileBytes; }

    const QStringList& identicalGroups() const { return m_identicalGroups; }
    const QList<MPlenartQuestionSet*>& sets() const { return m_sets; }

    // The date format of "StartDate" and "DueDate": UTC, whole seconds, "Z".
    static QString serviceDate(const QDateTime& dateTime);

    // The progress of the post, made when the post task starts; null before and after.
    QProgressDialog* postingProgress() const { return m_progress; }
    // How long the post runs before its progress dialog shows.
    static constexpr int kProgressAfterMs = 500;

public slots:
    void postingFinished(bool success);

private:
    bool giveUp();
    void releaseExportFlag();
    void startProgress(MPostPlenartAssignmentTask* task);

    MPlenartInterface& m_client;
    QPointer<QWidget> m_window;
    QString m_title;
    QString m_subtitle;
    QList<MPlenartQuestionSet*> m_sets;
    QDateTime m_startDate;
    QDateTime m_dueDate;
    MPlenartAssignmentOptions m_options;
    // Only the chosen courses' ids are used; they are copied, since the client's course list can
    // be cleared (a sign-out) while the post is under way.
    QStringList m_courseIds;
    QHash<QByteArray, MPlenartImage*> m_images;
    QPointer<MPostPlenartAssignmentTask> m_task;
    QPointer<QProgressDialog> m_progress;
    MPlenartQuestionSet::IdentityTable m_identityTable;
    QStringList m_identicalGroups;
    // Made before the workers start and destroyed before the set records they fill.
    std::unique_ptr<MExportToPlenartThreadController> m_exportController;
    QByteArray m_fileBytes;
    Sleeper m_sleep;
    bool m_holdsExportFlag = false;
};
