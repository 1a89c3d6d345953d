/*
 * Runs an HTTPS server inside the test process, on certificates generated at run time, and swaps
 * the application's endpoints, time limits and network manager for the length of a test. Bytes
 * from a connection gather in m_pending until parseRequest finds a whole request; readFrom then
 * records it, lets the test look at it and has answer take the next scripted reply for its method
 * and path, which writeReply sends. A held reply parks the socket in m_held until releaseHeld.
 * Everything moves through Qt signals, so a test must keep an event loop running, as waitUntil
 * does.
 */
#include "support/FakeHttpsServer.h"

#include "core/Compression.h"
#include "shell/MGlobalObject.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <utility>

namespace fakehttps {

namespace {

// --- Certificates ------------------------------------------------------------

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
// Like KeyFree, lets unique_ptr release an OpenSSL object through its own free function, so that a
// throw from require still frees what was built so far.
struct CertificateFree
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePtr = std::unique_ptr<X509, CertificateFree>;

// Turns a failed OpenSSL step into an exception, since those functions report failure by their
// return value.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

// P-256 keys: made in a millisecond, where RSA keys would take a noticeable
// part of a test's time.
KeyPtr makeKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key generation");
    return key;
}

// The context tells OpenSSL where computed values come from: "hash" is taken over the subject's
// public key, and "keyid" copies the issuer's subject key identifier. Both must therefore be in
// place before the extension that needs them is made.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// A null issuer makes a self-signed certificate: the new certificate then acts as its own issuer,
// which is why its subject name is filled in before the issuer name is copied from it. `issuerKey`
// must be the private key that belongs to the issuer.
CertificatePtr makeCertificate(EVP_PKEY* subjectKey, const char* commonName, long serial, X509* issuer,
                               EVP_PKEY* issuerKey, bool authority)
{
    CertificatePtr certificate(X509_new());
    require(certificate != nullptr, "allocation");
    // The field counts from zero, so 2 means X.509 version 3, the version that has extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Valid from an hour ago, so that a clock a little behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7L * 24 * 3600);
    X509_set_pubkey(certificate.get(), subjectKey);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test fixtures"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                               -1, 0);
    X509* issuerCertificate = issuer ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuerCertificate));
    addExtension(certificate.get(), issuerCertificate, NID_subject_key_identifier, "hash");
    if (authority) {
        addExtension(certificate.get(), issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate.get(), issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate.get(), issuerCertificate, NID_authority_key_identifier, "keyid:always");
        addExtension(certificate.get(), issuerCertificate, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate.get(), issuerCertificate, NID_key_usage, "critical,digitalSignature");
        addExtension(certificate.get(), issuerCertificate, NID_ext_key_usage, "serverAuth");
        // The test URLs name the host by address, so the alternative name is an IP entry and not a
        // DNS name.
        addExtension(certificate.get(), issuerCertificate, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    require(X509_sign(certificate.get(), issuerKey, EVP_sha256()) > 0, "signature");
    return certificate;
}

QByteArray certificatePem(X509* certificate)
{
    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && PEM_write_bio_X509(bio, certificate) == 1, "certificate PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's own memory, so the bytes are copied before the BIO is
    // freed.
    QByteArray pem(data, static_cast<qsizetype>(size));
    BIO_free(bio);
    return pem;
}

QByteArray keyPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no pass phrase: the PEM is unencrypted, and QSslKey can read it without one.
    require(bio != nullptr && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "key PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, static_cast<qsizetype>(size));
    BIO_free(bio);
    return pem;
}

// Makes the self-signed authority first, since its certificate and key are needed to issue the
// server's. The authority's private key is freed on return, so nothing more can be signed by it
// later.
TlsIdentity makeIdentity(const char* authorityName)
{
    const KeyPtr authorityKey = makeKey();
    const CertificatePtr authority =
        makeCertificate(authorityKey.get(), authorityName, 1, nullptr, authorityKey.get(), true);
    const KeyPtr serverKey = makeKey();
    const CertificatePtr server =
        makeCertificate(serverKey.get(), "127.0.0.1", 2, authority.get(), authorityKey.get(), false);
    TlsIdentity identity;
    identity.caCertificate = QSslCertificate(certificatePem(authority.get()), QSsl::Pem);
    identity.serverCertificate = QSslCertificate(certificatePem(server.get()), QSsl::Pem);
    identity.serverKey = QSslKey(keyPem(serverKey.get()), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    // Qt's constructors give a null object for PEM they cannot read instead of throwing, so the
    // failure is caught here.
    require(!identity.caCertificate.isNull() && !identity.serverCertificate.isNull() &&
                !identity.serverKey.isNull(),
            "reading back");
    return identity;
}

// --- HTTP --------------------------------------------------------------------

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Parsing state of one request: nothing until the head is complete; then
// either the whole body is there (by Content-Length or a closed chunked
// body) or more must be read.
enum class ParseState { NeedMore, Complete, Malformed };

// Parses from the start of the buffer on each call and keeps no state between calls, so the caller
// simply tries again when more bytes have come. `consumed` is set only on Complete; with any other
// result `request` may be partly filled and must not be used. Bytes beyond `consumed` belong to
// the next request.
ParseState parseRequest(const QByteArray& buffer, RecordedRequest& request, qsizetype& consumed)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return ParseState::NeedMore;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // Method, target and version, as in "GET /a?b=1 HTTP/1.1"; the version is not looked at.
    if (requestLine.size() != 3)
        return ParseState::Malformed;
    request = RecordedRequest();
    request.method = requestLine[0];
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // Rejects a line without a colon and also one with an empty name, where the colon is at 0.
        if (colon <= 0)
            return ParseState::Malformed;
        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    const qsizetype bodyStart = headEnd + 4;
    // Chunked coding is tested first, so a Content-Length sent along with it is ignored.
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        qsizetype at = bodyStart;
        QByteArray body;
        for (;;) {
            const qsizetype lineEnd = buffer.indexOf("\r\n", at);
            if (lineEnd < 0)
                return ParseState::NeedMore;
            bool ok = false;
            // The size is hexadecimal and may be followed by extensions after a semicolon:
            // "1a;x=1" gives 26.
            const qsizetype size = buffer.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0)
                return ParseState::Malformed;
            at = lineEnd + 2;
            if (size == 0) {
                const qsizetype trailerEnd = buffer.indexOf("\r\n", at);
                if (trailerEnd < 0)
                    return ParseState::NeedMore;
                consumed = trailerEnd + 2;
                request.body = body;
                return ParseState::Complete;
            }
            // The line break after the chunk's data must have arrived too; it is skipped below but
            // not added to the body.
            if (buffer.size() < at + size + 2)
                return ParseState::NeedMore;
            body += buffer.mid(at, size);
            at += size + 2;
        }
    }
    bool ok = true;
    const QByteArray lengthText = request.header("Content-Length");
    // Without a Content-Length the body is empty and the request ends with its head.
    const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
    if (!ok || length < 0)
        return ParseState::Malformed;
    if (buffer.size() < bodyStart + length)
        return ParseState::NeedMore;
    request.body = buffer.mid(bodyStart, length);
    consumed = bodyStart + length;
    return ParseState::Complete;
}

