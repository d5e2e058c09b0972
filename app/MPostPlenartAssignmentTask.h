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
// takes every outcome signal of the client, whoever sent the request: one task runs at a time.
class MPostPlenartAssignmentTask : public QObject
{
    Q_OBJECT

public:
    MPostPlenartAssignmentTask(MPlenartAssignment* assignment, MPlenartInterface& client,
                               QObject* parent = nullptr);

    void start();
    // The message of the request that ended the task; empty after a good post.
    QString errorMessage() const { return m_errorMessage; }

signals:
    void finished(bool success);

public slots:
    void doneQueryImages(MPlenartActionResult result, QList<QByteArray> neededImages);
    void doneUploadImages(MPlenartActionResult result);
    void donePostAssignment(MPlenartActionResult result);

private:
    // False when the assignment has no image, so there is nothing to ask.
    bool queryImages();
    void uploadNeededImages();
    void post();
    void finish(bool success);

    MPlenartAssignment* m_assignment;
    MPlenartInterface& m_client;
    QList<QByteArray> m_neededImages;
    QString m_errorMessage;
    bool m_finished = false;
};
