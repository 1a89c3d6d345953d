#include "online/VeyraClientTestSupport.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>

namespace veyrasignintest {

using fakehttps::ScriptedReply;
using veyraclienttest::VeyraClientFixture;

class VeyraSignInTest : public VeyraClientFixture
{
};

// --- Requests ----------------------------------------------------------------------

// Every call goes over https to the API host whatever the record's scheme
// or a stored "UseHttps" of 2 say, follows no redirect, trusts what the
// endpoint record trusts, and carries the bearer token on all but the
// sign-in.
TEST_F(VeyraSignInTest, EveryEndpointIsHttpsWithoutRedirectsAndBearerOnAllButSignIn)
{
    const struct
    {
        MVeyraInterface::Endpoint endpoint;
        const char* path;
        bool bearer;
    } rows[] = {
        {MVeyraInterface::QueryImages, "/assignment_/queryimages", true},
        {MVeyraInterface::UploadImages, "/assignment_/uploadimages", true},
        {MVeyraInterface::PostAssignment, "/assignment_/post", true},
        {MVeyraInterface::SignIn, "/authentication_/signin", false},
        {MVeyraInterface::RefreshToken, "/account_/refreshtoken", true},
        {MVeyraInterface::GetCourses, "/faculty_/orvantagetcourses", true},
        {MVeyraInterface::AddCourse, "/faculty_/orvantaaddcourse", true},
    };
    serviceEndpoints().scheme = QStringLiteral("http");
    globalObject.preferences.useHttps = MPreferences::kUseHttpsNo;
    client.token = QStringLiteral("abc.def.ghi");
    for (const auto& row : rows) {
        const QNetworkRequest request = client.buildRequest(row.endpoint);
        EXPECT_EQ(request.url().scheme(), QStringLiteral("https")) << row.path;
        EXPECT_EQ(request.url().host(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(request.url().port(), service.server.port());
        EXPECT_EQ(request.url().path(), QString::fromLatin1(row.path));
        EXPECT_FALSE(request.url().hasQuery());
        EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                  int(QNetworkRequest::ManualRedirectPolicy))
            << row.path;
        EXPECT_EQ(request.rawHeader("Orvanta-Client"), "Win Desktop/1.1");
        EXPECT_EQ(request.hasRawHeader("Authorization"), row.bearer) << row.path;
        if (row.bearer) {
            EXPECT_EQ(request.rawHeader("Authorization"), "Bearer abc.def.ghi");
        }
        EXPECT_EQ(request.sslConfiguration().caCertificates(),
                  QList<QSslCertificate>{fakehttps::trustedIdentity().caCertificate});
    }
    globalObject.preferences.useHttps = MPreferences::kUseHttpsUnset;
}

// With no service configured a call ends in its one failing signal and
// nothing goes out.
TEST_F(VeyraSignInTest, WithoutAnApiHostEveryCallFailsWithoutTouchingTheNetwork)
{
    serviceEndpoints().onlineApiHost.clear();
    holdToken(7200);
    QSignalSpy courses(&client, &MVeyraInterface::doneUpdateCourseList);
    QSignalSpy images(&client, &MVeyraInterface::doneQueryImages);
    client.updateCourseList();
    client.queryImages({});
    ASSERT_TRUE(fakehttps::waitUntil([&] { return courses.count() == 1 && images.count() == 1; }));
    EXPECT_FALSE(courses.front().at(0).toBool());
    EXPECT_TRUE(images.front().at(0).value<MVeyraActionResult>().failed);
    EXPECT_EQ(service.server.connectionsAccepted(), 0);
}

// The timer is wired at start-up: a kept token near its end is renewed as
// soon as the event loop runs.
TEST_F(VeyraSignInTest, RestoredTokenNearItsEndIsRenewedByTheTimer)
{
    const QString kept = veyrafake::makeToken(expIn(300));
    secrets.writeSecret(QLatin1String(MVeyraInterface::kTokenSecret), kept);
    service.expectedToken = kept;
    const QString renewed = veyrafake::makeToken(expIn(9000), "renewed");
    service.server.script("GET", "/account_/refreshtoken",
                          ScriptedReply::json(200, R"({"Token":")" + renewed.toLatin1() + "\"}"));
    client.restoreFromSettings();
    EXPECT_TRUE(client.isSignedIn());
    ASSERT_TRUE(fakehttps::waitUntil([&] { return client.token == renewed; }));
    EXPECT_EQ(client.refreshTimer.interval(), (9000 - 1 - 1200) * 1000);
}

// --- Reading the token and arming its renewal --------------------------------

struct TokenTimingCase
{
    qint64 secondsAhead;
    bool accepted;
    int intervalMs; // -1: the timer is not running
};

class VeyraTokenTimingTest : public VeyraClientFixture, public ::testing::WithParamInterface<TokenTimingCase>
{
};

// The expiry counts one second before the token's own "exp"; renewal is
// twenty minutes ahead of it, at once when less is left.
TEST_P(VeyraTokenTimingTest, ExpiryArmsTheRenewalTwentyMinutesAhead)
{
    const TokenTimingCase& c = GetParam();
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    client.token = veyrafake::makeToken(expIn(c.secondsAhead));
    EXPECT_EQ(client.parseWebToken(), c.accepted);
    EXPECT_EQ(signedIn.count(), c.accepted ? 1 : 0);
    if (c.accepted) {
        EXPECT_EQ(client.tokenExpiry, clockNow.addSecs(c.secondsAhead - 1));
        client.scheduleTokenRefresh();
    }
    EXPECT_EQ(client.isSignedIn(), c.accepted);
    EXPECT_EQ(client.refreshTimer.isActive(), c.intervalMs >= 0);
    if (c.intervalMs >= 0) {
        EXPECT_EQ(client.refreshTimer.interval(), c.intervalMs);
    }
}

INSTANTIATE_TEST_SUITE_P(Expiries, VeyraTokenTimingTest,
                         ::testing::Values(TokenTimingCase{30 * 60, true, (10 * 60 - 1) * 1000},
                                           TokenTimingCase{10 * 60, true, 0},
                                           TokenTimingCase{1201, true, 0},
                                           TokenTimingCase{1202, true, 1000},
                                           TokenTimingCase{-60, false, -1}));

// A token valid for two months cannot be waited for in one run of the
// timer: it is armed in steps, each looking at the clock again, and only the
// last sends the renewal.
TEST_F(VeyraSignInTest, TokenValidForMonthsIsRenewedAfterSeveralStepsWithoutOverflow)
{
    const qint64 sixtyDays = 60LL * 24 * 3600;
    holdToken(sixtyDays);
    int steps = 0;
    while (service.server.requests().isEmpty() && steps < 10) {
        ASSERT_TRUE(client.refreshTimer.isActive());
        const int interval = client.refreshTimer.interval();
        ASSERT_GT(interval, 0);
        ASSERT_LE(interval, MVeyraInterface::kRefreshStepMs);
        clockNow = clockNow.addMSecs(interval);
        ++steps;
        if (interval == MVeyraInterface::kRefreshStepMs) {
            client.jwtRefreshTriggered();
            EXPECT_TRUE(service.server.requests().isEmpty()) << "a step must not renew";
            continue;
        }
        // The last wait ends twenty minutes before the expiry.
        EXPECT_EQ(clockNow.secsTo(client.tokenExpiry), 1200);
        service.server.script("GET", "/account_/refreshtoken",
                              ScriptedReply::json(200, R"({"Token":")" +
                                                           veyrafake::makeToken(expIn(3600)).toLatin1() + "\"}"));
        client.jwtRefreshTriggered();
        ASSERT_TRUE(fakehttps::waitUntil([this] { return !service.server.requests().isEmpty(); }));
    }
    EXPECT_EQ(steps, 3);
}

