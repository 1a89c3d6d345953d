/*
 * Talks to the online service: it signs in, keeps the token fresh and stored, and makes the
 * course, image and posting calls. A call builds its request with buildRequest, gets its reply
 * limits through limited(), and normally ends in a replyFinished slot, where checkReply tells
 * success from failure before a signal or a state change passes the outcome on. Token, expiry,
 * user details and the renewal timer form one sign-in state: parseWebToken sets the expiry,
 * scheduleTokenRefresh the timer, and signOut clears them together. restoreFromSettings has to run
 * before renewals can happen, because it connects the timer.
 */
#include "online/MVeyraInterface.h"

#include "core/MLogFile.h"
#include "core/SystemHelpers.h"
#include "online/MNetworkRequestHelper.h"
#include "online/MVeyraImage.h"
#include "online/ReplyLimiter.h"
#include "online/VeyraEncoding.h"
#include "platform/SecretStore.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include <limits>

const char* const MVeyraInterface::kTokenSecret = "OrvantaWorksToken";

namespace {

constexpr char kSettingsGroup[] = "Veyra";
constexpr char kTokenKey[] = "token";
constexpr char kEmailKey[] = "email";

// Renew twenty minutes before the token runs out.
constexpr qint64 kRenewLeadSeconds = 1200;
// A failed renewal is tried again after two minutes while enough is left.
constexpr int kRenewRetryMs = 120000;
constexpr qint64 kLapseSeconds = 130;
// Exp values beyond this (the year 5138) are not a time a token runs out.
constexpr qint64 kLargestExp = 100000000000LL;

// Written over a stored value before it is removed, so that the value does
// not survive in a block of the settings file that a rewrite leaves behind.
QString storedValueFiller()
{
    return QString(142, QLatin1Char('#'));
}

void logTokenWarning(const QString& text)
{
    globalObject.log.addFormatted(MLogFile::Warning, "%s -- %s", "MVeyraInterface::parseWebToken",
                                  text.toUtf8().constData());
}

// The exp value as the warning quotes it: a text is quoted as it stands,
// cut short; any other value by its kind.
QString describeExp(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().left(32);
    // Seventeen significant digits tell any two doubles apart, so the log shows exactly the value
    // that was refused.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    // An undefined value would land here too, but parseWebToken has checked by then that the key
    // exists.
    return value.isArray() ? QStringLiteral("(array)") : QStringLiteral("(object)");
}

// Only a 400 whose body is a JSON object can name a next step. Another status, a body that does
// not parse or an unknown step text gives None, which doneSignIn then reports as a plain refusal.
MVeyraInterface::SignInNextStep nextStepOf(int status, const QByteArray& body)
{
    if (status != 400)
        return MVeyraInterface::None;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue step = document.object().value(QLatin1String("nextStep"));
    if (!document.isObject() || !step.isString())
        return MVeyraInterface::None;
    if (step.toString() == QLatin1String("sign-in-on-web"))
        return MVeyraInterface::SignInOnWeb;
    if (step.toString() == QLatin1String("update-app"))
        return MVeyraInterface::UpdateApp;
    return MVeyraInterface::None;
}

// A page that is not the service's reply (a hotel's or an airport's sign-on
// page answers 200 with HTML): for the calls whose empty answer would be
// taken as real data, that is a failure.
void requireJson(MVeyraActionResult& result)
{
    // An error found earlier stays, so the first reason is the one reported. The plain comparison
    // is enough because checkReply has already lower-cased the type and cut off its parameters.
    if (!result.failed && result.contentType != QLatin1String("application/json")) {
        result.setError(QStringLiteral("The reply is not the service's (%1)")
                            .arg(result.contentType.isEmpty() ? QStringLiteral("no content type")
                                                              : result.contentType));
    }
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString settingsKey(const char* key)
{
    // Gives the full path, such as "Veyra/token", for a QSettings without an open group.
    // eraseStoredValue opens the group itself and takes the bare key.
    return QLatin1String(kSettingsGroup) + QLatin1Char('/') + QLatin1String(key);
}

} // namespace

// --- User details ----------------------------------------------------------------

MVeyraUserInfo::~MVeyraUserInfo()
{
    clear();
}

void MVeyraUserInfo::clear()
{
    scrubString(firstName);
    scrubString(lastName);
    scrubString(location);
    scrubString(phone);
}

void MVeyraUserInfo::fillFromJson(const QJsonObject& object)
{
    // Cleared first, so that a field the reply leaves out ends empty instead of keeping the
    // previous user's value.
    clear();
    const auto take = [&object](const char* key, QString& field) {
        if (object.contains(QLatin1String(key)))
            field = object.value(QLatin1String(key)).toString();
    };
    take("FirstName", firstName);
    take("LastName", lastName);
    take("Location", location);
    take("Phone", phone);
}

// --- The client -------------------------------------------------------------------

MVeyraInterface::MVeyraInterface(QObject* parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // Registered so that signals carrying these types also work over queued connections.
    qRegisterMetaType<MVeyraActionResult>();
    qRegisterMetaType<MVeyraInterface::SignInNextStep>();
    // One firing does one renewal or one step of a long wait; whoever handles it has to set the
    // next wait, or renewing stops.
    refreshTimer.setSingleShot(true);
}

MVeyraInterface::~MVeyraInterface()
{
    // Only the copies in memory go. Calling signOut here would also remove the stored token that
    // restoreFromSettings reads at the next start.
    refreshTimer.stop();
    scrubString(token);
    scrubString(email);
}

void MVeyraInterface::setClock(std::function<QDateTime()> clock)
{
    // The expiry decisions all go through now(), so a replaced clock moves them together. The
    // function must not be empty: calling an empty std::function throws.
    m_clock = std::move(clock);
}

QDateTime MVeyraInterface::now() const
{
    return m_clock();
}

QString MVeyraInterface::endpointPath(Endpoint endpoint)
{
    switch (endpoint) {
    case QueryImages:
        return QStringLiteral("/assignment_/queryimages");
    case UploadImages:
        return QStringLiteral("/assignment_/uploadimages");
    case PostAssignment:
        return QStringLiteral("/assignment_/post");
    case SignIn:
        return QStringLiteral("/authentication_/signin");
    case RefreshToken:
        return QStringLiteral("/account_/refreshtoken");
    case GetCourses:
        return QStringLiteral("/faculty_/orvantagetcourses");
    case AddCourse:
        return QStringLiteral("/faculty_/orvantaaddcourse");
    }
    return QString();
}

QNetworkRequest MVeyraInterface::buildRequest(Endpoint endpoint) const
{
    const ServiceEndpoints& endpoints = serviceEndpoints();
    QNetworkRequest request(endpoints.onlineServiceUrl(endpointPath(endpoint)));
    endpoints.applyTls(request);
    // Every request carries the token, the user's credentials or a digest:
    // a redirect must not take any of them to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The same limits are attached to the reply in limited(); both places ask replyLimits, so they
    // agree for an endpoint.
    ReplyLimiter::prepare(request, replyLimits(endpoint));
    request.setRawHeader("Orvanta-Client",
                         QStringLiteral("%1 Desktop/%2.%3").arg(globalObject.platformText).arg(1).arg(1).toLatin1());
    // The token is read when the request is built, so a request made before a renewal goes out
    // with the old one. Sign-in is the call that fetches a token and has none to send.
    if (endpoint != SignIn) {
        QByteArray authorization = "Bearer " + token.toLatin1();
        request.setRawHeader("Authorization", authorization);
        scrubByteArray(authorization);
    }
    return request;
}

QJsonObject MVeyraInterface::appInfoJson()
{
    QJsonObject object;
    object.insert(QStringLiteral("AppInfo"), globalObject.programInfo.toJson());
    return object;
}

QString MVeyraInterface::userAgent()
{
    const ProgramInfo& info = globalObject.programInfo;
    // The arg() with several strings fills the places in one pass, so a percent sign inside a
    // value is not taken for a placeholder.
    return QStringLiteral("%1 v%2 on %3")
        .arg(info.editionCode().toQString(), info.m_version.print(2).toQString(), osDescription());
}

// Sorts a finished reply into result and doc. It fails on a network error, on a status other than
// 200 or 201, and on a body declared as JSON that does not parse. Another content type leaves doc
// null without failing; callers that depend on JSON add requireJson. The body is handed out on
// failure as well, because replyFinishedSignIn reads the reason for a refusal from it.
void MVeyraInterface::checkReply(MVeyraActionResult& result, QNetworkReply* reply, QJsonDocument& doc,
                                 QByteArray* body)
{
    result = MVeyraActionResult();
    doc = QJsonDocument();
    if (reply->error() != QNetworkReply::NoError) {
        // A reply stopped at its limits says which, not "Operation canceled".
        result.setError(ReplyLimiter::failureText(reply));
    } else {
        // Redirects are not followed, so a 302 arrives without a network error and becomes a
        // failure by its status. A 204 fails here as well.
        result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (result.httpStatus != 200 && result.httpStatus != 201)
            result.setError(QStringLiteral("HTTP Code %1").arg(result.httpStatus));
        const QString type = QString::fromLatin1(reply->rawHeader("Content-Type")).toLower();
        // "Application/JSON; charset=utf-8" becomes "application/json", the form the comparisons
        // expect.
        result.contentType = type.section(QLatin1Char(';'), 0, 0).trimmed();
    }
    QByteArray bytes = reply->readAll();
    if (result.failed) {
        if (body)
            *body = bytes;
        scrubByteArray(bytes);
        return;
    }
    if (result.contentType == QLatin1String("application/json")) {
        QJsonParseError error;
        doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            result.setError(error.errorString());
    }
    if (body)
        *body = bytes;
    scrubByteArray(bytes);
}

// --- Token ----------------------------------------------------------------------------

bool MVeyraInterface::parseWebToken()
{
    // Cleared first, so that a return before the new expiry is set leaves the client signed out. A
    // caller that may want the old expiry back has to save it beforehand, as
    // replyFinishedRefreshToken does.
    tokenExpiry = QDateTime();
    if (token.isEmpty())
        return false;
    // Warnings name sizes only: the token and what it carries stay out of
    // the log.
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // The payload is the middle one of the token's three parts. Empty parts are kept, so "a..c"
    // still counts three and is reported below as a part that can't be decoded, not as a wrong
    // format.
    if (parts.size() < 3) {
        logTokenWarning(QStringLiteral("Token has unexpected format, %1 part(s)").arg(parts.size()));
        return false;
    }
    QByteArray decoded = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding |
                                                                        QByteArray::OmitTrailingEquals);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(decoded, &error);
    // Noted before the scrub because the warnings below quote it.
    const qsizetype decodedSize = decoded.size();
    scrubByteArray(decoded);
    if (!document.isObject()) {
        logTokenWarning(QStringLiteral("Failed to decode part[1] of token: %1 byte(s) of %2 character(s) / %3")
                            .arg(decodedSize)
                            .arg(token.size())
                            .arg(error.errorString()));
        return false;
    }
    const QJsonObject payload = document.object();
    if (!payload.contains(QLatin1String("exp"))) {
        logTokenWarning(QStringLiteral("Failed to find exp in part[1] of token: %1 byte(s)").arg(decodedSize));
        return false;
    }
    const QJsonValue expValue = payload.value(QLatin1String("exp"));
    // A whole number in 64 bits, so that a token valid beyond January 2038
    // still reads.
    const qint64 exp = expValue.isDouble() ? expValue.toInteger(-1) : -1;
    // A text such as "1700000000", a fraction and a negative number are refused here, as is a
    // number above the limit. The limit also keeps the multiplication by 1000 below well inside 64
    // bits. An exp of 0 passes and then counts as long expired.
    if (exp < 0 || exp > kLargestExp || double(exp) != expValue.toDouble()) {
        logTokenWarning(QStringLiteral("Token's exp value was not understood: '%1'").arg(describeExp(expValue)));
        return false;
    }
    // The exp value counts seconds since 1970, and the expiry is set one second early: 2000000000
    // gives 1999999999000 milliseconds. For a token already run out the past expiry stays set
    // although the method returns false; isSignedIn compares with the clock and so still answers
    // no.
    tokenExpiry = QDateTime::fromMSecsSinceEpoch(exp * 1000 - 1000, Qt::UTC);
    if (tokenExpiry >= now()) {
        // Emitted for any token found usable, so a renewal and a restored sign-in announce
        // themselves in the same way as a fresh one.
        Q_EMIT signedIn();
        return true;
    }
    return false;
}

