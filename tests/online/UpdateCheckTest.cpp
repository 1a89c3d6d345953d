/*
 * Runs the update check against a scripted local HTTPS server and compares its signals, its parsed
 * fields and the last-check date it stores. The fixture points the service endpoints at that
 * server; a test scripts an answer, begins a task and lets the event loop run until finished has
 * arrived. check() bundles these steps, while tests that must act in between, or that use another
 * server, call watch() and begin() themselves. Preferences, settings and endpoints are shared by
 * the whole process, so the fixture holds a scoped object for each of them.
 */
#include "model/MPreferences.h"
#include "online/MWinUpdateCheckTask.h"
#include "shell/LogCapture.h"
#include "shell/MGlobalObject.h"
#include "support/FakeHttpsServer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QDate>
#include <QSettings>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace updatechecktest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

constexpr char kCheckListPath[] = "/updates/ZPC-X.txt";
// The running build is 3.7.
constexpr char kCheckAgent[] = "Updater for Zerirev Precalculus (Orvanta v3.07 WIN)";

// What one check did: the signals in the order they came.
struct CheckRun
{
    // A list and not a single value, so that comparing it with a one-element list fails both when
    // finished never came and when it came twice.
    std::vector<int> finishedOutcomes;
    int updateAvailableSignals = 0;
    // Worked out at the moment finished arrives: true if exactly one updateAvailable had come by
    // then.
    bool updateAvailableBeforeFinished = false;
};

// Members are built in the order they are declared and destroyed in reverse. m_server must stay
// above m_endpoints, which is built from it.
class UpdateCheckTest : public ::testing::Test
{
protected:
    UpdateCheckTest() : m_endpoints(m_server)
    {
        // Starts without a date, so that a date found later can only come from the check under
        // test.
        livePreferencesForTesting().lastUpdateCheck = QDate();
        // Set once for the fixture, so these expectations go with the requests of its tests and
        // need no repeating there.
        m_server.requestCheck = [](const fakehttps::RecordedRequest& request) {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.header("User-Agent"), kCheckAgent);
            EXPECT_FALSE(request.has("Authorization"));
        };
    }

    // Must be called before begin(): without a host the task emits finished from within begin(),
    // and a later connection would miss it.
    void watch(MWinUpdateCheckTask& task, CheckRun& run)
    {
        QObject::connect(&task, &MWinUpdateCheckTask::updateAvailable, [&run] { ++run.updateAvailableSignals; });
        QObject::connect(&task, &MWinUpdateCheckTask::finished, [&run](MWinUpdateCheckTask::Outcome outcome) {
            run.updateAvailableBeforeFinished = run.updateAvailableSignals == 1;
            run.finishedOutcomes.push_back(outcome);
        });
    }

    // Runs one check against the scripted answer and waits for its end.
    CheckRun check(MWinUpdateCheckTask& task, const ScriptedReply& answer)
    {
        // The answer has to be in place before begin() sends the request.
        m_server.script("GET", kCheckListPath, answer);
        CheckRun run;
        watch(task, run);
        task.begin();
        // A wait that runs out is not reported here. The outcomes are then empty, and the caller's
        // comparison with a one-element list fails.
        fakehttps::waitUntil([&] { return !run.finishedOutcomes.empty(); });
        return run;
    }

    // Reads through a new QSettings and not from the live preferences, so it shows what was really
    // stored. A missing key gives an invalid date, which equals QDate().
    static QDate storedLastCheck()
    {
        QSettings settings;
        return settings.value(QStringLiteral("Defaults/LastUpdateCheck")).toDate();
    }

    SettingsSandbox m_sandbox;
    PreferencesGuard m_preferences;
    LogCapture m_log;
    FakeHttpsServer m_server;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
};

} // namespace updatechecktest

using namespace updatechecktest;

