/*
 * Drives the proxy dialog as a user would, then sends real requests through the shared network
 * manager to see where they arrive. Two local servers record request heads: one plays the proxy
 * and demands credentials, the other is the target a direct request should reach. The dialog, the
 * manager and the servers meet in globalObject.networkManager, which the fixture sets for the
 * length of a test. Client and servers run on the same thread, so nothing moves until an event
 * loop runs, and a proxy must be chosen before the request is made.
 */
#include "online/MConfigureProxy.h"

#include "platform/SecretStore.h"
#include "shell/LogCapture.h"
#include "shell/MGlobalObject.h"
#include "support/SettingsSandbox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace proxyexchangetest {

// One HTTP server on 127.0.0.1 that records the head of every request. As a
// proxy it asks for Basic credentials (407) until a request carries some,
// then answers 200 to a plain request and refuses a tunnel (no TLS is
// needed to see that the client asked for one).
class RecordingServer
{
public:
    explicit RecordingServer(bool actAsProxy) : m_proxy(actAsProxy)
    {
        // Port 0 lets the system pick a free port. Listening starts in the constructor, so port()
        // is valid as soon as the object exists.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> heads;

private:
    void serve(QTcpSocket* socket)
    {
        // TCP may deliver a head in pieces or several at once, so bytes are gathered per socket
        // until a blank line ends a head. The reference stays valid through the loop because
        // answer does not touch the hash.
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        qsizetype end = pending.indexOf("\r\n\r\n");
        while (end >= 0) {
            const QByteArray head = pending.left(end);
            // The 4 bytes of the blank line go too, so what remains starts with the next request
            // on the same connection.
            pending.remove(0, end + 4);
            heads.append(head);
            answer(socket, head);
            end = pending.indexOf("\r\n\r\n");
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& head)
    {
        // The leading line break ties the name to the start of a header line, and lowering the
        // case first accepts any spelling of it.
        if (m_proxy && !head.toLower().contains("\nproxy-authorization:")) {
            // The zero length ends the response without closing, so the client may repeat the
            // request on the same connection. The charset tells it to encode the credentials as
            // UTF-8.
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"test\", charset=\"UTF-8\"\r\n"
                          "Content-Length: 0\r\n\r\n");
            return;
        }
        if (head.startsWith("CONNECT ")) {
            socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // The two bodies differ so that a test can tell from the reply alone which server
        // answered.
        socket->write(m_proxy ? "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nproxied"
                              : "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\ndirect");
    }

    bool m_proxy;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

QByteArray proxyHeaderOf(const QByteArray& head, const QByteArray& name)
{
    // Splitting at the line feed leaves a carriage return that trimmed() removes. Only the first
    // colon separates name from value, so a value may contain more. The first match wins, and a
    // missing header gives an empty array.
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Runs the event loop until the reply finishes, at most one second.
bool finishesSoon(QNetworkReply* reply)
{
    // A reply that has already finished will not signal again, so waiting for it would use up the
    // whole second.
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(1000);
    loop.exec();
    // Either the reply or the timer ended the loop; asking the reply tells which.
    return reply->isFinished();
}

class ProxyExchangeTest : public ::testing::Test
{
protected:
    // The manager is a member, so the destructor clears the global pointer before the manager
    // itself is destroyed.
    ProxyExchangeTest() : m_secretsInUse(m_secrets) { globalObject.networkManager = &m_manager; }
    ~ProxyExchangeTest() override { globalObject.networkManager = nullptr; }

    // Chooses in the dialog as the user would, and presses OK.
    void choose(const char* radio, const QString& user = QString(), const QString& password = QString())
    {
        MConfigureProxy dialog(QNetworkProxy(QNetworkProxy::NoProxy), nullptr);
        dialog.findChild<QRadioButton*>(QLatin1String(radio))->setChecked(true);
        dialog.findChild<QLineEdit*>(QStringLiteral("usrHost"))->setText(QStringLiteral("127.0.0.1"));
        // The proxy's address is filled in even when another radio button is chosen, so in that
        // case the button alone decides whether the proxy is used.
        dialog.findChild<QLineEdit*>(QStringLiteral("usrPort"))->setText(QString::number(m_proxy.port()));
        dialog.findChild<QComboBox*>(QStringLiteral("usrType"))->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>(QStringLiteral("usrUserName"))->setText(user);
        dialog.findChild<QLineEdit*>(QStringLiteral("usrPassword"))->setText(password);
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }

    void exchangeThroughTheProxy(const QString& user, const QString& password);

    QUrl directUrl(const char* scheme) const
    {
        QUrl url;
        url.setScheme(QLatin1String(scheme));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_target.port());
        url.setPath(QStringLiteral("/hello"));
        return url;
    }

    SettingsSandbox m_sandbox;
    // The store is declared before the scoped object built from it, so it is constructed first and
    // destroyed last.
    MemorySecretStore m_secrets;
    ScopedSecretStore m_secretsInUse;
    LogCapture m_log;
    QNetworkAccessManager m_manager;
    RecordingServer m_proxy{true};
    RecordingServer m_target{false};
};

} // namespace proxyexchangetest

using namespace proxyexchangetest;

TEST_F(ProxyExchangeTest, AManualHttpProxyGetsBasicCredentialsAfterItsChallenge)
{
    // Beyond Latin-1, within it, and plain ASCII with a colon.
    for (const QString& password : {QStringLiteral("p\u00e4ss w\u00f6rd\u20ac:1"), QStringLiteral("gr\u00fc\u00dfe"),
                                    QStringLiteral("plain:text")}) {
        m_proxy.heads.clear();
        // The manager remembers credentials and keeps connections open. Left in place, they could
        // let the next password skip the challenge, and the count of two heads would no longer
        // hold.
        m_manager.clearAccessCache();
        m_manager.clearConnectionCache();
        exchangeThroughTheProxy(QStringLiteral("J\u00fcrgen"), password);
    }
}

void ProxyExchangeTest::exchangeThroughTheProxy(const QString& user, const QString& password)
{
    choose("useCustom", user, password);

    std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(directUrl("http"))));
    ASSERT_TRUE(finishesSoon(reply.get()));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), QByteArray("proxied"));
    EXPECT_TRUE(m_target.heads.isEmpty());

    // Exactly two requests are expected: one without credentials, answered by 407, and its repeat
    // with them.
    ASSERT_EQ(m_proxy.heads.size(), 2);
    // A client sends a plain HTTP request to a proxy with the full URL in its first line, not just
    // the path.
    const QByteArray absolute = "GET " + directUrl("http").toEncoded() + " HTTP/1.1";
    for (const QByteArray& head : m_proxy.heads) {
        EXPECT_TRUE(head.startsWith(absolute)) << head.constData();
    }
    EXPECT_TRUE(proxyHeaderOf(m_proxy.heads[0], "Proxy-Authorization").isEmpty());
    const QByteArray credentials = proxyHeaderOf(m_proxy.heads[1], "Proxy-Authorization");
    ASSERT_TRUE(credentials.startsWith("Basic ")) << credentials.constData();
    // The first 6 characters are "Basic ". Strict decoding gives an empty array for malformed
    // text. User and password are compared as one string, since a password may itself contain a
    // colon.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(credentials.mid(6), QByteArray::AbortOnBase64DecodingErrors)),
              user + QLatin1Char(':') + password);
    EXPECT_FALSE(m_log.text().contains(password));
}