// Sets the next wait from the time the token has left. With 3600 seconds left the timer runs for
// 2400 seconds, so that 1200 remain for the renewal; with 1200 or fewer the renewal starts as soon
// as the event loop runs; with none left the client signs out.
void MVeyraInterface::scheduleTokenRefresh()
{
    m_refreshTimerIsStep = false;
    // In 64 bits: a token valid for more than 68 years would overflow 32.
    const qint64 seconds = tokenExpiry.isValid() ? now().secsTo(tokenExpiry) : 0;
    if (seconds <= 0) {
        signOut();
        return;
    }
    if (seconds <= kRenewLeadSeconds) {
        refreshTimer.start(0);
        return;
    }
    const qint64 delayMs = (seconds - kRenewLeadSeconds) * 1000;
    // The timer counts milliseconds in 32 bits: a longer wait is made of
    // steps, each ending in a new look at the clock.
    if (delayMs > kRefreshStepMs) {
        // Tells jwtRefreshTriggered that this firing only ends a step. The flag was reset on
        // entry, so the other waits lead to a request.
        m_refreshTimerIsStep = true;
        refreshTimer.start(kRefreshStepMs);
        return;
    }
    refreshTimer.start(int(delayMs));
}

bool MVeyraInterface::isSignedIn() const
{
    // Compared with the clock at each call, so the answer turns to no at the expiry even when no
    // timer has fired yet.
    return tokenExpiry.isValid() && tokenExpiry > now();
}