struct BadTokenCase
{
    const char* name;
    QString token;
    const char* warning;
};

class VeyraBadTokenTest : public VeyraClientFixture, public ::testing::WithParamInterface<BadTokenCase>
{
};

// Each refusal is logged with sizes or the exp value, never with the token
// or its payload; the stored token is erased at start-up.
TEST_P(VeyraBadTokenTest, StoredTokenThatDoesNotReadIsLoggedAndSignsOut)
{
    const BadTokenCase& c = GetParam();
    secrets.writeSecret(QLatin1String(MVeyraInterface::kTokenSecret), c.token);
    QSignalSpy signedOut(&client, &MVeyraInterface::signedOut);
    client.restoreFromSettings();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_TRUE(client.token.isEmpty());
    EXPECT_FALSE(client.tokenExpiry.isValid());
    EXPECT_EQ(signedOut.count(), 1);
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    const QByteArray log = logText();
    if (*c.warning) {
        EXPECT_TRUE(log.contains(QByteArray("(W) MVeyraInterface::parseWebToken -- ") + c.warning))
            << log.constData();
    } else {
        EXPECT_FALSE(log.contains("parseWebToken")) << log.constData();
    }
    const QStringList parts = c.token.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        if (part.size() > 3) {
            EXPECT_FALSE(log.contains(part.toLatin1())) << "a part of the token reached the log";
        }
    }
    EXPECT_FALSE(log.contains("secret-payload"));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, VeyraBadTokenTest,
    ::testing::Values(
        BadTokenCase{"TwoParts", QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjk5OTk5OTk5OTl9"),
                     "Token has unexpected format, 2 part(s)"},
        BadTokenCase{"PayloadNotJson", veyrafake::makeTokenWithPayload("secret-payload, not JSON"),
                     "Failed to decode part[1] of token: 24 byte(s)"},
        BadTokenCase{"NoExp", veyrafake::makeTokenWithPayload(R"({"sub":"secret-payload"})"),
                     "Failed to find exp in part[1] of token: 24 byte(s)"},
        BadTokenCase{"ExpAsText", veyrafake::makeTokenWithPayload(R"({"exp":"soon","sub":"secret-payload"})"),
                     "Token's exp value was not understood: 'soon'"},
        BadTokenCase{"ExpFraction", veyrafake::makeTokenWithPayload(R"({"exp":2000000000.5})"),
                     "Token's exp value was not understood: '2000000000.5'"},
        BadTokenCase{"Expired", veyrafake::makeToken(1000000000), ""}),
    [](const ::testing::TestParamInfo<BadTokenCase>& info) { return std::string(info.param.name); });

