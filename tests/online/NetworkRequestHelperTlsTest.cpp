/*
 * Checks whom the request helper's GET accepts, using two local HTTPS servers that answer the same
 * path with different text. The scoped endpoints are built from the first server, while the second
 * runs with an untrusted identity, and both fetches go through one network manager, so the
 * server's identity is what decides the outcome.
 */
#include "online/MNetworkRequestHelper.h"
#include "support/FakeHttpsServer.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace requesthelpertlstest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

std::unique_ptr<QNetworkReply> fetch(QNetworkAccessManager* manager, const QUrl& url)
{
    MNetworkRequestHelper helper(manager);
    helper.url = url;
    helper.userAgent = QStringLiteral("agent");
    std::unique_ptr<QNetworkReply> reply(helper.get());
    if (reply) {
        // The wait's result is dropped, so a reply that has not finished in time is still
        // returned; the callers assert isFinished() before they look at it.
        fakehttps::waitUntil([&reply] { return reply->isFinished(); });
    }
    return reply;
}

// The helper's GETs trust the maker's hosts through the endpoint record: the
// fake of the tests' authority answers, one of an unknown authority is
// refused before the request is sent.
TEST(NetworkRequestHelperTlsTest, GetTrustsTheEndpointRecordsAuthoritiesOnly)
{
    // The servers are declared first, so the replies, the network manager and the endpoints are
    // destroyed before them.
    FakeHttpsServer trusted;
    FakeHttpsServer impostor(fakehttps::untrustedIdentity());
    trusted.script("GET", "/updates/list.txt", ScriptedReply::withType(200, "text/plain", "3.7.1"));
    impostor.script("GET", "/updates/list.txt", ScriptedReply::withType(200, "text/plain", "9.9"));
    fakehttps::ScopedFakeEndpoints endpoints(trusted);
    fakehttps::ScopedNetworkManager network;

    const std::unique_ptr<QNetworkReply> good = fetch(network.manager(), trusted.url("/updates/list.txt"));
    ASSERT_TRUE(good && good->isFinished());
    EXPECT_EQ(good->error(), QNetworkReply::NoError) << good->errorString().toStdString();
    EXPECT_EQ(good->readAll(), "3.7.1");
    ASSERT_EQ(trusted.requests().size(), 1);
    EXPECT_EQ(trusted.requests().front().header("User-Agent"), "agent");

    const std::unique_ptr<QNetworkReply> refused = fetch(network.manager(), impostor.url("/updates/list.txt"));
    ASSERT_TRUE(refused && refused->isFinished());
    EXPECT_EQ(refused->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(impostor.requests().isEmpty());
}

} // namespace requesthelpertlstest