// The method's case is levelled, the path's is not: "get" and "/Files" give "GET /Files".
QByteArray scriptKey(const QByteArray& method, const QByteArray& path)
{
    return method.toUpper() + ' ' + path;
}

} // namespace

// Built on the first call. If makeIdentity throws, the static stays uninitialised and the next
// call tries again.
const TlsIdentity& trustedIdentity()
{
    static const TlsIdentity identity = makeIdentity("Trusted test authority");
    return identity;
}

const TlsIdentity& untrustedIdentity()
{
    static const TlsIdentity identity = makeIdentity("Unknown authority");
    return identity;
}

// An absent header and one with an empty value look the same here; hasHeader tells them apart.
QByteArray headerValue(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool hasHeader(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray RecordedRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

ScriptedReply ScriptedReply::json(int status, const QByteArray& body)
{
    return withType(status, "application/json", body);
}

ScriptedReply ScriptedReply::withType(int status, const QByteArray& contentType, const QByteArray& body)
{
    ScriptedReply reply;
    reply.status = status;
    reply.headers.append({"Content-Type", contentType});
    reply.body = body;
    return reply;
}

ScriptedReply ScriptedReply::redirect(int status, const QUrl& location)
{
    ScriptedReply reply;
    reply.status = status;
    reply.headers.append({"Location", location.toEncoded()});
    return reply;
}

// Only `hold` matters in this reply: answer parks the socket and drops the rest, and the real
// answer is the one given to releaseHeld.
ScriptedReply ScriptedReply::held()
{
    ScriptedReply reply;
    reply.hold = true;
    return reply;
}

ScriptedReply ScriptedReply::gzipped(const QByteArray& contentType, const QByteArray& inflated, bool heldOpen)
{
    ScriptedReply reply = withType(200, contentType, gzipBytes(inflated));
    reply.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
    if (heldOpen) {
        // With a compressed body of 40 bytes the client is told 41 and waits for a last byte that
        // is not sent.
        reply.announcedLength = reply.body.size() + 1;
        reply.keepOpen = true;
    }
    return reply;
}

QByteArray MultipartPart::dispositionParameter(const QByteArray& parameter) const
{
    const QList<QByteArray> pieces = header("Content-Disposition").split(';');
    // Starts at 1 because piece 0 is the disposition type. In `form-data; name="file"` piece 1
    // gives the parameter "name" with the value file, its quotes removed.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces[i].trimmed();
        const qsizetype equals = piece.indexOf('=');
        if (equals > 0 && piece.left(equals).trimmed() == parameter) {
            QByteArray value = piece.mid(equals + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Walks from delimiter to delimiter. With boundary X and the body "--X\r\nA:
// 1\r\n\r\nbody\r\n--X--", the part starts at 5 and the next delimiter's line break is found at
// 17, so the part is "A: 1" with the body "body". A fault anywhere discards the parts already read
// and returns an empty list.
QList<MultipartPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QByteArray boundary;
    for (const QByteArray& piece : contentType.split(';')) {
        const QByteArray trimmed = piece.trimmed();
        if (trimmed.startsWith("boundary=")) {
            boundary = trimmed.mid(9);
            if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
                boundary = boundary.mid(1, boundary.size() - 2);
        }
    }
    if (boundary.isEmpty())
        return {};
    const QByteArray delimiter = "--" + boundary;
    QList<MultipartPart> parts;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0)
        return {};
    for (;;) {
        at += delimiter.size();
        // The closing delimiter is the only way out that returns parts.
        if (body.mid(at, 2) == "--")
            return parts;
        if (body.mid(at, 2) != "\r\n")
            return {};
        at += 2;
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0)
            return {};
        const QByteArray partBytes = body.mid(at, next - at);
        const qsizetype headEnd = partBytes.indexOf("\r\n\r\n");
        MultipartPart part;
        const QByteArray head = headEnd < 0 ? partBytes : partBytes.left(headEnd);
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray clean = line.trimmed();
            const qsizetype colon = clean.indexOf(':');
            if (colon > 0)
                part.headers.append({clean.left(colon), clean.mid(colon + 1).trimmed()});
        }
        part.body = headEnd < 0 ? QByteArray() : partBytes.mid(headEnd + 4);
        parts.append(part);
        // Skips just the line break, so that `at` stands on the delimiter again, as the top of the
        // loop expects.
        at = next + 2;
    }
}

// --- The server ----------------------------------------------------------------

FakeHttpsServer::FakeHttpsServer(const TlsIdentity& identity, QObject* parent)
    : QObject(parent)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(identity.serverCertificate);
    configuration.setPrivateKey(identity.serverKey);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // HTTP/1.1 only: no protocol is offered, so the client does not move to
    // HTTP/2, which this server does not speak.
    configuration.setAllowedNextProtocols({});
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_connectionsAccepted; });
    connect(&m_server, &QSslServer::errorOccurred, this, [this] { ++m_handshakeFailures; });
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &FakeHttpsServer::accept);
    // Listening starts after the signals are connected, so no connection goes uncounted. Port 0
    // lets the system choose; a failure to listen shows only through isListening.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeHttpsServer::~FakeHttpsServer()
{
    m_server.close();
}

