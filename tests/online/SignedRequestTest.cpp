#include "core/Compression.h"
#include "online/SignedRequest.h"
#include "online/VeyraKeys.h"
#include "online/SigningTestKey.h"
#include "shell/LogCapture.h"
#include "support/SettingsSandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

namespace signedrequesttest {

constexpr qint64 kNow = 1766200000;

QByteArray testSigningKey()
{
    return signingtestkey::key();
}

QByteArray referenceMac(const QByteArray& key, const QByteArray& bytes)
{
    return signingtestkey::referenceMac(key, bytes);
}

class SignedRequestTest : public ::testing::Test
{
protected:
    SignedRequestTest() { signingtestkey::store(); }

    SettingsSandbox m_sandbox;
    LogCapture m_log;
};

// A reply as the server writes it: the members in the order given, its own
// bytes (not our writer's), signed over the compact key-ordered form.
struct ServerReply
{
    QString requestId;
    qint64 timestamp = kNow;
    QString message = QStringLiteral("Thank you");
    int status = 1;
};

QByteArray serverCompactBody(const ServerReply& reply)
{
    return QStringLiteral(R"({"message":"%1","requestId":"%2","status":%3,"timestamp":%4})")
        .arg(reply.message, reply.requestId)
        .arg(reply.status)
        .arg(reply.timestamp)
        .toUtf8();
}

QString serverSignature(const ServerReply& reply)
{
    return QString::fromLatin1(referenceMac(testSigningKey(), serverCompactBody(reply)).toBase64());
}

QJsonObject parsedObject(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.constData();
    return document.object();
}

// The signed reply as it arrives: members in another order, with blanks.
QJsonObject arrivingReply(const ServerReply& reply, const QString& signature)
{
    return parsedObject(QStringLiteral("{ \"signature\" : \"%1\",\n  \"timestamp\": %2, \"status\": %3,\n"
                                       "  \"requestId\": \"%4\", \"message\": \"%5\" }")
                            .arg(signature)
                            .arg(reply.timestamp)
                            .arg(reply.status)
                            .arg(reply.requestId, reply.message)
                            .toUtf8());
}

QJsonObject signedTestRequest()
{
    QJsonObject request{{QStringLiteral("action"), QStringLiteral("feedback")}};
    QByteArray body;
    QByteArray authorization;
    EXPECT_TRUE(signJsonRequest(request, body, authorization, kNow));
    return request;
}

} // namespace signedrequesttest

using namespace signedrequesttest;

TEST_F(SignedRequestTest, TheBodyHasItsMembersInKeyOrderWithoutBlanksAndTheHeaderCarriesItsMac)
{
    QJsonObject request{{QStringLiteral("message"), QStringLiteral("Hello, world")},
                        {QStringLiteral("action"), QStringLiteral("feedback")},
                        {QStringLiteral("machineId"), QString()}};
    QByteArray body;
    QByteArray authorization;
    ASSERT_TRUE(signJsonRequest(request, body, authorization, kNow));

    // Upper-case hexadecimal in groups of 8-4-4-4-12, version 4, RFC 4122 variant.
    const QString uuid = QStringLiteral("([0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12})");
    const QRegularExpression form(
        QString::fromUtf8(R"re(^\{"action":"feedback","machineId":"","message":"Hello, world",)re") +
        QStringLiteral(R"re("requestId":")re") + uuid + QStringLiteral(R"re(","timestamp":1766200000\}$)re"));
    const QRegularExpressionMatch match = form.match(QString::fromUtf8(body));
    ASSERT_TRUE(match.hasMatch()) << body.constData();
    EXPECT_EQ(request.value(QStringLiteral("requestId")).toString(), match.captured(1));
    EXPECT_EQ(request.value(QStringLiteral("timestamp")).toInteger(), kNow);

    const QByteArray expectedMac = referenceMac(testSigningKey(), body);
    EXPECT_EQ(authorization, QByteArray("HMAC-SHA256 id=PC;Signature=") + expectedMac.toBase64());
    EXPECT_EQ(signedRequestMac(body), expectedMac);
}

TEST_F(SignedRequestTest, EqualObjectsGetDifferentIdsAndSignatures)
{
    QJsonObject first{{QStringLiteral("action"), QStringLiteral("feedback")}};
    QJsonObject second = first;
    QByteArray bodies[2];
    QByteArray headers[2];
    ASSERT_TRUE(signJsonRequest(first, bodies[0], headers[0], kNow));
    ASSERT_TRUE(signJsonRequest(second, bodies[1], headers[1], kNow));
    EXPECT_NE(first.value(QStringLiteral("requestId")), second.value(QStringLiteral("requestId")));
    EXPECT_NE(bodies[0], bodies[1]);
    EXPECT_NE(headers[0], headers[1]);
}