TEST_F(UpdateCheckTest, ListsAreReadComparedAndRemembered)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        MWinUpdateCheckTask::Outcome outcome;
        MVersion version;
        const char* webPath;
        const char* downloadPath;
        const char* arm64Path;
    };
    const std::vector<Case> cases = {
        {"newer", "3.8\n/web/zpc-3.8.msi\n/dl/zpc-3.8.msi\n/dl/zpc-3.8-arm64.msi\n",
         MWinUpdateCheckTask::NewVersionAvailable, MVersion(3, 8, 0, 0), "/web/zpc-3.8.msi", "/dl/zpc-3.8.msi",
         "/dl/zpc-3.8-arm64.msi"},
        {"newer build only", "3.7.0.1\n/web/zpc.msi\n", MWinUpdateCheckTask::NewVersionAvailable, MVersion(3, 7, 0, 1),
         "/web/zpc.msi", "", ""},
        {"same version", "3.7\n/web/zpc.msi\n/dl/zpc.msi\n", MWinUpdateCheckTask::UpToDate, MVersion(3, 7, 0, 0),
         "/web/zpc.msi", "/dl/zpc.msi", ""},
        {"lower version", "3.6.9\n/web/zpc.msi\n", MWinUpdateCheckTask::UpToDate, MVersion(3, 6, 9, 0), "/web/zpc.msi",
         "", ""},
        {"only line 3", "4.0\n\n/dl/zpc-4.msi\n", MWinUpdateCheckTask::NewVersionAvailable, MVersion(4, 0, 0, 0), "",
         "/dl/zpc-4.msi", ""},
        {"carriage returns and extra lines", "3.10\r\n/web/a.msi\r\n/dl/b.msi\r\n/dl/c.msi\r\n/ignored\r\n",
         MWinUpdateCheckTask::NewVersionAvailable, MVersion(3, 10, 0, 0), "/web/a.msi", "/dl/b.msi", "/dl/c.msi"},
        {"five numbers", "3.8.1.2.9\n/web/zpc.msi\n", MWinUpdateCheckTask::NewVersionAvailable, MVersion(3, 8, 1, 2),
         "/web/zpc.msi", "", ""},
        {"only a 4-character path", "3.8\n/a.m\n", MWinUpdateCheckTask::Error, MVersion(3, 8, 0, 0), "/a.m", "", ""},
        {"two short paths", "3.8\n/a.m\n/b.m\n/dl/arm.msi\n", MWinUpdateCheckTask::Error, MVersion(3, 8, 0, 0), "/a.m",
         "/b.m", "/dl/arm.msi"},
        {"letters for a version", "latest\n/web/zpc.msi\n", MWinUpdateCheckTask::Error, MVersion(), "/web/zpc.msi", "",
         ""},
        {"zero version", "0.0\n/web/zpc.msi\n", MWinUpdateCheckTask::Error, MVersion(), "/web/zpc.msi", "", ""},
        {"empty body", "", MWinUpdateCheckTask::Error, MVersion(), "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that succeeds writes today's date to the live preferences and to the settings.
        // Both are cleared, or an error case that follows, such as the 4-character path after the
        // five numbers, would find the date of the case before it.
        livePreferencesForTesting().lastUpdateCheck = QDate();
        QSettings().remove(QStringLiteral("Defaults/LastUpdateCheck"));
        MWinUpdateCheckTask task(nullptr);
        const CheckRun run = check(task, ScriptedReply::withType(200, "text/plain", c.body));
        ASSERT_EQ(run.finishedOutcomes, std::vector<int>{c.outcome});
        EXPECT_EQ(task.outcome, c.outcome);
        const bool found = c.outcome == MWinUpdateCheckTask::NewVersionAvailable;
        EXPECT_EQ(run.updateAvailableSignals, found ? 1 : 0);
        if (found) {
            EXPECT_TRUE(run.updateAvailableBeforeFinished);
        }
        EXPECT_EQ(task.newVersion, c.version);
        EXPECT_EQ(task.webPath, QLatin1String(c.webPath));
        EXPECT_EQ(task.downloadPath, QLatin1String(c.downloadPath));
        EXPECT_EQ(task.arm64Path, QLatin1String(c.arm64Path));
        // Only a list that could be read counts as a check made.
        const QDate expected = c.outcome == MWinUpdateCheckTask::Error ? QDate() : QDate::currentDate();
        // The stored value and the one in memory must agree. For an error both are invalid dates,
        // which compare equal.
        EXPECT_EQ(storedLastCheck(), expected);
        EXPECT_EQ(currentPreferences().lastUpdateCheck, expected);
    }
    // One request per case: a check neither repeats its request nor skips it.
    ASSERT_EQ(m_server.requests().size(), qsizetype(cases.size()));
    for (const auto& request : m_server.requests()) {
        EXPECT_EQ(request.target, kCheckListPath);
    }
}

