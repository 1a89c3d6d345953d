// The road of one post: export, the refusals, sign-in, options, extra
// questions and the network task, with one final message.

#include "online/MVeyraAssignment.h"

#include "online/MPostVeyraAssignmentTask.h"
#include "online/MVeyraGenerateAdditionalQuestionsDialog.h"
#include "online/MVeyraGenerateAdditionalQuestionsThreadController.h"
#include "online/MVeyraInterface.h"
#include "online/MVeyraQuestionSetExport.h"

#include <QMessageBox>

namespace {

// Fallback for steps.message. exec blocks until the box is closed, so the caller's next step waits
// for the user; the details button appears only for non-empty details.
void showPostMessage(bool warning, const QString& title, const QString& text, const QString& details,
                     QWidget* parent)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok,
                    parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

} // namespace

// Wraps the assignment's and the client's own methods as steps. It assigns no options step;
// prepareAndPost ends early while that one is empty, so the caller has to supply it.
MVeyraPostSteps MVeyraPostSteps::defaults()
{
    MVeyraPostSteps steps;
    steps.exportQuestions = [](MVeyraAssignment& assignment, QWidget* parent) {
        return assignment.exportQuestions(parent);
    };
    steps.message = showPostMessage;
    // The || runs the sign-in dialog only for a client that is not signed in yet.
    steps.signIn = [](MVeyraInterface& client) { return client.isSignedIn() || client.runSignInDialog(); };
    steps.additionalQuestions = [](MVeyraAssignment& assignment, bool different, bool ask, QWidget* parent) {
        return assignment.generateAdditionalQuestions(different, ask, parent);
    };
    return steps;
}

// Returns false so that a refusal can be written as one return statement. deleteLater is used
// because prepareAndPost is still running on this object; the assignment must therefore live on
// the heap.
bool MVeyraAssignment::endEarly()
{
    deleteLater();
    return false;
}

// True means a task is running and postingFinished will end the object's life; false means
// deletion is already scheduled, so the caller must drop its pointer either way. The question
// checks come before sign-in, so a refused assignment never asks for one.
bool MVeyraAssignment::prepareAndPost(MVeyraInterface& client, QWidget* parent, const MVeyraPostSteps& steps)
{
    // A second call during a running post starts nothing and must not reach endEarly, which would
    // delete the object under the task.
    if (m_postTask)
        return true;
    // Both are kept as members because postingFinished needs them after this call has returned.
    m_messageParent = parent;
    m_message = steps.message ? steps.message : showPostMessage;

    if (steps.exportQuestions && !steps.exportQuestions(*this, parent))
        return endEarly();

    // The service keeps one copy of a problem per assignment; repeats would
    // be merged behind the teacher's back.
    findIdenticalQuestions();
    if (!m_identicalGroups.isEmpty()) {
        QString text = tr("The assignment cannot be posted because the following questions are identical to "
                          "each other:");
        for (const QString& group : m_identicalGroups)
            text += QStringLiteral("\n\t\t\t") + group;
        m_message(false, tr("Identical Questions"), text, QString(), parent);
        return endEarly();
    }
    const QStringList freeResponseOnly = freeResponseOnlyQuestions();
    if (!freeResponseOnly.isEmpty()) {
        m_message(false, tr("Free Response Only"),
                  tr("The assignment cannot be posted because the following questions are only free response:\n") +
                      freeResponseOnly.join(QStringLiteral(", ")),
                  QString(), parent);
        return endEarly();
    }

    // Without a sign-in step no dialog is offered: the client must be signed in already.
    if (!(steps.signIn ? steps.signIn(client) : client.isSignedIn()))
        return endEarly();

    bool additionalAvailable = false;
    for (const auto& set : m_sets)
        additionalAvailable = additionalAvailable || set->canGenerateAdditional();
    // Testing the step first matters, since calling an empty std::function throws.
    if (!steps.options || !steps.options(*this, additionalAvailable, parent))
        return endEarly();

    const bool different = options.content == 1;
    const bool ask = options.askAdditionalQuestions != 0;
    if (different || ask) {
        const bool made = steps.additionalQuestions ? steps.additionalQuestions(*this, different, ask, parent)
                                                    : generateAdditionalQuestions(different, ask, parent);
        if (!made)
            return endEarly();
    }

    registerImages();
    m_postTask = new MPostVeyraAssignmentTask(this, &client);
    // Connected before start, so that even an immediate finish reaches postingFinished.
    connect(m_postTask, &MPostVeyraAssignmentTask::finished, this, &MVeyraAssignment::postingFinished);
    m_postTask->start();
    return true;
}

// The controller is declared before the dialog and so outlives it. Sets that cannot generate are
// left out; a dialog result of 0 gives false, which ends the post.
bool MVeyraAssignment::generateAdditionalQuestions(bool differentQuestions, bool askAdditionalQuestions,
                                                   QWidget* parent)
{
    MVeyraGenerateAdditionalQuestionsThreadController controller(&m_identities, differentQuestions,
                                                                 askAdditionalQuestions);
    for (const auto& set : m_sets) {
        if (set->canGenerateAdditional())
            controller.addSet(set.get());
    }
    MVeyraGenerateAdditionalQuestionsDialog dialog(parent);
    dialog.setController(&controller);
    return dialog.exec() != 0;
}

void MVeyraAssignment::postingFinished(bool success)
{
    // The task goes through the event loop after this; its text is read now.
    const QString errorText = m_postTask ? m_postTask->errorText() : QString();
    // Cleared before the message, whose event loop would otherwise run with a pointer to the
    // finished task.
    m_postTask = nullptr;
    if (success)
        m_message(false, tr("Orvanta Works"), tr("Assignment successfully posted."), QString(), m_messageParent);
    else
        m_message(true, tr("Orvanta Works"), tr("There was an error posting the assignment."), errorText,
                  m_messageParent);
    deleteLater();
}
