/*
 * Drives the notice dialog on its own and then through a main window's start-up against a fake
 * HTTPS server. The dialog tests build a picture in memory, click or close the dialog and look at
 * what reached a recording URL opener. The start-up tests set the live preferences, script the
 * server where a feed is wanted, create the window, call completeStartup() and then wait on the
 * log, the server's requests or the dialogs shown. Their fixture holds the settings, endpoints and
 * network they share and drops the window before those helpers.
 */
#include "model/MPreferences.h"
#include "online/MNotificationsDlg.h"
#include "online/MNotificationsTask.h"
#include "platform/UrlOpener.h"
#include "shell/LogCapture.h"
#include "shell/MClickableLabel.h"
#include "shell/MainWindow.h"
#include "shell/ModalAnswerer.h"
#include "support/FakeHttpsServer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace notificationsdialogtest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

// Records what would have gone to the browser, with the opener's own
// refusal of anything but web addresses.
class RecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        // The address is noted before it is checked, so an address refused here still shows up in
        // the list. An empty list therefore means that openUrl() was not called.
        opened.append(url);
        return isWebUrl(url);
    }
    QList<QUrl> opened;
};

// A notice picture as the maker draws them: a coloured card with a line of
// text, at the given scale (2 for the double-size one).
QPixmap noticePicture(int scale)
{
    // The pixels grow with the scale while the painter's own scale keeps the drawing below in 300
    // by 120 units: scale 2 gives 600 by 240 pixels with the same layout.
    QImage image(300 * scale, 120 * scale, QImage::Format_RGB32);
    image.fill(QColor(32, 96, 160));
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.fillRect(QRect(12, 12, 276, 96), QColor(250, 250, 245));
    painter.setPen(QColor(32, 96, 160));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(12, 12, 276, 96), Qt::AlignCenter, QStringLiteral("New: graph paper\nin every size"));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, a picture of 600 by 240 pixels counts as 300 by 120 in layouts, which
    // the size hint check relies on.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QByteArray pngBytes(const QPixmap& pixmap)
{
    // The buffer writes into this array and keeps a pointer to it, so the array is declared first
    // and outlives the buffer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.toImage().save(&buffer, "PNG");
    return bytes;
}

