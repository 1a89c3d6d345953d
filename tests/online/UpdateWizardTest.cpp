/*
 * Drives the update wizard and the update-available dialog as real widgets against two local HTTPS
 * servers, one for the version list and one for the installer. A wizard built without a task runs
 * its own check first; one given a finished task from foundUpdate() opens on the download page.
 * Replies move the wizard from page to page, so the tests wait with the event loop running until
 * currentId() changes, and hold answers back where a page has to be looked at in between. The
 * installer launcher, the page opener and the temporary folder are replaced, so nothing is started
 * and files left behind can be counted. File names and the reporting launcher are tested at the
 * end without a wizard.
 */
#include "model/MPreferences.h"
#include "online/MWinUpdateAvailableDlg.h"
#include "online/MWinUpdateCheckTask.h"
#include "online/MWinUpdateWizard.h"
#include "platform/InstallerLauncher.h"
#include "platform/UrlOpener.h"
#include "shell/LogCapture.h"
#include "shell/MGlobalObject.h"
#include "support/FakeHttpsServer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace updatewizardtest {

using fakehttps::FakeHttpsServer;
using fakehttps::ScriptedReply;

constexpr char kWizardListPath[] = "/updates/ZPC-X.txt";
// Differs from the text the check sends, which begins with "Updater for", so a download made under
// the check's name fails.
constexpr char kDownloadAgent[] = "Updater downloading for Zerirev Precalculus (Orvanta v3.07 WIN)";

// Notes the paths it is given and starts nothing; both methods answer false, which says that no
// installer was started.
class RecordingInstallerLauncher : public InstallerLauncher
{
public:
    bool startsInstaller() const override { return false; }
    bool launch(const QString& installerPath, QWidget*) override
    {
        paths.append(installerPath);
        return false;
    }
    QStringList paths;
};

