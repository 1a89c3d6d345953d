#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "model/MDocument.h"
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
void MainWindow::on_actionFeedback_triggered() {}
void MainWindow::notificationsTaskFinished() {}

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
    runStartupCheck(check, globalObject.log);
    if (check == StartupCheck::Updates)
        beginAutomaticUpdateCheck();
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
