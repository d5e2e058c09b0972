// Posts one assignment to the online class service: asks which images the service lacks,
// uploads those, then posts the assignment itself.
#pragma once

#include "MPlenartActionResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class MPlenartAssignment;
class MPlenartInterface;

// Made and started by MPlenartAssignment once its questions and images are ready; drives the
// client's requests one after another on the GUI thread, never retries, emits finished exactly
// once and deletes itself at the next turn of the event loop, so errorMessage can still be read
// by the slot connected to finished. The assignment is not owned and outlives the task. The task
// takes only the outcome of the request it sent (by the number the client gave it), so tasks
// running side by side never take each other's results. It reports each step and the bytes sent
// through progress, and cancel ends it through the outcome of its aborted request.
class MPostPlenartAssignmentTask : public QObject
{
    Q_OBJECT

public:
    MPostPlenartAssignmentTask(MPlenartAssignment* assignment, MPlenartInterface& client,
                               QObject* parent = nullptr);

    void start();
    // The message of the request that ended the task; empty after a good post.
    QString errorMessage() const { return m_errorMessage; }
    // Whether cancel ended it.
    bool wasCancelled() const { return m_cancelled; }

signals:
    void finished(bool success);
    // The step under way and, while its request's body goes out, the bytes sent of total (both 0
    // when unknown).
    void progress(const QString& step, qint64 done, qint64 total);

public slots:
    // Aborts the request under way; the task then finishes unsuccessfully.
    void cancel();
    void doneQueryImages(MPlenartActionResult result, QList<QByteArray> neededImages);
    void doneUploadImages(MPlenartActionResult result);
    void donePostAssignment(MPlenartActionResult result);

private:
    // False when the assignment has no image, so there is nothing to ask.
    bool queryImages();
    void uploadNeededImages();
    void post();
    void finish(bool success);
    void requestProgress(quint64 request, qint64 sent, qint64 total);
    void sent(quint64 request, const QString& step);

    MPlenartAssignment* m_assignment;
    MPlenartInterface& m_client;
    QList<QByteArray> m_neededImages;
    QString m_errorMessage;
    // The request whose outcome the task waits for, and what it is doing.
    quint64 m_request = 0;
    QString m_step;
    bool m_finished = false;
    bool m_cancelled = false;
};