// Stands in for the browser. It answers true, so the caller takes the page as opened.
class RecordingPageOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// Points the system's temporary folder at a folder of the test's own, so
// that what the download leaves behind can be counted.
class ScopedTemporaryFolder
{
public:
    // The members are initialised before the body runs, so m_dir is still created in the previous
    // temporary folder. The flag is needed because qgetenv gives an empty value both for a
    // variable that is empty and for one that is not set.
    ScopedTemporaryFolder() : m_saved(qgetenv("TMPDIR")), m_hadValue(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    // The variable is put back first; m_dir removes its folder afterwards, when the members are
    // destroyed.
    ~ScopedTemporaryFolder()
    {
        if (m_hadValue)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }
    // A copy would restore the variable a second time, and a QTemporaryDir cannot be copied.
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

    // Canonical, because the system's temporary folder may itself be reached through a link and
    // the tests compare paths as text.
    QString path() const { return QDir(m_dir.path()).canonicalPath(); }
    QStringList entries() const
    {
        // Hidden and System entries count too, so that a file with a leading dot or a broken link
        // left behind is not overlooked.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_hadValue;
};

// A missing label gives a text that names it, so the comparison fails with a readable message
// instead of reading through a null pointer.
QString labelText(const QWidget& parent, const char* name)
{
    const auto* label = parent.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// isHidden() looks at the label's own state and not at whether its window is on screen. A missing
// label counts as not shown.
bool labelShown(const QWizardPage& page, const char* name)
{
    const auto* label = page.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr && !label->isHidden();
}

// Where the page pictures go when asked for (to look at them).
void savePicture(QWidget& widget, const char* name)
{
    // The picture is taken in every run, so painting is exercised even when no folder is set and
    // nothing is written.
    const QPixmap picture = widget.grab();
    EXPECT_FALSE(picture.isNull()) << name;
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        picture.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

// The order of the members matters: m_endpoints is built from m_server, and m_pagesScope refers to
// m_pages, so each must stand after the one it uses and is destroyed before it.
class UpdateWizardTest : public ::testing::Test
{
protected:
    UpdateWizardTest() : m_endpoints(m_server)
    {
        // m_endpoints already exists here, pointing at m_server. Only the download host and port
        // are then turned to the second server, so each server records one kind of request.
        ServiceEndpoints& endpoints = serviceEndpoints();
        endpoints.downloadHost = QStringLiteral("127.0.0.1");
        endpoints.downloadPort = m_downloads.port();
        m_downloads.requestCheck = [](const fakehttps::RecordedRequest& request) {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.header("User-Agent"), kDownloadAgent);
            EXPECT_FALSE(request.has("Authorization"));
        };
    }

    // A finished check that found version 3.8 with the installer at the
    // given path of the download host.
    std::unique_ptr<MWinUpdateCheckTask> foundUpdate(const QByteArray& installerPath)
    {
        m_server.script("GET", kWizardListPath,
                        ScriptedReply::withType(200, "text/plain", "3.8\n/web/zpc-3.8.msi\n" + installerPath + "\n"));
        // The caller owns the task and gives the wizard a bare pointer, so the task has to be
        // declared before the wizard and outlive it.
        auto task = std::make_unique<MWinUpdateCheckTask>(nullptr);
        task->begin();
        fakehttps::waitUntil([&] { return task->outcome != MWinUpdateCheckTask::NoOutcome; });
        EXPECT_EQ(task->outcome, MWinUpdateCheckTask::NewVersionAvailable);
        return task;
    }

    // Pending events are handled first, so that the answer fits the page just entered. A button
    // that is hidden counts as off even if it is enabled, and no button is visible before the
    // wizard is shown.
    static bool backEnabled(MWinUpdateWizard& wizard)
    {
        QCoreApplication::processEvents();
        const QAbstractButton* back = wizard.button(QWizard::BackButton);
        return back->isVisible() && back->isEnabled();
    }

    SettingsSandbox m_sandbox;
    PreferencesGuard m_preferences;
    LogCapture m_log;
    ScopedTemporaryFolder m_temporary;
    FakeHttpsServer m_server;
    FakeHttpsServer m_downloads;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
    RecordingPageOpener m_pages;
    ScopedUrlOpener m_pagesScope{m_pages};
};

} // namespace updatewizardtest

using namespace updatewizardtest;

// Goes through the longest path: check, offer, download, ready to install. Both answers are held
// back until the page in front has been looked at, as it would otherwise move on by itself.
TEST_F(UpdateWizardTest, ACheckThatFindsAnUpdateLeadsToTheSavedInstaller)
{
    // The length is given because the text holds a zero byte, where a plain C string would end: 19
    // characters and three bytes make 22, and 300 repeats make 6,600.
    const QByteArray installer = QByteArray("MSI installer bytes\0\x01\x02", 22).repeated(300);
    ScriptedReply held;
    held.hold = true;
    m_server.script("GET", kWizardListPath, held);
    // Without a task the wizard opens on the check page and starts a check of its own.
    MWinUpdateWizard wizard(nullptr, nullptr);
    wizard.show();
    EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CheckPage);
    // The request must have reached the server before its held answer can be released.
    ASSERT_TRUE(fakehttps::waitUntil([&] { return m_server.requests().size() == 1; }));
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    savePicture(wizard, "wizard-check");
    m_server.releaseHeld(ScriptedReply::withType(200, "text/plain", "3.8\n/web/zpc-3.8.msi\n/dl/zpc-3.8.msi\n"));

    ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() == MWinUpdateWizard::UpdateAvailablePage; }));
    ASSERT_NE(wizard.task, nullptr);
    // The minor number is shown with two digits, so 3.8 in the list becomes 3.08.
    EXPECT_EQ(labelText(*wizard.currentPage(), "newVersion"), QStringLiteral("Version 3.08 is now available."));
    EXPECT_EQ(labelText(*wizard.currentPage(), "currentVersion"), QStringLiteral("You are using version 3.07."));
    EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), QStringLiteral("Download"));
    EXPECT_FALSE(backEnabled(wizard));
    savePicture(wizard, "wizard-update-available");

    ScriptedReply slow = ScriptedReply::withType(200, "application/octet-stream", installer);
    slow.hold = true;
    // Scripted before next(), which enters the download page and so sends the request.
    m_downloads.script("GET", "/dl/zpc-3.8.msi", slow);
    wizard.next();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return m_downloads.requests().size() == 1; }));
    EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::DownloadPage);
    EXPECT_FALSE(backEnabled(wizard));
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    // No byte of the answer has come yet, so the page cannot show progress.
    EXPECT_EQ(labelText(*wizard.currentPage(), "state"), QStringLiteral("Connecting"));
    savePicture(wizard, "wizard-download");
    m_downloads.releaseHeld(ScriptedReply::withType(200, "application/octet-stream", installer));

    ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() == MWinUpdateWizard::SuccessPage; }));
    // A doubled ampersand shows as one; a single one would mark a shortcut key.
    EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), QStringLiteral("Quit && Install Update"));
    EXPECT_FALSE(backEnabled(wizard));
    savePicture(wizard, "wizard-ready");

    const QFileInfo saved(wizard.downloadedFile);
    EXPECT_EQ(saved.fileName(), QStringLiteral("zpc-3.8.msi"));
    // The installer lies in a folder of its own inside the temporary folder, not directly in it,
    // where other users may be able to write.
    const QFileInfo folder(saved.absolutePath());
    EXPECT_EQ(QFileInfo(folder.absolutePath()).canonicalFilePath(), m_temporary.path());
    // None of the six bits for group and others may be set: only the owner can list, enter or
    // change the folder, so nobody else can swap the file before it is started.
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup),
              QFileDevice::Permissions());
    QFile file(wizard.downloadedFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_FALSE(saved.isSymLink());
}

