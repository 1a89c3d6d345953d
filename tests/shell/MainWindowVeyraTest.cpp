/*
 * Checks that the main window's sign-in and sign-out actions are enabled in step with the shared
 * client's state, and that triggering them acts on that client or opens its dialog. The client and
 * document live in the global object and outlast a test, so the fixture resets the document around
 * each one and drops the client afterwards.
 */
#include "shell/MainWindow.h"

#include "online/MVeyraInterface.h"
#include "online/MVeyraSignInDlg.h"
#include "platform/SecretStore.h"
#include "shell/MGlobalObject.h"
#include "support/SettingsSandbox.h"
#include "support/VeyraFakeService.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace mainwindowveyratest {

// The window's sign-in entries against the application's one client; no
// request goes out.
class MainWindowVeyraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        globalObject.ensureDocument().reset();
        window = std::make_unique<MainWindow>();
        signIn = window->findChild<QAction*>(QStringLiteral("actionVeyraSignIn"));
        signOut = window->findChild<QAction*>(QStringLiteral("actionVeyraSignOut"));
        ASSERT_TRUE(signIn && signOut);
    }
    void TearDown() override
    {
        // The window goes first, so it is already gone when the client and document it works with
        // are reset.
        window.reset();
        globalObject.veyraInterface.reset();
        globalObject.ensureDocument().reset();
    }

    SettingsSandbox sandbox;
    MemorySecretStore secrets;
    ScopedSecretStore scopedSecrets{secrets};
    std::unique_ptr<MainWindow> window;
    QAction* signIn = nullptr;
    QAction* signOut = nullptr;
};

TEST_F(MainWindowVeyraTest, EntriesFollowTheClientAndSignOutForgetsTheCourses)
{
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_FALSE(signOut->isEnabled());
    MVeyraInterface& client = globalObject.veyra();
    // The token expires two hours ahead, so it is still valid when parseWebToken reads it.
    client.token = veyrafake::makeToken(QDateTime::currentSecsSinceEpoch() + 7200);
    ASSERT_TRUE(client.parseWebToken());
    EXPECT_FALSE(signIn->isEnabled());
    EXPECT_TRUE(signOut->isEnabled());
    client.courses.replaceFromJson(QJsonArray{QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c")}}});

    signOut->trigger();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_TRUE(client.token.isEmpty());
    EXPECT_TRUE(client.courses.courses.isEmpty());
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_FALSE(signOut->isEnabled());
}

TEST_F(MainWindowVeyraTest, SignInEntryOpensTheSignInDialog)
{
    bool opened = false;
    // trigger() blocks while the dialog is open, so the zero timer is queued beforehand and fires
    // inside the dialog's own event loop, where it can close it.
    QTimer::singleShot(0, [&opened] {
        if (auto* dialog = qobject_cast<MVeyraSignInDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    signIn->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(signIn->isEnabled());
}

} // namespace mainwindowveyratest
