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
    connect(this, &MPostPlenartAssignmentTask::finished, this, &QObject::deleteLater);
    connect(&client, &MPlenartInterface::doneQueryImages, this,
            &MPostPlenartAssignmentTask::doneQueryImages);
    connect(&client, &MPlenartInterface::doneUploadImages, this,
            &MPostPlenartAssignmentTask::doneUploadImages);
    connect(&client, &MPlenartInterface::donePostAssignment, this,
            &MPostPlenartAssignmentTask::donePostAssignment);
}

void MPostPlenartAssignmentTask::start()
{
    if (!queryImages())
        post();
}

bool MPostPlenartAssignmentTask::queryImages()
{
    const QList<QByteArray> ids = m_assignment->images().keys();
    if (ids.isEmpty())
        return false;
    m_client.queryImages(ids);
    return true;
}

void MPostPlenartAssignmentTask::doneQueryImages(MPlenartActionResult result,
                                                 QList<QByteArray> neededImages)
{
    if (m_finished)
        return;
    if (result.failed) {
        m_errorMessage = result.message;
        finish(false);
    } else if (neededImages.isEmpty()) {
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
    QHash<QByteArray, MPlenartImage*> images = m_assignment->images();
    const QSet<QByteArray> needed(m_neededImages.cbegin(), m_neededImages.cend());
    for (auto it = images.begin(); it != images.end();) {
        if (needed.contains(it.key()))
            ++it;
        else
            it = images.erase(it);
    }
    m_client.uploadImages(images);
}

void MPostPlenartAssignmentTask::doneUploadImages(MPlenartActionResult result)
{
    if (m_finished)
        return;
    if (result.failed) {
        m_errorMessage = result.message;
        finish(false);
    } else {
        post();
    }
}

void MPostPlenartAssignmentTask::post()
{
    m_client.postAssignment(m_assignment->toJson(), m_assignment->fileBytes());
}

void MPostPlenartAssignmentTask::donePostAssignment(MPlenartActionResult result)
{
    if (m_finished)
        return;
    if (result.failed)
        m_errorMessage = result.message;
    finish(!result.failed);
}

// Once only: the object lives until the next turn of the event loop, and an outcome signal that
// still arrives in between must not end it a second time.
void MPostPlenartAssignmentTask::finish(bool success)
{
    m_finished = true;
    emit finished(success);
}