// The file name is the last segment of the path, made plain: "Zerirev Setup (3.8).msi" becomes
// "Zerirev_Setup__3.8_.msi", with one underscore for each space and bracket. A path that ends in a
// slash has an empty last segment and gives "installer". An empty body counts as a failed download
// even with status 200.
TEST_F(UpdateWizardTest, DownloadsSaveWhatCameUnderASafeNameOrNothing)
{
    // 656 bytes, which pieces of 7 do not divide evenly: 93 of them make 651 and five bytes
    // remain. A lost last piece would therefore show.
    const QByteArray bytes = QByteArray("0123456789abcdef").repeated(41);
    struct Case
    {
        const char* name;
        QByteArray path;
        ScriptedReply answer;
        const char* savedAs; // empty: nothing may be saved
    };
    ScriptedReply chunked = ScriptedReply::withType(200, "application/octet-stream", bytes);
    chunked.chunkSize = 7;
    const std::vector<Case> cases = {
        {"chunked bytes", "/dl/zpc-3.8.msi", chunked, "zpc-3.8.msi"},
        {"empty body", "/dl/zpc-3.8.msi", ScriptedReply::withType(200, "application/octet-stream", ""), ""},
        {"not found", "/dl/zpc-3.8.msi", ScriptedReply::withType(404, "text/plain", bytes), ""},
        {"redirect", "/dl/zpc-3.8.msi", ScriptedReply::redirect(302, QUrl("https://127.0.0.1:1/zpc-3.8.msi")), ""},
        {"path ending in a slash", "/dl/zpc/", ScriptedReply::withType(200, "application/octet-stream", bytes),
         "installer"},
        {"spaces and brackets", "/dl/Zerirev Setup (3.8).msi",
         ScriptedReply::withType(200, "application/octet-stream", bytes), "Zerirev_Setup__3.8_.msi"},
        {"hidden name", "/dl/.zpc.msi", ScriptedReply::withType(200, "application/octet-stream", bytes), "_zpc.msi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate(c.path);
        // The request carries the path percent-encoded, a space as %20, so the script has to be
        // filed under the encoded form to be found.
        QUrl served;
        served.setPath(QString::fromUtf8(c.path));
        m_downloads.script("GET", served.path(QUrl::FullyEncoded).toLatin1(), c.answer);
        // Taken anew for each case, because installers saved by earlier cases may still lie in the
        // folder.
        const QStringList before = m_temporary.entries();
        MWinUpdateWizard wizard(nullptr, task.get());
        wizard.show();
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::DownloadPage);
        ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() != MWinUpdateWizard::DownloadPage; }));
        const bool saved = *c.savedAs != '\0';
        if (!saved) {
            EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CannotConnectPage);
            EXPECT_TRUE(wizard.downloadedFile.isEmpty());
            EXPECT_EQ(m_temporary.entries(), before);
            // The check had found the update: only the browser link stays.
            EXPECT_TRUE(labelShown(*wizard.currentPage(), "updateAvailable"));
            EXPECT_FALSE(labelShown(*wizard.currentPage(), "knowNothing"));
            EXPECT_FALSE(labelShown(*wizard.currentPage(), "version"));
            continue;
        }
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::SuccessPage);
        EXPECT_EQ(QFileInfo(wizard.downloadedFile).fileName(), QLatin1String(c.savedAs));
        QFile file(wizard.downloadedFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
    // Every scripted answer was fetched, so no case ended on the failure page without having asked
    // for its installer.
    EXPECT_EQ(m_downloads.pendingScripts(), 0);
}

