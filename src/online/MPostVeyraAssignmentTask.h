#pragma once

#include "online/MVeyraInterface.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

class MVeyraAssignment;

// The network part of one post: asks the service which of the assignment's
// images it lacks, uploads exactly those, then posts the assignment JSON with
// the document file. Runs once; emits finished exactly once and then deletes
// itself through the event loop.
//
// The client answers every call of its kind on one signal, whoever made it.
// The task listens to a signal only while its own call of that kind is out,
// and only one post runs at a time (the post action stays disabled until the
// assignment is gone), so each answer reaches the task that asked.
class MPostVeyraAssignmentTask : public QObject
{
    Q_OBJECT

public:
    enum State { Idle, Querying, Uploading, Posting, Finished };

    // Neither is owned; both outlive the task.
    MPostVeyraAssignmentTask(MVeyraAssignment* assignment, MVeyraInterface* client);
    ~MPostVeyraAssignmentTask() override;

    // Only the first call starts the chain.
    void start();

    State state() const { return m_state; }
    const QList<QByteArray>& neededHashes() const { return m_neededHashes; }
    // The error of the step that failed; empty otherwise.
    const QString& errorText() const { return m_errorText; }

Q_SIGNALS:
    void finished(bool success);

public Q_SLOTS:
    void doneQueryImages(MVeyraActionResult result, QList<QByteArray> neededImages);
    void doneUploadImages(MVeyraActionResult result);
    void donePostAssignment(MVeyraActionResult result);

private:
    void uploadNeededImages();
    void postAssignment();
    void finish(bool success, const QString& errorText = {});
    void stopListening();

    MVeyraAssignment* m_assignment = nullptr;
    MVeyraInterface* m_client = nullptr;
    State m_state = Idle;
    QList<QByteArray> m_neededHashes;
    QString m_errorText;
    QMetaObject::Connection m_listening;
};
