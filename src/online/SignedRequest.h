#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Requests to the maker's request-signing server: JSON objects posted over
// https and signed with HMAC-SHA256 under the key the program shares with
// the server. Each request carries a fresh id and the client's time, so a
// reply can be matched to its request and a captured request cannot be
// replayed later; the server signs its replies the same way.
//
// The bytes a signature covers are those of Qt's compact JSON writer: no
// blanks, the members of every object in ascending key order, strings in
// UTF-8, numbers only as whole numbers (docs/design.md spells it out for the
// server's side).

// Seconds a reply's time may lie from the client's, either way.
inline constexpr qint64 kSignedReplyMaximumSkew = 300;
// A signed reply, packed or unpacked, is refused beyond this size.
inline constexpr qsizetype kMaxSignedReplyBytes = qsizetype(1) << 20;

// The object in the form its signature covers.
QByteArray compactSignedJson(const QJsonObject& object);
// True when every number in the object, at any depth, is a whole number
// below 2^53 in magnitude, which the writer prints as plain digits and every
// reader takes back exactly: only such objects are signed, so that the
// server can write the same bytes again.
bool holdsOnlyWholeNumbers(const QJsonObject& object);

// The 32-byte HMAC-SHA256 of the bytes under the shared key. The key is put
// together from its stored order for this one computation and wiped after.
QByteArray signedRequestMac(const QByteArray& bytes);

// Adds a new upper-case "requestId" and the time as the integer
// "timestamp", writes the body and the Authorization header value
// ("HMAC-SHA256 id=<edition code>;Signature=<base64 of the MAC>"). False,
// with nothing added, when the object holds a number that is not a whole
// number (see holdsOnlyWholeNumbers).
bool signJsonRequest(QJsonObject& request, QByteArray& body, QByteArray& authorization);
bool signJsonRequest(QJsonObject& request, QByteArray& body, QByteArray& authorization, qint64 nowSeconds);

// "https://" + the request-signing host + "/desktop-v2" for the compressed
// variant, else "/desktop"; empty when no host is configured.
QUrl signedRequestUrl(bool compressed);

// Signs the object and posts it on the application's shared network
// manager (or the given one); the caller owns the reply and keeps the
// object, which now holds its "requestId" and "timestamp", for the reply
// check. Redirects are never followed. The reply is held to the time limits
// of a short call and to kMaxSignedReplyBytes while it arrives. Null, with
// nothing sent, when no host is configured or the object cannot be signed.
QNetworkReply* postSignedJsonRequest(QJsonObject& request, const QString& userAgent, bool compressed);
QNetworkReply* postSignedJsonRequest(QNetworkAccessManager* manager, QJsonObject& request, const QString& userAgent,
                                     bool compressed);

// The JSON object of a signed reply's body. A body the server sent
// gzip-compressed (only on the compressed path) is unpacked first; nothing
// when the body, packed or unpacked, is larger than kMaxSignedReplyBytes,
// is damaged, or is not one JSON object.
std::optional<QJsonObject> signedReplyObject(const QByteArray& body, bool gzipEncoded);
// The same from a finished reply: its "Content-Encoding" says whether the
// body is packed; only the compressed path accepts a packed body.
std::optional<QJsonObject> readSignedReply(QNetworkReply* reply, bool compressed);

// True when the reply answers the request (same "requestId", letter case
// aside), is fresh (its "timestamp" within 300 seconds of the client's
// time) and carries the server's signature over the rest of it. Each
// failure is logged as a warning.
bool verifySignedReply(QJsonObject reply, const QJsonObject& request);
bool verifySignedReply(QJsonObject reply, const QJsonObject& request, qint64 nowSeconds);

// Whether two byte strings are equal, in a time that depends only on their
// lengths, so that a forged MAC learns nothing from how soon it is refused.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);