// The installer goes to its file as it arrives: a download larger than the
// read window is saved whole, and one that stops half-way is already on disk
// in part, then given up at its idle limit with nothing left behind; one
// announced past the cap stops at once, and so does one that comes
// compressed and that Qt refuses to inflate, while the server holds the
// connection.
TEST_F(UpdateWizardTest, TheInstallerStreamsToItsFileAndAStalledOrHugeOneLeavesNothing)
{
    // In force for the whole test. The stalled download ends at the shortened idle limit, and the
    // refused ones are measured against the same limit.
    const fakehttps::ScopedTimeLimits limits;
    // The text is 18 bytes long, so the repeats come to about three read windows, at most 17 bytes
    // short of them.
    const QByteArray large = QByteArray("installer bytes\x01\x02\x7f").repeated(
        int(3 * ReplyLimiter::kStreamWindowBytes / 18));
    {
        SCOPED_TRACE("larger than the window");
        const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate("/dl/zpc-3.8.msi");
        m_downloads.script("GET", "/dl/zpc-3.8.msi", ScriptedReply::withType(200, "application/octet-stream", large));
        MWinUpdateWizard wizard(nullptr, task.get());
        wizard.show();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() != MWinUpdateWizard::DownloadPage; }, 3000));
        ASSERT_EQ(wizard.currentId(), MWinUpdateWizard::SuccessPage);
        QFile file(wizard.downloadedFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), large);
    }
    {
        SCOPED_TRACE("stops half-way");
        // Another version in the name keeps the part file looked for below apart from the
        // installer saved by the block above.
        const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate("/dl/zpc-3.9.msi");
        ScriptedReply partial = ScriptedReply::withType(200, "application/octet-stream", large.left(300000));
        // The full size is announced, but only the first part is sent and the connection stays
        // open. The download cannot take the body for complete and has to wait for more.
        partial.announcedLength = large.size();
        partial.keepOpen = true;
        m_downloads.script("GET", "/dl/zpc-3.9.msi", partial);
        const QStringList before = m_temporary.entries();
        MWinUpdateWizard wizard(nullptr, task.get());
        wizard.show();
        // Part of it is on disk while the server says nothing more.
        qint64 partSize = 0;
        EXPECT_TRUE(fakehttps::waitUntil([&] {
            // Starts again from zero at each poll. The folder's name is not known, so every entry
            // is tried; a file that does not exist has size 0 and adds nothing.
            partSize = 0;
            for (const QString& entry : m_temporary.entries()) {
                const QFileInfo part(m_temporary.path() + QStringLiteral("/") + entry + QStringLiteral("/zpc-3.9.msi"));
                partSize = std::max(partSize, part.size());
            }
            return partSize > 0;
        }));
        EXPECT_LE(partSize, 300000);
        ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() != MWinUpdateWizard::DownloadPage; }, 2000));
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CannotConnectPage);
        // Not only the part file but also the folder made for it must be gone.
        EXPECT_EQ(m_temporary.entries(), before);
        EXPECT_TRUE(m_log.lines().contains(QStringLiteral("(I) The update could not be downloaded: Timeout")))
            << m_log.lines().join(u'\n').toStdString();
    }
    // Refused at once, long before the server's silence would end the
    // download: a length announced past the cap, and a body that inflates
    // past what Qt's inflater accepts.
    ScriptedReply huge = ScriptedReply::withType(200, "application/octet-stream", "MSI");
    // The smallest length the cap refuses. The body is only three bytes, so the announcement alone
    // must end the download.
    huge.announcedLength = MWinUpdateWizardPageDownload::kMaxInstallerBytes + 1;
    huge.keepOpen = true;
    // The logged text tells the two refusals apart. 64 MiB of zeros shrink to very little when
    // packed, so the server sends few bytes and only the inflating side meets the size.
    const struct
    {
        const char* name;
        const char* path;
        ScriptedReply reply;
        const char* logged;
    } refused[] = {
        {"announced past the cap", "/dl/zpc-4.0.msi", huge,
         "(I) The update could not be downloaded: Reply larger than 1.0 GB"},
        {"refused while inflating", "/dl/zpc-4.1.msi",
         ScriptedReply::gzipped("application/octet-stream", QByteArray(64 << 20, '\0'), true),
         "(I) The update could not be downloaded: Unknown content error"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate(c.path);
        m_downloads.script("GET", c.path, c.reply);
        const QStringList before = m_temporary.entries();
        MWinUpdateWizard wizard(nullptr, task.get());
        wizard.show();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() != MWinUpdateWizard::DownloadPage; }, 2000));
        // An end before the idle limit shows that the refusal stopped the download and not the
        // server's silence.
        EXPECT_LT(clock.elapsed(), fakehttps::shortTimeLimits().downloadIdleMs);
        EXPECT_EQ(wizard.currentId(), MWinUpdateWizard::CannotConnectPage);
        EXPECT_EQ(m_temporary.entries(), before);
        EXPECT_TRUE(m_log.lines().contains(QString::fromLatin1(c.logged))) << m_log.lines().join(u'\n').toStdString();
    }
}

