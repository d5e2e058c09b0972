/*
 * Posts an assignment as a chain of up to three requests: ask which pictures are needed, upload
 * those, post the assignment. Each request is sent from the answer to the one before, and the
 * picture steps are skipped when they have nothing to do. sent() records the id of the request
 * under way, and an answer or progress signal with another id is ignored. Success and failure both
 * end in finish(). The assignment is read anew at each step, so it must stay alive until then.
 */
#include "MPostPlenartAssignmentTask.h"

#include "MPlenartAssignment.h"
#include "MPlenartImage.h"
#include "MPlenartInterface.h"

#include <QHash>
#include <QSet>

MPostPlenartAssignmentTask::MPostPlenartAssignmentTask(MPlenartAssignment* assignment,
                                                       MPlenartInterface& client, QObject* parent)
    : QObject(parent), m_assignment(assignment), m_client(client)
{
    // The task deletes itself after reporting, so it must be created with new, and its users must
    // not keep a plain pointer past finished().
    connect(this, &MPostPlenartAssignmentTask::finished, this, &QObject::deleteLater);
    connect(&client, &MPlenartInterface::doneQueryImages, this,
            &MPostPlenartAssignmentTask::doneQueryImages);
    connect(&client, &MPlenartInterface::doneUploadImages, this,
            &MPostPlenartAssignmentTask::doneUploadImages);
    connect(&client, &MPlenartInterface::donePostAssignment, this,
            &MPostPlenartAssignmentTask::donePostAssignment);
    connect(&client, &MPlenartInterface::requestProgress, this,
            &MPostPlenartAssignmentTask::requestProgress);
}

void MPostPlenartAssignmentTask::sent(quint64 request, const QString& step)
{
    m_request = request;
    m_step = step;
    // Announces the new step at once; 0 of 0 stands until the request reports real byte counts.
    emit progress(step, 0, 0);
}

void MPostPlenartAssignmentTask::requestProgress(quint64 request, qint64 sent, qint64 total)
{
    if (!m_finished && request == m_request)
        emit progress(m_step, sent, total);
}

void MPostPlenartAssignmentTask::cancel()
{
    if (m_finished || m_cancelled)
        return;
    // Does not end the task by itself: finished() comes with the answer to the cancelled request.
    // If that answer was already on its way as a success, the flag keeps the picture steps from
    // sending the next request.
    m_cancelled = true;
    m_client.cancelRequest(m_request);
}

void MPostPlenartAssignmentTask::start()
{
    // Without pictures there is nothing to ask about, and the chain begins with the post.
    if (!queryImages())
        post();
}

bool MPostPlenartAssignmentTask::queryImages()
{
    const QList<QByteArray> ids = m_assignment->images().keys();
    if (ids.isEmpty())
        return false;
    sent(m_client.queryImages(ids), tr("Asking which pictures Tarvelle needs..."));
    return true;
}

void MPostPlenartAssignmentTask::doneQueryImages(MPlenartActionResult result,
                                                 QList<QByteArray> neededImages)
{
    if (m_finished || result.request != m_request)
        return;
    if (result.failed || m_cancelled) {
        m_errorMessage = result.message;
        finish(false);
    } else if (neededImages.isEmpty()) {
        // The service already has every picture, so the upload is left out.
        post();
    } else {
        m_neededImages = neededImages;
        uploadNeededImages();
    }
}

// Only what the service asked for goes up; ids it asked for that the assignment does not have
// are ignored, and an upload with nothing left still carries its details.
void MPostPlenartAssignmentTask::uploadNeededImages()
{
    // A local copy of the hash: erasing from it leaves the assignment's own pictures in place,
    // though the image pointers are shared. With pictures a, b and c, and b, b and x asked for,
    // only b is left to send.
    QHash<QByteArray, MPlenartImage*> images = m_assignment->images();
    const QSet<QByteArray> needed(m_neededImages.cbegin(), m_neededImages.cend());
    for (auto it = images.begin(); it != images.end();) {
        if (needed.contains(it.key()))
            ++it;
        else
            it = images.erase(it);
    }
    sent(m_client.uploadImages(images), tr("Sending the pictures..."));
}

void MPostPlenartAssignmentTask::doneUploadImages(MPlenartActionResult result)
{
    if (m_finished || result.request != m_request)
        return;
    if (result.failed || m_cancelled) {
        m_errorMessage = result.message;
        finish(false);
    } else {
        post();
    }
}

void MPostPlenartAssignmentTask::post()
{
    sent(m_client.postAssignment(m_assignment->toJson(), m_assignment->fileBytes()),
         tr("Posting the assignment..."));
}

void MPostPlenartAssignmentTask::donePostAssignment(MPlenartActionResult result)
{
    if (m_finished || result.request != m_request)
        return;
    if (result.failed)
        m_errorMessage = result.message;
    // m_cancelled is not consulted here: an assignment the service has accepted is reported as
    // posted, even when cancel() was called meanwhile.
    finish(!result.failed);
}

// Once only: the object lives until the next turn of the event loop, and an outcome signal that
// still arrives in between must not end it a second time.
void MPostPlenartAssignmentTask::finish(bool success)
{
    // Set before the signal, so a receiver that calls cancel() from its slot finds the task
    // already over.
    m_finished = true;
    emit finished(success);
}
