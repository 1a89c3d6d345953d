#include "online/SignedRequest.h"

#include "catalog/ProgramInfo.h"
#include "core/Compression.h"
#include "core/MLogFile.h"
#include "core/SystemHelpers.h"
#include "online/VeyraEncoding.h"
#include "online/ReplyLimiter.h"
#include "online/VeyraKeys.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include <cmath>

namespace {

const QString kSignedRequestIdKey = QStringLiteral("requestId");
const QString kSignedTimestampKey = QStringLiteral("timestamp");
const QString kSignedSignatureKey = QStringLiteral("signature");
// 2^53: every whole number below it is exact as a double.
constexpr double kLargestExactJsonInteger = 9007199254740992.0;

void warnSignedReply(const char* message)
{
    appLog().addFormatted(MLogFile::Warning, "%s", message);
}

bool isPlainJsonDigits(const QByteArray& text)
{
    qsizetype start = text.startsWith('-') ? 1 : 0;
    if (start >= text.size())
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

bool valueHoldsOnlyWholeNumbers(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        // Beyond 2^53 numbers are rounded by Qt's reader (and by most
        // others), so a server could not write the same digits again.
        const double number = value.toDouble();
        if (!(std::abs(number) < kLargestExactJsonInteger) || number != std::floor(number))
            return false;
        // Judged by what the writer prints, which is what gets signed.
        const QByteArray written = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return isPlainJsonDigits(written.mid(1, written.size() - 2));
    }
    case QJsonValue::Array:
        for (const QJsonValue& element : value.toArray()) {
            if (!valueHoldsOnlyWholeNumbers(element))
                return false;
        }
        return true;
    case QJsonValue::Object:
        return holdsOnlyWholeNumbers(value.toObject());
    default:
        return true;
    }
}

} // namespace

QByteArray compactSignedJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool holdsOnlyWholeNumbers(const QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!valueHoldsOnlyWholeNumbers(it.value()))
            return false;
    }
    return true;
}

bool constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    // Read through a volatile so that the loop is not cut short.
    const volatile unsigned char result = difference;
    return result == 0;
}

QByteArray signedRequestMac(const QByteArray& bytes)
{
    SigningKeyMaterial material = readSigningKey();
    QByteArray key = restoreSigningKey(material);
    material.scrub();
    QByteArray mac = hmacSha256(key, bytes);
    scrubByteArray(key);
    return mac;
}

bool signJsonRequest(QJsonObject& request, QByteArray& body, QByteArray& authorization)
{
    return signJsonRequest(request, body, authorization, QDateTime::currentSecsSinceEpoch());
}

bool signJsonRequest(QJsonObject& request, QByteArray& body, QByteArray& authorization, qint64 nowSeconds)
{
    if (!holdsOnlyWholeNumbers(request)) {
        body.clear();
        authorization.clear();
        return false;
    }
    request.insert(kSignedRequestIdKey, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    request.insert(kSignedTimestampKey, nowSeconds);
    body = compactSignedJson(request);
    const QByteArray mac = signedRequestMac(body);
    authorization = QStringLiteral("HMAC-SHA256 id=%1;Signature=%2")
                        .arg(programInfo().editionCode().toQString(), QString::fromLatin1(mac.toBase64()))
                        .toLatin1();
    return true;
}

QUrl signedRequestUrl(bool compressed)
{
    const ServiceEndpoints& endpoints = serviceEndpoints();
    if (!endpoints.isAvailable())
        return {};
    // The signing host is reached over https whatever the record's scheme.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(endpoints.host);
    if (endpoints.port >= 0)
        url.setPort(endpoints.port);
    url.setPath(compressed ? QStringLiteral("/desktop-v2") : QStringLiteral("/desktop"));
    return url;
}

QNetworkReply* postSignedJsonRequest(QJsonObject& request, const QString& userAgent, bool compressed)
{
    return postSignedJsonRequest(globalObject.networkManager, request, userAgent, compressed);
}

QNetworkReply* postSignedJsonRequest(QNetworkAccessManager* manager, QJsonObject& request, const QString& userAgent,
                                     bool compressed)
{
    const QUrl url = signedRequestUrl(compressed);
    if (manager == nullptr || !url.isValid())
        return nullptr;
    QByteArray body;
    QByteArray authorization;
    if (!signJsonRequest(request, body, authorization))
        return nullptr;

    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Without a header of ours Qt would offer gzip on the plain path too and
    // unpack the reply itself, outside the reply's cap.
    networkRequest.setRawHeader("Accept-Encoding", compressed ? "gzip" : "identity");
    networkRequest.setRawHeader("Authorization", authorization);
    serviceEndpoints().applyTls(networkRequest);
    // A signed request goes to the signing host and nowhere else.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->post(networkRequest, body);
    // Held to the cap while it arrives, not only when it is read.
    ReplyLimiter::attach(reply, callReplyLimits(kMaxSignedReplyBytes));
    return reply;
}

std::optional<QJsonObject> signedReplyObject(const QByteArray& body, bool gzipEncoded)
{
    if (body.size() > kMaxSignedReplyBytes)
        return std::nullopt;
    QByteArray text = body;
    if (gzipEncoded) {
        text = gunzipBytes(body, kMaxSignedReplyBytes);
        if (text.isEmpty())
            return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QJsonObject> readSignedReply(QNetworkReply* reply, bool compressed)
{
    if (reply == nullptr)
        return std::nullopt;
    // One byte past the cap is enough to know the body is too large.
    const QByteArray body = reply->read(kMaxSignedReplyBytes + 1);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const bool gzipEncoded = encoding == "gzip";
    if (gzipEncoded && !compressed)
        return std::nullopt;
    if (!encoding.isEmpty() && encoding != "identity" && !gzipEncoded)
        return std::nullopt;
    return signedReplyObject(body, gzipEncoded);
}

bool verifySignedReply(QJsonObject reply, const QJsonObject& request)
{
    return verifySignedReply(std::move(reply), request, QDateTime::currentSecsSinceEpoch());
}

bool verifySignedReply(QJsonObject reply, const QJsonObject& request, qint64 nowSeconds)
{
    if (!reply.contains(kSignedRequestIdKey)) {
        warnSignedReply("Server response missing requestId");
        return false;
    }
    // A request that was never signed has no id for any reply to match.
    const QJsonValue requestId = request.value(kSignedRequestIdKey);
    if (!requestId.isString() ||
        reply.value(kSignedRequestIdKey).toString().compare(requestId.toString(), Qt::CaseInsensitive) != 0) {
        warnSignedReply("Server response had wrong requestId.");
        return false;
    }
    if (!reply.contains(kSignedTimestampKey)) {
        warnSignedReply("Server response missing timestamp");
        return false;
    }
    const qint64 serverTime = reply.value(kSignedTimestampKey).toInt(0);
    if (qAbs(nowSeconds - serverTime) > kSignedReplyMaximumSkew) {
        warnSignedReply("Server response had bad timestamp.");
        return false;
    }
    if (!reply.contains(kSignedSignatureKey)) {
        warnSignedReply("Server response missing signature");
        return false;
    }
    // Characters outside the base64 alphabet are skipped.
    const QByteArray signature = QByteArray::fromBase64(reply.value(kSignedSignatureKey).toString().toLatin1());
    reply.remove(kSignedSignatureKey);
    const QByteArray mac = signedRequestMac(compactSignedJson(reply));
    if (!constantTimeEquals(mac, signature)) {
        warnSignedReply("Server response had wrong signature");
        return false;
    }
    return true;
}