TEST_F(UpdateWizardTest, TheLauncherGetsThePrivateInstallerOnceAfterFinishAndNoLinkIsFollowed)
{
    // A link where the installer used to be written, in the shared folder,
    // pointing at a file of the user's.
    const QString victim = m_temporary.path() + QStringLiteral("/victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString oldName = m_temporary.path() + QStringLiteral("/zpc-3.8.msi");
    // Writing through this link would replace the content of victim.txt, which is read again at
    // the end.
    ASSERT_TRUE(QFile::link(victim, oldName));

    // Declared before its scope object, which refers to it and takes it out of use again first.
    RecordingInstallerLauncher launcher;
    ScopedInstallerLauncher launcherScope(launcher);
    const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate("/dl/zpc-3.8.msi");
    m_downloads.script("GET", "/dl/zpc-3.8.msi", ScriptedReply::withType(200, "application/octet-stream", "new bytes"));
    // Stays -1 if the queued steps never get as far as counting, which keeps that apart from a
    // count of zero.
    int launchesBeforeFinish = -1;
    // runUpdateWizard() does not return until the wizard is closed. The steps that work the wizard
    // are therefore queued beforehand and run inside its event loop.
    QTimer::singleShot(0, [&] {
        MWinUpdateWizard* wizard = nullptr;
        // The wizard is made inside runUpdateWizard() and not handed out, so it has to be found
        // among the visible top-level windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<MWinUpdateWizard*>(widget); candidate != nullptr && candidate->isVisible())
                wizard = candidate;
        }
        ASSERT_NE(wizard, nullptr);
        const bool ready = fakehttps::waitUntil([&] { return wizard->currentId() == MWinUpdateWizard::SuccessPage; });
        launchesBeforeFinish = int(launcher.paths.size());
        // A wizard that never gets to its last page is closed here, or runUpdateWizard() would not
        // return and the test would hang.
        if (!ready) {
            wizard->reject();
            return;
        }
        wizard->button(QWizard::FinishButton)->click();
    });
    // The callback goes through installerLauncher(), which gives the recording launcher while
    // launcherScope lives.
    runUpdateWizard(nullptr, task.get(), [](const QString& path) { installerLauncher().launch(path, nullptr); });

    EXPECT_EQ(launchesBeforeFinish, 0);
    ASSERT_EQ(launcher.paths.size(), 1);
    const QFileInfo installer(launcher.paths.first());
    EXPECT_NE(installer.absoluteFilePath(), oldName);
    // Two levels up from the file is the temporary folder, so the installer lies in a subfolder
    // and not beside the link.
    EXPECT_EQ(QFileInfo(installer.absolutePath()).absolutePath(), m_temporary.path());
    EXPECT_TRUE(installer.fileName() == QStringLiteral("zpc-3.8.msi"));
    QFile saved(installer.absoluteFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "new bytes");

    // The link must still be a link to the same file: it was neither followed nor replaced.
    EXPECT_TRUE(QFileInfo(oldName).isSymLink());
    EXPECT_EQ(QFileInfo(oldName).symLinkTarget(), victim);
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
}