// --- Sign-in ----------------------------------------------------------------------

TEST_F(VeyraSignInTest, SignInSendsDecodableCredentialsWithoutAuthorizationAndKeepsTheToken)
{
    const QString newToken = veyrafake::makeToken(expIn(7200));
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    ASSERT_TRUE(signInWith(newToken, QStringLiteral("ms.ng@school.example"), QStringLiteral("pässwörd 1")));
    EXPECT_EQ(client.token, newToken);
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(client.user.firstName, QStringLiteral("Ada"));
    EXPECT_EQ(client.refreshTimer.interval(), (7200 - 1 - 1200) * 1000);
    ASSERT_EQ(service.decodedPasswords.size(), 1);
    EXPECT_EQ(service.decodedPasswords.front(), QStringLiteral("pässwörd 1"));
    EXPECT_EQ(client.email, QStringLiteral("ms.ng@school.example"));
    // The credentials are not sent as they are.
    const QByteArray body = service.server.requests().front().body;
    EXPECT_FALSE(body.contains("ms.ng"));
    EXPECT_FALSE(body.contains(QStringLiteral("pässwörd").toUtf8()));
}

struct RefusalCase
{
    const char* name;
    ScriptedReply reply;
    MVeyraInterface::SignInNextStep step;
    // What signInFailure says: empty for the service's own refusals.
    const char* failure = "";
};

