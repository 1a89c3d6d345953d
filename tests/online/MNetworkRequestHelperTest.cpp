#include "core/MLogFile.h"
#include "model/MPreferences.h"
#include "online/MNetworkRequestHelper.h"
#include "platform/ServiceEndpoints.h"
#include "support/FileSizeLimit.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <limits>
#include <memory>

namespace netreqtest {

// A plain-HTTP server on 127.0.0.1 that records each request's head and
// answers every request with one scripted reply (or holds it unanswered).
class FakeHttpServer
{
public:
    FakeHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    QUrl url(const QString& path) const
    {
        QUrl address;
        address.setScheme(QStringLiteral("http"));
        address.setHost(QStringLiteral("127.0.0.1"));
        address.setPort(m_server.serverPort());
        address.setPath(path);
        return address;
    }

    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    bool hold = false;
    QList<QByteArray> requests; // heads, request line included

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        requests.append(pending.left(end));
        pending.clear();
        if (hold) {
            return;
        }
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

QByteArray headerOf(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

bool hasHeader(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Runs the event loop until the reply finishes, at most one second.
bool waitForReply(QNetworkReply* reply)
{
    if (reply->isFinished()) {
        return true;
    }
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(1000);
    loop.exec();
    return reply->isFinished();
}

void spinEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray httpReply(int status, const QByteArray& reason, const QByteArray& body, const QByteArray& extra = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n" + extra
         + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class NetworkRequestFixture : public ::testing::Test
{
protected:
    NetworkRequestFixture() { manager.setProxy(QNetworkProxy::NoProxy); }

    // Issues a GET for the fake's path and waits for its end.
    std::unique_ptr<QNetworkReply> fetch(const QByteArray& scriptedReply)
    {
        server.reply = scriptedReply;
        MNetworkRequestHelper helper(&manager);
        helper.url = server.url(QStringLiteral("/feed"));
        std::unique_ptr<QNetworkReply> reply(helper.get());
        EXPECT_NE(reply, nullptr);
        if (reply) {
            EXPECT_TRUE(waitForReply(reply.get()));
        }
        return reply;
    }

    QNetworkAccessManager manager;
    FakeHttpServer server;
};


TEST(MNetworkReplyInfoTest, ErrorNamesFollowTheNetworkErrorCodes)
{
    const struct
    {
        int code;
        const char* name;
    } cases[] = {
        {0, "No error"},
        {1, "Connection refused"},
        {6, "SSL handshake failed"},
        {11, "Insecure redirect (from https to http)"},
        {QNetworkReply::UnknownNetworkError, "Unknown network error"},
        {QNetworkReply::ProxyAuthenticationRequiredError, "Proxy authentication required"},
        {QNetworkReply::ContentNotFoundError, "Content not found"},
        {QNetworkReply::ContentGoneError, "Content gone error"},
        {QNetworkReply::ProtocolFailure, "Protocol failure"},
        {QNetworkReply::InternalServerError, "Internal server error"},
        {QNetworkReply::UnknownServerError, "Unknown server error"},
        {12, "Unknown error code (12)"},
        {-1, "Unknown error code (-1)"},
        {100, "Unknown error code (100)"},
        {500, "Unknown error code (500)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MNetworkReplyInfo::errorName(c.code), QString::fromLatin1(c.name)) << c.code;
    }
}

TEST(MNetworkReplyInfoTest, ByteSizesUseBinaryUnitsWithOneDecimalAndAPoint)
{
    // A locale with a decimal comma must not change the text.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const qint64 kb = 1024;
    const struct
    {
        qint64 count;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {kb * kb - 1, "1024.0 KB"},
        {kb * kb, "1.0 MB"},
        {kb * kb * kb - 1, "1024.0 MB"},
        {kb * kb * kb, "1.0 GB"},
        {kb * kb * kb * kb * 3 / 2, "1.5 TB"},
        {kb * kb * kb * kb * kb, "1.0 PB"},
        {qint64(1) << 60, "1.0 EB"},
        {std::numeric_limits<qint64>::max(), "8.0 EB"},
        {-5, "-5 B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MNetworkReplyInfo::formatByteSize(c.count), QString::fromLatin1(c.text)) << c.count;
    }
    QLocale::setDefault(saved);
}

TEST(MNetworkReplyInfoTest, SslTextOfASessionWithoutPeerNamesTheUnknownProtocolAndNoCertificates)
{
    EXPECT_EQ(MNetworkReplyInfo::formatSslConfiguration(QSslConfiguration()),
              QStringLiteral("Session protocol: UnknownProtocol\n"
                             "  Session cipher: \n"
                             "Peer certificate chain has 0 certificates\n"));
}

TEST(MNetworkReplyInfoTest, ADownloadStaysConnectingUntilTheHeadersAndNeverMovesBack)
{
    MNetworkReplyInfo monitor(nullptr, nullptr, false);
    QList<MNetworkReplyInfo::State> emitted;
    QObject::connect(&monitor, &MNetworkReplyInfo::stateChanged,
                     [&emitted](MNetworkReplyInfo::State state) { emitted.append(state); });

    monitor.replyDownloadProgress(10, 100);
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Connecting);
    EXPECT_EQ(monitor.samples.size(), 1);
    monitor.replyMetaDataChanged();
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Downloading);
    EXPECT_TRUE(monitor.samples.isEmpty()) << "a new phase starts its own samples";
    monitor.replyMetaDataChanged();
    monitor.replyDownloadProgress(20, 100);
    monitor.replyUploadProgress(5, 5);
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Downloading);
    EXPECT_EQ(monitor.samples.size(), 1) << "upload progress after the headers adds nothing";
    monitor.replyFinished();
    monitor.replyFinished();
    EXPECT_EQ(emitted, (QList<MNetworkReplyInfo::State>{MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished}));
    EXPECT_EQ(monitor.stateText(), QStringLiteral("Finished"));
}

TEST(MNetworkReplyInfoTest, AnUploadGoesThroughUploadingAndWaitingToDownloading)
{
    MNetworkReplyInfo monitor(nullptr, nullptr, false);
    QList<MNetworkReplyInfo::State> emitted;
    QObject::connect(&monitor, &MNetworkReplyInfo::stateChanged,
                     [&emitted](MNetworkReplyInfo::State state) { emitted.append(state); });
    monitor.replyDownloadProgress(0, 0);
    monitor.replyUploadProgress(10, 0); // total unknown: still uploading
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Uploading);
    EXPECT_EQ(monitor.samples.size(), 1) << "samples before the upload are dropped";
    EXPECT_EQ(monitor.stateText(), QStringLiteral("Uploading"));
    monitor.replyUploadProgress(50, 100);
    monitor.replyUploadProgress(100, 100);
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Waiting);
    EXPECT_EQ(monitor.samples.size(), 3);
    monitor.replyUploadProgress(100, 100);
    EXPECT_EQ(monitor.samples.size(), 3);
    monitor.replyMetaDataChanged();
    EXPECT_EQ(emitted, (QList<MNetworkReplyInfo::State>{MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting,
                                                         MNetworkReplyInfo::Downloading}));
}

TEST(MNetworkReplyInfoTest, SpeedIsMeasuredFromTheNewestSampleOlderThanOneAndAHalfSeconds)
{
    const qint64 mb = 1024 * 1024;
    // Ages in milliseconds and bytes, oldest first; the newest is now.
    const struct
    {
        QList<std::pair<qint64, qint64>> samples;
        const char* speed;
    } cases[] = {
        // From the 2.0 s sample: 4 MB in 2 s (the 3.0 s one and the 0.5 s one are skipped).
        {{{3000, 0}, {2000, 0}, {500, 1 * mb}, {0, 4 * mb}}, "2.0 MB/s"},
        // Every sample is younger than 1500 ms: from the oldest, 4 MB in 1 s.
        {{{1000, 0}, {200, 2 * mb}, {0, 4 * mb}}, "4.0 MB/s"},
        {{{1600, 0}, {0, 3200}}, "2.0 KB/s"},
    };
    for (const auto& c : cases) {
        MNetworkReplyInfo monitor(nullptr, nullptr, false);
        monitor.state = MNetworkReplyInfo::Downloading;
        const qint64 now = monitor.clock.elapsed();
        for (const auto& [age, bytes] : c.samples) {
            monitor.samples.append({bytes, now - age});
        }
        EXPECT_EQ(monitor.currentSpeedText(), QString::fromLatin1(c.speed));
    }
}

TEST(MNetworkReplyInfoTest, NoSpeedWithoutATransferTwoSamplesOrElapsedTime)
{
    MNetworkReplyInfo monitor(nullptr, nullptr, false);
    const qint64 now = monitor.clock.elapsed();
    monitor.samples = {{0, now - 2000}, {1000, now}};
    for (const MNetworkReplyInfo::State state :
         {MNetworkReplyInfo::Connecting, MNetworkReplyInfo::Waiting, MNetworkReplyInfo::Finished}) {
        monitor.state = state;
        EXPECT_EQ(monitor.currentSpeedText(), QString()) << int(state);
    }
    monitor.state = MNetworkReplyInfo::Uploading;
    EXPECT_FALSE(monitor.currentSpeedText().isEmpty());
    monitor.samples = {{1000, now}};
    EXPECT_EQ(monitor.currentSpeedText(), QString());
    // Both samples lie in the future of the clock: no elapsed time.
    monitor.samples = {{0, now + 5000}, {1000, now + 5000}};
    EXPECT_EQ(monitor.currentSpeedText(), QString());
}

TEST(MNetworkRequestHelperTest, BasicAuthorizationIsBase64OfUserColonPassword)
{
    EXPECT_EQ(MNetworkRequestHelper::basicAuthorization(QStringLiteral("Aladdin"), QStringLiteral("open sesame")),
              QByteArray("Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
    EXPECT_EQ(MNetworkRequestHelper::basicAuthorization(QString(), QString()), QByteArray("Basic Og=="));
}

TEST(MNetworkRequestHelperTest, HttpsUpgradeFollowsThePreferenceExceptForTheMakersHost)
{
    if (!QSslSocket::supportsSsl()) {
        GTEST_SKIP() << "no TLS support in this build";
    }
    PreferencesGuard guard;
    const ServiceEndpoints savedEndpoints = serviceEndpoints();
    serviceEndpoints().host = QStringLiteral("service.example.org");
    const struct
    {
        int useHttps;
        const char* address;
        bool upgraded;
    } cases[] = {
        {MPreferences::kUseHttpsUnset, "http://updates.example.net/list", true},
        {MPreferences::kUseHttpsYes, "http://updates.example.net/list", true},
        {MPreferences::kUseHttpsNo, "http://updates.example.net/list", false},
        {MPreferences::kUseHttpsNo, "http://SERVICE.example.org/feed", true},
    };
    for (const auto& c : cases) {
        livePreferencesForTesting().useHttps = c.useHttps;
        MNetworkRequestHelper helper(nullptr);
        helper.url = QUrl(QString::fromLatin1(c.address));
        EXPECT_EQ(helper.upgradeToHttps(), c.upgraded) << c.address << " " << c.useHttps;
        EXPECT_EQ(helper.url.scheme(), c.upgraded ? QStringLiteral("https") : QStringLiteral("http")) << c.address;
        EXPECT_EQ(helper.url.host(), QUrl(QString::fromLatin1(c.address)).host()) << c.address;
    }
    serviceEndpoints() = savedEndpoints;
}

TEST_F(NetworkRequestFixture, AnEmptyOrInvalidAddressSendsNothing)
{
    MNetworkRequestHelper helper(&manager);
    EXPECT_EQ(helper.get(), nullptr);
    helper.url = QUrl(QStringLiteral("http://exa mple.org/"), QUrl::StrictMode);
    ASSERT_FALSE(helper.url.isValid());
    EXPECT_EQ(helper.get(), nullptr);
    spinEvents(20);
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(NetworkRequestFixture, TheGetCarriesItsQueryAgentAndAuthorizationOnlyWithBothCredentials)
{
    const struct
    {
        const char* user;
        const char* password;
        bool authorized;
    } cases[] = {
        {"teacher", "secret", true},
        {"teacher", "", false},
        {"", "secret", false},
    };
    for (const auto& c : cases) {
        server.requests.clear();
        MNetworkRequestHelper helper(&manager);
        helper.url = server.url(QStringLiteral("/feed"));
        helper.query = new QUrlQuery;
        helper.query->addQueryItem(QStringLiteral("lang"), QStringLiteral("en"));
        helper.userAgent = QStringLiteral("PC v3.7 on Linux");
        helper.user = QString::fromLatin1(c.user);
        helper.password = QString::fromLatin1(c.password);
        std::unique_ptr<QNetworkReply> reply(helper.get());
        ASSERT_NE(reply, nullptr);
        ASSERT_TRUE(waitForReply(reply.get()));
        ASSERT_EQ(server.requests.size(), 1);
        const QByteArray& head = server.requests.first();
        EXPECT_TRUE(head.startsWith("GET /feed?lang=en HTTP/1.1")) << head.constData();
        EXPECT_EQ(helper.url.query(), QStringLiteral("lang=en"));
        EXPECT_EQ(headerOf(head, "User-Agent"), QByteArray("PC v3.7 on Linux"));
        EXPECT_EQ(hasHeader(head, "Authorization"), c.authorized) << c.user << "/" << c.password;
        if (c.authorized) {
            EXPECT_EQ(headerOf(head, "Authorization"),
                      MNetworkRequestHelper::basicAuthorization(helper.user, helper.password));
        }
    }
}

TEST_F(NetworkRequestFixture, NoGetFollowsARedirectWithOrWithoutCredentials)
{
    FakeHttpServer elsewhere;
    const QByteArray redirect =
        httpReply(302, "Found", {}, "Location: " + elsewhere.url(QStringLiteral("/take")).toEncoded() + "\r\n");

    // A plain request of the manager follows the redirect, which shows the
    // second server would have seen the request.
    server.reply = redirect;
    {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(QStringLiteral("/feed")))));
        ASSERT_TRUE(waitForReply(reply.get()));
        EXPECT_EQ(elsewhere.requests.size(), 1);
    }
    elsewhere.requests.clear();

    // The helper's requests go only where they were sent, with or without
    // credentials: the update list, the installer and the feed included.
    const struct
    {
        const char* user;
        const char* password;
    } cases[] = {{"", ""}, {"teacher", ""}, {"teacher", "secret"}};
    for (const auto& c : cases) {
        server.reply = redirect;
        server.requests.clear();
        MNetworkRequestHelper helper(&manager);
        helper.url = server.url(QStringLiteral("/feed"));
        helper.user = QString::fromLatin1(c.user);
        helper.password = QString::fromLatin1(c.password);
        std::unique_ptr<QNetworkReply> reply(helper.get());
        ASSERT_TRUE(waitForReply(reply.get()));
        spinEvents(50);
        EXPECT_EQ(server.requests.size(), 1) << c.user;
        EXPECT_TRUE(elsewhere.requests.isEmpty()) << c.user;
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302) << c.user;
        EXPECT_FALSE(MNetworkReplyInfo::isHttpSuccess(reply.get())) << c.user;
    }
}

TEST_F(NetworkRequestFixture, OnlyStatus200WithoutErrorIsASuccess)
{
    const struct
    {
        int status;
        const char* reason;
        bool success;
    } cases[] = {
        {200, "OK", true},
        {201, "Created", false},
        {204, "No Content", false},
        {404, "Not Found", false},
        {500, "Internal Server Error", false},
    };
    for (const auto& c : cases) {
        // A 204 reply carries no body.
        const QByteArray body = c.status == 204 ? QByteArray() : QByteArray("body");
        const std::unique_ptr<QNetworkReply> reply = fetch(httpReply(c.status, c.reason, body));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(MNetworkReplyInfo::isHttpSuccess(reply.get()), c.success) << c.status;
    }
    EXPECT_FALSE(MNetworkReplyInfo::isHttpSuccess(nullptr));
}

TEST_F(NetworkRequestFixture, BodyLinesLoseTheirLineEndsAndLongLinesAreSplit)
{
    const QByteArray longLine(3000, 'x');
    const struct
    {
        QByteArray body;
        QStringList lines;
    } cases[] = {
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"no end", {"no end"}},
        {"\xc3\xa9t\xc3\xa9\n\r\r\n", {QString::fromUtf8("\xc3\xa9t\xc3\xa9"), ""}},
        {longLine + "\n", {QString(2047, 'x'), QString(3000 - 2047, 'x')}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QNetworkReply> reply = fetch(httpReply(200, "OK", c.body));
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(MNetworkReplyInfo::readLines(reply.get()), c.lines) << c.body.left(20).constData();
    }
}

TEST_F(NetworkRequestFixture, AHeldReplyGivesNoLinesAndTheMonitorWaitsConnecting)
{
    server.hold = true;
    MNetworkRequestHelper helper(&manager);
    helper.url = server.url(QStringLiteral("/feed"));
    std::unique_ptr<QNetworkReply> reply(helper.get());
    ASSERT_NE(reply, nullptr);
    MNetworkReplyInfo monitor(reply.get(), nullptr, false);
    spinEvents(100);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_TRUE(MNetworkReplyInfo::readLines(reply.get()).isEmpty());
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Connecting);
    reply->abort();
    spinEvents(10);
    EXPECT_EQ(monitor.state, MNetworkReplyInfo::Finished);
}

