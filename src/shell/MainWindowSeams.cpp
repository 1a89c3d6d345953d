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
    // At most one of the two talks to the maker's host at start-up: the
    // notifications only when no update check started.
    MLogFile& log = globalObject.log;
    const StartupCheckState state = currentStartupCheckState();
    updateCheckStarted = updateCheckDue(state, log) && startUpdateCheck();
    if (updateCheckStarted) {
        logNotificationsWaitForUpdates(log);
        return;
    }
    if (notificationsDue(state, log) && runStartupCheck(StartupCheck::Notifications, log))
        startNotificationsTask();
}

// The automatic update check starts here and says whether it did; one that
// cannot ask (no host) leaves the turn to the notifications.
bool MainWindow::startUpdateCheck()
{
    if (!runStartupCheck(StartupCheck::Updates, globalObject.log))
        return false;
    return beginAutomaticUpdateCheck();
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