bool FakeHttpsServer::isListening() const
{
    return m_server.isListening();
}

quint16 FakeHttpsServer::port() const
{
    return m_server.serverPort();
}

QUrl FakeHttpsServer::url(const QByteArray& path) const
{
    // Parsed whole, so that a query in the path stays a query.
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port()) + QString::fromLatin1(path));
}

// Replies for the same key queue up and are used in the order given. The path must carry no query,
// because answer looks up the request's path without one: a request for "/files?limit=2" uses the
// script for "/files".
void FakeHttpsServer::script(const QByteArray& method, const QByteArray& path, const ScriptedReply& reply)
{
    m_scripts[scriptKey(method, path)].append(reply);
}

int FakeHttpsServer::pendingScripts() const
{
    int count = 0;
    for (const QList<ScriptedReply>& replies : m_scripts)
        count += int(replies.size());
    return count;
}

void FakeHttpsServer::releaseHeld(const ScriptedReply& reply)
{
    // The list is emptied before anything is written. Replying may close the sockets, and a socket
    // still in m_held when it disconnects would be counted as closed by the client.
    const QList<QSslSocket*> held = std::exchange(m_held, {});
    for (QSslSocket* socket : held)
        writeReply(socket, reply);
}

// Takes every connection that is ready and makes its socket a child of this server, so that it
// lives no longer than the server does.
void FakeHttpsServer::accept()
{
    while (QTcpSocket* next = m_server.nextPendingConnection()) {
        auto* socket = qobject_cast<QSslSocket*>(next);
        if (!socket) {
            next->deleteLater();
            continue;
        }
        ++m_handshakesCompleted;
        socket->setParent(this);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            // Only a socket still waiting in m_held is counted; a connection that ends after its
            // reply is not.
            if (m_held.removeAll(socket) > 0)
                ++m_clientDisconnects;
            socket->deleteLater();
        });
        // Request bytes may have arrived before readyRead was connected, and no further signal
        // need come for them.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void FakeHttpsServer::readFrom(QSslSocket* socket)
{
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    // One read can bring part of a request or several at once, so parsing goes on until the buffer
    // holds no complete request.
    for (;;) {
        RecordedRequest request;
        qsizetype consumed = 0;
        const ParseState state = parseRequest(buffer, request, consumed);
        if (state == ParseState::NeedMore)
            return;
        if (state == ParseState::Malformed) {
            ADD_FAILURE() << "The fake server received a malformed request";
            buffer.clear();
            socket->disconnectFromHost();
            return;
        }
        buffer.remove(0, consumed);
        m_requests.append(request);
        // The check and the signal both run before answer looks up the script, so a test may still
        // add the reply from either of them.
        if (requestCheck)
            requestCheck(request);
        Q_EMIT requestRecorded();
        answer(socket, request);
    }
}