// What a server must write to match: the form is Qt's compact writer's, and
// these cases pin it (escapes, key order beyond ASCII, nesting, numbers).
TEST(SignedRequestCompactJsonTest, TheSignedFormIsPinned)
{
    struct Case
    {
        QJsonObject object;
        const char* expected;
    };
    const Case cases[] = {
        {QJsonObject{}, "{}"},
        {QJsonObject{{"b", 2}, {"a", 1}, {"B", 0}}, R"({"B":0,"a":1,"b":2})"},
        {QJsonObject{{"text", QStringLiteral("quote\" back\\ /slash\n\t\r\b\f")}},
         R"({"text":"quote\" back\\ /slash\n\t\r\b\f"})"},
        {QJsonObject{{"control", QString(QChar(0x01)) + QChar(0x1f)}}, R"({"control":"\u0001\u001f"})"},
        {QJsonObject{{"text", QStringLiteral("π ≥ é \U0001F600")}},
         "{\"text\":\"\xcf\x80 \xe2\x89\xa5 \xc3\xa9 \xf0\x9f\x98\x80\"}"},
        {QJsonObject{{QStringLiteral("é"), 1}, {"z", 2}, {"A", 3}}, "{\"A\":3,\"z\":2,\"\xc3\xa9\":1}"},
        {QJsonObject{{"list", QJsonArray{1, QJsonObject{{"y", true}, {"x", QJsonValue()}}, "s"}}},
         R"({"list":[1,{"x":null,"y":true},"s"]})"},
        {QJsonObject{{"n", qint64(-9007199254740991LL)}, {"t", qint64(4102444800LL)}, {"w", 1e15}},
         R"({"n":-9007199254740991,"t":4102444800,"w":1000000000000000})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compactSignedJson(c.object), QByteArray(c.expected));
    }
}

TEST(SignedRequestCompactJsonTest, OnlyWholeNumbersThatPrintAsDigitsMaySign)
{
    struct Case
    {
        QJsonValue value;
        bool signable;
    };
    const Case cases[] = {
        {QJsonValue(qint64(1766200000)), true},
        {QJsonValue(-3), true},
        {QJsonValue(3.0), true},
        {QJsonValue(1.5), false},
        {QJsonValue(-0.25), false},
        {QJsonValue(1766200000.0), true},
        {QJsonValue(1e15), true},
        // Qt writes 1e16 as "1e+16"; past 2^53 readers round.
        {QJsonValue(1e16), false},
        {QJsonValue(qint64(9007199254740991LL)), true},
        {QJsonValue(qint64(-9007199254740991LL)), true},
        {QJsonValue(qint64(9007199254740992LL)), false},
        {QJsonValue(1e300), false},
        {QJsonValue(QJsonArray{1, 2.25}), false},
        {QJsonValue(QJsonObject{{"inner", QJsonObject{{"deep", 0.5}}}}), false},
        {QJsonValue(QJsonArray{1, QJsonObject{{"k", 2}}}), true},
        {QJsonValue(QStringLiteral("1.5")), true},
    };
    for (const Case& c : cases) {
        const QJsonObject object{{"v", c.value}};
        EXPECT_EQ(holdsOnlyWholeNumbers(object), c.signable) << compactSignedJson(object).constData();
    }
}

TEST_F(SignedRequestTest, AnObjectWithAFractionIsNotSigned)
{
    QJsonObject request{{QStringLiteral("score"), 0.5}};
    QByteArray body = "stale";
    QByteArray authorization = "stale";
    EXPECT_FALSE(signJsonRequest(request, body, authorization, kNow));
    EXPECT_TRUE(body.isEmpty());
    EXPECT_TRUE(authorization.isEmpty());
    EXPECT_FALSE(request.contains(QStringLiteral("requestId")));
}

