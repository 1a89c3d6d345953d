/*
 * Checks the small dialogs that ask a question or show a notice, and the About box, by finding
 * their widgets by object name and driving them as a user would. The widgets are compared with the
 * form records bound to them, and the outcome with what ends up in globalObject.preferences and
 * QSettings. SettingsSandbox and the fixture's reset to defaults keep the tests apart. Where a
 * call blocks in a modal dialog, a ModalAnswerer has to exist before the call so that it can
 * answer.
 */
#include "catalog/MFormHooks.h"
#include "catalog/ProgramInfo.h"
#include "shell/MAboutBox.h"
#include "shell/MGlobalObject.h"
#include "shell/MReadOnlyGeneratorWarningDlg.h"
#include "shell/MainWindow.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"
#include "view/MJustAHeadingDlg.h"
#include "view/MQueryMergeBehaviorDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DocumentDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before anything else, so that no test goes on to store settings without a
        // working sandbox.
        ASSERT_TRUE(sandbox.isValid());
        globalObject.preferences.setDefaults();
    }
    void TearDown() override { globalObject.preferences.setDefaults(); }

    // Reads the store itself and not the preferences in memory. A key that was never written gives
    // an invalid QVariant, which is how the tests tell saved from unsaved.
    static QVariant storedDefault(const char* key)
    {
        return QSettings().value(QStringLiteral("Defaults/") + QLatin1String(key));
    }

    SettingsSandbox sandbox;
};

