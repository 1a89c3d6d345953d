#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "online/MVeyraInterface.h"
#include "online/MVeyraSignInDlg.h"
#include "platform/UrlOpener.h"
#include "shell/MGlobalObject.h"

// The window's entries of the online service: signing in through the
// client's dialog, signing out, which also forgets the courses, and the
// service's web site.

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

namespace {

// The online service's web site, or an empty address when the endpoint
// record names no web host. The sign-in dialog's "about" link leads to the
// same page.
QUrl onlineServiceSite()
{
    return MVeyraSignInDlg::aboutUrl();
}

} // namespace

void MainWindow::enableOnlineServiceSite()
{
    ui->actionAboutOrvantaWorks->setEnabled(!onlineServiceSite().isEmpty());
}

void MainWindow::on_actionAboutOrvantaWorks_triggered()
{
    openWebPage(onlineServiceSite(), this);
}
