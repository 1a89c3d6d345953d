/*
 * Takes a modal download dialog from its connecting state through progress, SSL errors and cancel
 * to the number that exec returns. The first tests feed it from a reply whose signals they emit
 * themselves, and most of them use a dialog subclass that only records the show delay, so no real
 * time passes. Because exec blocks, the steps that end the reply are queued before exec is called
 * and run inside the event loop it enters. The fixture at the end repeats the main cases with
 * network replies from a scripted HTTPS server. Results are read from exec, from the labels and
 * buttons found by object name, and from the reply itself.
 */
#include "online/MDownloader.h"
#include "support/FakeHttpsServer.h"

#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSslCertificate>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace downloadertest {

// A reply the test drives by hand: progress, errors and the end come when
// the test says so, and abort ends it the way Qt's replies end.
class HandDrivenReply : public QNetworkReply
{
public:
    // A QIODevice has to be open before it can be read. Since readData reports the end at once,
    // the reply looks like an open one with an empty body.
    HandDrivenReply() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    // Goes through fail, so the error and both signals are out before abort returns. A test can
    // therefore look at the dialog right after the click that led here.
    void abort() override { fail(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")); }
    // The finished flag is set before the signal, so a slot that asks isFinished() gets true. The
    // error stays NoError, which is what makes this a success.
    void succeed()
    {
        setFinished(true);
        Q_EMIT finished();
    }
    // The error and its text are set first, so a slot on errorOccurred can already read them. At
    // that moment isFinished() is still false; it turns true just before finished is emitted.
    void fail(QNetworkReply::NetworkError code, const QString& text)
    {
        setError(code, text);
        Q_EMIT errorOccurred(code);
        setFinished(true);
        Q_EMIT finished();
    }
    // Only emits the signal: the reply has no error set and goes on. A test that wants the
    // handshake to end the reply calls fail afterwards.
    void reportSslErrors(const QList<QSslError>& errors) { Q_EMIT sslErrors(errors); }
    void upload(qint64 sent, qint64 total) { Q_EMIT uploadProgress(sent, total); }
    void download(qint64 received, qint64 total) { Q_EMIT downloadProgress(received, total); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

// The delay never runs on the clock: the test ends it with elapse(). Every
// show of the dialog is counted.
class ManualDelayDownloader : public MDownloader
{
public:
    using MDownloader::MDownloader;

    void elapse() { showDelayElapsed(); }
    // Stays -1 as long as startShowTimer has not been called, so the tests can tell "no delay was
    // armed" from any delay they set.
    int armedDelay = -1;
    int shows = 0;

protected:
    // Does not call the base method, so no timer is started and the dialog stays hidden until the
    // test calls elapse().
    void startShowTimer(int milliseconds) override { armedDelay = milliseconds; }
    void showEvent(QShowEvent* event) override
    {
        ++shows;
        MDownloader::showEvent(event);
    }
};

// The label is looked up by object name and used at once, so the name has to be that of a QLabel
// in the form.
QString text(const MDownloader& dialog, const char* label)
{
    return dialog.findChild<QLabel*>(QLatin1String(label))->text();
}

// Runs `step` once the event loop that exec enters gets to it.
void soon(std::function<void()> step)
{
    // A zero timer fires only from a running event loop, so a step can be queued before exec is
    // entered. A step queued from inside another runs on a later pass. The callers capture locals
    // by reference, so the loop has to reach the step before those locals go out of scope.
    QTimer::singleShot(0, std::move(step));
}

} // namespace downloadertest

using namespace downloadertest;

TEST(DownloaderTest, AReplyThatFinishesWithinTheDelayNeverShowsTheDialog)
{
    struct Case
    {
        bool succeeds;
        bool closeWhenFinished;
        int result;
    };
    // The result is 1 only for a success with closeWhenFinished set. With it off, even a success
    // gives 0, and exec still has to return although the hidden dialog offers no button to press.
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        HandDrivenReply reply;
        ManualDelayDownloader dialog(&reply, nullptr);
        dialog.closeWhenFinished = c.closeWhenFinished;
        dialog.showDelay = 2000;
        soon([&] {
            if (c.succeeds)
                reply.succeed();
            else
                reply.fail(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.succeeds << c.closeWhenFinished;
        // Shows that the dialog did ask for the delay. A count of zero shows alone would also fit
        // a dialog that never tried to show itself.
        EXPECT_EQ(dialog.armedDelay, 2000);
        EXPECT_EQ(dialog.shows, 0);
    }
}

TEST(DownloaderTest, TheDialogShowsOnceTheDelayIsOverOrAtOnceForNone)
{
    for (const int delay : {2000, 0}) {
        HandDrivenReply reply;
        ManualDelayDownloader dialog(&reply, nullptr);
        dialog.showDelay = delay;
        bool shownBeforeTheEnd = false;
        // The outer step ends the delay, and the inner one looks at the dialog a pass later. With
        // a delay of 0 nothing has to be ended, because exec itself shows the dialog.
        soon([&] {
            if (delay > 0) {
                EXPECT_EQ(dialog.shows, 0);
                dialog.elapse();
            }
            soon([&] {
                shownBeforeTheEnd = dialog.isVisible();
                EXPECT_EQ(text(dialog, "status"), QStringLiteral("Connecting..."));
                // With minimum and maximum both 0, QProgressBar shows its busy state, which fits
                // as long as no size is known.
                EXPECT_EQ(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->maximum(), 0);
                reply.succeed();
            });
        });
        EXPECT_EQ(dialog.exec(), 1) << delay;
        EXPECT_TRUE(shownBeforeTheEnd) << delay;
        // A delay of 0 must not go through the timer at all, so the recorded value is still -1
        // then.
        EXPECT_EQ(dialog.armedDelay, delay > 0 ? delay : -1);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(DownloaderTest, ANegativeDelayNeverShowsTheDialog)
{
    HandDrivenReply reply;
    ManualDelayDownloader dialog(&reply, nullptr);
    dialog.showDelay = -1;
    // Two nested steps let the event loop turn before the reply ends, so a dialog that showed
    // itself late would still be counted.
    soon([&] { soon([&] { reply.succeed(); }); });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.shows, 0);
    EXPECT_EQ(dialog.armedDelay, -1);

    // Without a reply there is nothing that could end the wait.
    ManualDelayDownloader idle(nullptr, nullptr);
    idle.showDelay = -1;
    // exec has to come back by itself here with 0. If it entered its loop, this test would not
    // end, since no step is queued to stop it.
    EXPECT_EQ(idle.exec(), 0);
    EXPECT_EQ(idle.shows, 0);
}

TEST(DownloaderTest, AReplyFinishedBeforeExecIsNotWaitedFor)
{
    HandDrivenReply reply;
    // finished is emitted before the dialog exists, so the dialog cannot learn of it from the
    // signal and has to ask the reply whether it is finished.
    reply.succeed();
    ManualDelayDownloader dialog(&reply, nullptr);
    dialog.showDelay = 2000;
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.shows, 0);
    EXPECT_EQ(text(dialog, "status"), QStringLiteral("Done"));
}

TEST(DownloaderTest, ProgressShowsSizesPercentageAndTheBar)
{
    struct Case
    {
        bool upload;
        qint64 done;
        qint64 total;
        const char* status;
        const char* percent; // null: unknown total
        int maximum;
        int value;
    };
    // 5 * 2^40 bytes, far more than the int that QProgressBar counts in can hold. Shifted right by
    // 20 it becomes 5242880, and half of it becomes 2621440, the same as shifting the whole by 21.
    const qint64 huge = qint64(5) << 40;
    // A total of 0 and one of -1 both count as unknown: the details then show the size done
    // without a percentage, and the bar goes busy with a maximum of 0. For 1 of 3 the percentage
    // is the whole number 33.
    const Case cases[] = {
        {true, 1, 3, "Sending request...", " (33%)", 3, 1},
        {false, 1, 3, "Downloading...", " (33%)", 3, 1},
        {false, 2048, 4096, "Downloading...", " (50%)", 4096, 2048},
        {false, 4096, 4096, "Downloading...", " (100%)", 4096, 4096},
        {false, 700, 0, "Downloading...", nullptr, 0, 0},
        {true, 700, -1, "Sending request...", nullptr, 0, 0},
        // Past the int range the bar counts in larger units.
        {false, huge / 2, huge, "Downloading...", " (50%)", int(huge >> 20), int(huge >> 21)},
    };
    for (const Case& c : cases) {
        HandDrivenReply reply;
        // No exec is needed, because the dialog listens to the reply from its constructor on and
        // updates its labels while still hidden.
        MDownloader dialog(&reply, nullptr);
        if (c.upload)
            reply.upload(c.done, c.total);
        else
            reply.download(c.done, c.total);
        EXPECT_EQ(text(dialog, "status"), QLatin1String(c.status));
        // Built with the same size formatter the dialog is expected to use, so this checks how the
        // parts are put together and not the wording of a size.
        const QString expected = c.percent ? MNetworkReplyInfo::formatByteSize(c.done) + QStringLiteral(" / ") +
                                                 MNetworkReplyInfo::formatByteSize(c.total) + QLatin1String(c.percent)
                                           : MNetworkReplyInfo::formatByteSize(c.done);
        EXPECT_EQ(text(dialog, "details"), expected) << c.done << "/" << c.total;
        const auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), c.maximum) << c.done << "/" << c.total;
        // A busy bar has no meaningful value, so the value is compared only when the total is
        // known.
        if (c.maximum > 0) {
            EXPECT_EQ(bar->value(), c.value) << c.done << "/" << c.total;
        }
    }
}

TEST(DownloaderTest, CancelAbortsTheReply)
{
    for (const bool closeWhenFinished : {true, false}) {
        HandDrivenReply reply;
        ManualDelayDownloader dialog(&reply, nullptr);
        dialog.closeWhenFinished = closeWhenFinished;
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        soon([&] {
            reply.download(10, 100);
            // The click runs the whole chain of abort, errorOccurred and finished before it
            // returns, so the checks below already see the final state.
            cancel->click();
            if (!closeWhenFinished) {
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(text(dialog, "status"), QStringLiteral("Error"));
                EXPECT_EQ(text(dialog, "details"), QStringLiteral("Operation canceled"));
                EXPECT_TRUE(cancel->isHidden());
                EXPECT_FALSE(ok->isHidden());
                // With closeWhenFinished off the dialog stays open on the error, and only this
                // click lets exec return.
                ok->click();
            }
        });
        EXPECT_EQ(dialog.exec(), 0) << closeWhenFinished;
        EXPECT_TRUE(reply.isFinished());
        EXPECT_EQ(reply.error(), QNetworkReply::OperationCanceledError);
    }
}

TEST(DownloaderTest, ErrorsAndCertificateProblemsAreListed)
{
    HandDrivenReply reply;
    MDownloader dialog(&reply, nullptr);
    dialog.closeWhenFinished = false;
    const QList<QSslError> errors{QSslError(QSslError::SelfSignedCertificate),
                                  QSslError(QSslError::HostNameMismatch),
                                  QSslError(QSslError::CertificateExpired)};
    // The details get one line for each error, in the order reported, which the loop below
    // compares with the error strings.
    reply.reportSslErrors(errors);
    EXPECT_EQ(text(dialog, "status"), QStringLiteral("SSL Error"));
    const QStringList lines = text(dialog, "details").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i], errors[i].errorString());
    }

