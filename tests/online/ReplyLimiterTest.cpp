// The size limit of a reply holds for what its caller gets: a compressed
// body, which Qt inflates itself, is counted inflated as it arrives, and a
// body that inflates past the limit ends the call at once as too large,
// whether the caller reads it at the end or as it comes, and whether the
// server closes the connection or holds it.

#include "online/MNetworkRequestHelper.h"
#include "support/FakeHttpsServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace replylimitertest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

constexpr qint64 kLimit = qint64(64) << 10;
// The time limits are the program's own (a minute for a call): a call that
// ends by its size ends long before.
constexpr int kEndsWithinMs = 5000;

// Bytes that gzip packs about four to one: inflated, they come in many
// lumps, each within what Qt inflates without suspicion.
QByteArray looselyPacked(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char('a' + (state >> 16) % 4);
    }
    return bytes;
}

// Line ends that gzip packs a thousand to one: Qt refuses to inflate such a
// body past a threshold of its own.
QByteArray tightlyPacked(qsizetype size)
{
    return QByteArray(size, '\n');
}

struct Case
{
    const char* name;
    bool streamed;
    QByteArray inflated;
    bool heldOpen;
};

class ReplyLimiterTest : public ::testing::Test
{
protected:
    ReplyLimiterTest() : m_endpoints(m_server) {}

    // Fetches the scripted answer under the limit, reading it as the kind of
    // call does; gives the reply once it ended, or after kEndsWithinMs.
    std::unique_ptr<QNetworkReply> fetch(const ScriptedReply& answer, bool streamed)
    {
        m_server.script("GET", "/list", answer);
        MNetworkRequestHelper helper(m_manager.manager());
        helper.url = m_server.url("/list");
        helper.limits = streamed ? downloadReplyLimits(kLimit) : callReplyLimits(kLimit);
        std::unique_ptr<QNetworkReply> reply(helper.get());
        if (reply == nullptr)
            return reply;
        if (streamed) {
            QNetworkReply* read = reply.get();
            QObject::connect(read, &QNetworkReply::readyRead, [this, read] { m_read += read->readAll(); });
        }
        QElapsedTimer clock;
        clock.start();
        fakehttps::waitUntil([&reply] { return reply->isFinished(); }, kEndsWithinMs);
        m_elapsedMs = clock.elapsed();
        if (!streamed && reply->isFinished() && reply->error() == QNetworkReply::NoError)
            m_read = reply->readAll();
        return reply;
    }

    FakeHttpsServer m_server;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
    QByteArray m_read;
    qint64 m_elapsedMs = 0;
};

TEST_F(ReplyLimiterTest, ACompressedBodyThatInflatesPastTheLimitEndsTheCallAtOnceAsTooLarge)
{
    const Case cases[] = {
        {"read at the end, refused by Qt's inflater", false, tightlyPacked(12 << 20), false},
        {"read at the end, refused by Qt's inflater, held open", false, tightlyPacked(12 << 20), true},
        {"read at the end, held open", false, looselyPacked(1 << 20), true},
        {"read as it comes", true, looselyPacked(1 << 20), false},
        {"read as it comes, held open", true, looselyPacked(1 << 20), true},
        {"read as it comes, refused by Qt's inflater, held open", true, tightlyPacked(12 << 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_read.clear();
        const std::unique_ptr<QNetworkReply> reply =
            fetch(ScriptedReply::gzipped("text/plain", c.inflated, c.heldOpen), c.streamed);
        ASSERT_NE(reply, nullptr);
        EXPECT_TRUE(reply->isFinished());
        EXPECT_LT(m_elapsedMs, kEndsWithinMs);
        EXPECT_EQ(ReplyLimiter::stopOf(reply.get()), ReplyLimiter::TooLarge);
        EXPECT_EQ(ReplyLimiter::failureText(reply.get()).toStdString(), "Reply larger than 64.0 KB");
        EXPECT_FALSE(ReplyLimiter::isConnectionFailure(reply.get()));
        EXPECT_FALSE(MNetworkReplyInfo::isHttpSuccess(reply.get()));
        EXPECT_TRUE(fakehttps::waitUntil([this] { return m_server.heldCount() == 0; }));
    }
}

// A compressed body that inflates to the limit and no further is read
// whole, at the end or as it comes.
TEST_F(ReplyLimiterTest, ACompressedBodyThatInflatesToTheLimitIsReadWhole)
{
    const Case cases[] = {
        {"read at the end, tightly packed", false, tightlyPacked(kLimit), false},
        {"read at the end, loosely packed", false, looselyPacked(kLimit), false},
        {"read as it comes, tightly packed", true, tightlyPacked(kLimit), false},
        {"read as it comes, loosely packed", true, looselyPacked(kLimit), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_read.clear();
        const std::unique_ptr<QNetworkReply> reply =
            fetch(ScriptedReply::gzipped("text/plain", c.inflated, c.heldOpen), c.streamed);
        ASSERT_NE(reply, nullptr);
        ASSERT_TRUE(reply->isFinished());
        EXPECT_EQ(ReplyLimiter::failureText(reply.get()).toStdString(), "No error");
        EXPECT_TRUE(MNetworkReplyInfo::isHttpSuccess(reply.get()));
        EXPECT_TRUE(m_read == c.inflated) << m_read.size() << " bytes read";
    }
}

} // namespace replylimitertest