// Closing the wizard during the download must end it without the callback, and the folder made for
// the file must go as well.
TEST_F(UpdateWizardTest, AWizardThatIsNotFinishedHandsNothingOver)
{
    RecordingInstallerLauncher launcher;
    ScopedInstallerLauncher launcherScope(launcher);
    const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate("/dl/zpc-3.8.msi");
    ScriptedReply held;
    held.hold = true;
    m_downloads.script("GET", "/dl/zpc-3.8.msi", held);
    const QStringList before = m_temporary.entries();
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* wizard = qobject_cast<MWinUpdateWizard*>(widget); wizard != nullptr && wizard->isVisible()) {
                // The reject is meant to hit a request already under way. The count of requests
                // below fails if none had been sent.
                fakehttps::waitUntil([&] { return m_downloads.requests().size() == 1; });
                wizard->reject();
            }
        }
    });
    runUpdateWizard(nullptr, task.get(), [](const QString& path) { installerLauncher().launch(path, nullptr); });
    // The server answers after the cancel; nothing of it may be kept.
    m_downloads.releaseHeld(ScriptedReply::withType(200, "application/octet-stream", "late bytes"));
    // Handles what the late answer may have queued before the folder and the launcher are looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_downloads.requests().size(), 1);
    EXPECT_TRUE(launcher.paths.isEmpty());
    EXPECT_EQ(m_temporary.entries(), before);
}

// A list whose only path is /a is invalid, as the path is too short, and ends on the same page as
// a server that answers 404.
TEST_F(UpdateWizardTest, ChecksThatFindNothingEndOnTheirOwnPages)
{
    struct Case
    {
        const char* name;
        ScriptedReply answer;
        int page;
    };
    const std::vector<Case> cases = {
        {"up to date", ScriptedReply::withType(200, "text/plain", "3.7\n/web/zpc.msi\n"), MWinUpdateWizard::UpToDatePage},
        {"not found", ScriptedReply::withType(404, "text/plain", ""), MWinUpdateWizard::CannotConnectPage},
        {"invalid list", ScriptedReply::withType(200, "text/plain", "3.8\n/a\n"), MWinUpdateWizard::CannotConnectPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.script("GET", kWizardListPath, c.answer);
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() == c.page; }));
        EXPECT_FALSE(backEnabled(wizard));
        EXPECT_TRUE(wizard.downloadedFile.isEmpty());
        // Here the check itself failed, so the page says that nothing is known about updates.
        // After a failed download it shows the updateAvailable label in its place.
        if (c.page == MWinUpdateWizard::CannotConnectPage) {
            EXPECT_TRUE(labelShown(*wizard.currentPage(), "knowNothing"));
            EXPECT_EQ(labelText(*wizard.currentPage(), "version"), QStringLiteral("This is version 3.07."));
            EXPECT_FALSE(labelShown(*wizard.currentPage(), "updateAvailable"));
            EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), QStringLiteral("Close"));
            EXPECT_FALSE(wizard.button(QWizard::CancelButton)->isVisible());
            savePicture(wizard, "wizard-cannot-connect");
        } else {
            savePicture(wizard, "wizard-up-to-date");
        }
        wizard.button(QWizard::FinishButton)->click();
        // Accepted alone does not mean that there is something to install; the empty
        // downloadedFile does the telling.
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        EXPECT_TRUE(wizard.downloadedFile.isEmpty());
    }
    // None of these checks may lead to a download, the one that reads version 3.8 in an invalid
    // list included.
    EXPECT_TRUE(m_downloads.requests().isEmpty());
}