void FakeHttpsServer::answer(QSslSocket* socket, const RecordedRequest& request)
{
    // Looking up an unknown key adds an empty queue, which pendingScripts counts as 0.
    QList<ScriptedReply>& queue = m_scripts[scriptKey(request.method, request.path())];
    if (queue.isEmpty()) {
        ADD_FAILURE() << "The fake server got an unscripted request: " << request.method.constData() << ' '
                      << request.target.constData();
        writeReply(socket, ScriptedReply::withType(404, "text/plain", "not scripted"));
        return;
    }
    const ScriptedReply reply = queue.takeFirst();
    // Tested before the delay, so a held reply ignores its delayMs.
    if (reply.hold) {
        m_held.append(socket);
        return;
    }
    if (reply.delayMs <= 0) {
        writeReply(socket, reply);
        return;
    }
    // The client may hang up during the delay and the socket be deleted; the QPointer is then null
    // and nothing is written. With the server as the timer's context, the call is dropped when the
    // server goes first.
    QPointer<QSslSocket> target(socket);
    QTimer::singleShot(reply.delayMs, this, [target, reply] {
        if (target)
            writeReply(target, reply);
    });
}

// Sends the whole reply at once and does not look at `hold` or `delayMs`, so a reply passed to
// releaseHeld goes out immediately.
void FakeHttpsServer::writeReply(QSslSocket* socket, const ScriptedReply& reply)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                       (reply.reason.isEmpty() ? reasonPhrase(reply.status) : reply.reason) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        bytes += name + ": " + value + "\r\n";
    // A chunked reply carries no length, so announcedLength has no effect on it. Otherwise 0 is a
    // valid announced length, and only a negative one falls back to the body's size.
    if (reply.chunkSize > 0)
        bytes += "Transfer-Encoding: chunked\r\n";
    else
        bytes += "Content-Length: " +
                 QByteArray::number(reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size()) + "\r\n";
    // One request per connection keeps the record of connections readable.
    bytes += "Connection: close\r\n\r\n";
    if (reply.chunkSize > 0) {
        // A body of 10 bytes with a chunkSize of 4 goes out as chunks of 4, 4 and 2 before the
        // closing zero chunk; an empty body sends the zero chunk alone. Sizes are written in
        // hexadecimal.
        for (qsizetype at = 0; at < reply.body.size(); at += reply.chunkSize) {
            const QByteArray chunk = reply.body.mid(at, reply.chunkSize);
            bytes += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        bytes += "0\r\n\r\n";
    } else {
        bytes += reply.body;
    }
    socket->write(bytes);
    // disconnectFromHost sends what is still waiting to be written before it closes, so the reply
    // is not cut short.
    if (!reply.keepOpen)
        socket->disconnectFromHost();
}