TEST_F(SignedRequestTest, SignedRepliesAreCheckedForTheirRequestTimeAndSignature)
{
    const QJsonObject request = signedTestRequest();
    const QString id = request.value(QStringLiteral("requestId")).toString();
    ASSERT_EQ(id, id.toUpper());

    struct Case
    {
        const char* name;
        ServerReply reply;
        qint64 clientTime;
        const char* failure; // null: passes
    };
    const Case cases[] = {
        {"fresh", {id}, kNow, nullptr},
        {"id in lower case", {id.toLower()}, kNow, nullptr},
        {"300 s old", {id, kNow - 300}, kNow, nullptr},
        {"301 s old", {id, kNow - 301}, kNow, "Server response had bad timestamp."},
        {"300 s ahead", {id, kNow + 300}, kNow, nullptr},
        {"301 s ahead", {id, kNow + 301}, kNow, "Server response had bad timestamp."},
        {"client clock far off", {id}, kNow + 86400, "Server response had bad timestamp."},
        {"another request's id", {QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()}, kNow,
         "Server response had wrong requestId."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const QJsonObject reply = arrivingReply(c.reply, serverSignature(c.reply));
        EXPECT_EQ(verifySignedReply(reply, request, c.clientTime), c.failure == nullptr) << c.name;
        if (c.failure) {
            EXPECT_TRUE(log.text().contains(QLatin1String(c.failure))) << c.name << ": " << log.text().toStdString();
        }
    }
}

TEST_F(SignedRequestTest, AnyAlteredCharacterBreaksTheSignatureButOrderAndBlanksDoNot)
{
    const QJsonObject request = signedTestRequest();
    const ServerReply original{request.value(QStringLiteral("requestId")).toString()};
    const QString signature = serverSignature(original);
    ASSERT_TRUE(verifySignedReply(arrivingReply(original, signature), request, kNow));

    // Each member changed after signing, by one character or one unit.
    ServerReply altered[4] = {original, original, original, original};
    altered[0].message = QStringLiteral("Thank yoU");
    altered[1].status = 2;
    altered[2].timestamp = kNow - 1;
    altered[3].message = QStringLiteral("Thank you ");
    for (const ServerReply& reply : altered) {
        LogCapture log;
        EXPECT_FALSE(verifySignedReply(arrivingReply(reply, signature), request, kNow)) << reply.message.toStdString();
        EXPECT_TRUE(log.text().contains(QLatin1String("Server response had wrong signature")));
    }

    // A member the signature does not cover.
    QJsonObject extra = arrivingReply(original, signature);
    extra.insert(QStringLiteral("note"), QStringLiteral("added"));
    EXPECT_FALSE(verifySignedReply(extra, request, kNow));
}

TEST_F(SignedRequestTest, ASignatureIsDecodedLeniently)
{
    const QJsonObject request = signedTestRequest();
    const ServerReply reply{request.value(QStringLiteral("requestId")).toString()};
    const QString signature = serverSignature(reply);

    struct Case
    {
        QString signature;
        bool passes;
    };
    const Case cases[] = {
        // Characters outside the alphabet are skipped.
        {signature.left(10) + QStringLiteral("\n*") + signature.mid(10), true},
        // 31 bytes of the right MAC.
        {QString::fromLatin1(QByteArray::fromBase64(signature.toLatin1()).left(31).toBase64()), false},
        // The right MAC with a byte more.
        {QString::fromLatin1((QByteArray::fromBase64(signature.toLatin1()) + 'x').toBase64()), false},
        {QString(), false},
        // The MAC under another key.
        {QString::fromLatin1(referenceMac(QByteArray(64, 'k'), serverCompactBody(reply)).toBase64()), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verifySignedReply(arrivingReply(reply, c.signature), request, kNow), c.passes)
            << c.signature.toStdString();
    }
}

TEST_F(SignedRequestTest, MissingMembersAreNamedInTheLog)
{
    const QJsonObject request = signedTestRequest();
    const ServerReply reply{request.value(QStringLiteral("requestId")).toString()};
    const QJsonObject whole = arrivingReply(reply, serverSignature(reply));

    struct Case
    {
        const char* removed;
        const char* failure;
    };
    const Case cases[] = {
        {"requestId", "Server response missing requestId"},
        {"timestamp", "Server response missing timestamp"},
        {"signature", "Server response missing signature"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        QJsonObject partial = whole;
        partial.remove(QLatin1String(c.removed));
        EXPECT_FALSE(verifySignedReply(partial, request, kNow)) << c.removed;
        EXPECT_TRUE(log.text().contains(QLatin1String(c.failure))) << c.removed;
    }

    // A timestamp that is no 32-bit integer counts as 0, far in the past.
    QJsonObject textTime = whole;
    textTime.insert(QStringLiteral("timestamp"), QStringLiteral("1766200000"));
    EXPECT_FALSE(verifySignedReply(textTime, request, kNow));

    // A request that was never signed matches no reply, not even one
    // without an id of its own.
    QJsonObject emptyId = whole;
    emptyId.insert(QStringLiteral("requestId"), QString());
    EXPECT_FALSE(verifySignedReply(emptyId, QJsonObject{}, kNow));
}

TEST_F(SignedRequestTest, TheKeyComesFromTheSettingsAndFallsBackWhenUnusable)
{
    const QByteArray body = R"({"a":1})";
    EXPECT_EQ(signedRequestMac(body), referenceMac(testSigningKey(), body));

    // Without the setting, the built-in key signs; a malformed setting falls
    // back to it with a warning that names the entry but not its value.
    {
        QSettings settings;
        settings.remove(QLatin1String(VeyraKeySetting::Group));
    }
    const QByteArray builtIn = signedRequestMac(body);
    EXPECT_NE(builtIn, referenceMac(testSigningKey(), body));
    SigningKeyMaterial material = builtInSigningKey();
    QByteArray key = restoreSigningKey(material);
    EXPECT_EQ(builtIn, referenceMac(key, body));
    EXPECT_NE(key, material.storedKey);

    const QString shortKey = QString::fromLatin1(testSigningKey().left(63).toHex());
    {
        QSettings settings;
        settings.setValue(QStringLiteral("VeyraKeys/SigningKey"), shortKey);
        settings.setValue(QStringLiteral("VeyraKeys/SigningCycle"), QStringLiteral("64,1"));
    }
    LogCapture log;
    EXPECT_EQ(signedRequestMac(body), builtIn);
    EXPECT_TRUE(log.text().contains(QLatin1String("VeyraKeys/SigningKey")));
    EXPECT_TRUE(log.text().contains(QLatin1String("VeyraKeys/SigningCycle")));
    EXPECT_FALSE(log.text().contains(shortKey.left(16)));
}

TEST(SignedRequestKeyTest, TheStoredOrderRestoresToTheKey)
{
    const QByteArray key = testSigningKey();
    const VeyraKeyMaterial::Cycle cycles[] = {{5, 7}, {9, 3}, {3, 1}, {1, 1}, {33, 1}};
    for (const VeyraKeyMaterial::Cycle& cycle : cycles) {
        const QByteArray stored = storedSigningKeyOrder(key, cycle);
        ASSERT_EQ(stored.size(), key.size()) << cycle.multiplier;
        EXPECT_NE(stored, key) << cycle.multiplier;
        SigningKeyMaterial material{stored, cycle};
        EXPECT_EQ(restoreSigningKey(material), key) << cycle.multiplier << "," << cycle.addend;
    }
    // Cycles that never come back to byte 0 are refused.
    EXPECT_TRUE(storedSigningKeyOrder(key, {64, 1}).isEmpty());
    EXPECT_TRUE(storedSigningKeyOrder(key, {2, 1}).isEmpty());
    EXPECT_TRUE(storedSigningKeyOrder(key.left(32), {5, 7}).isEmpty());
    EXPECT_TRUE(restoreSigningKey(SigningKeyMaterial{key.left(63), {5, 7}}).isEmpty());
}

TEST(SignedReplyBodyTest, APackedReplyIsUnpackedWithinTheCap)
{
    const QByteArray json = R"({"requestId":"A","timestamp":1})";
    const std::optional<QJsonObject> packed = signedReplyObject(gzipBytes(json), true);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->value(QStringLiteral("requestId")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(signedReplyObject(json, false).has_value());

    // Two megabytes of blanks pack into a few kilobytes but unpack past the
    // cap; a trailer that claims less than the stream holds is caught too.
    QByteArray padded = json;
    padded.append(QByteArray(2 * 1024 * 1024, ' '));
    const QByteArray bomb = gzipBytes(padded);
    ASSERT_LT(bomb.size(), kMaxSignedReplyBytes);
    EXPECT_FALSE(signedReplyObject(bomb, true).has_value());
    QByteArray lying = bomb;
    lying[lying.size() - 4] = char(json.size());
    lying[lying.size() - 3] = 0;
    lying[lying.size() - 2] = 0;
    lying[lying.size() - 1] = 0;
    EXPECT_FALSE(signedReplyObject(lying, true).has_value());

    const QByteArray cases[] = {QByteArray("not gzip at all, not even close"), gzipBytes("[1,2]"),
                                gzipBytes("{\"a\":"), QByteArray()};
    for (const QByteArray& body : cases) {
        EXPECT_FALSE(signedReplyObject(body, true).has_value()) << body.toHex().constData();
    }
    EXPECT_FALSE(signedReplyObject(padded, false).has_value());
    EXPECT_FALSE(signedReplyObject("[1]", false).has_value());
}

TEST(SignedRequestTimingTest, MacsCompareByEveryByte)
{
    const QByteArray mac(32, 'm');
    struct Case
    {
        QByteArray other;
        bool equal;
    };
    QByteArray lastDiffers = mac;
    lastDiffers[31] = 'n';
    QByteArray firstDiffers = mac;
    firstDiffers[0] = 'n';
    const Case cases[] = {{mac, true},           {lastDiffers, false}, {firstDiffers, false},
                          {mac.left(31), false}, {mac + 'm', false},   {QByteArray(), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(constantTimeEquals(mac, c.other), c.equal) << c.other.constData();
    }
    EXPECT_TRUE(constantTimeEquals(QByteArray(), QByteArray()));
}