// Entering the cannot-connect page sets its version label to "This is version 3.07.", as the test
// above shows. A label that still has another text therefore proves that the page was not entered.
TEST_F(UpdateWizardTest, ClosingTheCheckCancelsIt)
{
    ScriptedReply held;
    held.hold = true;
    m_server.script("GET", kWizardListPath, held);
    MWinUpdateWizard wizard(nullptr, nullptr);
    wizard.show();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return m_server.requests().size() == 1; }));
    // Fetched before the reject. The wizard stays alive until the end of the test, so the page and
    // its task can still be read after it is closed.
    auto* page = qobject_cast<MWinUpdateWizardPageCheck*>(wizard.page(MWinUpdateWizard::CheckPage));
    ASSERT_NE(page, nullptr);
    wizard.reject();
    // The cancelled outcome may come only after reject() has returned, so it is waited for.
    ASSERT_TRUE(fakehttps::waitUntil([&] { return page->pageTask()->outcome != MWinUpdateCheckTask::NoOutcome; }));
    EXPECT_EQ(page->pageTask()->outcome, MWinUpdateCheckTask::Cancelled);
    // The cancelled check did not move on to the cannot-connect page.
    EXPECT_EQ(labelText(*wizard.page(MWinUpdateWizard::CannotConnectPage), "version"),
              QStringLiteral("You currently have version 1.95."));
}

TEST_F(UpdateWizardTest, TheLinksOpenTheEditionsUpdatePage)
{
    const std::unique_ptr<MWinUpdateCheckTask> task = foundUpdate("/dl/zpc-3.8.msi");
    // A failed download is the way to the page that carries the link.
    m_downloads.script("GET", "/dl/zpc-3.8.msi", ScriptedReply::withType(500, "text/plain", ""));
    MWinUpdateWizard wizard(nullptr, task.get());
    wizard.show();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() == MWinUpdateWizard::CannotConnectPage; }));
    savePicture(wizard, "wizard-cannot-download");
    auto* page = qobject_cast<MWinUpdateWizardPageCannotConnect*>(wizard.currentPage());
    ASSERT_NE(page, nullptr);
    // Calls the slot directly, since the text of the link does not matter here.
    page->on_updateAvailable_linkActivated(QStringLiteral("1"));
    // The page belongs to the host of the version list and not to the download host.
    const QUrl expected = m_server.url("/update/zpcsingleupdates.html");
    ASSERT_EQ(m_pages.opened.size(), 1);
    EXPECT_EQ(m_pages.opened.first(), expected);
}

