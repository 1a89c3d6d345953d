#include "core/Compression.h"
#include "model/MPreferences.h"
#include "online/MNotificationsTask.h"
#include "shell/LogCapture.h"
#include "support/FakeHttpsServer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace notificationstasktest {

using fakehttps::FakeHttpsServer;
using fakehttps::RecordedRequest;
using fakehttps::ScriptedReply;

const QByteArray kFeedPath = "/notifications/notifications.xml";
const QDate kToday(2026, 3, 10);

// The task with its day and screen ratio set by the test.
class SeamedNotificationsTask : public MNotificationsTask
{
public:
    using MNotificationsTask::MNotificationsTask;

    QDate day = kToday;
    qreal ratio = 1.0;

protected:
    QDate today() const override { return day; }
    qreal devicePixelRatio() const override { return ratio; }
};

// A PNG of the given pixel size in one colour.
QByteArray pngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct FeedEntry
{
    FeedEntry(int id, QByteArray imagePath, QByteArray image2xPath = {}, QByteArray extra = {})
        : id(id), imagePath(std::move(imagePath)), image2xPath(std::move(image2xPath)), extra(std::move(extra))
    {
    }

    int id = 0;
    QByteArray imagePath;      // on the fake; empty: none
    QByteArray image2xPath;    // on the fake; empty: none
    QByteArray extra;          // further elements
    bool rightHashes = true;
};

// What a task run ended with.
struct RunResult
{
    MNotificationsTask::Outcome outcome = MNotificationsTask::NotFinished;
    int finishedSignals = 0;
};

class NotificationsTaskTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(server.isListening());
        // What the maker's web host holds every request to: a GET of the
        // feed or of a picture, each with its agent name, and nothing that
        // would identify the user.
        server.requestCheck = [](const RecordedRequest& request) {
            EXPECT_EQ(request.method, QByteArray("GET"));
            const bool feed = request.target == kFeedPath;
            EXPECT_TRUE(feed || request.path().startsWith("/pictures/")) << request.target.constData();
            const QString agent = feed ? QStringLiteral("Notification check") : QStringLiteral("Notification getting image");
            EXPECT_EQ(request.header("User-Agent"), globalObject.programInfo.userAgent(agent).toUtf8())
                << request.target.constData();
            EXPECT_FALSE(request.has("Authorization")) << request.target.constData();
            EXPECT_FALSE(request.has("Cookie")) << request.target.constData();
        };
        livePreferencesForTesting().nextNotificationCheck = QDate();
    }

    QUrl pictureUrl(const QByteArray& path) const { return server.url(path); }

    QByteArray notificationXml(const FeedEntry& entry) const
    {
        QByteArray xml = "<Notification><ID>" + QByteArray::number(entry.id) + "</ID>";
        const auto address = [&](const char* element, const char* hashElement, const QByteArray& path) {
            if (path.isEmpty())
                return;
            const QUrl url = pictureUrl(path);
            xml += QByteArray("<") + element + ">" + url.toEncoded() + "</" + element + ">";
            const QByteArray hash = entry.rightHashes ? urlHash(url).toLatin1() : QByteArray("1-2222-2222-2222-2222");
            xml += QByteArray("<") + hashElement + ">" + hash + "</" + hashElement + ">";
        };
        address("ImageURL", "hURL", entry.imagePath);
        address("Image2xResURL", "hImage2xResURL", entry.image2xPath);
        return xml + entry.extra + "</Notification>";
    }

    QByteArray feedOf(const QList<FeedEntry>& entries) const
    {
        QByteArray body = "<?xml version=\"1.0\"?>\n<CurrentNotifications>\n";
        for (const FeedEntry& entry : entries)
            body += notificationXml(entry) + "\n";
        return body + "</CurrentNotifications>\n";
    }

    void scriptFeed(const QByteArray& body, int status = 200)
    {
        server.script("GET", kFeedPath, ScriptedReply::withType(status, "application/xml", body));
    }

    // Runs the task to its end (at most 1.5 s) and a little beyond, so that
    // a second finished would be seen.
    RunResult run(MNotificationsTask& task)
    {
        RunResult result;
        QObject::connect(&task, &MNotificationsTask::finished, &task, [&] {
            ++result.finishedSignals;
            result.outcome = task.outcome();
        });
        task.begin();
        EXPECT_TRUE(fakehttps::waitUntil([&] { return result.finishedSignals > 0; }, 1500));
        fakehttps::waitUntil([] { return false; }, 30);
        return result;
    }

    int lastReceived() const { return QSettings().value(QStringLiteral("Notifications/LastNotificationReceived"), 0).toInt(); }
    void setLastReceived(int id) const { QSettings().setValue(QStringLiteral("Notifications/LastNotificationReceived"), id); }

    // The next check date as stored, read back from the settings.
    QDate storedNextCheck() const
    {
        MPreferences stored;
        stored.loadNextNotificationCheck();
        return stored.nextNotificationCheck;
    }

    QStringList requestedTargets() const
    {
        QStringList targets;
        for (const RecordedRequest& request : server.requests())
            targets << QString::fromLatin1(request.target);
        return targets;
    }