void MVeyraInterface::jwtRefreshTriggered()
{
    // The end of a step only measures the time left again, which sets another step, the last wait,
    // an immediate renewal or a sign-out.
    if (m_refreshTimerIsStep) {
        scheduleTokenRefresh();
        return;
    }
    QNetworkRequest request = buildRequest(RefreshToken);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QNetworkReply* reply = send(RefreshToken, request, "GET", QByteArray());
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedRefreshToken);
}

void MVeyraInterface::replyFinishedRefreshToken()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    reply->deleteLater();
    // Signed out while the renewal was out: its token is not wanted.
    if (token.isEmpty())
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    if (!result.failed && doc.isObject() && doc.object().contains(QLatin1String("Token"))) {
        // parseWebToken works on the members, so the new token has to take the old one's place
        // before it can be judged. The old token and expiry are set aside to be put back if it is
        // refused.
        QString previous = token;
        const QDateTime previousExpiry = tokenExpiry;
        token = doc.object().value(QLatin1String("Token")).toString();
        if (parseWebToken()) {
            scrubString(previous);
            scheduleTokenRefresh();
            return;
        }
        // An unusable new token does not cut short the old one's time.
        scrubString(token);
        token = previous;
        scrubString(previous);
        tokenExpiry = previousExpiry;
    }
    // Decides whether one more try fits in. The retry comes after 120 seconds, so with 130 left it
    // still has a valid token to send, with 10 seconds to spare; with 129 left the client signs
    // out now. A network failure and an unusable new token both arrive here.
    const qint64 seconds = tokenExpiry.isValid() ? now().secsTo(tokenExpiry) : 0;
    if (seconds < kLapseSeconds) {
        // The sign-in lapses: signed out in full, so that the rest of the
        // program never sees a signed-in state it cannot use.
        signOut();
        return;
    }
    m_refreshTimerIsStep = false;
    refreshTimer.start(kRenewRetryMs);
}

