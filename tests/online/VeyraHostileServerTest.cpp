// The online client against a server that stalls, answers late or floods:
// every call ends within its limits, through its failure path, and frees
// its reply; nothing that arrives after the end changes anything.

#include "online/VeyraClientTestSupport.h"

#include <QElapsedTimer>

#include <functional>

namespace veyrahostileservertest {
namespace {

using fakehttps::ScriptedReply;

// One call of the client: how to start it and how to hear its end. Each
// end reports "ok" after a success and the error text after a failure.
using OutcomeSink = std::function<void(const QString&)>;

struct ClientCall
{
    const char* name;
    QByteArray method;
    QByteArray path;
    std::function<void(MVeyraInterface&)> start;
    std::function<QMetaObject::Connection(MVeyraInterface&, OutcomeSink)> watch;
    // What a call that timed out reports: the course calls say only that
    // they failed.
    const char* timedOut = "Timeout";
};

QString resultText(const MVeyraActionResult& result)
{
    return result.failed ? result.errorText : QStringLiteral("ok");
}

QString flagText(bool success)
{
    return success ? QStringLiteral("ok") : QStringLiteral("failed");
}

QList<ClientCall> clientCalls()
{
    using Client = MVeyraInterface;
    return {
        {"SignIn", "POST", "/authentication_/signin",
         [](Client& client) { client.signIn(QStringLiteral("a@b.example"), QStringLiteral("pw")); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::doneSignIn, [&client, sink](bool success, Client::SignInNextStep) {
                 sink(success ? QStringLiteral("ok") : client.signInFailure);
             });
         }},
        {"QueryImages", "POST", "/assignment_/queryimages",
         [](Client& client) { client.queryImages({QByteArray(32, '\x11')}); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::doneQueryImages,
                                     [sink](const MVeyraActionResult& result, const QList<QByteArray>&) {
                                         sink(resultText(result));
                                     });
         }},
        {"UploadImages", "POST", "/assignment_/uploadimages", [](Client& client) { client.uploadImages({}); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::doneUploadImages,
                                     [sink](const MVeyraActionResult& result) { sink(resultText(result)); });
         }},
        {"PostAssignment", "POST", "/assignment_/post",
         [](Client& client) { client.postAssignment(QJsonObject{{QStringLiteral("Title"), 1}}, {}); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::donePostAssignment,
                                     [sink](const MVeyraActionResult& result) { sink(resultText(result)); });
         }},
        {"CourseList", "GET", "/faculty_/orvantagetcourses", [](Client& client) { client.updateCourseList(); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::doneUpdateCourseList, [sink](bool ok) { sink(flagText(ok)); });
         },
         "failed"},
        {"AddCourse", "POST", "/faculty_/orvantaaddcourse",
         [](Client& client) { client.addCourse(QStringLiteral("Algebra"), QDate(2026, 9, 1), {}, 1); },
         [](Client& client, OutcomeSink sink) {
             return QObject::connect(&client, &Client::doneAddCourse, [sink](bool ok) { sink(flagText(ok)); });
         },
         "failed"},
    };
}

class VeyraHostileServerTest : public veyraclienttest::VeyraClientFixture
{
protected:
    void SetUp() override
    {
        VeyraClientFixture::SetUp();
        holdToken(3600);
        service.expectedEmail = QStringLiteral("a@b.example");
        service.expectedPassword = QStringLiteral("pw");
    }

    // Runs the call against the scripted reply and waits (at most the
    // given time) for its end, then as long again as lingerMs; every
    // outcome reported, in order.
    QStringList run(const ClientCall& call, const ScriptedReply& reply, int waitMs, qint64* elapsedMs = nullptr,
                    int lingerMs = 0)
    {
        service.server.script(call.method, call.path, reply);
        QStringList outcomes;
        const QMetaObject::Connection connection =
            call.watch(client, [&outcomes](const QString& text) { outcomes.append(text); });
        QElapsedTimer clock;
        clock.start();
        call.start(client);
        fakehttps::waitUntil([&outcomes] { return !outcomes.isEmpty(); }, waitMs);
        if (elapsedMs)
            *elapsedMs = clock.elapsed();
        if (lingerMs > 0)
            fakehttps::waitUntil([] { return false; }, lingerMs);
        QObject::disconnect(connection);
        return outcomes;
    }

