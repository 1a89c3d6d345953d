/*
 * Exercises the page with the two sign-in check boxes, first alone on a private preferences record
 * and then inside the real dialog. The fixture owns a settings sandbox and the edited record; a
 * test fills the record, calls open() to build the page over it, then clicks boxes and reads the
 * record back. The dialog test works on the live record instead and follows an accepted change to
 * the stored token and email. The last test saves a picture when a folder is given.
 */
#include "prefs/MPreferencePageVeyra.h"

#include "online/MVeyraInterface.h"
#include "platform/SecretStore.h"
#include "prefs/MPreferencesDlg.h"
#include "shell/MGlobalObject.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veyrapagetest {

class VeyraPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no test runs against a
        // sandbox that could not be set up.
        ASSERT_TRUE(sandbox.isValid());
        edited.setDefaults();
    }

    // May be called again within a test: the new page replaces the old one, whose boxes are
    // deleted with it, so both pointers must be looked up afresh.
    void open()
    {
        page = std::make_unique<MPreferencePageVeyra>(&edited);
        rememberEmail = page->findChild<QCheckBox*>(QStringLiteral("rememberEmail"));
        autoSignOut = page->findChild<QCheckBox*>(QStringLiteral("autoSignOut"));
        ASSERT_TRUE(rememberEmail && autoSignOut);
    }

    SettingsSandbox sandbox;
    PreferencesGuard guard;
    MPreferences edited;
    std::unique_ptr<MPreferencePageVeyra> page;
    QCheckBox* rememberEmail = nullptr;
    QCheckBox* autoSignOut = nullptr;
};

TEST_F(VeyraPageTest, BoxesShowTheCopyAndClicksEditOnlyTheCopy)
{
    // The value 7 shows that a box is checked for a nonzero preference, not just for 1. The clicks
    // after the loop start from this last case: remember goes from 7 to 0, and sign-out from 0 to
    // 1 and back.
    const struct
    {
        int remember;
        int autoSignOut;
    } cases[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}, {7, 0}};
    for (const auto& c : cases) {
        edited.veyraRememberEmail = c.remember;
        edited.veyraAutoSignOut = c.autoSignOut;
        open();
        EXPECT_EQ(rememberEmail->isChecked(), c.remember != 0);
        EXPECT_EQ(autoSignOut->isChecked(), c.autoSignOut != 0);
    }
    EXPECT_EQ(rememberEmail->text(), QStringLiteral("Remember last email used to sign in"));
    EXPECT_EQ(autoSignOut->text(), QStringLiteral("Automatically sign out when program closes"));
    const int liveRemember = globalObject.preferences.veyraRememberEmail;
    QTest::mouseClick(rememberEmail, Qt::LeftButton);
    EXPECT_EQ(edited.veyraRememberEmail, 0);
    QTest::mouseClick(autoSignOut, Qt::LeftButton);
    EXPECT_EQ(edited.veyraAutoSignOut, 1);
    QTest::mouseClick(autoSignOut, Qt::LeftButton);
    EXPECT_EQ(edited.veyraAutoSignOut, 0);
    EXPECT_EQ(globalObject.preferences.veyraRememberEmail, liveRemember);
}

TEST_F(VeyraPageTest, RestoreDefaultsChecksRememberAndUnchecksSignOut)
{
    edited.veyraRememberEmail = 0;
    edited.veyraAutoSignOut = 1;
    // Belongs to another page; 3 differs from the default of 4, so a reset that reached too far
    // would show.
    edited.numChoices = 3;
    open();
    page->restoreDefaults();
    EXPECT_TRUE(rememberEmail->isChecked());
    EXPECT_FALSE(autoSignOut->isChecked());
    EXPECT_EQ(edited.veyraRememberEmail, 1);
    EXPECT_EQ(edited.veyraAutoSignOut, 0);
    EXPECT_EQ(edited.numChoices, 3) << "only the page's own preferences";
}

// Accepted with sign-out at close now on, the dialog has the client drop
// the kept token at once; the sign-in itself goes on.
TEST_F(VeyraPageTest, AcceptedDialogPassesTheChangeToTheOnlineClient)
{
    MemorySecretStore secrets;
    ScopedSecretStore scopedSecrets(secrets);
    // The dialog copies the live record when built, so the defaults must be in place first;
    // click() toggles, and from the default 0 it turns sign-out on.
    livePreferencesForTesting().setDefaults();
    // Token and email are both planted beforehand, so that a later absence proves a removal.
    secrets.writeSecret(QLatin1String(MVeyraInterface::kTokenSecret), QStringLiteral("a.kept.token"));
    QSettings().setValue(QStringLiteral("Veyra/email"), QStringLiteral("kept@school.example"));
    {
        MPreferencesDlg dialog;
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("autoSignOut"));
        ASSERT_NE(box, nullptr);
        box->click();
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(globalObject.preferences.veyraAutoSignOut, 1);
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
    EXPECT_TRUE(QSettings().contains(QStringLiteral("Veyra/email")));
    {
        // A second dialog starts from the record just accepted. Remember is on by default, so this
        // click turns it off, and OK must then remove the stored email.
        MPreferencesDlg dialog;
        dialog.findChild<QCheckBox*>(QStringLiteral("rememberEmail"))->click();
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Veyra/email")));
    // Done while the secret store and the sandbox still exist, as both are destroyed after this
    // line.
    globalObject.veyraInterface.reset();
}

// Set ZPC_GRAB_DIR to a folder to get a picture of the page in the
// preferences dialog.
TEST_F(VeyraPageTest, GrabsForLooking)
{
    const QString folder = qEnvironmentVariable("ZPC_GRAB_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "ZPC_GRAB_DIR not set";
    }
    MPreferencesDlg dialog;
    dialog.findChild<QListWidget*>(QStringLiteral("listWidget"))->setCurrentRow(int(MPreferencePageRow::Veyra));
    dialog.show();
    // Runs the event loop briefly so that the shown dialog can be laid out and painted before the
    // grab.
    QTest::qWait(20);
    dialog.grab().save(folder + QStringLiteral("/preferences-veyra.png"));
}

} // namespace veyrapagetest