// --- Sign-in and sign-out -------------------------------------------------------

void MVeyraInterface::signIn(const QString& emailAddress, const QString& password)
{
    // A new sign-in replaces one still out: only the last one counts.
    cancelSignIn();
    // Runs before the request goes out, so the old token, its stored copy and the user details are
    // gone even when the new sign-in fails. signedOut is emitted here although a sign-in is
    // starting.
    signOut();
    signInFailure.clear();
    // Only the copy in memory is set now and the stored address is erased; saveToSettings writes
    // the new one.
    if (globalObject.preferences.veyraRememberEmail != 0) {
        email = emailAddress;
        eraseStoredValue(QLatin1String(kEmailKey));
    }
    QNetworkRequest request = buildRequest(SignIn);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());

    QJsonObject body = appInfoJson();
    QString encodedEmail = encodeCredential(emailAddress);
    QString encodedPassword = encodeCredential(password);
    body.insert(QStringLiteral("email"), encodedEmail);
    body.insert(QStringLiteral("password"), encodedPassword);
    body.insert(QStringLiteral("userType"), QStringLiteral("faculty"));
    QByteArray bytes = compact(body);
    QNetworkReply* reply = send(SignIn, request, "POST", bytes);
    // Marks the reply that counts: replyFinishedSignIn ignores any other, and isSigningIn answers
    // from it.
    m_signInReply = reply;
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedSignIn);

    scrubString(encodedPassword);
    scrubString(encodedEmail);
    scrubByteArray(bytes);
    // The object's own copy of the encoded password is overwritten by
    // values of other lengths before the object goes.
    for (int length = 1; length <= 19; ++length)
        body.insert(QStringLiteral("password"), QString(length, QLatin1Char('-')));
}