    fakehttps::ScopedTimeLimits limits;
};

class VeyraHostileCallTest : public VeyraHostileServerTest, public ::testing::WithParamInterface<ClientCall>
{
};

// A server that takes the request and never answers: the call ends with
// "Timeout" at its limit, its connection is closed, and the answer the
// server sends later changes nothing.
TEST_P(VeyraHostileCallTest, AServerThatNeverAnswersEndsTheCallAtItsTimeLimit)
{
    const ClientCall& call = GetParam();
    const ScriptedReply held = ScriptedReply::held();
    qint64 elapsed = 0;
    EXPECT_EQ(run(call, held, 2000, &elapsed), QStringList{QString::fromLatin1(call.timedOut)});
    const int limit = fakehttps::shortTimeLimits().callMs;
    EXPECT_GE(elapsed, limit - 50);
    EXPECT_LT(elapsed, limit + 500);
    // The client closed the connection: the held request is gone.
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.heldCount() == 0; }));
    EXPECT_EQ(service.server.clientDisconnects(), 1);
}

// An answer that comes after the call's time is over finds it ended: the
// reply was aborted, so even a good answer changes nothing and the call
// answers once.
TEST_P(VeyraHostileCallTest, AnAnswerAfterTheTimeLimitChangesNothing)
{
    const ClientCall& call = GetParam();
    ScriptedReply late = ScriptedReply::json(
        200, R"({"Token":")" + veyrafake::makeToken(expIn(9000)).toLatin1() + R"(","NeededImages":[]})");
    late.delayMs = fakehttps::shortTimeLimits().callMs + 100;
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    const QString tokenBefore = call.path == "/authentication_/signin" ? QString() : client.token;
    EXPECT_EQ(run(call, late, 2000, nullptr, 200), QStringList{QString::fromLatin1(call.timedOut)});
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_EQ(client.token, tokenBefore);
}

INSTANTIATE_TEST_SUITE_P(Calls, VeyraHostileCallTest, ::testing::ValuesIn(clientCalls()),
                         [](const auto& info) { return std::string(info.param.name); });

// A host that takes the TCP connection and never starts TLS: each sign-in
// ends at the connection limit, as a connection failure. (Qt keeps the
// half-open connection in its cache for the host, so a second try waits on
// the same limit rather than opening another.)
TEST_F(VeyraHostileServerTest, AHostThatNeverShakesHandsEndsAtTheConnectionLimit)
{
    fakehttps::SilentTcpServer silent;
    serviceEndpoints().onlineApiPort = silent.port();
    const int limit = fakehttps::shortTimeLimits().connectMs;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
        QElapsedTimer clock;
        clock.start();
        client.signIn(QStringLiteral("a@b.example"), QStringLiteral("pw"));
        ASSERT_TRUE(fakehttps::waitUntil([&done] { return done.count() > 0; }, 2000));
        const qint64 elapsed = clock.elapsed();
        EXPECT_GE(elapsed, limit - 50);
        EXPECT_LT(elapsed, fakehttps::shortTimeLimits().callMs);
        EXPECT_EQ(done.front().at(1).value<MVeyraInterface::SignInNextStep>(), MVeyraInterface::ConnectionFailed);
        EXPECT_EQ(client.signInFailure, QStringLiteral("Timeout"));
    }
    EXPECT_GE(silent.accepted(), 1);
}

struct FloodCase
{
    const char* name;
    int call; // index into clientCalls()
    qint64 limit;
    // The body sent: that many bytes (a real flood), or only a few with a
    // larger announced length and a connection that stays open.
    qint64 bodyBytes;
    qint64 announced;
    int chunkSize;
    const char* expected;
    // The body comes gzip-compressed, for Qt to inflate, on a connection the
    // server then holds open (the announced length is left out).
    bool gzipped = false;
};

