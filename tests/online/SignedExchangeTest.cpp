#include "core/Compression.h"
#include "online/SignedRequest.h"
#include "online/SigningTestKey.h"
#include "shell/LogCapture.h"
#include "support/FakeHttpsServer.h"
#include "support/SettingsSandbox.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace signedexchangetest {

using fakehttps::FakeHttpsServer;
using fakehttps::RecordedRequest;
using fakehttps::ScriptedReply;

const QString kAgent = QStringLiteral("Signed Exchange Test Agent");

// What the signing server holds every request to: a POST of JSON to one of
// its two paths, the MAC of the raw body under the shared key in the
// Authorization header, the members in key order, a fresh time and an
// upper-case version-4 id.
void checkSignedRequest(const RecordedRequest& request)
{
    EXPECT_EQ(request.method, QByteArray("POST"));
    const bool compressed = request.path() == "/desktop-v2";
    EXPECT_TRUE(compressed || request.path() == "/desktop") << request.target.constData();
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(request.header("User-Agent"), kAgent.toUtf8());
    EXPECT_EQ(request.header("Accept-Encoding"), compressed ? QByteArray("gzip") : QByteArray("identity"));

    const QByteArray prefix = "HMAC-SHA256 id=PC;Signature=";
    const QByteArray authorization = request.header("Authorization");
    ASSERT_TRUE(authorization.startsWith(prefix)) << authorization.constData();
    const auto signature =
        QByteArray::fromBase64Encoding(authorization.mid(prefix.size()), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(signature) << authorization.constData();
    EXPECT_EQ(*signature, signingtestkey::referenceMac(signingtestkey::key(), request.body));

    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Every member stands after the one before it in key order, with no
    // blank anywhere outside the strings.
    qsizetype last = -1;
    for (const QString& key : body.keys()) {
        const qsizetype at = request.body.indexOf("\"" + key.toUtf8() + "\":");
        EXPECT_GT(at, last) << key.toStdString() << " in " << request.body.constData();
        last = at;
    }
    EXPECT_FALSE(request.body.contains("\": ") || request.body.contains(", \"") || request.body.contains('\n'));
    const QRegularExpression upperUuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    const QString id = body.value(QStringLiteral("requestId")).toString();
    EXPECT_TRUE(upperUuid.match(id).hasMatch()) << request.body.constData();
    EXPECT_TRUE(body.value(QStringLiteral("timestamp")).isDouble());
    EXPECT_LE(qAbs(body.value(QStringLiteral("timestamp")).toInteger() - QDateTime::currentSecsSinceEpoch()), 5);
}

enum class ReplyForm { Fresh, Old, Altered, Reordered, LowerCaseId };

// The server's reply to the request with that id, signed over its compact
// key-ordered form and written by the server's own hand.
QByteArray serverReply(const QString& requestId, ReplyForm form)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString id = form == ReplyForm::LowerCaseId ? requestId.toLower() : requestId;
    const qint64 time = form == ReplyForm::Old ? now - 301 : now;
    const QByteArray signedBytes =
        QStringLiteral(R"({"requestId":"%1","status":"received","timestamp":%2})").arg(id).arg(time).toUtf8();
    const QString signature =
        QString::fromLatin1(signingtestkey::referenceMac(signingtestkey::key(), signedBytes).toBase64());
    const QString status = form == ReplyForm::Altered ? QStringLiteral("receivEd") : QStringLiteral("received");
    if (form == ReplyForm::Reordered) {
        return QStringLiteral("{\n  \"timestamp\" : %1,\n  \"signature\" : \"%2\",\n  \"status\" : \"%3\",\n"
                              "  \"requestId\" : \"%4\"\n}\n")
            .arg(time)
            .arg(signature, status, id)
            .toUtf8();
    }
    return QStringLiteral(R"({"requestId":"%1","signature":"%2","status":"%3","timestamp":%4})")
        .arg(id, signature, status)
        .arg(time)
        .toUtf8();
}

ScriptedReply packedIfAsked(const QByteArray& json, bool compressed)
{
    if (!compressed)
        return ScriptedReply::json(200, json);
    ScriptedReply reply = ScriptedReply::json(200, gzipBytes(json));
    reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    return reply;
}

class SignedExchangeTest : public ::testing::Test
{
protected:
    SignedExchangeTest() : m_endpoints(m_server)
    {
        signingtestkey::store();
        m_server.requestCheck = checkSignedRequest;
    }

    // Posts the object and waits (at most a second) for the answer.
    std::unique_ptr<QNetworkReply> post(QJsonObject& request, bool compressed, const QByteArray& answer,
                                        bool packAnswer)
    {
        std::unique_ptr<QNetworkReply> reply(postSignedJsonRequest(request, kAgent, compressed));
        if (!reply)
            return reply;
        // The id exists once the request is signed; the answer is scripted
        // before the event loop lets the request out.
        const QString id = request.value(QStringLiteral("requestId")).toString();
        const QByteArray path = compressed ? "/desktop-v2" : "/desktop";
        m_server.script("POST", path, packedIfAsked(answer.isNull() ? serverReply(id, m_form) : answer, packAnswer));
        fakehttps::waitUntil([&] { return reply->isFinished(); });
        return reply;
    }