// The tick alone decides what is stored: ticked gives 0, unticked gives 1, whether the dialog is
// accepted or cancelled.
TEST_F(UpdateWizardTest, TheUpdateAvailableDialogSaysWhatItOffersAndKeepsTheAutoCheckChoice)
{
    struct Case
    {
        bool stop;
        bool accept;
        int stored;
    };
    const std::vector<Case> cases = {{true, false, 0}, {true, true, 0}, {false, false, 1}, {false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << c.stop << " accept " << c.accept);
        // Starts from the opposite value, so a dialog that stores nothing fails in each of the
        // four cases.
        livePreferencesForTesting().autoCheckForUpdates = c.stored == 0 ? 1 : 0;
        {
            MWinUpdateAvailableDlg dialog;
            dialog.setVersion(QStringLiteral("3.08"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update Available"));
            EXPECT_EQ(labelText(dialog, "newVersion"), QStringLiteral("Version 3.08 is now available."));
            EXPECT_EQ(labelText(dialog, "currentVersion"), QStringLiteral("You are using version 3.07."));
            auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Update Now"));
            dialog.findChild<QCheckBox*>(QStringLiteral("stopAutoChecks"))->setChecked(c.stop);
            dialog.show();
            if (c.stop && c.accept)
                savePicture(dialog, "update-available-dialog");
            (c.accept ? box->button(QDialogButtonBox::Ok) : box->button(QDialogButtonBox::Cancel))->click();
            EXPECT_EQ(dialog.result(), c.accept ? QDialog::Accepted : QDialog::Rejected);
        }
        EXPECT_EQ(currentPreferences().autoCheckForUpdates, c.stored);
        // A second object loaded from the settings shows that the choice was stored and not only
        // changed in memory.
        MPreferences reread;
        reread.load();
        EXPECT_EQ(reread.autoCheckForUpdates, c.stored);
    }
    MWinUpdateAvailableDlg dialog;
    dialog.on_details_linkActivated(QStringLiteral("1"));
    ASSERT_EQ(m_pages.opened.size(), 1);
    EXPECT_EQ(m_pages.opened.first(), m_server.url("/update/zpcsingleupdates.html"));
}

// The palette belongs to the whole application and is set before the wizard is built, because the
// wizard picks its scheme in the constructor: darkApplied() is asked before show().
TEST_F(UpdateWizardTest, TheWizardTakesTheDarkSchemeWhenItIsBuilt)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    // Dark grey backgrounds, and light grey text below, so that the palette reads as a dark one.
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(32, 32, 32));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    QApplication::setPalette(dark);
    {
        // The 404 brings the wizard to a page with links and several labels, whose colours the
        // picture then shows.
        m_server.script("GET", kWizardListPath, ScriptedReply::withType(404, "text/plain", ""));
        MWinUpdateWizard wizard(nullptr, nullptr);
        EXPECT_TRUE(wizard.darkApplied());
        wizard.show();
        // An EXPECT and not an ASSERT: an ASSERT would leave the test before the saved palette is
        // put back, and later tests would run with the dark one.
        EXPECT_TRUE(fakehttps::waitUntil([&] { return wizard.currentId() == MWinUpdateWizard::CannotConnectPage; }));
        savePicture(wizard, "wizard-cannot-connect-dark");
        MWinUpdateAvailableDlg dialog;
        dialog.setVersion(QStringLiteral("3.08"));
        dialog.show();
        savePicture(dialog, "update-available-dialog-dark");
    }
    QApplication::setPalette(saved);
}

// Letters, digits, dots, hyphens and underscores stay, except that a leading dot becomes an
// underscore; each other character becomes one underscore. So "..\..\evil.msi" gives
// "_._.._evil.msi": the first dot and both backslashes are replaced and no separator is left. An
// empty name becomes "installer", and 150 characters are cut to 100.
TEST(InstallerFileName, KeepsOnlyPlainNameCharacters)
{
    struct Case
    {
        QString segment;
        QString expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("zpc-3.8_x64.msi"), QStringLiteral("zpc-3.8_x64.msi")},
        {QString(), QStringLiteral("installer")},
        {QStringLiteral(".."), QStringLiteral("_.")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral("..\\..\\evil.msi"), QStringLiteral("_._.._evil.msi")},
        {QStringLiteral("Mise \u00e0 jour.msi"), QStringLiteral("Mise___jour.msi")},
        {QStringLiteral("a;rm -rf ~.msi"), QStringLiteral("a_rm_-rf__.msi")},
        {QString(150, QLatin1Char('a')), QString(100, QLatin1Char('a'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment.toStdString());
        EXPECT_EQ(safeInstallerFileName(c.segment), c.expected);
    }
}

TEST_F(UpdateWizardTest, TheReportingLauncherSaysWhereAndStartsNothing)
{
    // An executable file that would leave a mark if anything ran it.
    const QString mark = m_temporary.path() + QStringLiteral("/ran");
    const QString script = m_temporary.path() + QStringLiteral("/setup.sh");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\ntouch '" + mark.toLocal8Bit() + "'\n");
    }
    // Made executable on purpose, so that file permissions are not what keeps it from running.
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString shown;
    // launch() shows a message box and waits for it to be closed. The timer, set beforehand, runs
    // inside that wait, notes the text and accepts the box; without it the test would hang.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                shown = box->text();
                box->accept();
            }
        }
    });
    ReportingInstallerLauncher launcher;
    EXPECT_FALSE(launcher.startsInstaller());
    // False although the box was accepted: the answer tells whether an installer was started, not
    // whether the message was read.
    EXPECT_FALSE(launcher.launch(script, nullptr));
    EXPECT_EQ(shown, QStringLiteral("The update was downloaded to %1.").arg(script));
    // The path goes to the log too, so it can still be found after the box is closed.
    EXPECT_TRUE(m_log.text().contains(script));
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(mark));
}
