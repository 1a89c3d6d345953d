/*
 * Sends real QNetworkAccessManager requests to a scripted HTTPS server in the same process and
 * checks both ends: what the client received and what the server recorded. A test scripts a reply
 * for a method and path, sends a request built by requestTo, runs waitUntil until the reply has
 * finished, and only then reads the results. The fixture supplies a server, the endpoints that
 * point to it and a network manager. The two trust tests build their own set, since each changes
 * one side of the certificate check.
 */
#include "platform/ServiceEndpoints.h"
#include "support/FakeHttpsServer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

#include <memory>

namespace fakehttpstest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

// Keeps a reply together with the TLS errors it reported. collectSslErrors stores a reference to
// this object in a lambda, so an Exchange must not move or go away while its reply can still emit.
struct Exchange
{
    std::unique_ptr<QNetworkReply> reply;
    QList<QSslError> sslErrors;
};

QNetworkRequest requestTo(const QUrl& url)
{
    // Redirects stay manual so that a 3xx answer reaches the test as it is. The TLS setup is taken
    // from serviceEndpoints() at the time of the call, so endpoints and certificate list must be
    // in place before a request is built.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    serviceEndpoints().applyTls(request);
    return request;
}

void collectSslErrors(Exchange& exchange)
{
    // Connect before the event loop runs again, or the signal is missed. Errors are appended
    // because one reply may emit the signal more than once.
    QObject::connect(exchange.reply.get(), &QNetworkReply::sslErrors,
                     [&exchange](const QList<QSslError>& errors) { exchange.sslErrors += errors; });
}

class FakeHttpsServerTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test waits on a server that
    // never listened.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // The order matters: endpoints is built from server, and destruction runs backwards, so the
    // network manager goes before the server it talks to.
    FakeHttpsServer server;
    fakehttps::ScopedFakeEndpoints endpoints{server};
    fakehttps::ScopedNetworkManager network;
};

TEST_F(FakeHttpsServerTest, RecordsMethodPathHeadersInOrderAndRawBody)
{
    // Scripted without the query, yet it answers /a/b?x=1: the reply is matched on the path, while
    // the recorded target keeps the query.
    server.script("POST", "/a/b", ScriptedReply::json(201, R"({"ok":true})"));
    QNetworkRequest request = requestTo(server.url("/a/b?x=1"));
    request.setRawHeader("X-First", "one");
    request.setRawHeader("X-Second", "two");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    // The explicit length keeps the leading zero byte; without it the array would end there and be
    // empty.
    const QByteArray body("\x00\x01\xff{raw}", 8);
    Exchange exchange{std::unique_ptr<QNetworkReply>(network.manager()->post(request, body)), {}};
    ASSERT_TRUE(fakehttps::waitUntil([&] { return exchange.reply->isFinished(); }));

    EXPECT_EQ(exchange.reply->error(), QNetworkReply::NoError) << exchange.reply->errorString().toStdString();
    EXPECT_EQ(exchange.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    EXPECT_EQ(exchange.reply->readAll(), R"({"ok":true})");
    ASSERT_EQ(server.requests().size(), 1);
    const fakehttps::RecordedRequest& recorded = server.requests().front();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.target, "/a/b?x=1");
    EXPECT_EQ(recorded.path(), "/a/b");
    EXPECT_EQ(recorded.body, body);
    EXPECT_EQ(recorded.header("x-first"), "one");
    // Qt adds headers of its own, so only the relative order is checked. A header that is not
    // found leaves its index at -1, which fails one of the two comparisons below.
    qsizetype first = -1;
    qsizetype second = -1;
    for (qsizetype i = 0; i < recorded.headers.size(); ++i) {
        if (recorded.headers[i].first == "X-First") {
            first = i;
        }
        if (recorded.headers[i].first == "X-Second") {
            second = i;
        }
    }
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(FakeHttpsServerTest, ScriptedRepliesOfOnePathAreUsedInOrder)
{
    // A second script for the same method and path queues behind the first instead of replacing
    // it. The body of the 500 reply can still be read, although the reply reports an error.
    server.script("GET", "/p", ScriptedReply::withType(200, "text/plain", "first"));
    server.script("GET", "/p", ScriptedReply::withType(500, "text/plain", "second"));
    for (const QByteArray& expected : {QByteArray("first"), QByteArray("second")}) {
        std::unique_ptr<QNetworkReply> reply(network.manager()->get(requestTo(server.url("/p"))));
        ASSERT_TRUE(fakehttps::waitUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->readAll(), expected);
    }
}

// The client refuses the certificate during the handshake: no request line
// and no body reach the server.
TEST(FakeHttpsServerTrustTest, ServerOfAnUntrustedAuthorityIsRefusedBeforeAnythingIsSent)
{
    FakeHttpsServer impostor(fakehttps::untrustedIdentity());
    // Scripted so that a request that did get through would be answered normally and fail the
    // checks below.
    impostor.script("POST", "/secret", ScriptedReply::json(200, "{}"));
    fakehttps::ScopedFakeEndpoints endpoints(impostor);
    fakehttps::ScopedNetworkManager network;
    Exchange exchange{std::unique_ptr<QNetworkReply>(
                          network.manager()->post(requestTo(impostor.url("/secret")), QByteArray("password=1"))),
                      {}};
    collectSslErrors(exchange);
    ASSERT_TRUE(fakehttps::waitUntil([&] { return exchange.reply->isFinished(); }));

    EXPECT_EQ(exchange.reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_FALSE(exchange.sslErrors.isEmpty());
    EXPECT_TRUE(impostor.requests().isEmpty());
    EXPECT_EQ(impostor.handshakesCompleted(), 0);
    // The client did reach this port, so the empty request list comes from the refused handshake
    // and not from a failed connection.
    EXPECT_GE(impostor.connectionsAccepted(), 1);
}

// Without the test list the fake's own authority is unknown too: trust in
// the tests comes from the list alone.
TEST(FakeHttpsServerTrustTest, TrustedFakeIsRefusedWithoutTheTestAuthorityList)
{
    FakeHttpsServer server;
    server.script("GET", "/x", ScriptedReply::json(200, "{}"));
    fakehttps::ScopedFakeEndpoints endpoints(server);
    // Has to come after the scoped endpoints are set up and before requestTo applies the TLS
    // settings.
    serviceEndpoints().testCaCertificates.clear();
    fakehttps::ScopedNetworkManager network;
    std::unique_ptr<QNetworkReply> reply(network.manager()->get(requestTo(server.url("/x"))));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(FakeHttpsServerTest, DelayedReplyArrivesAfterItsDelayAndHeldOneOnlyWhenReleased)
{
    server.script("GET", "/slow", [] {
        ScriptedReply reply = ScriptedReply::json(200, "{}");
        reply.delayMs = 150;
        return reply;
    }());
    // Started before the request, so the time also covers connecting; only a lower bound can be
    // checked.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> slow(network.manager()->get(requestTo(server.url("/slow"))));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return slow->isFinished(); }));
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_EQ(slow->error(), QNetworkReply::NoError);

    ScriptedReply held;
    held.hold = true;
    server.script("GET", "/held", held);
    std::unique_ptr<QNetworkReply> waiting(network.manager()->get(requestTo(server.url("/held"))));
    // The /slow request was the first record, so a size of 2 means the held one has arrived.
    ASSERT_TRUE(fakehttps::waitUntil([&] { return server.requests().size() == 2; }));
    // Here the timeout is the expected result: after 200 ms without an answer waitUntil returns
    // false.
    EXPECT_FALSE(fakehttps::waitUntil([&] { return waiting->isFinished(); }, 200));
    server.releaseHeld(ScriptedReply::withType(200, "text/plain", "late"));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return waiting->isFinished(); }));
    EXPECT_EQ(waiting->readAll(), "late");
}