protected:
    SettingsSandbox sandbox;
    PreferencesGuard preferencesGuard;
    FakeHttpsServer server;
    fakehttps::ScopedFakeEndpoints endpoints{server};
    fakehttps::ScopedNetworkManager network;
    LogCapture log;
};

} // namespace notificationstasktest

using namespace notificationstasktest;

TEST_F(NotificationsTaskTest, FeedsThatShowNothingEndWithTheirOutcomeAndACheckInTwoDays)
{
    struct Case
    {
        const char* name;
        int status;
        std::function<QByteArray(const NotificationsTaskTest&)> body;
        MNotificationsTask::Outcome outcome;
        QString logged;
    };
    const Case cases[] = {
        {"not found", 404, [](const NotificationsTaskTest&) { return QByteArray("gone"); },
         MNotificationsTask::CannotConnect, QStringLiteral("(I) Error getting notification file: Content not found")},
        {"server error", 500, [](const NotificationsTaskTest&) { return QByteArray(); },
         MNotificationsTask::CannotConnect, QStringLiteral("(I) Error getting notification file: Internal server error")},
        {"no content", 204, [](const NotificationsTaskTest&) { return QByteArray(); },
         MNotificationsTask::CannotConnect, QStringLiteral("(I) Error getting notification file: No error")},
        {"empty", 200, [](const NotificationsTaskTest&) { return QByteArray(); }, MNotificationsTask::XmlInvalid,
         QStringLiteral("(W) Notification file is invalid: Premature end of document.")},
        {"wrong root", 200, [](const NotificationsTaskTest&) { return QByteArray("<Notifications/>"); },
         MNotificationsTask::XmlInvalid,
         QStringLiteral("(W) Notification file is invalid: Root element is <Notifications>, not <CurrentNotifications>")},
        {"no notifications", 200, [](const NotificationsTaskTest&) { return QByteArray("<CurrentNotifications/>"); },
         MNotificationsTask::NothingToShow, QStringLiteral("(I) 0 notifications in file, 0 eligible")},
        {"another platform", 200,
         [](const NotificationsTaskTest& t) {
             return t.feedOf({{15, "/pictures/15.png", {}, "<Platform>MAC</Platform>"}});
         },
         MNotificationsTask::NothingToShow, QStringLiteral("(I) 1 notifications in file, 0 eligible")},
        {"missing hash and ID of 0", 200,
         [](const NotificationsTaskTest&) {
             return QByteArray("<CurrentNotifications><Notification><ID>7</ID><ImageURL>https://p.example.org/7.png"
                               "</ImageURL></Notification><Notification><ID>0</ID></Notification>"
                               "</CurrentNotifications>");
         },
         MNotificationsTask::NothingToShow, QStringLiteral("(W) Notification skipped: Notification 7: hURL is missing")},
        {"odd dates", 200,
         [](const NotificationsTaskTest& t) {
             return t.feedOf({{16, "/pictures/16.png", {}, "<StartDate>15.03.2025</StartDate>"},
                              {17, "/pictures/17.png", {}, "<StartDate>3-11-2026</StartDate>"},
                              {18, "/pictures/18.png", {}, "<EndDate>2026-03-09</EndDate>"}});
         },
         MNotificationsTask::NothingToShow,
         QStringLiteral("(W) Notification skipped: Notification 16: StartDate is not a recognized date: \"15.03.2025\"")},
        {"wrong hash", 200,
         [](const NotificationsTaskTest& t) {
             FeedEntry entry{19, "/pictures/19.png"};
             entry.rightHashes = false;
             return t.feedOf({entry});
         },
         MNotificationsTask::NothingToShow, QStringLiteral("(I) 1 notifications in file, 0 eligible")},
    };
    for (const Case& c : cases) {
        scriptFeed(c.body(*this), c.status);
        const int before = int(server.requests().size());
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.finishedSignals, 1) << c.name;
        EXPECT_EQ(task.outcome(), c.outcome) << c.name;
        EXPECT_TRUE(task.image().isNull()) << c.name;
        // Only the feed was asked for.
        EXPECT_EQ(server.requests().size(), before + 1) << c.name;
        EXPECT_EQ(storedNextCheck(), kToday.addDays(2)) << c.name;
        EXPECT_EQ(lastReceived(), 0) << c.name;
        const QStringList lines = log.lines();
        EXPECT_TRUE(lines.contains(c.logged)) << c.name << "\n" << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.last(),
                  QStringLiteral("(I) Notifications task finished: %1")
                      .arg(QLatin1String(MNotificationsTask::outcomeName(c.outcome))))
            << c.name;
    }
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(NotificationsTaskTest, TheLowestNewIdIsShownRecordedAndTheNextCheckFollowsTheCount)
{
    struct Case
    {
        const char* name;
        int lastShown;
        QList<FeedEntry> entries;
        int chosen;
        QByteArray picture;
        int nextCheckDays;
    };
    const Case cases[] = {
        {"lowest above the last shown", 12,
         {{15, "/pictures/15.png"}, {12, "/pictures/12.png"}, {13, "/pictures/13.png"}}, 13, "/pictures/13.png", 1},
        {"one eligible", 12, {{12, "/pictures/12.png"}, {14, "/pictures/14.png"}}, 14, "/pictures/14.png", 2},
        {"equal IDs: the first in the file", 0, {{5, "/pictures/5a.png"}, {5, "/pictures/5b.png"}}, 5,
         "/pictures/5a.png", 1},
        // An ineligible lower ID does not hide the next one.
        {"lower ID for another edition", 0,
         {{3, "/pictures/3.png", {}, "<ForProducts>31</ForProducts>"}, {4, "/pictures/4.png"}}, 4, "/pictures/4.png",
         2},
    };
    for (const Case& c : cases) {
        setLastReceived(c.lastShown);
        scriptFeed(feedOf(c.entries));
        server.script("GET", c.picture, ScriptedReply::withType(200, "image/png", pngOf(40, 30, Qt::darkCyan)));
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        ASSERT_EQ(result.outcome, MNotificationsTask::Success) << c.name << "\n"
                                                               << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(result.finishedSignals, 1) << c.name;
        EXPECT_EQ(task.notification().id, c.chosen) << c.name;
        EXPECT_EQ(task.notification().imageUrl, server.url(c.picture)) << c.name;
        EXPECT_EQ(requestedTargets().last(), QString::fromLatin1(c.picture)) << c.name;
        EXPECT_EQ(task.image().size(), QSize(40, 30)) << c.name;
        EXPECT_EQ(task.image().devicePixelRatio(), 1.0) << c.name;
        EXPECT_EQ(task.image().toImage().pixelColor(5, 5), QColor(Qt::darkCyan)) << c.name;
        EXPECT_EQ(lastReceived(), c.chosen) << c.name;
        EXPECT_EQ(storedNextCheck(), kToday.addDays(c.nextCheckDays)) << c.name;
    }
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(NotificationsTaskTest, APictureThatCannotBeHadKeepsTheNotificationForLater)
{
    struct Case
    {
        const char* name;
        ScriptedReply reply;
        QString logged;
    };
    const Case cases[] = {
        {"not found", ScriptedReply::withType(404, "text/plain", "no"),
         QStringLiteral("(W) Error getting notification image: Content not found")},
        {"not a picture", ScriptedReply::withType(200, "image/png", "<html>not a picture</html>"),
         QStringLiteral("(W) Error getting notification image: No error")},
        {"empty", ScriptedReply::withType(200, "image/png", {}),
         QStringLiteral("(W) Error getting notification image: No error")},
        {"redirected", ScriptedReply::redirect(302, QUrl(QStringLiteral("https://127.0.0.1:1/elsewhere.png"))),
         QStringLiteral("(W) Error getting notification image: No error")},
    };
    for (const Case& c : cases) {
        setLastReceived(20);
        scriptFeed(feedOf({{21, "/pictures/21.png"}, {22, "/pictures/22.png"}}));
        server.script("GET", "/pictures/21.png", c.reply);
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, MNotificationsTask::ImageUnavailable) << c.name;
        EXPECT_EQ(result.finishedSignals, 1) << c.name;
        EXPECT_TRUE(task.image().isNull()) << c.name;
        EXPECT_EQ(lastReceived(), 20) << c.name;
        // Written before the picture was asked for: two were eligible.
        EXPECT_EQ(storedNextCheck(), kToday.addDays(1)) << c.name;
        EXPECT_TRUE(log.lines().contains(c.logged)) << c.name << "\n" << log.lines().join(u'\n').toStdString();
    }
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(NotificationsTaskTest, TheScreenRatioChoosesThePictureAndADoubleOneIsShownAtHalfSize)
{
    struct Case
    {
        qreal ratio;
        bool withDouble;
        QByteArray fetched;
        qreal pictureRatio;
    };
    const Case cases[] = {
        {1.0, true, "/pictures/30.png", 1.0},
        {1.5, true, "/pictures/30.png", 1.0},
        {2.0, true, "/pictures/30@2x.png", 2.0},
        {2.0, false, "/pictures/30.png", 1.0},
    };
    for (const Case& c : cases) {
        setLastReceived(0);
        scriptFeed(feedOf({{30, "/pictures/30.png", c.withDouble ? QByteArray("/pictures/30@2x.png") : QByteArray()}}));
        const bool doubled = c.fetched.contains("@2x");
        server.script("GET", c.fetched,
                      ScriptedReply::withType(200, "image/png", doubled ? pngOf(120, 80, Qt::red) : pngOf(60, 40, Qt::blue)));
        SeamedNotificationsTask task;
        task.ratio = c.ratio;
        const RunResult result = run(task);
        ASSERT_EQ(result.outcome, MNotificationsTask::Success) << c.ratio;
        EXPECT_EQ(requestedTargets().last(), QString::fromLatin1(c.fetched)) << c.ratio;
        EXPECT_EQ(task.image().devicePixelRatio(), c.pictureRatio) << c.ratio;
        // Either way the picture takes the same room on the screen.
        EXPECT_EQ(task.image().deviceIndependentSize(), QSizeF(60, 40)) << c.ratio;
    }
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(NotificationsTaskTest, EveryRequestGoesOverHttpsWhateverTheStoredChoiceOrTheFeedSays)
{
    // The record and the stored choice both ask for plain http; the feed
    // names its picture with http. The fake speaks only TLS, so a request
    // in clear would never be recorded.
    serviceEndpoints().scheme = QStringLiteral("http");
    livePreferencesForTesting().useHttps = MPreferences::kUseHttpsNo;
    QUrl plainPicture = server.url("/pictures/40.png");
    plainPicture.setScheme(QStringLiteral("http"));
    const QByteArray feed = "<CurrentNotifications><Notification><ID>40</ID><ImageURL>" + plainPicture.toEncoded()
                          + "</ImageURL><hURL>" + urlHash(plainPicture).toLatin1()
                          + "</hURL></Notification></CurrentNotifications>";
    scriptFeed(feed);
    server.script("GET", "/pictures/40.png", ScriptedReply::withType(200, "image/png", pngOf(10, 10, Qt::green)));
    SeamedNotificationsTask task;
    const RunResult result = run(task);
    EXPECT_EQ(result.outcome, MNotificationsTask::Success);
    EXPECT_EQ(requestedTargets(), QStringList({QString::fromLatin1(kFeedPath), QStringLiteral("/pictures/40.png")}));
    EXPECT_EQ(server.handshakesCompleted(), 2);
}

// The feed's hashes are digests anybody can compute: a feed that names a
// picture on another host, hash and all, does not send the program there.
TEST_F(NotificationsTaskTest, APictureOnAnotherHostIsNotFetched)
{
    FakeHttpsServer elsewhere;
    QUrl stranger = elsewhere.url("/pictures/50.png");
    stranger.setHost(QStringLiteral("localhost"));
    const QByteArray feed = "<CurrentNotifications><Notification><ID>50</ID><ImageURL>" + stranger.toEncoded() +
                            "</ImageURL><hURL>" + urlHash(stranger).toLatin1() +
                            "</hURL></Notification></CurrentNotifications>";
    scriptFeed(feed);
    SeamedNotificationsTask task;
    const RunResult result = run(task);
    EXPECT_EQ(result.outcome, MNotificationsTask::ImageUnavailable);
    EXPECT_EQ(requestedTargets(), QStringList{QString::fromLatin1(kFeedPath)});
    EXPECT_EQ(elsewhere.connectionsAccepted(), 0);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("(W) Not fetching Notification getting image: the address is not on the maker's hosts")))
        << log.lines().join(u'\n').toStdString();
}