void MVeyraInterface::cancelSignIn()
{
    // The member is cleared before anything else, so isSigningIn answers no from here on.
    // doneSignIn is not emitted for a cancelled sign-in: a caller waiting for it has to reset its
    // own state.
    QNetworkReply* reply = m_signInReply;
    m_signInReply = nullptr;
    if (!reply)
        return;
    // Whatever the server sends later finds no reply to carry it and no
    // slot to read it.
    reply->disconnect(this);
    // abort() emits finished before it returns, which is why the disconnect has to come first.
    if (!reply->isFinished())
        reply->abort();
    reply->deleteLater();
    globalObject.log.addFormatted(MLogFile::Information, "%s", "Sign-in cancelled");
}

bool MVeyraInterface::isSigningIn() const
{
    return !m_signInReply.isNull();
}

void MVeyraInterface::replyFinishedSignIn()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    reply->deleteLater();
    // Only the sign-in that is out ends it; one given up changes nothing.
    if (reply != m_signInReply)
        return;
    m_signInReply = nullptr;
    MVeyraActionResult result;
    QJsonDocument doc;
    QByteArray body;
    checkReply(result, reply, doc, &body);
    // Asked of the reply itself: Qt reports a 400 as a network error, and on that path checkReply
    // leaves result.httpStatus at its default.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool success = false;
    SignInNextStep nextStep = None;
    // The order matters: first no connection, then a refusal by a 4xx status, then any other
    // failure, such as a 500 or an unfollowed redirect, and last a success that must still yield a
    // usable token. A 4xx reply stopped by the limiter counts as a service failure, since its body
    // may be cut short. A refusal leaves signInFailure empty, so it is not logged below.
    if (ReplyLimiter::isConnectionFailure(reply)) {
        nextStep = ConnectionFailed;
        signInFailure = result.errorText;
    } else if (result.failed && ReplyLimiter::stopOf(reply) == ReplyLimiter::NotStopped && status >= 400 &&
               status < 500) {
        // The service looked at the credentials and said no.
        nextStep = nextStepOf(status, body);
    } else if (result.failed) {
        nextStep = ServiceFailed;
        signInFailure = result.errorText;
    } else {
        // A reply that is not JSON leaves doc null, so the token reads as empty and parseWebToken
        // refuses it; requireJson is not needed here.
        token = doc.object().value(QLatin1String("Token")).toString();
        if (parseWebToken()) {
            scheduleTokenRefresh();
            // signedIn has already been emitted by parseWebToken at this point. A slot that needs
            // the user's name has to wait for doneSignIn.
            user.fillFromJson(doc.object());
            success = true;
        } else {
            // A success without a token it can use is no judgement of the
            // credentials either.
            scrubString(token);
            nextStep = ServiceFailed;
            signInFailure = QStringLiteral("The reply holds no usable token");
        }
    }
    scrubByteArray(body);
    if (!signInFailure.isEmpty()) {
        globalObject.log.addFormatted(MLogFile::Warning, "Sign-in failed: %s -- %s",
                                      nextStep == ConnectionFailed ? "the service could not be reached"
                                                                   : "the service gave no usable answer",
                                      signInFailure.toUtf8().constData());
    }
    Q_EMIT doneSignIn(success, nextStep);
}