TEST_F(FakeHttpsServerTest, RedirectTargetSeesNothingWhenTheClientDoesNotFollow)
{
    FakeHttpsServer target;
    // A 307 asks the client to repeat the method and body, so following it would hand the posted
    // bytes to the second server.
    server.script("POST", "/moved", ScriptedReply::redirect(307, target.url("/elsewhere")));
    std::unique_ptr<QNetworkReply> reply(
        network.manager()->post(requestTo(server.url("/moved")), QByteArray("secret")));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 307);
    EXPECT_TRUE(target.requests().isEmpty());
    EXPECT_EQ(target.connectionsAccepted(), 0);
}

TEST_F(FakeHttpsServerTest, RequestCheckRunsOnEveryRequestAndUnscriptedOnesFailTheTest)
{
    int checked = 0;
    server.requestCheck = [&checked](const fakehttps::RecordedRequest&) { ++checked; };
    // Declared outside the macro because the status is read after it. The wait belongs inside,
    // since the server reports the failure while the event loop runs.
    std::unique_ptr<QNetworkReply> reply;
    EXPECT_NONFATAL_FAILURE(
        {
            reply.reset(network.manager()->get(requestTo(server.url("/nobody"))));
            fakehttps::waitUntil([&] { return reply->isFinished(); });
        },
        "unscripted request: GET /nobody");
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

TEST_F(FakeHttpsServerTest, MultipartBodyIsSplitIntoItsPartsWithTheirHeaders)
{
    server.script("POST", "/upload", ScriptedReply::json(200, "{}"));
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart details;
    details.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    details.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="details")");
    details.setBody(R"({"a":1})");
    multipart->append(details);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/svg+xml");
    file.setRawHeader("Content-Encoding", "gzip");
    file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="math-image"; filename="abc")");
    // The content has a line that starts with two dashes like a delimiter; the parser must split
    // at the real boundary only.
    const QByteArray fileBytes("\x1f\x8b\r\n--not-a-boundary\r\n\x00", 22);
    file.setBody(fileBytes);
    multipart->append(file);
    std::unique_ptr<QNetworkReply> reply(network.manager()->post(requestTo(server.url("/upload")), multipart));
    // The multipart must live as long as the upload, so the reply, which exists only after post
    // returns, becomes its owner.
    multipart->setParent(reply.get());
    ASSERT_TRUE(fakehttps::waitUntil([&] { return reply->isFinished(); }));

    ASSERT_EQ(server.requests().size(), 1);
    const fakehttps::RecordedRequest& recorded = server.requests().front();
    const QList<fakehttps::MultipartPart> parts =
        fakehttps::parseMultipart(recorded.header("Content-Type"), recorded.body);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].dispositionParameter("name"), "details");
    EXPECT_EQ(parts[0].header("Content-Type"), "application/json");
    EXPECT_EQ(parts[0].body, R"({"a":1})");
    EXPECT_EQ(parts[1].dispositionParameter("name"), "math-image");
    EXPECT_EQ(parts[1].dispositionParameter("filename"), "abc");
    EXPECT_EQ(parts[1].header("content-encoding"), "gzip");
    EXPECT_EQ(parts[1].body, fileBytes);
    // Without a boundary parameter there is nothing to split by, and the result is an empty list.
    EXPECT_TRUE(fakehttps::parseMultipart("multipart/form-data", recorded.body).isEmpty());
}

} // namespace fakehttpstest