// A feed or picture that never comes or comes too large ends the task
// within its limits, through its usual failure, and says why in the log.
TEST_F(NotificationsTaskTest, AStalledOrFloodingHostEndsTheTaskWithinItsLimits)
{
    fakehttps::ScopedTimeLimits limits;
    const ScriptedReply held = ScriptedReply::held();
    ScriptedReply floodedFeed = ScriptedReply::withType(200, "application/xml",
                                                        QByteArray(MNotificationsTask::kMaxFeedBytes + 1, ' '));
    // A small body that unpacks past the cap.
    ScriptedReply packedFeed = ScriptedReply::withType(200, "application/xml",
                                                       gzipBytes(QByteArray(64 << 20, ' ')));
    packedFeed.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    ScriptedReply hugePicture = ScriptedReply::withType(200, "image/png", "PNG");
    hugePicture.announcedLength = qint64(1) << 32;
    hugePicture.keepOpen = true;
    struct Case
    {
        const char* name;
        ScriptedReply feed;
        ScriptedReply picture; // status 0: not asked for
        MNotificationsTask::Outcome outcome;
        QString logged;
    };
    const QByteArray goodFeed = feedOf({{60, "/pictures/60.png"}});
    ScriptedReply none;
    none.status = 0;
    const Case cases[] = {
        {"feed never answers", held, none, MNotificationsTask::CannotConnect,
         QStringLiteral("(I) Error getting notification file: Timeout")},
        {"feed too large", floodedFeed, none, MNotificationsTask::CannotConnect,
         QStringLiteral("(I) Error getting notification file: Reply larger than 1.0 MB")},
        {"feed unpacks too large", packedFeed, none, MNotificationsTask::CannotConnect,
         QStringLiteral("(I) Error getting notification file: Reply larger than 1.0 MB")},
        {"picture never comes", ScriptedReply::withType(200, "application/xml", goodFeed), held,
         MNotificationsTask::ImageUnavailable, QStringLiteral("(W) Error getting notification image: Timeout")},
        {"picture announced huge", ScriptedReply::withType(200, "application/xml", goodFeed), hugePicture,
         MNotificationsTask::ImageUnavailable,
         QStringLiteral("(W) Error getting notification image: Reply larger than 16.0 MB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script("GET", kFeedPath, c.feed);
        if (c.picture.status != 0)
            server.script("GET", "/pictures/60.png", c.picture);
        QElapsedTimer clock;
        clock.start();
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.finishedSignals, 1);
        EXPECT_LT(clock.elapsed(), 2 * fakehttps::shortTimeLimits().callMs + 300);
        EXPECT_TRUE(log.lines().contains(c.logged)) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(fakehttps::waitUntil([this] { return server.heldCount() == 0; }));
    }
    EXPECT_EQ(server.pendingScripts(), 0);
}

TEST_F(NotificationsTaskTest, UnreachableOrUntrustedFeedsCannotConnect)
{
    // A redirect is not followed: the host it names never hears of us.
    FakeHttpsServer elsewhere;
    server.script("GET", kFeedPath, ScriptedReply::redirect(302, elsewhere.url(kFeedPath)));
    {
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, MNotificationsTask::CannotConnect);
        EXPECT_TRUE(elsewhere.requests().isEmpty());
        EXPECT_EQ(elsewhere.connectionsAccepted(), 0);
    }

    // A server whose certificate no trusted authority signed.
    FakeHttpsServer untrusted(fakehttps::untrustedIdentity());
    serviceEndpoints().port = untrusted.port();
    {
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, MNotificationsTask::CannotConnect);
        EXPECT_TRUE(untrusted.requests().isEmpty());
        EXPECT_TRUE(log.lines().contains(QStringLiteral("(I) Error getting notification file: SSL handshake failed")))
            << log.lines().join(u'\n').toStdString();
    }

    // Nobody listening.
    quint16 closedPort = 0;
    {
        FakeHttpsServer gone;
        closedPort = gone.port();
    }
    serviceEndpoints().port = closedPort;
    {
        SeamedNotificationsTask task;
        const RunResult result = run(task);
        EXPECT_EQ(result.outcome, MNotificationsTask::CannotConnect);
        EXPECT_EQ(storedNextCheck(), kToday.addDays(2));
    }
}