    SettingsSandbox m_sandbox;
    LogCapture m_log;
    FakeHttpsServer m_server;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
    ReplyForm m_form = ReplyForm::Fresh;
};

} // namespace signedexchangetest

using namespace signedexchangetest;

TEST_F(SignedExchangeTest, SignedRepliesAreCheckedOnBothPaths)
{
    struct Case
    {
        ReplyForm form;
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {ReplyForm::Fresh, "fresh", true},
        {ReplyForm::Old, "old", false},
        {ReplyForm::Altered, "altered", false},
        {ReplyForm::Reordered, "reordered", true},
        {ReplyForm::LowerCaseId, "requestId in lower case", true},
    };
    for (const bool compressed : {false, true}) {
        for (const Case& c : cases) {
            m_form = c.form;
            QJsonObject request{{QStringLiteral("action"), QStringLiteral("feedback")},
                                {QStringLiteral("message"), QStringLiteral("Gr\u00fc\u00dfe \u2013 \"quoted\"")},
                                {QStringLiteral("machineId"), QString()}};
            const std::unique_ptr<QNetworkReply> reply = post(request, compressed, QByteArray(), compressed);
            ASSERT_TRUE(reply) << c.name;
            ASSERT_TRUE(reply->isFinished()) << c.name;
            EXPECT_EQ(reply->error(), QNetworkReply::NoError) << c.name << ": " << reply->errorString().toStdString();
            const std::optional<QJsonObject> object = readSignedReply(reply.get(), compressed);
            ASSERT_TRUE(object.has_value()) << c.name << (compressed ? " packed" : "");
            EXPECT_EQ(verifySignedReply(*object, request), c.passes) << c.name << (compressed ? " packed" : "");
        }
    }
    EXPECT_EQ(m_server.requests().size(), 10);
    EXPECT_EQ(m_server.pendingScripts(), 0);
    EXPECT_TRUE(m_log.text().contains(QLatin1String("Server response had bad timestamp.")));
    EXPECT_TRUE(m_log.text().contains(QLatin1String("Server response had wrong signature")));
}

TEST_F(SignedExchangeTest, PackedBodiesAreUnpackedOnlyOnTheCompressedPathAndWithinTheCap)
{
    QByteArray padded = R"({"requestId":"X","timestamp":1)";
    padded.append(QByteArray(2 * 1024 * 1024, ' '));
    padded.append('}');
    struct Case
    {
        bool compressed;
        QByteArray answer;
        bool pack;
        bool readable;
    };
    const Case cases[] = {
        {true, R"({"requestId":"X","timestamp":1})", true, true},
        // A packed answer on the plain path is not taken.
        {false, R"({"requestId":"X","timestamp":1})", true, false},
        // Two megabytes unpacked: past the cap.
        {true, padded, true, false},
        {false, padded, false, false},
        {true, "<html>portal</html>", false, false},
    };
    for (const Case& c : cases) {
        QJsonObject request{{QStringLiteral("action"), QStringLiteral("feedback")}};
        const std::unique_ptr<QNetworkReply> reply = post(request, c.compressed, c.answer, c.pack);
        ASSERT_TRUE(reply && reply->isFinished());
        EXPECT_EQ(readSignedReply(reply.get(), c.compressed).has_value(), c.readable)
            << c.compressed << " " << c.pack << " " << c.answer.size();
    }
}

TEST_F(SignedExchangeTest, ASignedRequestFollowsNoRedirect)
{
    FakeHttpsServer elsewhere;
    QJsonObject request{{QStringLiteral("action"), QStringLiteral("feedback")}};
    std::unique_ptr<QNetworkReply> reply(postSignedJsonRequest(request, kAgent, false));
    ASSERT_TRUE(reply);
    m_server.script("POST", "/desktop", ScriptedReply::redirect(307, elsewhere.url("/desktop")));
    fakehttps::waitUntil([&] { return reply->isFinished(); });
    ASSERT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 307);
    EXPECT_FALSE(readSignedReply(reply.get(), false).has_value());
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    EXPECT_EQ(elsewhere.connectionsAccepted(), 0);
}

TEST_F(SignedExchangeTest, AnUntrustedServerGetsNothing)
{
    FakeHttpsServer impostor(fakehttps::untrustedIdentity());
    serviceEndpoints().port = impostor.port();
    QJsonObject request{{QStringLiteral("message"), QStringLiteral("private")}};
    std::unique_ptr<QNetworkReply> reply(postSignedJsonRequest(request, kAgent, true));
    ASSERT_TRUE(reply);
    fakehttps::waitUntil([&] { return reply->isFinished(); });
    ASSERT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(impostor.requests().isEmpty());
}

TEST_F(SignedExchangeTest, NothingIsSentWithoutAHostOrWithAFraction)
{
    QJsonObject fractional{{QStringLiteral("score"), 0.5}};
    EXPECT_EQ(postSignedJsonRequest(fractional, kAgent, false), nullptr);
    serviceEndpoints().host.clear();
    QJsonObject plain{{QStringLiteral("action"), QStringLiteral("feedback")}};
    EXPECT_EQ(postSignedJsonRequest(plain, kAgent, false), nullptr);
    EXPECT_TRUE(signedRequestUrl(false).isEmpty());
    fakehttps::waitUntil([] { return false; }, 50);
    EXPECT_EQ(m_server.connectionsAccepted(), 0);
}