// Returns the sign-in state to empty, in memory and in storage. It may be called with nobody
// signed in and emits signedOut then too. The email address and the course list stay. A renewal
// still out is not aborted; its slot finds the token empty and drops the answer.
void MVeyraInterface::signOut()
{
    scrubString(token);
    tokenExpiry = QDateTime();
    user.clear();
    refreshTimer.stop();
    m_refreshTimerIsStep = false;
    forgetStoredToken();
    Q_EMIT signedOut();
}

void MVeyraInterface::signOutAndClearCourses()
{
    signOut();
    // Invalidates the course pointers handed out so far, so a MVeyraCourseListModel on this list
    // has to be reloaded afterwards.
    courses.clear();
}

// --- Keeping the sign-in -----------------------------------------------------------

void MVeyraInterface::eraseStoredValue(const QString& key)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(key, storedValueFiller());
    // Synced after each step: QSettings caches changes, and without this the filler could be
    // replaced in memory by the removal and not reach the file at all.
    settings.sync();
    settings.setValue(key, QString());
    settings.sync();
    settings.remove(key);
    settings.sync();
}

void MVeyraInterface::forgetStoredToken()
{
    secretStore().removeSecret(QLatin1String(kTokenSecret));
    // An older version kept the token in the settings file.
    if (QSettings().contains(settingsKey(kTokenKey)))
        eraseStoredValue(QLatin1String(kTokenKey));
}

void MVeyraInterface::migrateStoredToken()
{
    QSettings settings;
    if (!settings.contains(settingsKey(kTokenKey)))
        return;
    QString old = settings.value(settingsKey(kTokenKey)).toString();
    // A token already in the secret store wins over the one from the settings file, which is then
    // just erased.
    if (!old.isEmpty() && !secretStore().readSecret(QLatin1String(kTokenSecret)))
        secretStore().writeSecret(QLatin1String(kTokenSecret), old);
    // Still empty only when restoreFromSettings found nothing in the secret store, so a token read
    // from there is not replaced.
    if (token.isEmpty())
        token = old;
    scrubString(old);
    eraseStoredValue(QLatin1String(kTokenKey));
}

void MVeyraInterface::restoreFromSettings()
{
    // Connected once only: after a second restore a second connection would make one timeout send
    // two renewals.
    if (!m_timerConnected) {
        connect(&refreshTimer, &QTimer::timeout, this, &MVeyraInterface::jwtRefreshTriggered);
        m_timerConnected = true;
    }
    scrubString(token);
    if (std::optional<QString> kept = secretStore().readSecret(QLatin1String(kTokenSecret))) {
        token = *kept;
        scrubString(*kept);
    }
    // Comes after the read above, because the migration looks at whether token is still empty, and
    // before the parse, so that a migrated token is judged in the same way.
    migrateStoredToken();
    email = QSettings().value(settingsKey(kEmailKey)).toString();
    // A token that has expired or can't be read is signed out in full, which also removes its
    // stored copy, so the next start does not try it again.
    if (parseWebToken())
        scheduleTokenRefresh();
    else
        signOut();
}

void MVeyraInterface::saveToSettings()
{
    const MPreferences& preferences = globalObject.preferences;
    // With nobody signed in the entry is removed instead of being written with an empty token,
    // which restoreFromSettings would have to read and refuse.
    if (preferences.veyraAutoSignOut != 0 || token.isEmpty())
        secretStore().removeSecret(QLatin1String(kTokenSecret));
    else
        secretStore().writeSecret(QLatin1String(kTokenSecret), token);
    // Nothing is erased here when remembering is off; applyPreferenceChanges does that.
    if (preferences.veyraRememberEmail != 0)
        QSettings().setValue(settingsKey(kEmailKey), email);
}

void MVeyraInterface::applyPreferenceChanges()
{
    const MPreferences& preferences = globalObject.preferences;
    if (preferences.veyraRememberEmail == 0) {
        scrubString(email);
        eraseStoredValue(QLatin1String(kEmailKey));
    }
    // The sign-in goes on until the program closes; only the kept copy goes.
    if (preferences.veyraAutoSignOut != 0)
        forgetStoredToken();
}

