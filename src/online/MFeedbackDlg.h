#pragma once

#include "view/MFixedSizeDialog.h"

#include <QString>
#include <QStringList>

#include <memory>

class QEvent;

// "Send Feedback": a comment, suggestion or problem report to the maker,
// optionally with a report of the system and of the fonts the program
// draws with, sent as a signed request while the progress dialog watches
// it. Only a send the server confirms with a good signed reply closes the
// dialog; any other outcome keeps the message in place with a line saying
// it was not sent, so that nothing the user wrote is lost.
class MFeedbackDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MFeedbackDlg(QWidget* parent);
    ~MFeedbackDlg() override;

    // The reports the two check boxes ask for, joined; empty when neither
    // is checked.
    QString reportText() const;
    QStringList systemReport() const;
    QStringList fontReport() const;
    QStringList deviceReport() const;
    QStringList relevantFontsReport() const;
    QStringList fontInfoReport(const QString& family) const;

    // The id the request carries for this computer: a salted hash of the
    // system's id, or empty.
    static QString machineIdText();

public Q_SLOTS:
    void on_sendButton_clicked();
    void on_message_textChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    // Posts the message and watches it; true when the server's signed reply
    // confirmed it. Each outcome is logged.
    bool send(const QString& message);
    void showSendError();
    void colourErrorLine();

    std::unique_ptr<Form> form;
};