TEST_F(UpdateCheckTest, FailedExchangesEndInErrorAndLeaveTheDateAlone)
{
    struct Case
    {
        const char* name;
        ScriptedReply answer;
    };
    // An address on the same server with nothing scripted for it; following the redirect would
    // show up as an extra request in the count at the end.
    const QUrl elsewhere = m_server.url("/updates/other.txt");
    // Shortens the time limits while the cases run, so that the answer that never comes ends soon
    // enough to wait for.
    const fakehttps::ScopedTimeLimits limits;
    const ScriptedReply held = ScriptedReply::held();
    // A list that goes on past its few lines, and one that only says so.
    ScriptedReply flood = ScriptedReply::withType(200, "text/plain", "3.8\n/web/zpc.msi\n" + QByteArray(70000, '\n'));
    // Only the announced length is too large here: 2^31 bytes against a body of four. The cast
    // comes before the shift because the result does not fit an int. The connection stays open, so
    // its closing cannot be what ends the check.
    ScriptedReply announced = ScriptedReply::withType(200, "text/plain", "3.8\n");
    announced.announcedLength = qint64(1) << 31;
    announced.keepOpen = true;
    // The 404 and 500 answers carry a list that would announce 3.8, so the status alone has to
    // turn them into errors.
    const std::vector<Case> cases = {
        {"not found", ScriptedReply::withType(404, "text/plain", "3.8\n/web/zpc.msi\n")},
        {"server error", ScriptedReply::withType(500, "text/plain", "3.8\n/web/zpc.msi\n")},
        {"redirect", ScriptedReply::redirect(302, elsewhere)},
        {"never answers", held},
        {"too long", flood},
        {"announced too long", announced},
    };
    // The date needs no clearing between these cases, since none of them may write one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MWinUpdateCheckTask task(nullptr);
        QElapsedTimer clock;
        clock.start();
        const CheckRun run = check(task, c.answer);
        // The time limit of a call plus 300 ms of leeway, which also covers the case that runs
        // into that limit.
        EXPECT_LT(clock.elapsed(), fakehttps::shortTimeLimits().callMs + 300);
        EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Error});
        EXPECT_EQ(run.updateAvailableSignals, 0);
        EXPECT_FALSE(storedLastCheck().isValid());
    }
    // The redirect was not followed: one request per case, none elsewhere.
    EXPECT_EQ(m_server.requests().size(), qsizetype(cases.size()));
}

// A list that comes compressed and inflates past the list's limit ends the
// check at once in an error, also when the server holds the connection
// open: long before the call's time limit, a minute here.
TEST_F(UpdateCheckTest, AListThatInflatesPastItsLimitEndsTheCheckAtOnce)
{
    const QByteArray list = "3.8\n/web/zpc.msi\n";
    QByteArray loose;
    for (int line = 0; loose.size() < (1 << 20); ++line)
        loose += QByteArray::number(line * 7919 % 100003) + '\n';
    const struct
    {
        const char* name;
        ScriptedReply answer;
    } cases[] = {
        {"one that Qt's inflater refuses",
         ScriptedReply::gzipped("text/plain", list + QByteArray(12 << 20, '\n'), true)},
        {"one packed loosely", ScriptedReply::gzipped("text/plain", list + loose, true)},
    };
    // No shortened time limits here: the amount of inflated data has to end the check, not the
    // clock.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MWinUpdateCheckTask task(nullptr);
        const CheckRun run = check(task, c.answer);
        EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Error});
        EXPECT_EQ(run.updateAvailableSignals, 0);
        EXPECT_FALSE(storedLastCheck().isValid());
    }
}

