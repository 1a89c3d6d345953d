/*
 * Carries one post through up to three client calls, each answered by a signal: query the images,
 * upload the needed ones, post the assignment. m_state tells which call is out and m_listening
 * holds the connection for its answer. A handler ignores an answer that does not fit the state,
 * drops the connection, then starts the next step or ends the run.
 */
#include "online/MPostVeyraAssignmentTask.h"

#include "online/MVeyraAssignment.h"

MPostVeyraAssignmentTask::MPostVeyraAssignmentTask(MVeyraAssignment* assignment, MVeyraInterface* client)
    : m_assignment(assignment), m_client(client)
{
    // Only queues the deletion, so slots called directly by finished can still read errorText.
    connect(this, &MPostVeyraAssignmentTask::finished, this, &QObject::deleteLater);
}

MPostVeyraAssignmentTask::~MPostVeyraAssignmentTask()
{
    stopListening();
}

void MPostVeyraAssignmentTask::stopListening()
{
    if (m_listening)
        disconnect(m_listening);
    // The empty handle tests false, which makes a second call harmless.
    m_listening = {};
}

void MPostVeyraAssignmentTask::start()
{
    if (m_state != Idle)
        return;
    const QList<QByteArray> hashes = m_assignment->images().keys();
    // Without images there is nothing to ask about, so the state goes straight from Idle to
    // Posting.
    if (hashes.isEmpty()) {
        postAssignment();
        return;
    }
    // State and connection are set before the call, so an answer emitted during the call itself is
    // still taken.
    m_state = Querying;
    m_listening = connect(m_client, &MVeyraInterface::doneQueryImages, this, &MPostVeyraAssignmentTask::doneQueryImages);
    m_client->queryImages(hashes);
}

void MPostVeyraAssignmentTask::doneQueryImages(MVeyraActionResult result, QList<QByteArray> neededImages)
{
    if (m_state != Querying)
        return;
    stopListening();
    if (result.failed) {
        finish(false, result.errorText);
        return;
    }
    m_neededHashes = neededImages;
    // Only what the service asked for and the assignment has is sent.
    bool anyNeeded = false;
    for (const QByteArray& hash : m_neededHashes)
        anyNeeded = anyNeeded || m_assignment->images().contains(hash);
    if (anyNeeded)
        uploadNeededImages();
    else
        postAssignment();
}

void MPostVeyraAssignmentTask::uploadNeededImages()
{
    // Works on a copy, so the assignment keeps all its images. If the service asks for A and C and
    // the assignment has A and B, only A is uploaded.
    MVeyraImageTable needed = m_assignment->images();
    for (auto entry = needed.begin(); entry != needed.end();) {
        if (m_neededHashes.contains(entry.key()))
            ++entry;
        else
            entry = needed.erase(entry);
    }
    m_state = Uploading;
    m_listening =
        connect(m_client, &MVeyraInterface::doneUploadImages, this, &MPostVeyraAssignmentTask::doneUploadImages);
    m_client->uploadImages(needed);
}

void MPostVeyraAssignmentTask::doneUploadImages(MVeyraActionResult result)
{
    if (m_state != Uploading)
        return;
    stopListening();
    if (result.failed) {
        finish(false, result.errorText);
        return;
    }
    postAssignment();
}

void MPostVeyraAssignmentTask::postAssignment()
{
    m_state = Posting;
    m_listening = connect(m_client, &MVeyraInterface::donePostAssignment, this,
                          &MPostVeyraAssignmentTask::donePostAssignment);
    m_client->postAssignment(m_assignment->toJson(), QByteArray(m_assignment->documentFile()));
}

void MPostVeyraAssignmentTask::donePostAssignment(MVeyraActionResult result)
{
    if (m_state != Posting)
        return;
    stopListening();
    finish(!result.failed, result.failed ? result.errorText : QString());
}

void MPostVeyraAssignmentTask::finish(bool success, const QString& errorText)
{
    // State and error are set before the emit, so slots see the final values.
    m_state = Finished;
    m_errorText = errorText;
    Q_EMIT finished(success);
}
