#pragma once

#include "online/MVeyraInterface.h"

#include <QDialog>

#include <memory>

class MSystemWatcher;

// The modal sign-in to Orvanta Works: e-mail address and password, a line
// that tells why a sign-in was refused, and links to the service's site and
// its sign-up page. OK starts the sign-in and keeps the dialog open until the
// client answers; only a successful sign-in closes it. While it waits, OK is
// off and Cancel (like Escape and the close button) gives the sign-in up.
class MVeyraSignInDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MVeyraSignInDlg(QWidget* parent = nullptr);
    ~MVeyraSignInDlg() override;

    // Fills in the address; with one given, the password is next to type.
    void setEmail(const QString& email);

    // What the information line says after a failed sign-in; the failure
    // text is the client's signInFailure, which the connection and service
    // messages name.
    static QString refusalMessage(MVeyraInterface::SignInNextStep nextStep, const QString& failure = QString());
    // The service's web site, and its sign-up page.
    static QUrl aboutUrl();
    static QUrl signUpUrl();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the dialog while it waits gives the sign-in up, so that an
    // answer that comes later signs nobody in.
    void reject() override;

public Q_SLOTS:
    void on_buttonBox_accepted();
    void doneSignIn(bool success, MVeyraInterface::SignInNextStep nextStep);
    void fields_edited();
    void on_signUpLabel_linkActivated(const QString& link);
    void on_aboutLabel_linkActivated(const QString& link);

private:
    struct Ui;
    void reapplyStyleSheets();

    std::unique_ptr<Ui> ui;
    MSystemWatcher* m_watcher = nullptr;
};
