#pragma once

#include "support/FakeHttpsServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The online assignment service as the tests play it: an HTTPS fake that
// holds every request to the service's protocol and fails the running test
// on any breach. The client must have the keys of VeyraTestKeys.h in its
// settings, since the fake decodes credentials and checks digests with them.
//
// On every request: a path of the service with its method; "Orvanta-Client:
// Win Desktop/1.1"; a user agent "PC v<major>.<minor> on <system>";
// "Authorization: Bearer <expectedToken>" on all but the sign-in, which has
// none; the call's own headers in the order it sets them; JSON bodies
// compact, typed application/json and carrying "AppInfo".
// Per call: the sign-in's credentials decoded with the inverse key matrix
// equal the expected plain texts; image hashes are 43 characters of the URL
// alphabet; each uploaded image is named by the keyed digest of its bytes,
// after the "details" part; the post's "Orvanta-HMAC" is the keyed digest of
// its JSON bytes, and a document file is named by its own digest; a new
// course has the keys of the service and no empty "cloneFrom".
namespace veyrafake {

class VeyraFakeService
{
public:
    explicit VeyraFakeService(const fakehttps::TlsIdentity& identity = fakehttps::trustedIdentity());

    fakehttps::FakeHttpsServer server;
    // The token every call but the sign-in must carry.
    QString expectedToken;
    QString expectedEmail;
    QString expectedPassword;

    // What the checks took out of the requests, in arrival order.
    QList<QString> decodedEmails;
    QList<QString> decodedPasswords;
    QList<QByteArray> uploadedNames;
    QList<QByteArray> postedJson;
    QList<QJsonObject> jsonBodies;

    static QJsonObject expectedAppInfo();

private:
    void check(const fakehttps::RecordedRequest& request);
    void checkSignIn(const QJsonObject& body);
    void checkUpload(const fakehttps::RecordedRequest& request);
    void checkPost(const fakehttps::RecordedRequest& request);
};

// A token in the web-token form ("<header>.<payload>.<signature>", each part
// base64 in the URL alphabet) whose payload carries the exp value.
QString makeToken(qint64 exp, const QByteArray& subject = "teacher-17");
// The same with a payload given as it stands.
QString makeTokenWithPayload(const QByteArray& payload);

} // namespace veyrafake