TEST_F(UpdateCheckTest, AStoredNeverHttpsChoiceStillFetchesOverHttps)
{
    livePreferencesForTesting().useHttps = MPreferences::kUseHttpsNo;
    MWinUpdateCheckTask task(nullptr);
    // The fake speaks only TLS: an answer proves the request was https.
    const CheckRun run = check(task, ScriptedReply::withType(200, "text/plain", "3.8\n/web/zpc.msi\n"));
    EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::NewVersionAvailable});
    EXPECT_EQ(m_server.requests().size(), 1);
}

// An address on the service's own host or on its download host is rewritten to https with its path
// kept. Another host gives an empty URL, which stands for a refusal, and so does an empty address.
TEST_F(UpdateCheckTest, AnAddressThatWouldStayUnencryptedIsRefused)
{
    livePreferencesForTesting().useHttps = MPreferences::kUseHttpsNo;
    // Gives the download host a name, so that the second and third cases differ only in whether
    // their host is a known one.
    serviceEndpoints().downloadHost = QStringLiteral("downloads.test");
    struct Case
    {
        const char* address;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1/updates/ZPC-X.txt", "https://127.0.0.1/updates/ZPC-X.txt"},
        {"http://downloads.test/dl/zpc.msi", "https://downloads.test/dl/zpc.msi"},
        {"http://elsewhere.test/dl/zpc.msi", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(httpsOnlyUpdateUrl(QUrl(QLatin1String(c.address))), QUrl(QLatin1String(c.expected)));
    }
}

TEST_F(UpdateCheckTest, NoServerOrRefusedTrustEndsInError)
{
    // A port that nobody listens on any more.
    quint16 closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one. The end of the block
        // closes the socket before the port is used.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    serviceEndpoints().port = closedPort;
    {
        // check() would script m_server, which this request does not reach, so the steps are
        // written out.
        MWinUpdateCheckTask task(nullptr);
        CheckRun run;
        watch(task, run);
        task.begin();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return !run.finishedOutcomes.empty(); }));
        EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Error});
    }

    // Needs no script: its certificate is not trusted, so the exchange has to end before a request
    // is sent.
    FakeHttpsServer stranger(fakehttps::untrustedIdentity());
    serviceEndpoints().port = stranger.port();
    {
        MWinUpdateCheckTask task(nullptr);
        CheckRun run;
        watch(task, run);
        task.begin();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return !run.finishedOutcomes.empty(); }));
        EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Error});
        // An empty list shows that the refusal came during the TLS handshake and that the server
        // learned nothing of the request.
        EXPECT_TRUE(stranger.requests().isEmpty());
    }

    // Without a host nothing is sent, and the end comes from begin itself.
    serviceEndpoints().host.clear();
    MWinUpdateCheckTask task(nullptr);
    CheckRun run;
    watch(task, run);
    task.begin();
    // Compared without any wait in between, so the signal must have been emitted before begin()
    // returned.
    EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Error});
    EXPECT_FALSE(storedLastCheck().isValid());
}