// Gives null when no child has both the name and the type T.
template <class T>
T* named(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

TEST_F(DocumentDialogsTest, MergeMethodDialogReportsTheChoiceAndWhatToStore)
{
    struct Row
    {
        bool append;
        bool remember;
        int chosen;
        int stored;
    };
    // The choice is 0 for organize and 1 for append. The value to store equals the choice only
    // with remember checked; otherwise it is 2, whichever button is on.
    const Row rows[] = {
        {false, false, 0, 2},
        {true, false, 1, 2},
        {true, true, 1, 1},
        {false, true, 0, 0},
    };
    for (const Row& row : rows) {
        MQueryMergeBehaviorDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Merge Method"));
        EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        auto* organize = named<QRadioButton>(dialog, "organize");
        auto* append = named<QRadioButton>(dialog, "append");
        auto* remember = named<QCheckBox>(dialog, "remember");
        ASSERT_TRUE(organize && append && remember);
        EXPECT_TRUE(organize->isChecked());
        EXPECT_FALSE(append->isChecked());
        EXPECT_FALSE(remember->isChecked());
        EXPECT_EQ(append->text(), QStringLiteral("Place the assignments end to end"));
        EXPECT_EQ(remember->text(), QStringLiteral("Always do it this way"));
        // The records are bound to the widgets, the OK and Cancel records
        // to the box's buttons.
        EXPECT_EQ(dialog.formObject().form().findWidget(QStringLiteral("append"))->m_widget.data(), append);
        auto* box = named<QDialogButtonBox>(dialog, "buttonBox");
        EXPECT_EQ(dialog.formObject().buttonRecord(MFormObject::OkButton)->m_widget.data(),
                  box->button(QDialogButtonBox::Ok));
        EXPECT_EQ(dialog.formObject().buttonRecord(MFormObject::CancelButton)->m_widget.data(),
                  box->button(QDialogButtonBox::Cancel));

        if (row.append)
            append->click();
        remember->setChecked(row.remember);
        // The two radio buttons exclude each other, so clicking append must have switched organize
        // off.
        EXPECT_NE(organize->isChecked(), append->isChecked());
        EXPECT_EQ(dialog.chosenMethod(), row.chosen);
        EXPECT_EQ(dialog.methodToStore(), row.stored);
    }
}

TEST_F(DocumentDialogsTest, MergeQuestionAsksOnlyWhileTheMethodIsAsk)
{
    MainWindow window;
    globalObject.mainWindow = &window;
    struct Row
    {
        int stored;
        const char* clicks; // a: append, r: remember, c: cancel instead of OK
        int result;
        int storedAfter;
        int dialogs;
    };
    // Only OK with remember checked changes the stored method: "ar" turns ask into append, while
    // "c" returns the cancelled value and leaves ask in place. With a method already stored, the
    // answer comes back with no dialog.
    const Row rows[] = {
        {MPreferences::kMergeAsk, "", MPreferences::kMergeGroupSimilar, MPreferences::kMergeAsk, 1},
        {MPreferences::kMergeAsk, "ar", MPreferences::kMergeAppend, MPreferences::kMergeAppend, 1},
        {MPreferences::kMergeAsk, "c", MPreferences::kMergeCancelled, MPreferences::kMergeAsk, 1},
        {MPreferences::kMergeAppend, "", MPreferences::kMergeAppend, MPreferences::kMergeAppend, 0},
        {MPreferences::kMergeGroupSimilar, "", MPreferences::kMergeGroupSimilar, MPreferences::kMergeGroupSimilar, 0},
    };
    for (const Row& row : rows) {
        globalObject.preferences.mergeMethod = row.stored;
        const QString clicks = QLatin1String(row.clicks);
        // askMergeMethod does not return until its dialog closes, so the clicks are made from this
        // callback, set up beforehand.
        ModalAnswerer answerer(QMessageBox::Ok, [&clicks](QDialog& dialog) {
            if (clicks.contains(QLatin1Char('a')))
                named<QRadioButton>(dialog, "append")->click();
            named<QCheckBox>(dialog, "remember")->setChecked(clicks.contains(QLatin1Char('r')));
            const auto which = clicks.contains(QLatin1Char('c')) ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok;
            named<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
        });
        EXPECT_EQ(globalObject.preferences.askMergeMethod(), row.result) << row.clicks;
        EXPECT_EQ(globalObject.preferences.mergeMethod, row.storedAfter) << row.clicks;
        EXPECT_EQ(answerer.dialogTitles().size(), row.dialogs) << row.clicks;
    }
    // The window is a local of this test, so the pointer is cleared before it can dangle.
    globalObject.mainWindow = nullptr;
}

// The two notices with "Don't show this again": OK stores the switch and
// saves the preferences at once only when it changes; closing otherwise
// changes nothing.
struct NoticeCase
{
    const char* name;
    // A factory, because each row of the test needs a fresh dialog.
    std::function<std::unique_ptr<QDialog>()> make;
    // A pointer to member lets one test body set and read either switch.
    int MPreferences::*preference;
    const char* key;
    const char* title;
};

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class NoticeTest : public DocumentDialogsTest, public ::testing::WithParamInterface<NoticeCase>
{
};

TEST_P(NoticeTest, OkStoresAndSavesTheSwitchOnlyWhenItChanges)
{
    const NoticeCase& notice = GetParam();
    struct Row
    {
        bool keepChecked;
        bool ok;
        int value;
        bool saved;
    };
    // The saving row must stay last. All rows share one settings store, so a key written earlier
    // would still be there when a later row expects none.
    const Row rows[] = {
        {false, true, 1, false},
        {true, false, 1, false},
        {true, true, 0, true},
    };
    for (const Row& row : rows) {
        // Back to 1 in memory for each row, because the expected values assume the switch is on
        // before the dialog opens.
        globalObject.preferences.*notice.preference = 1;
        std::unique_ptr<QDialog> dialog = notice.make();
        EXPECT_EQ(dialog->windowTitle(), QLatin1String(notice.title));
        auto* dontShow = named<QCheckBox>(*dialog, "dontShowAgain");
        ASSERT_NE(dontShow, nullptr);
        // The box starts checked, so a plain OK turns the notice off.
        EXPECT_TRUE(dontShow->isChecked());
        EXPECT_EQ(dontShow->text(), QStringLiteral("Don't show this again"));
        dontShow->setChecked(row.keepChecked);
        auto* box = named<QDialogButtonBox>(*dialog, "buttonBox");
        EXPECT_EQ(box->standardButtons(), QDialogButtonBox::Ok);
        if (row.ok)
            box->button(QDialogButtonBox::Ok)->click();
        else
            dialog->reject();
        EXPECT_EQ(globalObject.preferences.*notice.preference, row.value) << row.keepChecked << row.ok;
        EXPECT_EQ(storedDefault(notice.key).isValid(), row.saved) << row.keepChecked << row.ok;
        if (row.saved) {
            EXPECT_EQ(storedDefault(notice.key).toInt(), row.value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeTest,
    ::testing::Values(NoticeCase{"heading", [] { return std::unique_ptr<QDialog>(new MJustAHeadingDlg); },
                                 &MPreferences::warnOnHeadingClick, "WarnOnHeadingClick", "Not a Topic"},
                      NoticeCase{"readOnly",
                                 [] { return std::unique_ptr<QDialog>(new MReadOnlyGeneratorWarningDlg); },
                                 &MPreferences::showReadOnlyNotice, "ShowReadOnlyNotice", "Read-Only Questions"}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentDialogsTest, HeadingNoticeTextsAreItsRecords)
{
    MJustAHeadingDlg dialog;
    auto* label = named<QLabel>(dialog, "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("What you selected is just a heading.  Please select a topic below this "
                                            "heading to generate questions."));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(dialog.formObject().form().findWidget(QStringLiteral("label"))->text(), label->text());
    EXPECT_EQ(dialog.formObject().buttonRecord(MFormObject::OkButton)->m_widget.data(),
              named<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok));
    // The notice has only an OK button, so its Cancel record stays unbound.
    EXPECT_EQ(dialog.formObject().buttonRecord(MFormObject::CancelButton)->m_widget.data(), nullptr);
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
}

TEST_F(DocumentDialogsTest, AboutBoxShowsNameVersionBannerAndDimmedNotices)
{
    MAboutBox box;
    const ProgramInfo& info = globalObject.programInfo;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Zerirev Precalculus"));
    EXPECT_EQ(named<QLabel>(box, "name")->text(), QStringLiteral("Zerirev Precalculus"));
    // The label may be empty for an architecture, and the version then stands without parentheses.
    const QString architecture = architectureLabel(QSysInfo::buildCpuArchitecture());
    const QString version =
        QStringLiteral("Version 3.07") + (architecture.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(architecture));
    EXPECT_EQ(info.m_version.print(2).toQString(), QStringLiteral("3.07"));
    EXPECT_EQ(named<QLabel>(box, "version")->text(), version);

    // The banner is the logo, widened to the dialog when it is wider.
    const QPixmap banner = named<QLabel>(box, "banner")->pixmap();
    ASSERT_FALSE(banner.isNull());
    // A pixmap's size is in device pixels; dividing by the ratio gives the same logical size on
    // screens of any scaling.
    EXPECT_EQ(banner.size() / banner.devicePixelRatio(), QSize(535, 115));
    box.resize(1070, box.height());
    // Qt holds back the resize event of a hidden widget until it is shown, so the banner is
    // updated by hand. Twice the width, 1070 for 535, must double the height from 115 to 230.
    box.updateBanner();
    const QPixmap wide = named<QLabel>(box, "banner")->pixmap();
    EXPECT_EQ(wide.size() / wide.devicePixelRatio(), QSize(1070, 230));

    for (const char* notice : {"ovCopyright", "qtLabel", "digiaCopyright"}) {
        const QPalette palette = named<QLabel>(box, notice)->palette();
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText),
                  QApplication::palette().color(QPalette::PlaceholderText))
            << notice;
    }

    // Space on the focused toolkit notice opens the toolkit's About box.
    auto* qtLabel = named<QLabel>(box, "qtLabel");
    EXPECT_EQ(qtLabel->focusPolicy(), Qt::StrongFocus);
    ModalAnswerer answerer;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The filter is called directly and returns true for the keys it uses. Space and Return
        // each open a box and A is passed on, hence the two boxes counted below.
        EXPECT_EQ(box.eventFilter(qtLabel, &press), key != Qt::Key_A);
    }
    ASSERT_EQ(answerer.boxes().size(), 2);
    EXPECT_EQ(answerer.boxes()[0].title, QStringLiteral("About Qt"));
}

} // namespace