class VeyraFloodTest : public VeyraHostileServerTest, public ::testing::WithParamInterface<FloodCase>
{
};

// A reply larger than the call's limit ends the call as a failure naming the
// limit, while it arrives: a length announced beyond it ends the call at
// once, without waiting for the bytes or the time limit.
TEST_P(VeyraFloodTest, AReplyOverTheCallsLimitFailsWhileItArrives)
{
    const FloodCase& c = GetParam();
    const ClientCall call = clientCalls().at(c.call);
    ASSERT_TRUE(c.bodyBytes > c.limit || c.announced > c.limit) << "the case must pass its limit";
    const QByteArray body(c.bodyBytes, ' ');
    ScriptedReply flood = c.gzipped ? ScriptedReply::gzipped("application/json", body, true)
                                    : ScriptedReply::json(200, body);
    if (!c.gzipped) {
        flood.announcedLength = c.announced;
        flood.keepOpen = c.announced > c.bodyBytes;
    }
    flood.chunkSize = c.chunkSize;
    qint64 elapsed = 0;
    EXPECT_EQ(run(call, flood, 2000, &elapsed), QStringList{QString::fromLatin1(c.expected)});
    EXPECT_LT(elapsed, fakehttps::shortTimeLimits().callMs) << "ended by its size, not its time";
    EXPECT_TRUE(fakehttps::waitUntil([this] { return service.server.heldCount() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Floods, VeyraFloodTest,
    ::testing::Values(
        FloodCase{"SignInBody", 0, MVeyraInterface::kMaxTokenReplyBytes, MVeyraInterface::kMaxTokenReplyBytes + 1, -1,
                  0, "Reply larger than 64.0 KB"},
        FloodCase{"SignInChunked", 0, MVeyraInterface::kMaxTokenReplyBytes, 3 * MVeyraInterface::kMaxTokenReplyBytes,
                  -1, 4096, "Reply larger than 64.0 KB"},
        FloodCase{"SignInAnnounced", 0, MVeyraInterface::kMaxTokenReplyBytes, 10, qint64(1) << 30, 0,
                  "Reply larger than 64.0 KB"},
        FloodCase{"SignInInflated", 0, MVeyraInterface::kMaxTokenReplyBytes, 12 << 20, -1, 0,
                  "Reply larger than 64.0 KB", true},
        FloodCase{"QueryImagesInflated", 1, MVeyraInterface::kMaxCallReplyBytes, 12 << 20, -1, 0,
                  "Reply larger than 1.0 MB", true},
        FloodCase{"QueryImagesChunked", 1, MVeyraInterface::kMaxCallReplyBytes,
                  MVeyraInterface::kMaxCallReplyBytes + 65536, -1, 65536, "Reply larger than 1.0 MB"},
        FloodCase{"PostAnnounced", 3, MVeyraInterface::kMaxCallReplyBytes, 10, qint64(1) << 30, 0,
                  "Reply larger than 1.0 MB"},
        FloodCase{"CourseListAnnounced", 4, MVeyraInterface::kMaxCourseListReplyBytes, 10,
                  MVeyraInterface::kMaxCourseListReplyBytes + 1, 0, "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each reply just at its limit still goes through.
TEST_F(VeyraHostileServerTest, AReplyOfExactlyTheLimitIsRead)
{
    QByteArray body = R"({"Token":")" + veyrafake::makeToken(expIn(7200)).toLatin1() + R"("})";
    body += QByteArray(MVeyraInterface::kMaxTokenReplyBytes - body.size(), ' ');
    ASSERT_EQ(body.size(), MVeyraInterface::kMaxTokenReplyBytes);
    EXPECT_EQ(run(clientCalls().at(0), ScriptedReply::json(200, body), 2000), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(client.isSignedIn());
}

// --- Sign-in without the service --------------------------------------------------------------

struct UnreachableCase
{
    const char* name;
    enum Kind { NoHost, Refused, Held } kind;
    const char* failure;
};

class VeyraUnreachableSignInTest : public VeyraHostileServerTest, public ::testing::WithParamInterface<UnreachableCase>
{
};

// A sign-in that cannot reach the service says so, in the log too, and
// never blames the credentials; neither credential reaches the log.
TEST_P(VeyraUnreachableSignInTest, ASignInThatCannotReachTheServiceIsAConnectionFailure)
{
    const UnreachableCase& c = GetParam();
    if (c.kind == UnreachableCase::NoHost)
        serviceEndpoints().onlineApiHost.clear();
    if (c.kind == UnreachableCase::Refused)
        serviceEndpoints().onlineApiPort = fakehttps::closedLoopbackPort();
    if (c.kind == UnreachableCase::Held) {
        const ScriptedReply held = ScriptedReply::held();
        service.server.script("POST", "/authentication_/signin", held);
    }
    service.expectedPassword = QStringLiteral("secret-pw");
    QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
    client.signIn(QStringLiteral("a@b.example"), QStringLiteral("secret-pw"));
    ASSERT_TRUE(fakehttps::waitUntil([&done] { return done.count() > 0; }, 2000));
    EXPECT_FALSE(done.front().at(0).toBool());
    EXPECT_EQ(done.front().at(1).value<MVeyraInterface::SignInNextStep>(), MVeyraInterface::ConnectionFailed);
    EXPECT_EQ(client.signInFailure.toStdString(), c.failure);
    const QByteArray log = logText();
    EXPECT_TRUE(log.contains(QByteArray("Sign-in failed: the service could not be reached -- ") + c.failure))
        << log.constData();
    EXPECT_FALSE(log.contains("secret-pw"));
    EXPECT_FALSE(log.contains("a@b.example"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, VeyraUnreachableSignInTest,
    ::testing::Values(UnreachableCase{"NoHostInTheRecord", UnreachableCase::NoHost, "No service address is set"},
                      UnreachableCase{"NothingListening", UnreachableCase::Refused, "Connection refused"},
                      UnreachableCase{"NoAnswer", UnreachableCase::Held, "Timeout"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the service's own refusal is about the credentials: nothing is logged
// as a connection failure and no failure text is kept.
TEST_F(VeyraHostileServerTest, ARefusalByTheServiceBlamesTheCredentials)
{
    service.server.script("POST", "/authentication_/signin", ScriptedReply::json(401, "{}"));
    QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
    client.signIn(QStringLiteral("a@b.example"), QStringLiteral("pw"));
    ASSERT_TRUE(fakehttps::waitUntil([&done] { return done.count() > 0; }));
    EXPECT_EQ(done.front().at(1).value<MVeyraInterface::SignInNextStep>(), MVeyraInterface::None);
    EXPECT_TRUE(client.signInFailure.isEmpty());
    EXPECT_FALSE(logText().contains("Sign-in failed"));
}

// A sign-in given up before its answer: the request is aborted, no signal
// follows and the answer, good as it is, signs nobody in.
TEST_F(VeyraHostileServerTest, ACancelledSignInIgnoresItsLateAnswer)
{
    const ScriptedReply held = ScriptedReply::held();
    service.server.script("POST", "/authentication_/signin", held);
    QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
    QSignalSpy signedIn(&client, &MVeyraInterface::signedIn);
    client.signIn(QStringLiteral("a@b.example"), QStringLiteral("pw"));
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.heldCount() == 1; }));
    EXPECT_TRUE(client.isSigningIn());
    client.cancelSignIn();
    EXPECT_FALSE(client.isSigningIn());
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.clientDisconnects() == 1; }));
    service.server.releaseHeld(
        ScriptedReply::json(200, R"({"Token":")" + veyrafake::makeToken(expIn(7200)).toLatin1() + R"("})"));
    fakehttps::waitUntil([] { return false; }, 100);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(client.isSignedIn());
}

} // namespace
} // namespace veyrahostileservertest