// --- Data calls -------------------------------------------------------------------

QNetworkAccessManager* MVeyraInterface::networkManager()
{
    // Looked up at each call, so the shared manager takes over as soon as it exists, even if one
    // of our own was made earlier.
    if (globalObject.networkManager)
        return globalObject.networkManager;
    // Before start-up made the shared one (a tool): one of our own, so that
    // the call still ends in its signal.
    if (!m_ownManager)
        m_ownManager = new QNetworkAccessManager(this);
    return m_ownManager;
}

QNetworkReply* MVeyraInterface::send(Endpoint endpoint, const QNetworkRequest& request, const QByteArray& verb,
                                     const QByteArray& body)
{
    QNetworkAccessManager* manager = networkManager();
    // The body is ignored for "GET", and any other verb is sent as a post. Multipart posts don't
    // fit this signature, so their callers post by themselves and pass the reply to limited().
    return limited(endpoint, verb == "GET" ? manager->get(request) : manager->post(request, body));
}

ReplyLimits MVeyraInterface::replyLimits(Endpoint endpoint)
{
    // Token replies and the course list have size limits of their own, and the two calls that send
    // large bodies use the upload limits. Without a default label a compiler can warn about an
    // endpoint that has no case.
    switch (endpoint) {
    case SignIn:
    case RefreshToken:
        return callReplyLimits(kMaxTokenReplyBytes);
    case UploadImages:
    case PostAssignment:
        return uploadReplyLimits(kMaxCallReplyBytes);
    case GetCourses:
        return callReplyLimits(kMaxCourseListReplyBytes);
    case QueryImages:
    case AddCourse:
        break;
    }
    return callReplyLimits(kMaxCallReplyBytes);
}

QNetworkReply* MVeyraInterface::limited(Endpoint endpoint, QNetworkReply* reply)
{
    ReplyLimiter::attach(reply, replyLimits(endpoint));
    return reply;
}

QNetworkReply* MVeyraInterface::takeSender()
{
    // Works only inside a slot that a signal has called. Called directly, a replyFinished slot
    // gets null here and returns without emitting anything.
    return qobject_cast<QNetworkReply*>(sender());
}

void MVeyraInterface::queryImages(const QList<QByteArray>& hashes)
{
    QNetworkRequest request = buildRequest(QueryImages);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QJsonObject body = appInfoJson();
    QJsonArray texts;
    // Hashes travel as base64url text, the same form that uploadImages uses for its file names and
    // that the reply uses to name the images it needs.
    for (const QByteArray& hash : hashes)
        texts.append(toBase64UrlText(hash));
    body.insert(QStringLiteral("ImageHash"), texts);
    QNetworkReply* reply = send(QueryImages, request, "POST", compact(body));
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedQueryImages);
}

void MVeyraInterface::replyFinishedQueryImages()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    // An empty answer means "nothing needed": it must really be the
    // service's, or the post would go out without its images.
    requireJson(result);
    QList<QByteArray> needed;
    if (!result.failed) {
        const QJsonArray texts = doc.object().value(QLatin1String("NeededImages")).toArray();
        // Decoded to raw bytes again, the form in which queryImages took the hashes, so that they
        // can be matched with the keys of an image table.
        for (const QJsonValue& text : texts)
            needed.append(QByteArray::fromBase64(text.toString().toLatin1(), QByteArray::Base64UrlEncoding |
                                                                                  QByteArray::OmitTrailingEquals));
    }
    reply->deleteLater();
    Q_EMIT doneQueryImages(result, needed);
}

void MVeyraInterface::uploadImages(const QHash<QByteArray, const MVeyraImage*>& images)
{
    QNetworkRequest request = buildRequest(UploadImages);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart details;
    details.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    details.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"details\""));
    details.setBody(compact(appInfoJson()));
    multipart->append(details);
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/svg+xml"));
        // The body is the drawing's gzip form although its type says SVG; this header tells the
        // receiver to unpack it.
        part.setRawHeader("Content-Encoding", "gzip");
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"math-image\"; filename=\"%1\"")
                           .arg(toBase64UrlText(it.key())));
        // A null image still sends its part, with an empty body, so the number of image parts
        // equals the number of entries.
        part.setBody(it.value() ? it.value()->gzip() : QByteArray());
        multipart->append(part);
    }
    QNetworkReply* reply = limited(UploadImages, networkManager()->post(request, multipart));
    // Qt reads from the multipart while sending, so it has to live as long as the reply; as the
    // reply's child it is deleted together with it.
    multipart->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedUploadImages);
}

