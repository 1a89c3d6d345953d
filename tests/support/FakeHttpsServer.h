#pragma once

#include "platform/ServiceEndpoints.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QSslSocket;
class QTcpServer;

// TLS fakes of the maker's services for the tests: everything listens on
// 127.0.0.1 at a port the system picks, with certificates made when the test
// process first asks for them, so that no key or certificate is kept in the
// source tree and none can expire there.
namespace fakehttps {

// A certificate authority and a server certificate for 127.0.0.1 signed by
// it, with the server's private key.
struct TlsIdentity
{
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
};

// The identity whose authority the tests trust (through the test CA list of
// the service endpoints), made once per process.
const TlsIdentity& trustedIdentity();
// A second identity for 127.0.0.1 from an authority nobody trusts: a client
// that talks to a server presenting it must refuse the connection.
const TlsIdentity& untrustedIdentity();

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The value of the first header of that name (compared ignoring case), or
// empty bytes.
QByteArray headerValue(const HeaderList& headers, const QByteArray& name);
bool hasHeader(const HeaderList& headers, const QByteArray& name);

// One request as it arrived, after the TLS layer.
struct RecordedRequest
{
    QByteArray method;
    // The request target: path and query, as sent.
    QByteArray target;
    // In the order they were sent, names as sent.
    HeaderList headers;
    // The body after any chunked transfer coding was undone.
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headerValue(headers, name); }
    bool has(const QByteArray& name) const { return hasHeader(headers, name); }
    // The target without its query.
    QByteArray path() const;
};

// One scripted answer.
struct ScriptedReply
{
    int status = 200;
    // Empty: a standard phrase for the status.
    QByteArray reason;
    // Sent as given, after the status line; Content-Length and
    // "Connection: close" are added.
    HeaderList headers;
    QByteArray body;
    // Milliseconds between the end of the request and the answer.
    int delayMs = 0;
    // Never answered: the connection stays open until the server goes.
    bool hold = false;

    // Sent with "Transfer-Encoding: chunked" in chunks of this many bytes,
    // without a Content-Length; 0: in one piece with its length.
    int chunkSize = 0;
    // The Content-Length sent in place of the body's own (a server that
    // announces more than it sends); negative: the body's.
    qint64 announcedLength = -1;
    // After the reply the connection stays open instead of closing: with a
    // longer announced length, a server that stops half-way.
    bool keepOpen = false;

    static ScriptedReply json(int status, const QByteArray& body);
    static ScriptedReply withType(int status, const QByteArray& contentType, const QByteArray& body);
    static ScriptedReply redirect(int status, const QUrl& location);
    // A request that is never answered (until releaseHeld).
    static ScriptedReply held();
    // A 200 answer of that type whose body is the gzip of `inflated`, sent
    // with "Content-Encoding: gzip" for the client to inflate. With
    // `heldOpen` the server announces one byte more than it sends and keeps
    // the connection: a body that never ends.
    static ScriptedReply gzipped(const QByteArray& contentType, const QByteArray& inflated, bool heldOpen = false);
};

// One part of a multipart/form-data body.
struct MultipartPart
{
    HeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headerValue(headers, name); }
    // A parameter of the Content-Disposition header, e.g. "name" or
    // "filename", without its quotes; empty when absent.
    QByteArray dispositionParameter(const QByteArray& parameter) const;
};

// The parts of a multipart body under the boundary of its Content-Type
// header; empty when the type has no boundary or the body does not end with
// the closing delimiter.
QList<MultipartPart> parseMultipart(const QByteArray& contentType, const QByteArray& body);

