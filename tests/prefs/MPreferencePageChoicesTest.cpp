#include "prefs/MPreferencePageChoices.h"

#include "catalog/MFormHooks.h"
#include "prefs/MPreferencesDlg.h"
#include "shell/MGlobalObject.h"
#include "shell/ModalAnswerer.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ChoicesPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        edited.setDefaults();
    }

    void open()
    {
        page = std::make_unique<MPreferencePageChoices>(&edited);
        numChoices = page->findChild<QComboBox*>(QStringLiteral("numChoices"));
        noneOfThese = page->findChild<QComboBox*>(QStringLiteral("noneOfThese"));
        letterChoices = page->findChild<QComboBox*>(QStringLiteral("letterChoices"));
        preset = page->findChild<QRadioButton*>(QStringLiteral("presetLettersRadio"));
        custom = page->findChild<QRadioButton*>(QStringLiteral("customLettersRadio"));
        customLetters = page->findChild<QLineEdit*>(QStringLiteral("customLetters"));
        scramble = page->findChild<QCheckBox*>(QStringLiteral("alwaysChangeAnswers"));
        ASSERT_TRUE(numChoices && noneOfThese && letterChoices && preset && custom && customLetters && scramble);
    }

    void type(const QString& text)
    {
        customLetters->clear();
        QTest::keyClicks(customLetters, text);
    }

    SettingsSandbox sandbox;
    MPreferences edited;
    std::unique_ptr<MPreferencePageChoices> page;
    QComboBox* numChoices = nullptr;
    QComboBox* noneOfThese = nullptr;
    QComboBox* letterChoices = nullptr;
    QRadioButton* preset = nullptr;
    QRadioButton* custom = nullptr;
    QLineEdit* customLetters = nullptr;
    QCheckBox* scramble = nullptr;
};

TEST_F(ChoicesPageTest, ShowsTheEditedCopyWithoutChangingIt)
{
    edited.numChoices = 5;
    edited.noneOfThese = MPreferences::kNoneOfTheseSometimes;
    edited.letters = "FGHJK - ABCDE";
    edited.scramble = 0;
    const MPreferences shown = edited;
    open();
    EXPECT_EQ(numChoices->currentText(), QStringLiteral("Five"));
    EXPECT_EQ(noneOfThese->currentText(), QStringLiteral("Sometimes"));
    EXPECT_TRUE(noneOfThese->isEnabled());
    EXPECT_EQ(letterChoices->currentText(), QStringLiteral("FGHJK - ABCDE"));
    EXPECT_TRUE(preset->isChecked());
    EXPECT_FALSE(scramble->isChecked());
    EXPECT_EQ(edited, shown);
    EXPECT_FALSE(QFile::exists(sandbox.storeFile()));
}

TEST_F(ChoicesPageTest, TwoChoicesLeaveNoRoomForNoneOfThese)
{
    edited.noneOfThese = MPreferences::kNoneOfTheseAlways;
    open();
    numChoices->setCurrentIndex(0);
    EXPECT_EQ(edited.numChoices, 2);
    EXPECT_FALSE(noneOfThese->isEnabled());
    EXPECT_EQ(noneOfThese->currentIndex(), 0);
    EXPECT_EQ(edited.noneOfThese, MPreferences::kNoneOfTheseNever);
    numChoices->setCurrentIndex(1);
    EXPECT_EQ(edited.numChoices, 3);
    EXPECT_TRUE(noneOfThese->isEnabled());
    EXPECT_EQ(noneOfThese->currentIndex(), 0) << "still Never";
    noneOfThese->setCurrentIndex(2);
    EXPECT_EQ(edited.noneOfThese, MPreferences::kNoneOfTheseAlways);
    scramble->click();
    EXPECT_EQ(edited.scramble, 0);
}