void pressOn(QWidget* widget)
{
    // The position is in the widget's own coordinates, hence rect() and not geometry(), which
    // would add the widget's offset in its parent.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace notificationsdialogtest

using namespace notificationsdialogtest;

TEST(NotificationsDialogTest, ShowsThePictureAtItsOwnSizeWithOneCloseButton)
{
    for (const int scale : {1, 2}) {
        const QPixmap picture = noticePicture(scale);
        // An empty address makes this a notice without a page to open; clicks are left to the next
        // test.
        MNotificationsDlg dialog(picture, QUrl(), nullptr);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("MNotificationsDlg"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Orvanta Software Notification"));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        ASSERT_NE(dialog.imageLabel(), nullptr);
        EXPECT_EQ(dialog.imageLabel()->objectName(), QStringLiteral("imageLabel"));
        EXPECT_TRUE(dialog.imageLabel()->text().isEmpty());
        EXPECT_EQ(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Close);
        EXPECT_EQ(dialog.buttonBox()->objectName(), QStringLiteral("buttonBox"));
        // A double-size picture takes the room of its half size.
        EXPECT_EQ(dialog.imageLabel()->sizeHint(), QSize(300, 120)) << scale;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_GE(dialog.width(), 300) << scale;
        EXPECT_EQ(dialog.imageLabel()->geometry().topLeft(), QPoint(0, 0)) << scale;
        // QRect::bottom() is top plus height minus one. A label 120 high at the top ends at 119,
        // so the button box must start at 127 or lower.
        EXPECT_GE(dialog.buttonBox()->geometry().top(), dialog.imageLabel()->geometry().bottom() + 8) << scale;

        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            dialog.grab().save(folder + QStringLiteral("/notifications-dialog-%1x.png").arg(scale));
            // The dialog has no colours of its own: in a dark palette only
            // the frame and the button change.
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
            dark.setColor(QPalette::ButtonText, Qt::white);
            // The palette changes only after the first grab, so the plain picture shows the dialog
            // in its usual colours.
            dialog.setPalette(dark);
            dialog.grab().save(folder + QStringLiteral("/notifications-dialog-%1x-dark.png").arg(scale));
        }
    }
}

// The feed's hashes are plain digests, so a hostile feed can name any
// address with a matching hash: only https on the maker's own hosts opens.
TEST(NotificationsDialogTest, OnlyAnHttpsAddressOfTheMakersOpensAndEveryClickOpensItAgain)
{
    struct Case
    {
        const char* address;
        bool opens;
    };
    // The endpoint record is shared by the whole process, so it is copied here and put back after
    // the loop for the tests that follow.
    const ServiceEndpoints saved = serviceEndpoints();
    serviceEndpoints().host = QStringLiteral("www.example.org");
    serviceEndpoints().onlineWebHost = QStringLiteral("works.example.org");
    const Case cases[] = {
        {"https://www.example.org/news?from=notice", true},
        {"https://WWW.Example.org/news", true},
        {"https://works.example.org/", true},
        {"http://www.example.org/news", false},
        {"https://elsewhere.example/news", false},
        {"https://www.example.org.elsewhere.example/news", false},
        {"https://www.example.org@elsewhere.example/news", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:teacher@example.org", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        // A new recorder for each address starts with an empty list. The dialog is declared after
        // it and after the scoped opener, so it is destroyed before both.
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        const QUrl address(QString::fromLatin1(c.address), QUrl::TolerantMode);
        MNotificationsDlg dialog(noticePicture(1), address, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.imageLabel()->cursor().shape(), c.opens ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << c.address;
        pressOn(dialog.imageLabel());
        pressOn(dialog.imageLabel());
        // For a refused address the list must be empty, not just hold refused entries: the dialog
        // has to make the check itself and not lean on the opener's.
        EXPECT_EQ(opener.opened, c.opens ? QList<QUrl>({address, address}) : QList<QUrl>()) << c.address;
        // A click opens the page and leaves the dialog up.
        EXPECT_TRUE(dialog.isVisible()) << c.address;
        // Rejected is also the result of a dialog that has not ended, so this tells that no click
        // accepted it.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.address;
    }
    serviceEndpoints() = saved;
}

TEST(NotificationsDialogTest, CloseAndEscapeBothEndItRejected)
{
    for (const bool byEscape : {false, true}) {
        MNotificationsDlg dialog(noticePicture(1), QUrl(QStringLiteral("https://www.example.org/")), nullptr);
        // Neither of QDialog's own codes is -1, so the check below can pass only on what exec()
        // returned.
        int result = -1;
        // exec() blocks in its own event loop, so the key or click is queued beforehand; the zero
        // timer fires once that loop runs.
        QTimer::singleShot(0, &dialog, [&] {
            if (byEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.buttonBox()->button(QDialogButtonBox::Close)->click();
        });
        result = dialog.exec();
        EXPECT_EQ(result, QDialog::Rejected) << byEscape;
    }
}

namespace notificationsdialogtest {

// The main window at start-up against the fake web host: the stored
// choices ask for notifications and no update check.
class StartupNotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(server.isListening());
        MPreferences& preferences = livePreferencesForTesting();
        preferences.autoCheckForUpdates = 0;
        preferences.showNotifications = 1;
        // A null date stands for no next check having been set, which makes the check due at once.
        // A date after today holds it back, as the last test shows.
        preferences.setNextNotificationCheck(QDate());
        globalObject.ensureDocument().reset();
    }
    void TearDown() override
    {
        // The window goes before the document is reset, so it is not there to see its document
        // change, and before the fixture's members are destroyed.
        window.reset();
        globalObject.ensureDocument().reset();
    }

    QByteArray feedWith(int id, const QUrl& picture, const QUrl& click) const
    {
        // Both hashes come from urlHash(), so the notification passes the hash rules. The
        // addresses are not escaped for XML: one with an ampersand would break the feed.
        return "<CurrentNotifications><Notification><ID>" + QByteArray::number(id) + "</ID><ImageURL>"
             + picture.toEncoded() + "</ImageURL><hURL>" + urlHash(picture).toLatin1() + "</hURL><ClickURL>"
             + click.toEncoded() + "</ClickURL><hClickURL>" + urlHash(click).toLatin1()
             + "</hClickURL></Notification></CurrentNotifications>";
    }

    // Members are built in this order and destroyed in reverse. The server must come before the
    // endpoints that take it, and the sandbox stands first so that the settings are redirected
    // before the rest is built.
    SettingsSandbox sandbox;
    PreferencesGuard preferencesGuard;
    FakeHttpsServer server;
    fakehttps::ScopedFakeEndpoints endpoints{server};
    fakehttps::ScopedNetworkManager network;
    LogCapture log;
    // Stays null until a test creates it, which leaves room to change preferences and script the
    // server first.
    std::unique_ptr<MainWindow> window;
};

} // namespace notificationsdialogtest

TEST_F(StartupNotificationsTest, TheWindowStaysResponsiveWhileTheFeedIsDelayed)
{
    ScriptedReply slow = ScriptedReply::withType(200, "application/xml", "<CurrentNotifications/>");
    // Ten seconds is far beyond the length of this test, so the task is still waiting at each
    // check below.
    slow.delayMs = 10000;
    server.script("GET", "/notifications/notifications.xml", slow);
    window = std::make_unique<MainWindow>();

    QElapsedTimer startup;
    // The clock covers completeStartup() alone, not the building of the window. Waiting there for
    // the feed would take 10000 ms against the 50 allowed.
    startup.start();
    ModalAnswerer answerer;
    window->completeStartup();
    EXPECT_LT(startup.elapsed(), 50);
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !server.requests().isEmpty(); }));

    // The event loop's lateness while the feed is ten seconds away: a 5 ms
    // timer sampled for 300 ms, the largest gap between its ticks.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 largestGap = 0;
    int ticks = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // Each gap runs from the tick before, the first from the clock's start. Ticks at 5, 10 and
        // 70 ms give a largest gap of 60, which fails the limit of 50.
        largestGap = std::max(largestGap, now - last);
        last = now;
        ++ticks;
    });
    sampler.start(5);
    fakehttps::waitUntil([&] { return clock.elapsed() >= 300; }, 600);
    sampler.stop();
    // A tick each 5 ms would give about 60 in 300 ms; asking for more than 20 leaves room for a
    // busy machine.
    EXPECT_GT(ticks, 20);
    EXPECT_LT(largestGap, 50);
    RecordProperty("largestGapMs", int(largestGap));
    EXPECT_EQ(server.requests().size(), 1);
    auto* task = window->findChild<MNotificationsTask*>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->outcome(), MNotificationsTask::NotFinished);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("(I) Beginning notifications task")));
}