class VeyraSignInRefusalTest : public VeyraClientFixture, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(VeyraSignInRefusalTest, RefusedSignInReportsFailureAndTheNextStepOnlyFor400)
{
    const RefusalCase& c = GetParam();
    service.expectedEmail = QStringLiteral("a@b.example");
    service.expectedPassword = QStringLiteral("pw");
    service.server.script("POST", "/authentication_/signin", c.reply);
    QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    client.signIn(service.expectedEmail, service.expectedPassword);
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done.front().at(0).toBool());
    EXPECT_EQ(done.front().at(1).value<MVeyraInterface::SignInNextStep>(), c.step);
    EXPECT_EQ(client.signInFailure.toStdString(), c.failure);
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_TRUE(client.token.isEmpty());
    EXPECT_FALSE(client.refreshTimer.isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, VeyraSignInRefusalTest,
    ::testing::Values(
        RefusalCase{"SignInOnWeb", ScriptedReply::json(400, R"({"nextStep":"sign-in-on-web"})"),
                    MVeyraInterface::SignInOnWeb},
        RefusalCase{"UpdateApp", ScriptedReply::json(400, R"({"nextStep":"update-app"})"), MVeyraInterface::UpdateApp},
        RefusalCase{"StepInOtherCase", ScriptedReply::json(400, R"({"nextStep":"Update-App"})"),
                    MVeyraInterface::None},
        RefusalCase{"StepNotText", ScriptedReply::json(400, R"({"nextStep":2})"), MVeyraInterface::None},
        RefusalCase{"StepWith401", ScriptedReply::json(401, R"({"nextStep":"update-app"})"), MVeyraInterface::None},
        // The service did not judge the credentials: its trouble is no
        // refusal of them.
        RefusalCase{"StepWith500", ScriptedReply::json(500, R"({"nextStep":"update-app"})"),
                    MVeyraInterface::ServiceFailed, "Internal server error"},
        RefusalCase{"UnreadableBody", ScriptedReply::withType(400, "text/html", "<p>nextStep</p>"),
                    MVeyraInterface::None},
        RefusalCase{"TokenTooShort", ScriptedReply::json(200, R"({"Token":"a.b"})"), MVeyraInterface::ServiceFailed,
                    "The reply holds no usable token"},
        RefusalCase{"NoToken", ScriptedReply::json(201, R"({"FirstName":"Ada"})"), MVeyraInterface::ServiceFailed,
                    "The reply holds no usable token"},
        RefusalCase{"PortalPage", ScriptedReply::withType(200, "text/html", "<html>Welcome</html>"),
                    MVeyraInterface::ServiceFailed, "The reply holds no usable token"},
        RefusalCase{"NoContent", ScriptedReply::json(204, ""), MVeyraInterface::ServiceFailed, "HTTP Code 204"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(VeyraSignInTest, SigningInWhileSignedInSignsOutFirstAndErasesTheKeptToken)
{
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200), "first")));
    client.saveToSettings();
    ASSERT_TRUE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    QList<QString> order;
    QObject::connect(&client, &MVeyraInterface::signedOut, [&order, this] {
        order << QStringLiteral("out");
        EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    });
    QObject::connect(&client, &MVeyraInterface::signedIn, [&order] { order << QStringLiteral("in"); });
    const QString second = veyrafake::makeToken(expIn(9000), "second");
    ASSERT_TRUE(signInWith(second));
    EXPECT_EQ(order, (QList<QString>{QStringLiteral("out"), QStringLiteral("in")}));
    EXPECT_EQ(client.token, second);
}

TEST_F(VeyraSignInTest, WithoutRememberEmailTheAddressIsNeitherKeptNorWritten)
{
    globalObject.preferences.veyraRememberEmail = 0;
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200)), QStringLiteral("kept.out@school.example")));
    EXPECT_TRUE(client.email.isEmpty());
    client.saveToSettings();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/email")));
    EXPECT_FALSE(settingsFileText().contains("kept.out"));
}

// --- Renewal ----------------------------------------------------------------------

struct RenewalCase
{
    const char* name;
    qint64 secondsLeft;
    // The reply; "NEW" in the body stands for a fresh token, "OLD" for an
    // expired one.
    ScriptedReply reply;
    enum Outcome { Renewed, Retried, Lapsed } outcome;
};

class VeyraRenewalTest : public VeyraClientFixture, public ::testing::WithParamInterface<RenewalCase>
{
};