SilentTcpServer::SilentTcpServer()
    : m_server(std::make_unique<QTcpServer>())
{
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            ++m_accepted;
            // Read and dropped, so that the client's handshake never waits
            // on a full buffer; nothing is ever answered.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++m_closedByClient;
                socket->deleteLater();
            });
        }
    });
    m_server->listen(QHostAddress::LocalHost, 0);
}

// Defined here because the header only declares QTcpServer, and unique_ptr needs the full type to
// delete it.
SilentTcpServer::~SilentTcpServer() = default;

quint16 SilentTcpServer::port() const
{
    return m_server->serverPort();
}

quint16 closedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before close, since a server that is not listening reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The longest limit, 500, is below the 1000 ms that waitUntil allows by default, which leaves a
// test time to see a single limit run out.
RequestTimeLimits shortTimeLimits()
{
    RequestTimeLimits limits;
    limits.connectMs = 200;
    limits.callMs = 300;
    limits.uploadMs = 300;
    limits.downloadIdleMs = 200;
    limits.downloadMs = 500;
    return limits;
}

// The old limits are saved before the body replaces them. Nested guards must end in reverse order,
// or an earlier guard's values are put back last.
ScopedTimeLimits::ScopedTimeLimits(const RequestTimeLimits& limits)
    : m_saved(serviceEndpoints().timeLimits)
{
    serviceEndpoints().timeLimits = limits;
}

ScopedTimeLimits::~ScopedTimeLimits()
{
    serviceEndpoints().timeLimits = m_saved;
}

// The port is read once, so the server must already be listening. The whole endpoint record is
// saved, time limits included: limits changed while this guard lives are undone when it ends.
ScopedFakeEndpoints::ScopedFakeEndpoints(const FakeHttpsServer& server)
    : m_saved(serviceEndpoints())
{
    ServiceEndpoints& endpoints = serviceEndpoints();
    endpoints.scheme = QStringLiteral("https");
    endpoints.host = QStringLiteral("127.0.0.1");
    endpoints.port = server.port();
    endpoints.onlineApiHost = QStringLiteral("127.0.0.1");
    endpoints.onlineApiPort = server.port();
    // Replaces the list, so a server built with untrustedIdentity is signed by an authority
    // missing from it.
    endpoints.testCaCertificates = {trustedIdentity().caCertificate};
}

ScopedFakeEndpoints::~ScopedFakeEndpoints()
{
    serviceEndpoints() = m_saved;
}

ScopedNetworkManager::ScopedNetworkManager()
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_saved(globalObject.networkManager)
{
    m_manager->setProxy(QNetworkProxy::NoProxy);
    globalObject.networkManager = m_manager.get();
}

ScopedNetworkManager::~ScopedNetworkManager()
{
    // Runs before the member m_manager is destroyed, so the global pointer is not left on a
    // deleted manager. The saved manager is only pointed to, not owned.
    globalObject.networkManager = m_saved;
}

// The predicate is tested before the deadline, so a condition that already holds succeeds even
// with a timeout of 0, and one that comes true in the last round still counts. Each round handles
// events for about 5 ms, which is also how far the wait can overrun, plus the time of a slow
// handler.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace fakehttps