TEST_F(StartupNotificationsTest, ASuccessfulTaskOpensTheDialogWithThePictureAndGoesAway)
{
    const QUrl picture = server.url("/pictures/notice.png");
    const QUrl click = server.url("/graph-paper");
    server.script("GET", "/notifications/notifications.xml",
                  ScriptedReply::withType(200, "application/xml", feedWith(31, picture, click)));
    server.script("GET", "/pictures/notice.png", ScriptedReply::withType(200, "image/png", pngBytes(noticePicture(1))));
    window = std::make_unique<MainWindow>();

    RecordingOpener opener;
    ScopedUrlOpener scoped(opener);
    QSize shownPicture;
    ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
        if (auto* notice = qobject_cast<MNotificationsDlg*>(&dialog)) {
            // The size is copied while the dialog is up, since the dialog is gone by the time the
            // test compares it.
            shownPicture = notice->imageLabel()->pixmap().size();
            pressOn(notice->imageLabel());
        }
        // Whatever dialog comes up is ended here; a modal one left open would keep its event loop
        // running.
        dialog.reject();
    });
    window->completeStartup();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return answerer.dialogTitles().contains(QStringLiteral("Orvanta Software Notification")); },
                                     1500))
        << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(shownPicture, QSize(300, 120));
    EXPECT_EQ(opener.opened, QList<QUrl>({click}));
    // The shown ID is stored because a later feed must offer a higher one: with 31 kept, a
    // notification 31 is not eligible again.
    EXPECT_EQ(QSettings().value(QStringLiteral("Notifications/LastNotificationReceived")).toInt(), 31);
    // The task is gone once the dialog closed.
    EXPECT_TRUE(fakehttps::waitUntil([&] { return window->findChild<MNotificationsTask*>() == nullptr; }));
}