TEST_P(VeyraRenewalTest, RenewalReplyRenewsRetriesInTwoMinutesOrSignsOutCompletely)
{
    const RenewalCase& c = GetParam();
    holdToken(c.secondsLeft);
    client.saveToSettings();
    const QString oldToken = client.token;
    const QDateTime oldExpiry = client.tokenExpiry;
    const QString fresh = veyrafake::makeToken(expIn(5400), "renewed");
    ScriptedReply reply = c.reply;
    reply.body.replace("NEW", fresh.toLatin1());
    reply.body.replace("OLD", veyrafake::makeToken(expIn(-10)).toLatin1());
    service.server.script("GET", "/account_/refreshtoken", reply);
    QSignalSpy signedOut(&client, &MVeyraInterface::signedOut);
    client.jwtRefreshTriggered();
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.requests().size() == 1; }));
    // Let the reply reach the client.
    ASSERT_TRUE(fakehttps::waitUntil([&] {
        return client.token != oldToken || signedOut.count() > 0 ||
               (client.refreshTimer.isActive() && client.refreshTimer.interval() == 120000);
    }));
    switch (c.outcome) {
    case RenewalCase::Renewed:
        EXPECT_EQ(client.token, fresh);
        EXPECT_TRUE(client.isSignedIn());
        EXPECT_EQ(client.refreshTimer.interval(), (5400 - 1 - 1200) * 1000);
        EXPECT_EQ(signedOut.count(), 0);
        break;
    case RenewalCase::Retried:
        EXPECT_EQ(client.token, oldToken);
        EXPECT_EQ(client.tokenExpiry, oldExpiry);
        EXPECT_TRUE(client.isSignedIn());
        EXPECT_TRUE(client.refreshTimer.isActive());
        EXPECT_EQ(client.refreshTimer.interval(), 120000);
        EXPECT_EQ(signedOut.count(), 0);
        break;
    case RenewalCase::Lapsed:
        EXPECT_EQ(signedOut.count(), 1);
        EXPECT_FALSE(client.isSignedIn());
        EXPECT_TRUE(client.token.isEmpty());
        EXPECT_FALSE(client.refreshTimer.isActive());
        EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, VeyraRenewalTest,
    ::testing::Values(
        RenewalCase{"NewToken", 600, ScriptedReply::json(200, R"({"Token":"NEW"})"), RenewalCase::Renewed},
        RenewalCase{"ServerErrorWithTimeLeft", 600, ScriptedReply::json(500, "{}"), RenewalCase::Retried},
        RenewalCase{"ServerErrorAt130Seconds", 131, ScriptedReply::json(500, "{}"), RenewalCase::Retried},
        RenewalCase{"ServerErrorAtTheEnd", 129, ScriptedReply::json(500, "{}"), RenewalCase::Lapsed},
        RenewalCase{"Unauthorized", 100, ScriptedReply::json(401, "{}"), RenewalCase::Lapsed},
        RenewalCase{"PortalPage", 600, ScriptedReply::withType(200, "text/html", "<html/>"),
                    RenewalCase::Retried},
        RenewalCase{"NoTokenKey", 600, ScriptedReply::json(200, R"({"token":"NEW"})"), RenewalCase::Retried},
        RenewalCase{"UnreadableToken", 600, ScriptedReply::json(200, R"({"Token":"not.a-token"})"),
                    RenewalCase::Retried},
        RenewalCase{"ExpiredTokenWithTimeLeft", 600, ScriptedReply::json(200, R"({"Token":"OLD"})"),
                    RenewalCase::Retried},
        RenewalCase{"ExpiredTokenAtTheEnd", 60, ScriptedReply::json(200, R"({"Token":"OLD"})"),
                    RenewalCase::Lapsed}),
    [](const ::testing::TestParamInfo<RenewalCase>& info) { return std::string(info.param.name); });

TEST_F(VeyraSignInTest, RenewalAnsweredAfterSignOutDoesNotSignInAgain)
{
    holdToken(600);
    ScriptedReply held = ScriptedReply::json(200, "");
    held.hold = true;
    service.server.script("GET", "/account_/refreshtoken", held);
    client.jwtRefreshTriggered();
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.requests().size() == 1; }));
    client.signOut();
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    service.server.releaseHeld(ScriptedReply::json(
        200, R"({"Token":")" + veyrafake::makeToken(expIn(5400)).toLatin1() + "\"}"));
    fakehttps::waitUntil([] { return false; }, 150);
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(client.isSignedIn());
}

// --- Keeping the sign-in --------------------------------------------------------------

TEST_F(VeyraSignInTest, TokenIsKeptInTheSecretStoreAndNeverInTheSettingsFile)
{
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200))));
    const QString kept = client.token;
    client.saveToSettings();
    EXPECT_EQ(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).value_or(QString()), kept);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/token")));
    const QByteArray file = settingsFileText();
    EXPECT_FALSE(file.contains(kept.toLatin1()));
    EXPECT_TRUE(file.contains("teacher@school.example"));

    MVeyraInterface next;
    next.setClock([this] { return clockNow; });
    QSignalSpy signedIn(&next, &MVeyraInterface::signedIn);
    next.restoreFromSettings();
    EXPECT_EQ(next.token, kept);
    EXPECT_TRUE(next.isSignedIn());
    EXPECT_EQ(next.email, QStringLiteral("teacher@school.example"));
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_TRUE(next.refreshTimer.isActive());
}

