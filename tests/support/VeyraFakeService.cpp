#include "support/VeyraFakeService.h"

#include "core/Compression.h"

#include "online/VeyraEncoding.h"
#include "support/VeyraCredentialCodec.h"
#include "support/VeyraTestKeys.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace veyrafake {

namespace {

struct Route
{
    const char* method;
    const char* path;
};

constexpr Route kRoutes[] = {
    {"POST", "/assignment_/queryimages"}, {"POST", "/assignment_/uploadimages"},
    {"POST", "/assignment_/post"},        {"POST", "/authentication_/signin"},
    {"GET", "/account_/refreshtoken"},    {"GET", "/faculty_/orvantagetcourses"},
    {"POST", "/faculty_/orvantaaddcourse"},
};

// The digest as the service computes it, with the tests' keys.
QByteArray serviceDigest(const QByteArray& bytes)
{
    return keyedDigest(bytes, veyratestkeys::keys());
}

QByteArray urlText(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The body as one compact JSON object with "AppInfo", or an empty object
// after a failure is reported.
QJsonObject compactJsonObject(const QByteArray& bytes, const QByteArray& what)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        ADD_FAILURE() << what.constData() << ": not a JSON object: " << error.errorString().toStdString();
        return {};
    }
    EXPECT_EQ(document.toJson(QJsonDocument::Compact), bytes) << what.constData() << " is not compact";
    EXPECT_EQ(document.object().value(QLatin1String("AppInfo")).toObject(), VeyraFakeService::expectedAppInfo())
        << what.constData() << " lacks the AppInfo";
    return document.object();
}

void expectKeys(const QJsonObject& object, QSet<QString> required, const QSet<QString>& optional,
                const char* what)
{
    for (const QString& key : object.keys()) {
        if (!required.remove(key) && !optional.contains(key))
            ADD_FAILURE() << what << ": unexpected key " << key.toStdString();
    }
    for (const QString& missing : required)
        ADD_FAILURE() << what << ": missing key " << missing.toStdString();
}

bool isLowerHex(const QByteArray& text, qsizetype length)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]*$"));
    return text.size() == length && pattern.match(QString::fromLatin1(text)).hasMatch();
}

} // namespace

VeyraFakeService::VeyraFakeService(const fakehttps::TlsIdentity& identity)
    : server(identity)
{
    server.requestCheck = [this](const fakehttps::RecordedRequest& request) { check(request); };
}

QJsonObject VeyraFakeService::expectedAppInfo()
{
    return QJsonObject{{QStringLiteral("OS"), QStringLiteral("Win")},
                       {QStringLiteral("Product"), QStringLiteral("PC")},
                       {QStringLiteral("ProductVer"), 30700}};
}

