#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "model/MDocument.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraAssignmentOptionsDlg.h"
#include "online/MVeyraInterface.h"
#include "shell/MGlobalObject.h"

#include <QAction>

// The post action: one post of the open document at a time. The action is
// off from the moment a post starts until its assignment is gone, since the
// client hands each answer to whoever listens and a second post would take
// the first one's answers.

MVeyraPostSteps MainWindow::programVeyraPostSteps()
{
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    steps.options = [](MVeyraAssignment& assignment, bool additionalAvailable, QWidget* parent) {
        MVeyraAssignmentOptionsDlg dialog(globalObject.veyra(), parent);
        dialog.setAdditionalQuestionsAvailable(additionalAvailable);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.applyTo(assignment);
        return true;
    };
    return steps;
}

void MainWindow::on_actionVeyraPostAssignment_triggered()
{
    if (veyraPost)
        return;
    MDocument& document = globalObject.ensureDocument();
    if (document.questionCount() == 0)
        return;
    auto* assignment = new MVeyraAssignment(document);
    assignment->setDocumentFile(document.serializedCopy());
    veyraPost = assignment;
    ui->actionVeyraPostAssignment->setEnabled(false);
    connect(assignment, &QObject::destroyed, this, [this] { updateActionStates(); });
    const MVeyraPostSteps steps = veyraPostSteps ? *veyraPostSteps : programVeyraPostSteps();
    assignment->prepareAndPost(globalObject.veyra(), this, steps);
}