    // After the end the first line names the error kind instead of the reply's own text
    // "handshake", and the certificate lines from before are kept beneath it.
    reply.fail(QNetworkReply::SslHandshakeFailedError, QStringLiteral("handshake"));
    EXPECT_EQ(text(dialog, "status"), QStringLiteral("Error"));
    EXPECT_EQ(text(dialog, "details"), QStringLiteral("SSL handshake failed\n") + lines.join(QLatin1Char('\n')));

    // A plain error shows the reply's text until the end, then its name.
    HandDrivenReply other;
    MDownloader second(&other, nullptr);
    second.closeWhenFinished = false;
    // Emits the bare signal to stop between errorOccurred and finished; fail() would pass through
    // both in one call.
    Q_EMIT other.errorOccurred(QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(text(second, "status"), QStringLiteral("Error"));
    other.fail(QNetworkReply::ContentNotFoundError, QStringLiteral("Not Found (from the server)"));
    EXPECT_EQ(text(second, "details"), QStringLiteral("Content not found"));
}

TEST(DownloaderTest, TheFormHasItsNamesAndStartState)
{
    HandDrivenReply reply;
    MDownloader dialog(&reply, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MDownloader"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Downloading..."));
    EXPECT_TRUE(dialog.closeWhenFinished);
    EXPECT_EQ(dialog.showDelay, 0);
    EXPECT_EQ(text(dialog, "status"), QStringLiteral("Connecting..."));
    EXPECT_TRUE(text(dialog, "details").isEmpty());
    // Push buttons in a QDialog are auto-default unless told otherwise, and then Enter could press
    // Cancel.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->autoDefault());
    // isHidden() rather than isVisible(), because nothing in a dialog that was never shown is
    // visible. Only isHidden() tells that the button itself was hidden.
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isHidden());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