// An older version kept the token in the settings file: it is moved to the
// secret store once and wiped from the file.
TEST_F(VeyraSignInTest, TokenOfAnOlderSettingsFileIsMovedToTheSecretStoreAndRemoved)
{
    const QString old = veyrafake::makeToken(expIn(7200), "from-an-older-version");
    QSettings().setValue(QStringLiteral("Veyra/token"), old);
    ASSERT_TRUE(settingsFileText().contains(old.toLatin1()));
    client.restoreFromSettings();
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(client.token, old);
    EXPECT_EQ(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).value_or(QString()), old);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/token")));
    EXPECT_FALSE(settingsFileText().contains(old.toLatin1()));
}

TEST_F(VeyraSignInTest, WithAutoSignOutClosingKeepsNoTokenAnywhere)
{
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200))));
    client.saveToSettings();
    ASSERT_TRUE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    globalObject.preferences.veyraAutoSignOut = 1;
    client.saveToSettings();
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/token")));
    MVeyraInterface next;
    next.setClock([this] { return clockNow; });
    next.restoreFromSettings();
    EXPECT_FALSE(next.isSignedIn());
}

TEST_F(VeyraSignInTest, PreferenceChangesDropTheAddressAndTheKeptTokenButNotTheSignIn)
{
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200))));
    client.saveToSettings();
    ASSERT_TRUE(QSettings().contains(QStringLiteral("Veyra/email")));
    globalObject.preferences.veyraRememberEmail = 0;
    globalObject.preferences.veyraAutoSignOut = 1;
    client.applyPreferenceChanges();
    EXPECT_TRUE(client.email.isEmpty());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/email")));
    EXPECT_FALSE(settingsFileText().contains("teacher@school.example"));
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    EXPECT_TRUE(client.isSignedIn());
}

TEST_F(VeyraSignInTest, SignOutAndClearCoursesForgetsEverything)
{
    ASSERT_TRUE(signInWith(veyrafake::makeToken(expIn(7200))));
    client.saveToSettings();
    client.courses.replaceFromJson(QJsonArray{QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c1")}}});
    client.signOutAndClearCourses();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_TRUE(client.token.isEmpty());
    EXPECT_TRUE(client.user.firstName.isEmpty());
    EXPECT_TRUE(client.courses.courses.isEmpty());
    EXPECT_FALSE(client.courses.lastUpdated.isValid());
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
}

// --- The log ---------------------------------------------------------------------------

TEST_F(VeyraSignInTest, AfterSignInAndRenewalTheLogHoldsNeitherTheTokenNorBearer)
{
    const QString first = veyrafake::makeToken(expIn(600), "first-token-subject");
    ASSERT_TRUE(signInWith(first));
    ASSERT_EQ(client.refreshTimer.interval(), 0);
    const QString second = veyrafake::makeToken(expIn(5400), "second-token-subject");
    service.server.script("GET", "/account_/refreshtoken",
                          ScriptedReply::json(200, R"({"Token":")" + second.toLatin1() + "\"}"));
    client.jwtRefreshTriggered();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return client.token == second; }));
    // A refused token logs too: the log is being written.
    client.token = veyrafake::makeTokenWithPayload("third-token-subject");
    client.parseWebToken();
    const QByteArray log = logText();
    ASSERT_TRUE(log.contains("parseWebToken")) << log.constData();
    for (const QByteArray& secret : {first.toLatin1(), second.toLatin1(), QByteArray("Bearer"),
                                     QByteArray("first-token-subject"), QByteArray("third-token-subject")}) {
        EXPECT_FALSE(log.contains(secret)) << secret.constData();
    }
    for (const QString& token : {first, second}) {
        for (const QString& part : token.split(QLatin1Char('.'))) {
            EXPECT_FALSE(log.contains(part.toLatin1()));
        }
    }
}

} // namespace veyrasignintest