TEST_F(NotificationsTaskTest, WithoutAHostTheTaskEndsInsideBeginAndRunsOnlyOnce)
{
    serviceEndpoints().host.clear();
    SeamedNotificationsTask task;
    int signals = 0;
    QObject::connect(&task, &MNotificationsTask::finished, [&] { ++signals; });
    task.begin();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(task.outcome(), MNotificationsTask::CannotConnect);
    EXPECT_EQ(storedNextCheck(), kToday.addDays(2));
    task.begin();
    fakehttps::waitUntil([] { return false; }, 20);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(server.connectionsAccepted(), 0);
    EXPECT_EQ(log.lines(), QStringList({QStringLiteral("(I) Beginning notifications task"),
                                        QStringLiteral("(I) Notifications task finished: CannotConnect")}));
}

TEST_F(NotificationsTaskTest, ATaskDeletedWhileItWaitsSendsNothingMore)
{
    const ScriptedReply held = ScriptedReply::held();
    server.script("GET", kFeedPath, held);
    int signals = 0;
    {
        SeamedNotificationsTask task;
        QObject::connect(&task, &MNotificationsTask::finished, [&] { ++signals; });
        task.begin();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return !server.requests().isEmpty(); }));
        EXPECT_EQ(task.outcome(), MNotificationsTask::NotFinished);
        // A second begin while the first waits asks for nothing more.
        task.begin();
    }
    server.releaseHeld(ScriptedReply::withType(200, "application/xml", "<CurrentNotifications/>"));
    fakehttps::waitUntil([] { return false; }, 50);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(server.requests().size(), 1);
}