void VeyraFakeService::check(const fakehttps::RecordedRequest& request)
{
    const QByteArray path = request.path();
    bool known = false;
    for (const Route& route : kRoutes) {
        if (path == route.path) {
            known = true;
            EXPECT_EQ(request.method, route.method) << path.constData();
        }
    }
    if (!known) {
        ADD_FAILURE() << "Not a call of the service: " << request.method.constData() << ' '
                      << request.target.constData();
        return;
    }
    EXPECT_EQ(request.target, path) << "a call of the service has no query";
    EXPECT_EQ(request.header("Orvanta-Client"), "Win Desktop/1.1");
    static const QRegularExpression agent(QStringLiteral("^PC v[0-9]+\\.[0-9]{2} on \\S.*$"));
    EXPECT_TRUE(agent.match(QString::fromLatin1(request.header("User-Agent"))).hasMatch())
        << "User-Agent: " << request.header("User-Agent").constData();
    const bool signIn = path == "/authentication_/signin";
    if (signIn) {
        EXPECT_FALSE(request.has("Authorization")) << "the sign-in carries an Authorization header";
    } else {
        // Header values arrive without their trailing blanks: "Bearer " alone
        // reads "Bearer".
        EXPECT_EQ(request.header("Authorization"), ("Bearer " + expectedToken.toLatin1()).trimmed())
            << path.constData();
    }
    // The call's own headers in the order it sets them (the network layer
    // adds a multipart body's type after them).
    {
        static const QByteArrayList own{"Orvanta-Client", "Authorization", "Content-Type", "User-Agent",
                                        "Orvanta-HMAC"};
        QByteArrayList names;
        for (const auto& header : request.headers) {
            if (own.contains(header.first))
                names << header.first;
        }
        QByteArrayList expected{"Orvanta-Client", "Authorization", "Content-Type", "User-Agent"};
        if (signIn)
            expected = {"Orvanta-Client", "Content-Type", "User-Agent"};
        else if (request.method == "GET")
            expected = {"Orvanta-Client", "Authorization", "User-Agent"};
        else if (path == "/assignment_/uploadimages")
            expected = {"Orvanta-Client", "Authorization", "User-Agent", "Content-Type"};
        else if (path == "/assignment_/post")
            expected = {"Orvanta-Client", "Authorization", "User-Agent", "Orvanta-HMAC", "Content-Type"};
        EXPECT_EQ(names.join(", "), expected.join(", ")) << "header order of " << path.constData();
    }
    if (request.method == "GET") {
        EXPECT_TRUE(request.body.isEmpty()) << path.constData();
        return;
    }
    const QByteArray type = request.header("Content-Type");
    if (path == "/assignment_/uploadimages") {
        checkUpload(request);
        return;
    }
    if (path == "/assignment_/post") {
        checkPost(request);
        return;
    }
    EXPECT_EQ(type, "application/json") << path.constData();
    const QJsonObject body = compactJsonObject(request.body, path);
    jsonBodies.append(body);
    if (signIn) {
        checkSignIn(body);
    } else if (path == "/assignment_/queryimages") {
        expectKeys(body, {QStringLiteral("AppInfo"), QStringLiteral("ImageHash")}, {}, "image query");
        EXPECT_TRUE(body.value(QLatin1String("ImageHash")).isArray());
        static const QRegularExpression hashText(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        for (const QJsonValue& hash : body.value(QLatin1String("ImageHash")).toArray()) {
            EXPECT_TRUE(hash.isString() && hashText.match(hash.toString()).hasMatch())
                << "image hash " << hash.toString().toStdString();
        }
    } else if (path == "/faculty_/orvantaaddcourse") {
        expectKeys(body,
                   {QStringLiteral("AppInfo"), QStringLiteral("numSemesters"), QStringLiteral("start"),
                    QStringLiteral("title")},
                   {QStringLiteral("cloneFrom")}, "new course");
        const int semesters = body.value(QLatin1String("numSemesters")).toInt();
        EXPECT_TRUE(semesters == 1 || semesters == 2) << semesters;
        EXPECT_TRUE(body.value(QLatin1String("start")).isDouble());
        EXPECT_TRUE(body.value(QLatin1String("title")).isString());
        if (body.contains(QLatin1String("cloneFrom"))) {
            EXPECT_FALSE(body.value(QLatin1String("cloneFrom")).toString().isEmpty());
        }
    }
}

void VeyraFakeService::checkSignIn(const QJsonObject& body)
{
    expectKeys(body,
               {QStringLiteral("AppInfo"), QStringLiteral("email"), QStringLiteral("password"),
                QStringLiteral("userType")},
               {}, "sign-in");
    EXPECT_EQ(body.value(QLatin1String("userType")).toString(), QStringLiteral("faculty"));
    const QByteArray key = veyratestkeys::keys().credentialKey;
    const QString email = body.value(QLatin1String("email")).toString();
    const QString password = body.value(QLatin1String("password")).toString();
    const std::optional<QString> plainEmail = veyracredential::decode(email, key);
    const std::optional<QString> plainPassword = veyracredential::decode(password, key);
    ASSERT_TRUE(plainEmail.has_value()) << "the e-mail address does not decode";
    ASSERT_TRUE(plainPassword.has_value()) << "the password does not decode";
    EXPECT_EQ(*plainEmail, expectedEmail);
    EXPECT_EQ(*plainPassword, expectedPassword);
    decodedEmails.append(*plainEmail);
    decodedPasswords.append(*plainPassword);
}

void VeyraFakeService::checkUpload(const fakehttps::RecordedRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    EXPECT_TRUE(type.startsWith("multipart/form-data")) << type.constData();
    const QList<fakehttps::MultipartPart> parts = fakehttps::parseMultipart(type, request.body);
    ASSERT_FALSE(parts.isEmpty()) << "the upload has no parts";
    EXPECT_EQ(parts[0].dispositionParameter("name"), "details");
    EXPECT_EQ(parts[0].header("Content-Type"), "application/json");
    const QJsonObject details = compactJsonObject(parts[0].body, "upload details");
    expectKeys(details, {QStringLiteral("AppInfo")}, {}, "upload details");
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const fakehttps::MultipartPart& part = parts[i];
        EXPECT_EQ(part.dispositionParameter("name"), "math-image");
        EXPECT_EQ(part.header("Content-Type"), "image/svg+xml");
        EXPECT_EQ(part.header("Content-Encoding"), "gzip");
        // The service names each image itself from what arrived.
        EXPECT_EQ(part.dispositionParameter("filename"), urlText(serviceDigest(part.body)));
        // What was named must be a drawing the service can show.
        const QByteArray svg = gunzipBytes(part.body);
        EXPECT_TRUE(svg.contains("<svg") && svg.trimmed().endsWith("</svg>"))
            << "image " << part.dispositionParameter("filename").constData() << " is not a gzip SVG document";
        uploadedNames.append(part.dispositionParameter("filename"));
    }
}

