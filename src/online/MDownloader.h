#pragma once

#include "online/MNetworkRequestHelper.h"
#include "view/MFixedSizeDialog.h"

#include <QList>
#include <QNetworkReply>
#include <QSslError>
#include <QTimer>

#include <memory>

#include <QAuthenticator>
class QEventLoop;

// A small modal dialog that accompanies one reply its caller has already
// issued: a status line, a progress bar and a details line with sizes,
// percentage and speed, and a Cancel button. Its modal loop starts only
// when the reply takes longer than showDelay, so a quick request never
// flashes a window; it closes itself when the reply finishes.
class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // The reply is not owned and may be null.
    MDownloader(QNetworkReply* reply, QWidget* parent);
    ~MDownloader() override;

    // Close by itself when the reply finishes.
    bool closeWhenFinished = true;
    // Milliseconds exec waits before it opens the modal loop; negative:
    // never open it.
    int showDelay = 0;

public Q_SLOTS:
    // 1 accepted (the reply succeeded), 0 rejected. Until the delay is
    // over it waits on network and paint events only: clicks and keys wait
    // until the dialog shows.
    int exec() override;
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    void replyEncrypted();
    void replyUploadProgress(qint64 sent, qint64 total);
    void replyMetaDataChanged();
    void replyReadyRead();
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyError(QNetworkReply::NetworkError code);
    void replySslErrors(const QList<QSslError>& errors);
    void replyReadChannelFinished();
    void replyFinished();
    void on_cancelButton_clicked();
    void on_okButton_clicked();

protected:
    // Starts the wait for the delay; showDelayElapsed ends it. Tests
    // replace the timer so that nothing waits on the clock.
    virtual void startShowTimer(int milliseconds);
    void showDelayElapsed();

private:
    struct Form;

    void showProgress(qint64 done, qint64 total, const char* status);
    void setDetails(const QString& text);
    int finalResult() const;

    std::unique_ptr<Form> form;
    QNetworkReply* reply = nullptr;
    bool finished = false;
    MNetworkReplyInfo monitor;
    QTimer showTimer;
    QEventLoop* waitLoop = nullptr;
    QString sslErrorLines;
};
