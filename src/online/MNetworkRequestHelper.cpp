/*
 * Issues single GET requests on a shared network manager and follows a reply from connection to
 * finish. A request is set up through public members, then get() turns them into a limited,
 * TLS-configured call and hands back the reply. A watcher built on a reply moves through phases
 * that only go forward, driven by Qt's signals, and keeps timed byte counts from which the speed
 * is worked out. With diagnostics on, the same signals and the phase changes are also written to
 * the log. The static helpers turn codes, sizes and certificates into text and judge or read a
 * finished reply.
 */
#include "online/MNetworkRequestHelper.h"

#include "core/FileReplacement.h"
#include "core/MLogFile.h"
#include "model/MPreferences.h"
#include "platform/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrlQuery>

#include <array>
#include <utility>

// Until the caller replaces limits, a reply is held to the default of 1 << 20 = 1048576 bytes.
// Anything larger, such as an installer, needs its own limits set before get(), which reads them
// on both sides of sending.
MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager)
    : manager(manager), limits(callReplyLimits(kDefaultMaxReplyBytes))
{
}

MNetworkRequestHelper::~MNetworkRequestHelper()
{
    // The caller hands over a heap object through the public pointer and must not delete it as
    // well. The manager and any reply from get() are left alone.
    delete query;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    // A missing manager gives null just as a bad address does, so callers test the result before
    // connecting to it.
    if (manager == nullptr || url.isEmpty() || !url.isValid()) {
        return nullptr;
    }
    // This replaces any query already in the address, and it changes the url member itself, so url
    // carries the query after the call. Without a query object the address keeps the one it came
    // with.
    if (query != nullptr) {
        url.setQuery(*query);
    }
    QNetworkRequest request(url);
    // The maker's hosts are trusted through the endpoint record's
    // authorities when it names any, and the system's otherwise.
    serviceEndpoints().applyTls(request);
    // These GETs fetch the update list, the installer and the feed with its
    // pictures from the hosts the program names; a redirect would take them
    // (and any credentials) to a host the server names instead. The caller
    // sees the redirect status, which is no success.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!userAgent.isEmpty()) {
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    }
    // Both parts are needed; a name without a password sends no credentials at all. The header
    // goes out with the first request instead of waiting for the server to ask.
    if (!user.isEmpty() && !password.isEmpty()) {
        request.setRawHeader("Authorization", basicAuthorization(user, password));
    }
    // The order matters: prepare works on the request and so has to come before the send, while
    // attach needs the reply that the send creates. Both take the same limits.
    ReplyLimiter::prepare(request, limits);
    QNetworkReply* reply = manager->get(request);
    ReplyLimiter::attach(reply, limits);
    return reply;
}

QByteArray MNetworkRequestHelper::basicAuthorization(const QString& user, const QString& password)
{
    // For user "a" and password "b" the text "a:b" becomes "Basic YTpi". Servers split at the
    // first colon, so the user name must not contain one, though the password may.
    return QByteArrayLiteral("Basic ") + (user + QLatin1Char(':') + password).toLocal8Bit().toBase64();
}