void VeyraFakeService::checkPost(const fakehttps::RecordedRequest& request)
{
    const QByteArray digest = request.header("Orvanta-HMAC");
    EXPECT_TRUE(isLowerHex(digest, 64)) << "Orvanta-HMAC: " << digest.constData();
    const QByteArray type = request.header("Content-Type");
    QByteArray json;
    if (type.startsWith("multipart/form-data")) {
        const QList<fakehttps::MultipartPart> parts = fakehttps::parseMultipart(type, request.body);
        ASSERT_EQ(parts.size(), 2) << "a post with its document has two parts";
        EXPECT_EQ(parts[0].dispositionParameter("name"), "json_assignment");
        EXPECT_EQ(parts[0].header("Content-Type"), "application/json");
        EXPECT_EQ(parts[1].dispositionParameter("name"), "original_assignment");
        EXPECT_EQ(parts[1].header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(parts[1].dispositionParameter("filename"), serviceDigest(parts[1].body).toHex());
        json = parts[0].body;
    } else {
        EXPECT_EQ(type, "application/json");
        json = request.body;
    }
    EXPECT_EQ(digest, serviceDigest(json).toHex()) << "the digest is not that of the JSON bytes";
    const QJsonObject body = compactJsonObject(json, "post");
    expectKeys(body, {QStringLiteral("AppInfo"), QStringLiteral("Assignment")}, {}, "post");
    jsonBodies.append(body);
    postedJson.append(json);
}

QString makeTokenWithPayload(const QByteArray& payload)
{
    return QString::fromLatin1(urlText(R"({"alg":"HS256","typ":"JWT"})") + '.' + urlText(payload) + '.' +
                               urlText("signature of the service"));
}

QString makeToken(qint64 exp, const QByteArray& subject)
{
    return makeTokenWithPayload(R"({"sub":")" + subject + R"(","exp":)" + QByteArray::number(exp) + "}");
}

} // namespace veyrafake
