#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "online/MVeyraInterface.h"
#include "shell/MGlobalObject.h"

// The window's entries of the online service: signing in through the
// client's dialog and signing out, which also forgets the courses.

bool MainWindow::isVeyraSignedIn() const
{
    return globalObject.veyra().isSignedIn();
}

void MainWindow::connectVeyraClient()
{
    MVeyraInterface* client = &globalObject.veyra();
    connect(client, &MVeyraInterface::signedIn, this, &MainWindow::updateVeyraSignedInStatus);
    connect(client, &MVeyraInterface::signedOut, this, &MainWindow::updateVeyraSignedInStatus);
}

void MainWindow::on_actionVeyraSignIn_triggered()
{
    globalObject.veyra().runSignInDialog();
}

void MainWindow::on_actionVeyraSignOut_triggered()
{
    globalObject.veyra().signOutAndClearCourses();
}
