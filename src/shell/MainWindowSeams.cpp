#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "model/MDocument.h"
#include "online/MNotificationsDlg.h"
#include "online/MNotificationsTask.h"
#include "shell/ApplicationLifecycle.h"
#include "shell/MGlobalObject.h"
#include "view/MScreenAssignment.h"

#include <QCloseEvent>
#include <QCoreApplication>

// The window's commands, its topic list, its file handling and its online
// entries are built on their own. Until then each entry point below keeps
// the window whole and does nothing, so that menus, keys and buttons are
// all in place and reach their handler.

void MainWindow::on_actionGraphAndGraphPaper_triggered() {}
void MainWindow::on_actionVeyraSignIn_triggered() {}
void MainWindow::on_actionVeyraPostAssignment_triggered() {}
void MainWindow::on_actionVeyraSignOut_triggered() {}
void MainWindow::on_actionAboutOrvantaWorks_triggered() {}
void MainWindow::on_actionCheckForUpdates_triggered() {}
void MainWindow::on_actionFeedback_triggered() {}
void MainWindow::updateAvailable() {}

void MainWindow::closeAndRunInstaller(const QString&) {}

// Without the online client nobody is signed in.
bool MainWindow::isVeyraSignedIn() const
{
    return false;
}

// The window's saved settings have been read by now; only the optional
// start-up work waits.
void MainWindow::applicationStartup()
{
    if (firstRun)
        showMaximized();
    else
        show();
    completeStartup();
}

// The save question comes with the close sequence; an accepted close keeps
// the window's own settings already.
void MainWindow::completeStartup()
{
    const QString path = startupFileArgument(QCoreApplication::arguments());
    if (!path.isEmpty()) {
        globalObject.log.addFormatted(MLogFile::Information, "%s", "Opening assignment passed as command line parameter");
        openFile(path);
    }
    const StartupCheck check = chooseStartupCheck(currentStartupCheckState(), globalObject.log);
    const bool configured = runStartupCheck(check, globalObject.log);
    updateCheckStarted = configured && check == StartupCheck::Updates && startUpdateCheck();
    // At most one of the two talks to the maker's host at start-up.
    if (!updateCheckStarted && configured && check == StartupCheck::Notifications)
        startNotificationsTask();
}

// The automatic update check starts here and says whether it did; until the
// update check exists nothing starts, and start-up goes on without one.
bool MainWindow::startUpdateCheck()
{
    return false;
}

void MainWindow::startNotificationsTask()
{
    auto* task = new MNotificationsTask(this);
    notificationsTask = task;
    connect(task, &MNotificationsTask::finished, this, &MainWindow::notificationsTaskFinished);
    task->begin();
}

void MainWindow::notificationsTaskFinished()
{
    auto* task = qobject_cast<MNotificationsTask*>(sender());
    if (!task)
        return;
    if (notificationsTask == task)
        notificationsTask = nullptr;
    if (task->outcome() == MNotificationsTask::Success) {
        MNotificationsDlg dialog(task->image(), task->notification().clickUrl, this);
        dialog.exec();
    }
    // The task may still be inside its own signal.
    task->deleteLater();
}

bool MainWindow::askToSaveChanges()
{
    return ::askToSaveChanges(
        globalObject.ensureDocument().isModified(), [this] { return askSaveQuestion(this); },
        [this] { return on_actionSave_triggered(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (askToSaveOnClose && !askToSaveChanges()) {
        event->ignore();
        return;
    }
    saveWindowSettings();
    // The selection points into the assignment that the close resets.
    ui->scrollAreaWidgetContents->clearSelectedQuestions();
    finishAcceptedClose();
    event->accept();
}