// Kept for a look by eye when a folder is named.
TEST(DownloaderTest, PicturesForALook)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // mkpath also creates missing parent folders and succeeds when the folder exists, so the test
    // is skipped only if no folder is named or it cannot be made.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR names no folder";
    HandDrivenReply reply;
    MDownloader dialog(&reply, nullptr);
    dialog.closeWhenFinished = false;
    // grab() renders the dialog without showing it, so no exec is needed for the pictures.
    dialog.grab().save(folder + QStringLiteral("/downloader-connecting.png"));
    reply.download(3 * 1024 * 1024, 8 * 1024 * 1024);
    dialog.grab().save(folder + QStringLiteral("/downloader-progress.png"));
    reply.reportSslErrors({QSslError(QSslError::SelfSignedCertificate), QSslError(QSslError::HostNameMismatch)});
    dialog.grab().save(folder + QStringLiteral("/downloader-ssl.png"));
    reply.fail(QNetworkReply::SslHandshakeFailedError, QStringLiteral("handshake"));
    dialog.grab().save(folder + QStringLiteral("/downloader-error.png"));
}

// The same against the HTTPS fake: real replies, real certificates.
class DownloaderExchangeTest : public ::testing::Test
{
protected:
    DownloaderExchangeTest() : m_endpoints(m_server) {}