TEST_F(NetworkRequestFixture, TheMonitorFollowsARealReplyAndWritesItsBody)
{
    QTemporaryDir dir;
    server.reply = httpReply(200, "OK", "first\nsecond\n");
    MNetworkRequestHelper helper(&manager);
    helper.url = server.url(QStringLiteral("/feed"));
    std::unique_ptr<QNetworkReply> reply(helper.get());
    ASSERT_NE(reply, nullptr);
    MNetworkReplyInfo monitor(reply.get(), nullptr, false);
    QList<MNetworkReplyInfo::State> emitted;
    QObject::connect(&monitor, &MNetworkReplyInfo::stateChanged,
                     [&emitted](MNetworkReplyInfo::State state) { emitted.append(state); });
    ASSERT_TRUE(waitForReply(reply.get()));
    EXPECT_EQ(emitted, (QList<MNetworkReplyInfo::State>{MNetworkReplyInfo::Downloading, MNetworkReplyInfo::Finished}));

    EXPECT_FALSE(monitor.writeToFile(dir.filePath(QStringLiteral("missing/feed.txt"))));
    EXPECT_FALSE(monitor.writeToFile(dir.filePath(QStringLiteral("feed.txt"))))
        << "the failed write consumed the body";

    const std::unique_ptr<QNetworkReply> second = fetch(httpReply(200, "OK", "first\nsecond\n"));
    MNetworkReplyInfo secondMonitor(second.get(), nullptr, false);
    const QString path = dir.filePath(QStringLiteral("feed.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer content");
    }
    ASSERT_TRUE(secondMonitor.writeToFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("first\nsecond\n"));
    written.close();

    // On a full disk the write fails and the file keeps what it held.
    const std::unique_ptr<QNetworkReply> third = fetch(httpReply(200, "OK", "a third body, longer than the room"));
    MNetworkReplyInfo thirdMonitor(third.get(), nullptr, false);
    {
        const FileSizeLimit full(5);
        ASSERT_TRUE(full.isActive());
        EXPECT_FALSE(thirdMonitor.writeToFile(path));
    }
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("first\nsecond\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("feed.txt")});
    MNetworkReplyInfo withoutReply(nullptr, nullptr, false);
    EXPECT_FALSE(withoutReply.writeToFile(path));
}

} // namespace netreqtest