TEST_F(UpdateCheckTest, CancelActsOnlyWhileTheRequestRuns)
{
    const ScriptedReply held = ScriptedReply::held();
    m_server.script("GET", kCheckListPath, held);
    MWinUpdateCheckTask running(nullptr);
    CheckRun cancelledRun;
    watch(running, cancelledRun);
    running.begin();
    // Cancelling only after the server has the request makes sure that a running exchange is what
    // gets cancelled.
    ASSERT_TRUE(fakehttps::waitUntil([&] { return m_server.requests().size() == 1; }));
    running.cancel();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !cancelledRun.finishedOutcomes.empty(); }));
    EXPECT_EQ(cancelledRun.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::Cancelled});

    MWinUpdateCheckTask done(nullptr);
    const CheckRun run = check(done, ScriptedReply::withType(200, "text/plain", "3.8\n/web/zpc.msi\n"));
    done.cancel();
    // Lets a queued signal or change of outcome arrive before the outcome is looked at again.
    QCoreApplication::processEvents();
    EXPECT_EQ(run.finishedOutcomes, std::vector<int>{MWinUpdateCheckTask::NewVersionAvailable});
    EXPECT_EQ(done.outcome, MWinUpdateCheckTask::NewVersionAvailable);
}

TEST_F(UpdateCheckTest, TheInstallerIsChosenByProcessorAndPresentPaths)
{
    ServiceEndpoints& endpoints = serviceEndpoints();
    endpoints.host = QStringLiteral("web.test");
    // QUrl's value for no port, so the expected addresses carry none.
    endpoints.port = -1;
    endpoints.downloadHost = QStringLiteral("downloads.test");
    struct Case
    {
        const char* name;
        const char* processor;
        const char* webPath;
        const char* downloadPath;
        const char* arm64Path;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"ARM64 with its own installer", "ARM64", "/web/a.msi", "/dl/b.msi", "/dl/arm.msi",
         "http://downloads.test/dl/arm.msi"},
        {"ARM64 with a 4-character line 4", "ARM64", "/web/a.msi", "/dl/b.msi", "/arm", "http://downloads.test/dl/b.msi"},
        {"ARM64 with short lines 3 and 4", "ARM64", "/web/a.msi", "/dl", "/arm", "http://web.test/web/a.msi"},
        {"x64 with all four", "x64", "/web/a.msi", "/dl/b.msi", "/dl/arm.msi", "http://downloads.test/dl/b.msi"},
        {"unknown processor", "", "/web/a.msi", "/dl/b.msi", "/dl/arm.msi", "http://downloads.test/dl/b.msi"},
        {"x64 without line 3", "x64", "/web/a.msi", "", "/dl/arm.msi", "http://web.test/web/a.msi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No check runs here; the fields are filled in by hand as a finished check would leave
        // them.
        MWinUpdateCheckTask task(nullptr);
        task.cpuArchitecture = QLatin1String(c.processor);
        task.webPath = QLatin1String(c.webPath);
        task.downloadPath = QLatin1String(c.downloadPath);
        task.arm64Path = QLatin1String(c.arm64Path);
        EXPECT_EQ(task.downloadUrl(), QUrl(QLatin1String(c.expected)));
    }
}

TEST_F(UpdateCheckTest, ASlowListLeavesTheEventLoopFree)
{
    const ScriptedReply held = ScriptedReply::held();
    m_server.script("GET", kCheckListPath, held);
    MWinUpdateCheckTask task(nullptr);
    QElapsedTimer clock;
    clock.start();
    task.begin();
    // begin() may only start the exchange. If it waited for the held answer, it would take far
    // longer than 50 ms.
    EXPECT_LT(clock.elapsed(), 50);
    ASSERT_TRUE(fakehttps::waitUntil([&] { return m_server.requests().size() == 1; }));
    // While the server sits on the request, queued work still runs at once.
    for (int round = 0; round < 5; ++round) {
        bool ran = false;
        clock.restart();
        QTimer::singleShot(0, [&ran] { ran = true; });
        ASSERT_TRUE(fakehttps::waitUntil([&] { return ran; }));
        EXPECT_LT(clock.elapsed(), 50);
    }
    // Shows that the five rounds really ran while the request was still open.
    EXPECT_EQ(task.outcome, MWinUpdateCheckTask::NoOutcome);
    // The held answer is never released, so cancelling is what brings the task to its end before
    // it is destroyed.
    task.cancel();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return task.outcome != MWinUpdateCheckTask::NoOutcome; }));
    EXPECT_EQ(task.outcome, MWinUpdateCheckTask::Cancelled);
}