// Call this before get(), which copies url into its request. On false the address is untouched; on
// true only the scheme has changed, so an explicit port stays as written. An address that is
// already https also gives true if the checks pass.
bool MNetworkRequestHelper::upgradeToHttps()
{
    if (!QSslSocket::supportsSsl()) {
        return false;
    }
    // The maker's own hosts are always reached over https: an older "never"
    // choice stays in the settings file but no longer downgrades them.
    const auto isHost = [this](const QString& host) {
        // The empty test keeps an address without a host from matching an endpoint that is not
        // configured.
        return !host.isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0;
    };
    const bool makerAddress = isHost(serviceEndpoints().host) || isHost(serviceEndpoints().downloadHost);
    // The preference is consulted only for other hosts, and only the explicit "no" stops the
    // switch; any other setting lets it go ahead.
    if (!makerAddress && currentPreferences().useHttps == MPreferences::kUseHttpsNo) {
        return false;
    }
    url.setScheme(QStringLiteral("https"));
    return true;
}

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent, bool diagnostics)
    : QObject(parent), reply(reply), diagnostics(diagnostics)
{
    // The clock starts before the null test, so elapsed times count from construction. With a null
    // reply nothing is connected and the phase stays at Connecting.
    clock.start();
    if (reply == nullptr) {
        return;
    }
    connect(reply, &QNetworkReply::uploadProgress, this, &MNetworkReplyInfo::replyUploadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MNetworkReplyInfo::replyMetaDataChanged);
    connect(reply, &QNetworkReply::downloadProgress, this, &MNetworkReplyInfo::replyDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
    if (diagnostics) {
        connect(reply, &QNetworkReply::errorOccurred, this, &MNetworkReplyInfo::replyErrorOccurred);
        connect(reply, &QNetworkReply::redirected, this, &MNetworkReplyInfo::replyRedirected);
        connect(reply, &QNetworkReply::encrypted, this, &MNetworkReplyInfo::replyEncrypted);
        connect(reply, &QNetworkReply::sslErrors, this, &MNetworkReplyInfo::replySslErrors);
        // The object listens to its own signal, so phase changes reach the log only when
        // diagnostics were asked for.
        connect(this, &MNetworkReplyInfo::stateChanged, this, &MNetworkReplyInfo::replyStateChanged);
    }
}

void MNetworkReplyInfo::moveTo(State newState)
{
    // The phases only move forward.
    if (newState <= state) {
        return;
    }
    // The state is stored before the signal goes out, because replyStateChanged reads it through
    // stateText().
    state = newState;
    Q_EMIT stateChanged(state);
}

void MNetworkReplyInfo::replyUploadProgress(qint64 sent, qint64 total)
{
    // The first progress report marks the start of the upload. Reports that come after the phase
    // has moved on are ignored, so they cannot mix sent bytes into the download's samples.
    if (state == Connecting) {
        moveTo(Uploading);
        samples.clear();
    }
    if (state != Uploading) {
        return;
    }
    samples.append({sent, clock.elapsed()});
    // Qt gives -1 for an unknown total, which must not count as complete. With 500 of 500 bytes
    // sent the phase becomes Waiting until the reply's headers arrive.
    if (total > 0 && sent >= total) {
        moveTo(Waiting);
    }
}

void MNetworkReplyInfo::replyMetaDataChanged()
{
    // Headers can arrive more than once; only the first time are the samples emptied. They hold
    // sent bytes until then, and measuring received bytes against them would give a meaningless
    // speed.
    if (state < Downloading) {
        moveTo(Downloading);
        samples.clear();
    }
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 received, qint64 /*total*/)
{
    samples.append({received, clock.elapsed()});
}

void MNetworkReplyInfo::replyFinished()
{
    // This is reached from any phase, also when the call failed before anything was transferred.
    moveTo(Finished);
}

// Averages over roughly the last one and a half seconds. With samples of 0 bytes at 0 ms, 1000000
// at 1000 ms and 3000000 at 2000 ms, asked at 2600 ms, the middle one is 1600 ms old and is
// chosen. That gives 2000000 * 1000 / 1600 = 1250000 bytes a second, shown as "1.2 MB/s".
QString MNetworkReplyInfo::currentSpeedText() const
{
    if ((state != Uploading && state != Downloading) || samples.size() < 2) {
        return {};
    }
    const qint64 now = clock.elapsed();
    const Sample& last = samples.last();
    qsizetype from = 0;
    // The search runs from the newest sample but one back to the oldest and stops at the first
    // that is at least 1500 ms old. If none is, from stays 0 and the whole phase so far is
    // measured.
    for (qsizetype i = samples.size() - 2; i >= 0; --i) {
        if (now - samples[i].time > 1499) {
            from = i;
            break;
        }
    }
    // Time is taken up to now, not to the last sample, so the figure sinks while a transfer
    // stalls. Zero elapsed time would divide by zero and gives an empty text instead.
    const qint64 elapsed = now - samples[from].time;
    if (elapsed <= 0) {
        return {};
    }
    const qint64 speed = (last.bytes - samples[from].bytes) * 1000 / elapsed;
    return formatByteSize(speed)
         + QCoreApplication::translate("MNetworkReplyInfo", "/s", "Per second; for download speed like 4.1 MB/s");
}

QString MNetworkReplyInfo::stateText() const
{
    switch (state) {
    case Connecting: return QCoreApplication::translate("MNetworkReplyInfo", "Connecting");
    case Uploading: return QCoreApplication::translate("MNetworkReplyInfo", "Uploading");
    case Waiting: return QCoreApplication::translate("MNetworkReplyInfo", "Waiting");
    case Downloading: return QCoreApplication::translate("MNetworkReplyInfo", "Downloading");
    case Finished: return QCoreApplication::translate("MNetworkReplyInfo", "Finished");
    }
    return QCoreApplication::translate("MNetworkReplyInfo", "Unknown");
}

QString MNetworkReplyInfo::errorName(int code)
{
    // The numbers are those of QNetworkReply::NetworkError, and a code not listed is shown as its
    // number. A new entry also needs the array size raised, or it does not compile.
    static constexpr std::array<std::pair<int, const char*>, 34> names{{
        {0, "No error"},
        {1, "Connection refused"},
        {2, "Remove host closed"},
        {3, "Host not found"},
        {4, "Timeout"},
        {5, "Operation canceled"},
        {6, "SSL handshake failed"},
        {7, "Temporary network failure"},
        {8, "Network session failed"},
        {9, "Background request not allowed"},
        {10, "Too many redirects"},
        {11, "Insecure redirect (from https to http)"},
        {99, "Unknown network error"},
        {101, "Proxy connection refused"},
        {102, "Proxy connection closed"},
        {103, "Proxy not found"},
        {104, "Proxy timeout"},
        {105, "Proxy authentication required"},
        {199, "Unknown proxy error"},
        {201, "Content access denied"},
        {202, "Content operation not permitted"},
        {203, "Content not found"},
        {204, "Authentication required"},
        {205, "Content resend error"},
        {206, "Content conflict error"},
        {207, "Content gone error"},
        {299, "Unknown content error"},
        {301, "Protocol unknown"},
        {302, "Protocol invalid operation"},
        {399, "Protocol failure"},
        {401, "Internal server error"},
        {402, "Operation not implemented error"},
        {403, "Service unavailable"},
        {499, "Unknown server error"},
    }};
    for (const auto& [value, name] : names) {
        if (value == code) {
            return QString::fromLatin1(name);
        }
    }
    return QStringLiteral("Unknown error code (%1)").arg(code);
}

QString MNetworkReplyInfo::formatByteSize(qint64 count)
{
    struct Unit
    {
        int shift;
        const char* text;
    };
    // Largest first, because the loop takes the first unit that the count reaches. The highest
    // shift, 60, still fits a signed 64-bit number.
    static constexpr std::array<Unit, 5> units{{
        {60, "%1 EB"},
        {50, "%1 PB"},
        {40, "%1 TB"},
        {30, "%1 GB"},
        {20, "%1 MB"},
    }};
    // QString::number always writes a point, whatever the locale.
    for (const Unit& unit : units) {
        const qint64 base = qint64(1) << unit.shift;
        if (count >= base) {
            return QString::fromLatin1(unit.text).arg(QString::number(double(count) / double(base), 'f', 1));
        }
    }
    // Counts below one megabyte end up here: 1023 gives "1023 B" and 1536 gives "1.5 KB". Rounding
    // does not move up a unit, so 1048575 reads "1024.0 KB".
    if (count < 1024) {
        return QStringLiteral("%1 B").arg(count);
    }
    return QStringLiteral("%1 KB").arg(QString::number(double(count) / 1024.0, 'f', 1));
}

namespace {

// QSsl::SslProtocol has no meta-object, so its key names are listed here.
QString networkSslProtocolKey(int protocol)
{
    // The numbers have to agree with the enum of the Qt version built against; a mismatch would
    // show a wrong name in the log without any error.
    static constexpr std::array<std::pair<int, const char*>, 15> keys{{
        {-1, "UnknownProtocol"},
        {0, "TlsV1_0"},
        {1, "TlsV1_1"},
        {2, "TlsV1_2"},
        {3, "AnyProtocol"},
        {4, "SecureProtocols"},
        {5, "TlsV1_0OrLater"},
        {6, "TlsV1_1OrLater"},
        {7, "TlsV1_2OrLater"},
        {8, "DtlsV1_0"},
        {9, "DtlsV1_0OrLater"},
        {10, "DtlsV1_2"},
        {11, "DtlsV1_2OrLater"},
        {12, "TlsV1_3"},
        {13, "TlsV1_3OrLater"},
    }};
    for (const auto& [value, key] : keys) {
        if (value == protocol) {
            return QString::fromLatin1(key);
        }
    }
    return QStringLiteral("Unrecognized (%1)").arg(protocol);
}

QString networkLocalIsoDate(const QDateTime& when)
{
    return when.toLocalTime().toString(Qt::ISODate);
}

} // namespace

QString MNetworkReplyInfo::formatSslConfiguration(const QSslConfiguration& configuration)
{
    const int protocol = int(configuration.sessionProtocol());
    QString text = QStringLiteral("Session protocol: %1\n").arg(networkSslProtocolKey(protocol));
    text += QStringLiteral("  Session cipher: %1\n").arg(configuration.sessionCipher().name());
    // The chain starts with the server's own certificate and goes on towards the authority. It is
    // empty when no certificate was received, and the text then says "0 certificates".
    const QList<QSslCertificate> chain = configuration.peerCertificateChain();
    text += QStringLiteral("Peer certificate chain has %1 %2\n")
                .arg(chain.size())
                .arg(chain.size() == 1 ? QStringLiteral("certificate") : QStringLiteral("certificates"));
    int number = 0;
    for (const QSslCertificate& certificate : chain) {
        text += QStringLiteral("  Certificate %1\n").arg(++number);
        text += QStringLiteral("       Issued to: %1\n").arg(certificate.subjectDisplayName());
        text += QStringLiteral("       Issued by: %1\n").arg(certificate.issuerDisplayName());
        text += QStringLiteral("      Valid from: %1\n").arg(networkLocalIsoDate(certificate.effectiveDate()));
        text += QStringLiteral("     Valid until: %1\n").arg(networkLocalIsoDate(certificate.expiryDate()));
        if (certificate.isSelfSigned()) {
            text += QStringLiteral("     *** Certificate is self-signed ***\n");
        }
    }
    return text;
}

bool MNetworkReplyInfo::isHttpSuccess(QNetworkReply* reply)
{
    if (reply == nullptr || reply->error() != QNetworkReply::NoError) {
        return false;
    }
    // With redirects handled manually, a redirect can finish without a network error, so the
    // status has to be checked too. Only 200 passes, not 204 or 302. The attribute is invalid when
    // no HTTP status was received.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() == 200;
}

QStringList MNetworkReplyInfo::readLines(QNetworkReply* reply)
{
    QStringList lines;
    // An unfinished reply gives an empty list, the same as an empty body, so success has to be
    // judged separately. Reading consumes the body: a second call finds nothing.
    if (reply == nullptr || !reply->isFinished() || reply->atEnd()) {
        return lines;
    }
    while (!reply->atEnd()) {
        // 2047 bytes and the terminating zero; a longer line goes on as the
        // next entry.
        const QByteArray bytes = reply->readLine(2048);
        if (bytes.isEmpty()) {
            // Even an empty line reads as its line feed: nothing read means
            // the device failed, and trying again would spin forever.
            break;
        }
        QString line = QString::fromUtf8(bytes);
        // Strips all trailing line ends, so "a\r\n" gives "a" and a blank line stays in the list
        // as an empty entry.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        lines.append(line);
    }
    return lines;
}

bool MNetworkReplyInfo::writeToFile(const QString& fileName)
{
    // An empty body never replaces an existing file. The HTTP status is not looked at, so
    // isHttpSuccess belongs before this call, or the text of an error page would be saved. The
    // body is consumed, and a second call returns false.
    if (reply == nullptr || reply->bytesAvailable() <= 0) {
        return false;
    }
    // Written aside and put in place only when whole, as every file the
    // program writes: a full disk leaves the old file as it was.
    const QByteArray bytes = reply->readAll();
    return replaceFileContents(fileName, {bytes});
}

void MNetworkReplyInfo::replyErrorOccurred(QNetworkReply::NetworkError code)
{
    appLog().addFormatted(MLogFile::Information, "Network connection error (%i): %s -- %s", int(code),
                          errorName(code).toLocal8Bit().constData(),
                          reply != nullptr ? reply->errorString().toLocal8Bit().constData() : "");
}

void MNetworkReplyInfo::replyRedirected(const QUrl& address)
{
    // A user name and password written into the address stay out of the log.
    appLog().addFormatted(MLogFile::Information, "Server responded with a redirect to %s",
                          address.toString(QUrl::RemoveUserInfo).toLocal8Bit().constData());
}

void MNetworkReplyInfo::logConnectionDetails()
{
    // Runs after a completed handshake and also after TLS errors, where the certificate list helps
    // to explain the failure.
    if (reply == nullptr) {
        return;
    }
    appLog().addFormatted(MLogFile::Information, "SSL/TLS connection details:\n%s",
                          formatSslConfiguration(reply->sslConfiguration()).toLocal8Bit().constData());
}

void MNetworkReplyInfo::replyEncrypted()
{
    appLog().addFormatted(MLogFile::Information, "%s",
                          "SSL/TLS session has successfully completed the initial handshake.");
    logConnectionDetails();
}

void MNetworkReplyInfo::replySslErrors(const QList<QSslError>& errors)
{
    // Only reported: the errors are never ignored, so the call fails.
    appLog().addFormatted(MLogFile::Information, "SSL/TLS session encountered %i %s:", int(errors.size()),
                          errors.size() == 1 ? "error" : "errors");
    int number = 0;
    for (const QSslError& error : errors) {
        appLog().addFormatted(MLogFile::Information, "   Error %i: %s", ++number,
                              error.errorString().toLocal8Bit().constData());
    }
    logConnectionDetails();
}

void MNetworkReplyInfo::replyStateChanged(MNetworkReplyInfo::State newState)
{
    Q_UNUSED(newState);
    // The text comes from the stored state, which moveTo has already updated.
    appLog().addFormatted(MLogFile::Information, "Connection state changed to: %s",
                          stateText().toLocal8Bit().constData());
}