    // The server is a parameter so that a test can post to another one than m_server. The caller
    // owns the reply, and as a local it goes before the fixture's network manager, which is also
    // its QObject parent and would otherwise delete it first.
    std::unique_ptr<QNetworkReply> post(const fakehttps::FakeHttpsServer& server)
    {
        QNetworkRequest request(server.url("/desktop"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        serviceEndpoints().applyTls(request);
        return std::unique_ptr<QNetworkReply>(m_manager.manager()->post(request, QByteArray("{}")));
    }

    // Has to be declared before m_endpoints, which is built from it; members are constructed in
    // this order and destroyed in reverse.
    fakehttps::FakeHttpsServer m_server;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
};

TEST_F(DownloaderExchangeTest, AQuickAnswerNeverShowsTheDialog)
{
    m_server.script("POST", "/desktop", fakehttps::ScriptedReply::json(200, "{}"));
    const std::unique_ptr<QNetworkReply> reply = post(m_server);
    ManualDelayDownloader dialog(reply.get(), nullptr);
    // Nothing calls elapse() here, so the delay cannot run out however slowly the exchange goes.
    dialog.showDelay = 2000;
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.shows, 0);
    EXPECT_EQ(text(dialog, "status"), QStringLiteral("Done"));
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(DownloaderExchangeTest, AHeldAnswerShowsTheDialogAfterTheDelayAndCancelEndsIt)
{
    fakehttps::ScriptedReply held;
    held.hold = true;
    m_server.script("POST", "/desktop", held);
    const std::unique_ptr<QNetworkReply> reply = post(m_server);
    ManualDelayDownloader dialog(reply.get(), nullptr);
    dialog.showDelay = 2000;
    // Once the server has recorded the request, the dialog is surely waiting for an answer that
    // will not come, which is the moment to end the delay.
    QObject::connect(&m_server, &fakehttps::FakeHttpsServer::requestRecorded, &dialog, [&] {
        dialog.elapse();
        // The click is queued so that the show and this signal handler are done before the dialog
        // is closed.
        soon([&] {
            EXPECT_TRUE(dialog.isVisible());
            dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(dialog.shows, 1);
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
}

TEST_F(DownloaderExchangeTest, CertificateErrorsAreListedAndTheReplyFails)
{
    auto impostor = std::make_unique<fakehttps::FakeHttpsServer>(fakehttps::untrustedIdentity());
    const std::unique_ptr<QNetworkReply> reply = post(*impostor);
    ManualDelayDownloader dialog(reply.get(), nullptr);
    dialog.closeWhenFinished = false;
    dialog.showDelay = -1;
    QStringList listed;
    // Connected after the dialog's own slot, and slots run in the order they were connected, so
    // the labels already hold the SSL errors when this reads them.
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, &dialog, [&] {
        listed = text(dialog, "details").split(QLatin1Char('\n'));
        EXPECT_EQ(text(dialog, "status"), QStringLiteral("SSL Error"));
    });
    EXPECT_EQ(dialog.exec(), 0);
    ASSERT_FALSE(listed.isEmpty());
    // Which errors are listed is left to the TLS library; the test only asks for a first line with
    // text.
    EXPECT_FALSE(listed.front().isEmpty());
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(text(dialog, "details"), QStringLiteral("SSL handshake failed\n") + listed.join(QLatin1Char('\n')));
    // The handshake fails before any HTTP is sent, so the request body never reaches the untrusted
    // server.
    EXPECT_TRUE(impostor->requests().isEmpty());
}

TEST_F(DownloaderExchangeTest, AServerAskingForCredentialsGetsNone)
{
    fakehttps::ScriptedReply challenge = fakehttps::ScriptedReply::json(401, "{}");
    challenge.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"signing\"")));
    m_server.script("POST", "/desktop", challenge);
    const std::unique_ptr<QNetworkReply> reply = post(m_server);
    ManualDelayDownloader dialog(reply.get(), nullptr);
    dialog.showDelay = -1;
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(reply->error(), QNetworkReply::AuthenticationRequiredError);
    // One request means that the challenge was not answered with a second try, and the one sent
    // carried no Authorization header.
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_FALSE(m_server.requests().front().has("Authorization"));
}