// What typing stores, and whether OK takes it.
TEST_F(ChoicesPageTest, TypedLettersAreStoredAndCheckedByTheirCount)
{
    const struct
    {
        const char* typed;
        const char* shown;  // what the validator let through
        const char* stored;
        bool accepted;
    } cases[] = {
        {"ABCDE - ", "ABCDE - ", "ABCDE", true},
        {"ABCDE - PQSRT", "ABCDE - PQSRT", "ABCDE - PQSRT", true},
        {"ABCDEFGHIJ", "ABCDEFGHIJ", "ABCDEFGHIJ", true},
        {"aaaaa", "aaaaa", "aaaaa", true},
        {"ABCDEABCDE", "ABCDEABCDE", "ABCDEABCDE", true},
        {"AB1C2DE", "ABCDE", "ABCDE", true},
        {"ABC", "ABC", "ABC", false},
        {"ABCDE-PQ", "ABCDE-PQ", "ABCDEPQ", false},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        preset->click();
        type(QLatin1String(c.typed));
        EXPECT_EQ(customLetters->text(), QLatin1String(c.shown));
        EXPECT_TRUE(custom->isChecked()) << "typing selects Custom:";
        EXPECT_EQ(edited.letters, CString(c.stored));
        ModalAnswerer answerer;
        EXPECT_EQ(page->okToAccept(), c.accepted);
        EXPECT_EQ(answerer.boxes().size(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(answerer.boxes().value(0).title, QStringLiteral("Multiple Choice Custom Letters"));
        }
    }
}

TEST_F(ChoicesPageTest, TheSelectedRadioButtonDecidesTheLetters)
{
    open();
    type(QStringLiteral("PQRST - "));
    letterChoices->setCurrentIndex(3);
    EXPECT_TRUE(preset->isChecked()) << "choosing a preset selects Preset:";
    EXPECT_EQ(edited.letters, CString("ABCDE - JKLMN"));
    EXPECT_EQ(customLetters->text(), QStringLiteral("PQRST - ")) << "the custom field keeps its text";
    ModalAnswerer answerer;
    EXPECT_TRUE(page->okToAccept()) << "a preset is not checked";
    // Choosing Custom: again uses the custom entry as it is stored.
    custom->click();
    EXPECT_EQ(edited.letters, CString("PQRST"));
    preset->click();
    EXPECT_EQ(edited.letters, CString("ABCDE - JKLMN"));
    custom->click();
    customLetters->clear();
    EXPECT_FALSE(page->okToAccept()) << "an empty custom field";
    EXPECT_EQ(answerer.boxes().size(), 1);
}

TEST_F(ChoicesPageTest, CustomChoiceIsRememberedOnlyWhenTheDialogIsAccepted)
{
    livePreferencesForTesting().setDefaults();
    PreferencesGuard guard;
    {
        MPreferencesDlg dialog;
        auto* choices = qobject_cast<MPreferencePageChoices*>(dialog.page(int(MPreferencePageRow::Choices)));
        ASSERT_NE(choices, nullptr);
        QLineEdit* edit = choices->findChild<QLineEdit*>(QStringLiteral("customLetters"));
        QTest::keyClicks(edit, QStringLiteral("PQRST"));
        dialog.reject();
    }
    EXPECT_FALSE(QSettings().contains(QLatin1String(MPreferencePageChoices::kCustomLettersKey)));
    {
        MPreferencesDlg dialog;
        auto* choices = dialog.page(int(MPreferencePageRow::Choices));
        QTest::keyClicks(choices->findChild<QLineEdit*>(QStringLiteral("customLetters")), QStringLiteral("PQRST"));
        dialog.accept();
    }
    EXPECT_TRUE(QSettings().value(QLatin1String(MPreferencePageChoices::kCustomLettersKey)).toBool());
    EXPECT_EQ(globalObject.preferences.letters, CString("PQRST"));

    // The next opening shows the custom letters selected.
    edited = globalObject.preferences;
    open();
    EXPECT_TRUE(custom->isChecked());
    EXPECT_EQ(customLetters->text(), QStringLiteral("PQRST"));

    page->restoreDefaults();
    EXPECT_EQ(numChoices->currentText(), QStringLiteral("Four"));
    EXPECT_EQ(noneOfThese->currentText(), QStringLiteral("Never"));
    EXPECT_TRUE(preset->isChecked());
    EXPECT_EQ(letterChoices->currentText(), QStringLiteral("ABCDE"));
    EXPECT_TRUE(scramble->isChecked());
    EXPECT_TRUE(customLetters->text().isEmpty());
    EXPECT_EQ(edited.letters, CString("ABCDE"));
    page->storeOwnSettings();
    EXPECT_FALSE(QSettings().value(QLatin1String(MPreferencePageChoices::kCustomLettersKey)).toBool());
}

TEST_F(ChoicesPageTest, StoredLettersOutsideThePresetsStayUntilALetterControlIsUsed)
{
    edited.letters = "QRSTU";
    open();
    EXPECT_EQ(letterChoices->currentIndex(), 0);
    EXPECT_EQ(edited.letters, CString("QRSTU"));
    numChoices->setCurrentIndex(3);
    EXPECT_EQ(edited.letters, CString("QRSTU"));
    preset->click();
    EXPECT_EQ(edited.letters, CString("ABCDE"));
}

// A change told through the form's records does what the slot does.
TEST_F(ChoicesPageTest, ChangedRecordsReachTheEditedCopy)
{
    open();
    OvForm& form = page->formObject().form();
    numChoices->blockSignals(true);
    numChoices->setCurrentIndex(0);
    numChoices->blockSignals(false);
    page->formWidgetChanged(form.findWidget(QStringLiteral("numChoices")), 0);
    EXPECT_EQ(edited.numChoices, 2);
    EXPECT_FALSE(noneOfThese->isEnabled());
    customLetters->setText(QStringLiteral("VWXYZ-"));
    page->formWidgetChanged(form.findWidget(QStringLiteral("customLetters")), 0);
    EXPECT_EQ(edited.letters, CString("VWXYZ"));
    EXPECT_TRUE(custom->isChecked());
    page->formWidgetChanged(form.findWidget(QStringLiteral("label")), 0);
    EXPECT_EQ(edited.letters, CString("VWXYZ"));
    // No record, or a record of another form: the page reads its own
    // record of that name, never the stranger's value.
    OvComboBox stranger(QStringLiteral("numChoices"));
    stranger.m_currentIndex = 3;
    for (OvWidget* changed : {static_cast<OvWidget*>(nullptr), static_cast<OvWidget*>(&stranger)}) {
        page->formWidgetChanged(changed, 0);
        EXPECT_EQ(edited.letters, CString("VWXYZ"));
        EXPECT_EQ(edited.numChoices, 2);
    }
}

} // namespace
