#pragma once

#include "online/ReplyLimiter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QSslConfiguration;
class QUrlQuery;

// Builds one GET to the maker's web hosts (update check, update download,
// notifications feed) and issues it on the application's shared manager.
// The caller sets the public members, then calls get().
class MNetworkRequestHelper : public QObject
{
    Q_OBJECT

public:
    explicit MNetworkRequestHelper(QNetworkAccessManager* manager);
    ~MNetworkRequestHelper() override;

    // The new reply, owned by the caller, or null when the address is empty
    // or invalid and nothing was sent.
    QNetworkReply* get();

    // "Basic " and the base64 of user:password.
    static QByteArray basicAuthorization(const QString& user, const QString& password);

    // Switches the address to https when the user allows it and TLS is
    // available; true when it did.
    bool upgradeToHttps();

    QNetworkAccessManager* manager = nullptr; // not owned
    QUrl url;
    QString user;
    QString password;
    QString userAgent;
    QUrlQuery* query = nullptr; // owned
    // What the reply may take; by default a short call of at most
    // kDefaultMaxReplyBytes.
    ReplyLimits limits;

    static constexpr qint64 kDefaultMaxReplyBytes = qint64(1) << 20;
};

// Watches one reply: its phase, its progress and its speed; can save the
// body and, when asked, writes the connection's details to the log.
class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    enum State : int {
        Connecting = 0,
        Uploading = 1,
        Waiting = 2,
        Downloading = 3,
        Finished = 4,
    };
    Q_ENUM(State)

    struct Sample
    {
        qint64 bytes = 0;
        qint64 time = 0; // milliseconds of clock
    };

    MNetworkReplyInfo(QNetworkReply* reply, QObject* parent, bool diagnostics);

    // The transfer speed such as "4.1 MB/s", or an empty text when there is
    // no transfer or too little to measure.
    QString currentSpeedText() const;
    QString stateText() const;

    static QString errorName(int code);
    static QString formatByteSize(qint64 count);
    static QString formatSslConfiguration(const QSslConfiguration& configuration);
    static bool isHttpSuccess(QNetworkReply* reply);
    static QStringList readLines(QNetworkReply* reply);

    QNetworkReply* reply = nullptr; // not owned
    QElapsedTimer clock;
    QList<Sample> samples; // of the current phase, oldest first
    State state = Connecting;
    bool diagnostics = false;

Q_SIGNALS:
    void stateChanged(MNetworkReplyInfo::State state);

public Q_SLOTS:
    bool writeToFile(const QString& fileName);
    void replyUploadProgress(qint64 sent, qint64 total);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyFinished();
    void replyErrorOccurred(QNetworkReply::NetworkError code);
    void replyRedirected(const QUrl& address);
    void replyEncrypted();
    void replySslErrors(const QList<QSslError>& errors);
    void replyStateChanged(MNetworkReplyInfo::State newState);

private:
    void moveTo(State newState);
    void logConnectionDetails();
};

