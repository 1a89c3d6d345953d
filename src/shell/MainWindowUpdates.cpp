#include "shell/MainWindow.h"

#include "online/MWinUpdateAvailableDlg.h"
#include "online/MWinUpdateCheckTask.h"
#include "online/MWinUpdateWizard.h"
#include "platform/InstallerLauncher.h"

// The update check of start-up, the "Check for updates..." command and the
// hand-over of a downloaded installer.

bool MainWindow::beginAutomaticUpdateCheck()
{
    if (updateCheckTask != nullptr)
        return true;
    auto* task = new MWinUpdateCheckTask(this);
    updateCheckTask = task;
    // Queued: the dialog and the wizard run their own loops, which must not
    // start inside the reply's finished signal.
    connect(task, &MWinUpdateCheckTask::updateAvailable, this, &MainWindow::updateAvailable, Qt::QueuedConnection);
    task->begin();
    // Without a request to make the task has ended already.
    return task->outcome == MWinUpdateCheckTask::NoOutcome;
}

void MainWindow::updateAvailable()
{
    auto* task = qobject_cast<MWinUpdateCheckTask*>(updateCheckTask);
    if (task == nullptr)
        return;
    bool updateNow = false;
    {
        // The dialog stores the automatic-check choice as it goes.
        MWinUpdateAvailableDlg dialog(this);
        dialog.setVersion(task->newVersion.print(2).toQString());
        updateNow = dialog.exec() == QDialog::Accepted;
    }
    if (updateNow)
        runUpdateWizard(this, task, [this](const QString& path) { closeAndRunInstaller(path); });
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    runUpdateWizard(this, nullptr, [this](const QString& path) { closeAndRunInstaller(path); });
}

void MainWindow::closeAndRunInstaller(const QString& installerPath)
{
    InstallerLauncher& launcher = installerLauncher();
    if (!launcher.startsInstaller()) {
        // Nothing will replace the running program: the user keeps working.
        launcher.launch(installerPath, this);
        return;
    }
    if (!askToSaveChanges())
        return;
    if (launcher.launch(installerPath, this)) {
        askToSaveOnClose = false;
        close();
    }
}