namespace netreqtest {

// Sends the application log to a temporary file for one test.
class AppLogCapture
{
public:
    AppLogCapture() : m_saved(appLog().fileName()) { appLog().setFileName(CString(m_dir.filePath("debug.log"))); }
    ~AppLogCapture() { appLog().setFileName(m_saved); }
    AppLogCapture(const AppLogCapture&) = delete;
    AppLogCapture& operator=(const AppLogCapture&) = delete;

    QString text() const
    {
        QFile file(m_dir.filePath(QStringLiteral("debug.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    CString m_saved;
};

TEST(MNetworkReplyInfoTest, DiagnosticsLogErrorsRedirectsAndStatesButNoPassword)
{
    AppLogCapture log;
    MNetworkReplyInfo monitor(nullptr, nullptr, true);
    monitor.replyErrorOccurred(QNetworkReply::HostNotFoundError);
    monitor.replyRedirected(QUrl(QStringLiteral("http://teacher:hunter2@elsewhere.example.net/take")));
    monitor.replySslErrors({QSslError(QSslError::SelfSignedCertificate)});
    monitor.replySslErrors({QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch)});
    monitor.replyMetaDataChanged();
    monitor.replyStateChanged(monitor.state);

    const QString text = log.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Network connection error (3): Host not found -- ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Server responded with a redirect to http://elsewhere.example.net/take")));
    EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));
    EXPECT_TRUE(text.contains(QStringLiteral("SSL/TLS session encountered 1 error:")));
    EXPECT_TRUE(text.contains(QStringLiteral("SSL/TLS session encountered 2 errors:")));
    EXPECT_TRUE(text.contains(QStringLiteral("   Error 2: ") + QSslError(QSslError::HostNameMismatch).errorString()));
    EXPECT_TRUE(text.contains(QStringLiteral("Connection state changed to: Downloading")));
}

} // namespace netreqtest