TEST_F(ProxyExchangeTest, HttpsThroughTheProxyAsksForATunnel)
{
    choose("useCustom", QStringLiteral("ann"), QStringLiteral("secret"));
    std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(directUrl("https"))));
    ASSERT_TRUE(finishesSoon(reply.get()));
    // The proxy answers the authenticated CONNECT with 403, so an error is the expected end; what
    // counts is what the client asked for.
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    EXPECT_TRUE(m_target.heads.isEmpty());
    // The number of attempts is not fixed here; at least the challenged request and one with
    // credentials must have come.
    ASSERT_GE(m_proxy.heads.size(), 2);
    const QByteArray tunnel = "CONNECT 127.0.0.1:" + QByteArray::number(m_target.port()) + " HTTP/1.1";
    for (const QByteArray& head : m_proxy.heads) {
        EXPECT_TRUE(head.startsWith(tunnel)) << head.constData();
    }
    EXPECT_EQ(proxyHeaderOf(m_proxy.heads.last(), "Proxy-Authorization"),
              "Basic " + QByteArray("ann:secret").toBase64());
}

TEST_F(ProxyExchangeTest, NoProxyGoesDirect)
{
    // A proxy with credentials is set up first, so the second choice has something to undo.
    choose("useCustom", QStringLiteral("ann"), QStringLiteral("secret"));
    choose("noProxy");
    std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(directUrl("http"))));
    ASSERT_TRUE(finishesSoon(reply.get()));
    EXPECT_EQ(reply->readAll(), QByteArray("direct"));
    EXPECT_TRUE(m_proxy.heads.isEmpty());
    ASSERT_EQ(m_target.heads.size(), 1);
    // A direct request names only the path, unlike the full URL sent to a proxy.
    EXPECT_TRUE(m_target.heads[0].startsWith("GET /hello HTTP/1.1"));
    EXPECT_TRUE(proxyHeaderOf(m_target.heads[0], "Proxy-Authorization").isEmpty());
}