// An HTTPS server on 127.0.0.1 that records every request and answers from
// a script. Answers are queued per method and path and used in order; a
// request with no scripted answer fails the running test and gets a 404.
// Every request also goes through the request check, if one is set, so a
// test can hold every exchange to the rules of a protocol.
class FakeHttpsServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeHttpsServer(const TlsIdentity& identity = trustedIdentity(), QObject* parent = nullptr);
    ~FakeHttpsServer() override;

    bool isListening() const;
    quint16 port() const;
    // "https://127.0.0.1:<port><path>"; the path may carry a query.
    QUrl url(const QByteArray& path) const;

    void script(const QByteArray& method, const QByteArray& path, const ScriptedReply& reply);
    // Scripted answers not used yet.
    int pendingScripts() const;

    // Called for every request before it is answered; report faults with
    // ADD_FAILURE or EXPECT_* inside.
    std::function<void(const RecordedRequest&)> requestCheck;

    const QList<RecordedRequest>& requests() const { return m_requests; }
    // Connections accepted at the TCP level, and TLS handshakes that ended in
    // an error (the client refusing the certificate, for one).
    int connectionsAccepted() const { return m_connectionsAccepted; }
    int handshakesCompleted() const { return m_handshakesCompleted; }
    int handshakeFailures() const { return m_handshakeFailures; }

    // Answers every held request now with the given reply.
    void releaseHeld(const ScriptedReply& reply);
    // Held requests whose connection the client still keeps open.
    int heldCount() const { return int(m_held.size()); }
    // Connections the client closed.
    int clientDisconnects() const { return m_clientDisconnects; }

Q_SIGNALS:
    // After a request was recorded (before it is answered).
    void requestRecorded();

private:
    void accept();
    void readFrom(QSslSocket* socket);
    void answer(QSslSocket* socket, const RecordedRequest& request);
    static void writeReply(QSslSocket* socket, const ScriptedReply& reply);

    QSslServer m_server;
    QHash<QByteArray, QList<ScriptedReply>> m_scripts;
    QList<RecordedRequest> m_requests;
    QHash<QSslSocket*, QByteArray> m_pending;
    QList<QSslSocket*> m_held;
    int m_connectionsAccepted = 0;
    int m_handshakesCompleted = 0;
    int m_handshakeFailures = 0;
    int m_clientDisconnects = 0;
};

// A TCP server on 127.0.0.1 that accepts every connection and never says a
// word, not even the TLS handshake: a host that takes the call and hangs.
class SilentTcpServer
{
public:
    SilentTcpServer();
    ~SilentTcpServer();
    SilentTcpServer(const SilentTcpServer&) = delete;
    SilentTcpServer& operator=(const SilentTcpServer&) = delete;

    quint16 port() const;
    // Connections taken, and those the client has closed since.
    int accepted() const { return m_accepted; }
    int closedByClient() const { return m_closedByClient; }

private:
    std::unique_ptr<QTcpServer> m_server;
    int m_accepted = 0;
    int m_closedByClient = 0;
};

// A port on 127.0.0.1 that nothing listens on (it was free a moment ago):
// a connection there is refused.
quint16 closedLoopbackPort();

// Time limits short enough that a test of a server that never answers
// ends in a few hundred milliseconds.
RequestTimeLimits shortTimeLimits();

// Puts time limits in force for the guard's lifetime.
class ScopedTimeLimits
{
public:
    explicit ScopedTimeLimits(const RequestTimeLimits& limits = shortTimeLimits());
    ~ScopedTimeLimits();
    ScopedTimeLimits(const ScopedTimeLimits&) = delete;
    ScopedTimeLimits& operator=(const ScopedTimeLimits&) = delete;

private:
    RequestTimeLimits m_saved;
};

// Points the online service's API host and the maker's host at the server
// (https, 127.0.0.1, its port) and makes the trusted test authority the only
// one the clients accept, for the guard's lifetime.
class ScopedFakeEndpoints
{
public:
    explicit ScopedFakeEndpoints(const FakeHttpsServer& server);
    ~ScopedFakeEndpoints();
    ScopedFakeEndpoints(const ScopedFakeEndpoints&) = delete;
    ScopedFakeEndpoints& operator=(const ScopedFakeEndpoints&) = delete;

private:
    ServiceEndpoints m_saved;
};

// A network access manager of the test's own (no proxy, no connections
// left from another test) as the application's shared one, for the guard's
// lifetime.
class ScopedNetworkManager
{
public:
    ScopedNetworkManager();
    ~ScopedNetworkManager();
    ScopedNetworkManager(const ScopedNetworkManager&) = delete;
    ScopedNetworkManager& operator=(const ScopedNetworkManager&) = delete;

    QNetworkAccessManager* manager() const { return m_manager.get(); }

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkAccessManager* m_saved;
};

// Runs the event loop until the predicate holds or the time is up (at most
// a second by default); true when it holds.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs = 1000);

} // namespace fakehttps