void MVeyraInterface::replyFinishedUploadImages()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    reply->deleteLater();
    Q_EMIT doneUploadImages(result);
}

void MVeyraInterface::postAssignment(const QJsonObject& assignment, const QByteArray& documentFile)
{
    QJsonObject body = appInfoJson();
    body.insert(QStringLiteral("Assignment"), assignment);
    // Serialised once: the digest is of exactly the bytes that are sent.
    const QByteArray json = compact(body);
    QNetworkRequest request = buildRequest(PostAssignment);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // Covers the JSON alone, in both forms of the request. The document file is not part of it and
    // has a digest of its own as its file name below.
    request.setRawHeader("Orvanta-HMAC", keyedDigest(json).toHex());
    QNetworkReply* reply = nullptr;
    if (documentFile.isEmpty()) {
        // Set in this branch only: for a multipart body QNetworkAccessManager writes the header
        // itself, with the boundary that separates the parts.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        reply = send(PostAssignment, request, "POST", json);
    } else {
        auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart jsonPart;
        jsonPart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        jsonPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"json_assignment\""));
        jsonPart.setBody(json);
        multipart->append(jsonPart);
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"original_assignment\"; filename=\"%1\"")
                               .arg(QString::fromLatin1(keyedDigest(documentFile).toHex())));
        filePart.setBody(documentFile);
        multipart->append(filePart);
        reply = limited(PostAssignment, networkManager()->post(request, multipart));
        multipart->setParent(reply);
    }
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedPostAssignment);
}

void MVeyraInterface::replyFinishedPostAssignment()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    reply->deleteLater();
    Q_EMIT donePostAssignment(result);
}

void MVeyraInterface::updateCourseList()
{
    QNetworkRequest request = buildRequest(GetCourses);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QNetworkReply* reply = send(GetCourses, request, "GET", QByteArray());
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedUpdateCourseList);
}

void MVeyraInterface::replyFinishedUpdateCourseList()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    // A page that is not the service's would otherwise empty a good list.
    requireJson(result);
    // After a failure the old list stays whole. After a success the pointers taken from it earlier
    // are no longer valid, so users of the list should read it again when doneUpdateCourseList
    // arrives.
    if (!result.failed)
        courses.replaceFromJson(doc.array());
    reply->deleteLater();
    Q_EMIT doneUpdateCourseList(!result.failed);
}

void MVeyraInterface::addCourse(const QString& title, const QDate& start, const QString& cloneFrom, int semesters)
{
    QNetworkRequest request = buildRequest(AddCourse);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    QJsonObject body = appInfoJson();
    body.insert(QStringLiteral("numSemesters"), semesters);
    // Midnight at the start of the day in this computer's time zone, in milliseconds since 1970
    // UTC. The same date therefore gives different numbers in different zones: 1 January 1970 at
    // UTC+1 is -3600000.
    body.insert(QStringLiteral("start"),
                QDateTime(start, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch());
    body.insert(QStringLiteral("title"), title);
    // The key is left out, not sent empty, when there is no course to clone.
    if (!cloneFrom.isEmpty())
        body.insert(QStringLiteral("cloneFrom"), cloneFrom);
    QNetworkReply* reply = send(AddCourse, request, "POST", compact(body));
    connect(reply, &QNetworkReply::finished, this, &MVeyraInterface::replyFinishedAddCourse);
}

void MVeyraInterface::replyFinishedAddCourse()
{
    QNetworkReply* reply = takeSender();
    if (!reply)
        return;
    MVeyraActionResult result;
    QJsonDocument doc;
    checkReply(result, reply, doc);
    // The reply is read as one object, where the course list is an array, and is added to the list
    // instead of replacing it. A failure leaves the list as it was.
    if (!result.failed)
        courses.addFromJson(doc.object());
    reply->deleteLater();
    Q_EMIT doneAddCourse(!result.failed);
}