TEST_F(StartupNotificationsTest, AnUpdateCheckThatCannotStartLeavesTheTurnToTheNotifications)
{
    // The update check is due (never made), but this build has none to
    // start: the feed is asked for all the same.
    livePreferencesForTesting().autoCheckForUpdates = 1;
    // The null date means never checked, which is what the first log line looked for below
    // reports.
    livePreferencesForTesting().setLastUpdateCheck(QDate());
    server.script("GET", "/notifications/notifications.xml",
                  ScriptedReply::withType(200, "application/xml", "<CurrentNotifications/>"));
    window = std::make_unique<MainWindow>();
    ModalAnswerer answerer;
    window->completeStartup();
    ASSERT_TRUE(fakehttps::waitUntil([&] {
        return log.lines().contains(QStringLiteral("(I) Notifications task finished: NothingToShow"));
    }));
    const QStringList lines = log.lines();
    const qsizetype due = lines.indexOf(QStringLiteral("(I) Never checked for updates.  Checking now..."));
    const qsizetype unavailable = lines.indexOf(QStringLiteral("(I) Update check unavailable: no update service is configured"));
    const qsizetype notifications = lines.indexOf(QStringLiteral("(I) Checking for notifications"));
    // indexOf() gives -1 for a missing line, so this check carries the next two: without it, a
    // missing first line would let any found second line count as later.
    EXPECT_GE(due, 0) << lines.join(u'\n').toStdString();
    EXPECT_GT(unavailable, due);
    EXPECT_GT(notifications, unavailable);
    EXPECT_FALSE(lines.contains(QStringLiteral("(I) Not checking for notifications because we're checking for updates.")));
    EXPECT_EQ(server.requests().size(), 1);
    // The task is deleted once its end was handled.
    EXPECT_TRUE(fakehttps::waitUntil([&] { return window->findChild<MNotificationsTask*>() == nullptr; }));
}

TEST_F(StartupNotificationsTest, NoTaskStartsWhenTheChoicesSayNo)
{
    struct Case
    {
        const char* name;
        int showNotifications;
        QDate nextCheck;
        QString logged;
    };
    const QDate today = QDate::currentDate();
    const Case cases[] = {
        {"option off", 0, QDate(), QStringLiteral("(I) Not checking for notifications.  The option is off.")},
        {"checked too lately", 1, today.addDays(1),
         QStringLiteral("(I) Not checking for notifications.  It hasn't been long enough.")},
    };
    for (const Case& c : cases) {
        // Both preferences are set in each round, so the option switched off by the first case
        // does not reach the second.
        livePreferencesForTesting().showNotifications = c.showNotifications;
        livePreferencesForTesting().setNextNotificationCheck(c.nextCheck);
        window = std::make_unique<MainWindow>();
        ModalAnswerer answerer;
        window->completeStartup();
        // The condition never holds, so this just lets events run for 30 ms, time for a task
        // started by mistake to show itself.
        fakehttps::waitUntil([] { return false; }, 30);
        EXPECT_EQ(window->findChild<MNotificationsTask*>(), nullptr) << c.name;
        // The log goes on across the rounds; the two expected texts differ, so a line from the
        // first case cannot satisfy the second.
        EXPECT_TRUE(log.lines().contains(c.logged)) << c.name;
        window.reset();
    }
    // Connections are counted, not requests, so even one opened without asking for anything would
    // fail the test.
    EXPECT_EQ(server.connectionsAccepted(), 0);
}
