/*
 * Drives the printing options dialog through its child widgets, its accessors and the settings
 * store, and checks that the three agree. A test seeds the PrintOptions settings group with
 * store(), builds a dialog that picks the values up, compares the widgets through shown(), and
 * after accept() or reject() reads the group back with stored(). StoredOptions is the common
 * currency of these steps, and its member defaults double as the expected first-run state. The
 * order matters: seeding has to come before the dialog is constructed, and complete() has to hold
 * before the widget pointers are used. The remaining tests cover the version count rules, the
 * derived answer mode and scramble flags, and the form records that mirror the live widgets.
 */
#include "view/MPrintOptionsDlg.h"

#include "model/MDocument.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "support/SettingsSandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The dialog's widgets by object name.
struct PrintOptionsWidgets
{
    // findChild searches the whole child tree and yields null when neither name nor type matches,
    // so a renamed widget ends up as a null pointer here. The dialog owns the widgets, so this
    // object must not be used after the dialog is gone.
    explicit PrintOptionsWidgets(MPrintOptionsDlg& dialog)
        : toPrint(dialog.findChild<QComboBox*>(QStringLiteral("toPrint")))
        , ansFormat(dialog.findChild<QComboBox*>(QStringLiteral("ansFormat")))
        , numVersions(dialog.findChild<QLineEdit*>(QStringLiteral("numVersions")))
        , variationBox(dialog.findChild<QGroupBox*>(QStringLiteral("variationBox")))
        , scrambleChoices(dialog.findChild<QCheckBox*>(QStringLiteral("scrambleChoices")))
        , scrambleQuestions(dialog.findChild<QCheckBox*>(QStringLiteral("scrambleQuestions")))
        , scrambleType(dialog.findChild<QComboBox*>(QStringLiteral("scrambleType")))
        , regenQuestions(dialog.findChild<QCheckBox*>(QStringLiteral("regenQuestions")))
        , saveVersions(dialog.findChild<QCheckBox*>(QStringLiteral("saveVersions")))
    {
    }
    // Asserted before the pointers are dereferenced, so that a missing widget fails the test
    // instead of crashing the run.
    bool complete() const
    {
        return toPrint && ansFormat && numVersions && variationBox && scrambleChoices && scrambleQuestions
               && scrambleType && regenQuestions && saveVersions;
    }

    QComboBox* toPrint;
    QComboBox* ansFormat;
    QLineEdit* numVersions;
    QGroupBox* variationBox;
    QCheckBox* scrambleChoices;
    QCheckBox* scrambleQuestions;
    QComboBox* scrambleType;
    QCheckBox* regenQuestions;
    QCheckBox* saveVersions;
};

// The six remembered choices as the settings store holds them.
struct StoredOptions
{
    int whatToPrint = 0;
    // Index 2 is "Answers in context", the format a first run shows. Changing a default here
    // changes what the first-run test expects.
    int ansFormat = 2;
    bool scrambleChoices = false;
    bool scrambleQuestions = false;
    int scrambleType = 0;
    bool regenQuestions = true;
};

// Writes the keys the dialog reads, so it has to run before the dialog under test is constructed.
void store(const StoredOptions& options)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    settings.setValue(QStringLiteral("WhatToPrint"), options.whatToPrint);
    settings.setValue(QStringLiteral("ansFormat"), options.ansFormat);
    settings.setValue(QStringLiteral("scrambleChoices"), options.scrambleChoices);
    settings.setValue(QStringLiteral("scrambleQuestions"), options.scrambleQuestions);
    settings.setValue(QStringLiteral("scrambleType"), options.scrambleType);
    settings.setValue(QStringLiteral("regenQuestions"), options.regenQuestions);
}

// Gives no value when the group holds no keys at all, which lets a test tell "nothing was ever
// written" from "the defaults were written".
std::optional<StoredOptions> stored()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    if (settings.childKeys().isEmpty())
        return std::nullopt;
    StoredOptions options;
    // The fallback 99 is not an index any test expects, so a missing key fails the comparison
    // instead of passing as a plausible 0.
    options.whatToPrint = settings.value(QStringLiteral("WhatToPrint"), 99).toInt();
    options.ansFormat = settings.value(QStringLiteral("ansFormat"), 99).toInt();
    options.scrambleChoices = settings.value(QStringLiteral("scrambleChoices")).toBool();
    options.scrambleQuestions = settings.value(QStringLiteral("scrambleQuestions")).toBool();
    options.scrambleType = settings.value(QStringLiteral("scrambleType"), 99).toInt();
    options.regenQuestions = settings.value(QStringLiteral("regenQuestions")).toBool();
    return options;
}

StoredOptions shown(const PrintOptionsWidgets& w)
{
    // The values are matched to the fields by position, so this order must follow the declaration
    // order in StoredOptions. Two swapped indices would still compile.
    return {w.toPrint->currentIndex(),       w.ansFormat->currentIndex(),      w.scrambleChoices->isChecked(),
            w.scrambleQuestions->isChecked(), w.scrambleType->currentIndex(), w.regenQuestions->isChecked()};
}

// Uses EXPECT rather than ASSERT, so one run reports all the fields that differ, not just the
// first.
void expectSame(const StoredOptions& actual, const StoredOptions& expected)
{
    EXPECT_EQ(actual.whatToPrint, expected.whatToPrint);
    EXPECT_EQ(actual.ansFormat, expected.ansFormat);
    EXPECT_EQ(actual.scrambleChoices, expected.scrambleChoices);
    EXPECT_EQ(actual.scrambleQuestions, expected.scrambleQuestions);
    EXPECT_EQ(actual.scrambleType, expected.scrambleType);
    EXPECT_EQ(actual.regenQuestions, expected.regenQuestions);
}

class PrintOptionsDlgTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with an unusable
    // sandbox.
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }

    // gtest builds a new fixture object for each test, so the sandbox is new each time too. As a
    // member it also outlives the dialogs, which are locals of the test bodies.
    SettingsSandbox sandbox;
};

TEST_F(PrintOptionsDlgTest, FirstRunShowsTheDefaultsWithVariationOff)
{
    MPrintOptionsDlg dialog;
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printing Options"));
    expectSame(shown(w), StoredOptions{});
    EXPECT_EQ(w.toPrint->currentText(), QStringLiteral("Print assignment and answers"));
    EXPECT_EQ(w.ansFormat->currentText(), QStringLiteral("Answers in context"));
    EXPECT_EQ(w.scrambleType->currentText(), QStringLiteral("within each set"));
    EXPECT_EQ(w.numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.saveVersions->isChecked());
    EXPECT_FALSE(w.variationBox->isEnabled());
    // isEnabledTo() leaves out the disabled state of the group box itself. The scope combo is
    // therefore off in its own right here, because scrambling the questions is off by default.
    EXPECT_FALSE(w.scrambleType->isEnabledTo(w.variationBox));
    EXPECT_TRUE(w.ansFormat->isEnabled());
    EXPECT_EQ(w.scrambleType->accessibleName(), QStringLiteral("Scramble scope"));
    EXPECT_EQ(w.numVersions->accessibleName(), QStringLiteral("Number of different versions to print"));
    // The field holds two digits and nothing more.
    EXPECT_EQ(w.numVersions->minimumSize(), w.numVersions->maximumSize());
    // The width is tied to the font: seven letters "x" as the field's own font metrics measure
    // them.
    EXPECT_EQ(w.numVersions->width(), w.numVersions->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxxx")));
    EXPECT_EQ(dialog.numVersions(), 1);
    // Regenerating is the one variation choice on by default, so its flag stands alone.
    EXPECT_EQ(dialog.scrambleFlags(), int(MDocument::ModifyRegenerate));
    // The dialog is still open at this point, so this covers construction and reading, not
    // closing.
    EXPECT_FALSE(stored()) << "reading the defaults writes nothing";
}

TEST_F(PrintOptionsDlgTest, StoredChoicesRoundTripThroughOkAndCancelWritesNothing)
{
    const std::vector<StoredOptions> cases = {
        {1, 0, true, true, 2, false},
        {2, 1, false, true, 1, true},
        {0, 2, true, false, 0, true},
        {2, 0, false, false, 2, false},
    };
    for (const StoredOptions& options : cases) {
        // Packs the three indices into one readable number: the first case gives 1 * 1000 + 0 *
        // 100 + 2 = 1002, the third 200.
        SCOPED_TRACE(options.whatToPrint * 1000 + options.ansFormat * 100 + options.scrambleType);
        store(options);
        {
            MPrintOptionsDlg dialog;
            PrintOptionsWidgets w(dialog);
            ASSERT_TRUE(w.complete());
            expectSame(shown(w), options);
            EXPECT_EQ(w.scrambleType->isEnabledTo(w.variationBox), options.scrambleQuestions);
            // Everything changed, then Cancel: the store keeps the old choices.
            w.toPrint->setCurrentIndex((options.whatToPrint + 1) % 3);
            // Adding one modulo 3 picks a different entry that is still in the list, so 2 becomes
            // 0 and each combo really changes.
            w.ansFormat->setCurrentIndex((options.ansFormat + 1) % 3);
            w.scrambleChoices->toggle();
            w.scrambleQuestions->toggle();
            w.scrambleType->setCurrentIndex((options.scrambleType + 1) % 3);
            w.regenQuestions->toggle();
            dialog.reject();
        }
        // Guards the dereference below, since stored() is empty if the group has lost its keys.
        ASSERT_TRUE(stored());
        expectSame(*stored(), options);
        {
            // A second dialog shows that the cancelled edits did not survive, and that OK without
            // edits writes the same values back.
            MPrintOptionsDlg dialog;
            PrintOptionsWidgets w(dialog);
            expectSame(shown(w), options);
            dialog.accept();
        }
        expectSame(*stored(), options);
    }
}

TEST_F(PrintOptionsDlgTest, OkStoresTheChoicesButNeverTheVersionsOrSaving)
{
    // Differs from the defaults in all six fields, so a choice that was not stored or not read
    // back cannot pass by matching a default.
    StoredOptions chosen{2, 1, true, true, 1, false};
    {
        MPrintOptionsDlg dialog;
        PrintOptionsWidgets w(dialog);
        ASSERT_TRUE(w.complete());
        w.toPrint->setCurrentIndex(chosen.whatToPrint);
        w.ansFormat->setCurrentIndex(chosen.ansFormat);
        w.scrambleChoices->setChecked(true);
        w.scrambleQuestions->setChecked(true);
        w.scrambleType->setCurrentIndex(chosen.scrambleType);
        w.regenQuestions->setChecked(false);
        w.numVersions->setText(QStringLiteral("3"));
        w.saveVersions->setChecked(true);
        EXPECT_EQ(dialog.numVersions(), 3);
        EXPECT_TRUE(dialog.savesVersions());
        dialog.accept();
    }
    ASSERT_TRUE(stored());
    expectSame(*stored(), chosen);
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    // Six keys are exactly the six remembered choices, which proves that neither the version count
    // nor the saving box got a key of its own.
    EXPECT_EQ(settings.childKeys().size(), 6);

    MPrintOptionsDlg again;
    PrintOptionsWidgets w(again);
    expectSame(shown(w), chosen);
    // The 3 typed earlier is gone: a new dialog starts at one version again, with saving off.
    EXPECT_EQ(w.numVersions->text(), QStringLiteral("1"));
    EXPECT_FALSE(w.saveVersions->isChecked());
    EXPECT_FALSE(again.savesVersions());
}

// The validator is tested twice, first by direct calls and then through simulated typing, because
// the field also accepts text that is merely Intermediate.
TEST_F(PrintOptionsDlgTest, VersionsFieldTakesOneToNinetyNine)
{
    MPrintOptionsDlg dialog;
    QRegularExpressionValidator* validator = dialog.versionsValidator();
    ASSERT_NE(validator, nullptr);
    const struct
    {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"", QValidator::Intermediate}, {"1", QValidator::Intermediate}, {"7", QValidator::Intermediate},
        {"10", QValidator::Acceptable}, {"99", QValidator::Acceptable},  {"0", QValidator::Invalid},
        {"05", QValidator::Invalid},    {"100", QValidator::Invalid},    {"x", QValidator::Invalid},
        {"-1", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString text = QLatin1String(c.text);
        // validate() takes the text and the cursor position by non-const reference, so both need
        // to be real variables.
        int position = 0;
        // A single digit from 1 to 9 is only Intermediate, as a second digit may follow.
        // Intermediate text may stay in the field while Invalid text is refused, which is why "7"
        // can be typed and later counts as 7 versions.
        EXPECT_EQ(validator->validate(text, position), c.state) << c.text;
    }

    // Typing as a user does: refused keystrokes leave the field as it was.
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    const struct
    {
        const char* typed;
        const char* field;
        int versions;
        bool variation;
    } typing[] = {
        {"0", "", 1, false},     {"100", "10", 10, true}, {"7", "7", 7, true},
        {"1", "1", 1, false},    {"2x3", "23", 23, true}, {"", "", 1, false},
    };
    // For "100" the second 0 would make the text Invalid, so "10" stays. For "2x3" only the x is
    // dropped, leaving "23". An empty field counts as one version, and variation needs at least
    // two.
    for (const auto& t : typing) {
        // Keystrokes add to what is there, so without clearing, the "7" after "10" would be
        // refused.
        w.numVersions->clear();
        QTest::keyClicks(w.numVersions, QLatin1String(t.typed));
        EXPECT_EQ(w.numVersions->text(), QLatin1String(t.field)) << t.typed;
        EXPECT_EQ(dialog.numVersions(), t.versions) << t.typed;
        EXPECT_EQ(w.variationBox->isEnabled(), t.variation) << t.typed;
    }
}

TEST_F(PrintOptionsDlgTest, WhatToPrintDecidesTheAnswerModeAndTheFormatsEnabling)
{
    const struct
    {
        int toPrint;
        int ansFormat;
        // "Print just the assignment", index 1, forces NoAnswers whatever the format says.
        // Otherwise the format index decides, and -1, no selection, also means NoAnswers while the
        // combo stays enabled.
        int answerMode;
        bool printsAssignment;
        bool formatEnabled;
    } cases[] = {
        {0, 0, MPrintOptionsDlg::AnswerSheet, true, true},
        {0, 1, MPrintOptionsDlg::OddAnswerSheet, true, true},
        {0, 2, MPrintOptionsDlg::AnswersInContext, true, true},
        {1, 0, MPrintOptionsDlg::NoAnswers, true, false},
        {1, 2, MPrintOptionsDlg::NoAnswers, true, false},
        {2, 1, MPrintOptionsDlg::OddAnswerSheet, false, true},
        {2, 2, MPrintOptionsDlg::AnswersInContext, false, true},
        {0, -1, MPrintOptionsDlg::NoAnswers, true, true},
    };
    MPrintOptionsDlg dialog;
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    for (const auto& c : cases) {
        // Gives 21 for toPrint 2 with format 1, and -1 for the last case.
        SCOPED_TRACE(c.toPrint * 10 + c.ansFormat);
        w.toPrint->setCurrentIndex(c.toPrint);
        // Setting the index from code works on a disabled combo too, so the cases with toPrint 1
        // really do hold a format that the answer mode has to ignore.
        w.ansFormat->setCurrentIndex(c.ansFormat);
        EXPECT_EQ(dialog.answerMode(), c.answerMode);
        EXPECT_EQ(dialog.printsAssignment(), c.printsAssignment);
        EXPECT_EQ(w.ansFormat->isEnabled(), c.formatEnabled);
    }
    // Leaving "Print just the assignment" gives back the format shown before.
    w.ansFormat->setCurrentIndex(1);
    // Disabling the format combo must not reset its index. The 1 set above has to survive so that
    // returning to entry 0 yields OddAnswerSheet again.
    w.toPrint->setCurrentIndex(1);
    EXPECT_EQ(dialog.answerMode(), MPrintOptionsDlg::NoAnswers);
    w.toPrint->setCurrentIndex(0);
    EXPECT_TRUE(w.ansFormat->isEnabled());
    EXPECT_EQ(dialog.answerMode(), MPrintOptionsDlg::OddAnswerSheet);
}

TEST_F(PrintOptionsDlgTest, ScrambleFlagsAreTheDocumentsModifyFlags)
{
    const struct
    {
        bool regenerate;
        bool choices;
        bool questions;
        int scope;
        // Plain numbers pin the bits: 1 for regenerating, 2 for the choices, and 4, 8 or 16 for
        // scope 0, 1 or 2. The sixth case is 1 + 2 + 16 = 19. The scope counts only while
        // questions are scrambled, so the second case stays at 1, and scope -1 adds no bit.
        int flags;
    } cases[] = {
        {false, false, false, 0, 0},
        {true, false, false, 2, 1},
        {false, true, true, 1, 2 + 8},
        {false, true, false, 1, 2},
        {true, false, true, 0, 1 + 4},
        {true, true, true, 2, 1 + 2 + 16},
        {false, false, true, -1, 0},
    };
    MPrintOptionsDlg dialog;
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    // The accessors read the boxes whether or not the group is enabled.
    ASSERT_FALSE(w.variationBox->isEnabled());
    for (const auto& c : cases) {
        w.regenQuestions->setChecked(c.regenerate);
        w.scrambleChoices->setChecked(c.choices);
        w.scrambleQuestions->setChecked(c.questions);
        w.scrambleType->setCurrentIndex(c.scope);
        EXPECT_EQ(dialog.scrambleFlags(), c.flags)
            << c.regenerate << c.choices << c.questions << " scope " << c.scope;
        EXPECT_EQ(w.scrambleType->isEnabledTo(w.variationBox), c.questions);
    }
}

// Follows two separate enabling conditions: the version count governs the whole group, and the
// question box governs the scope combo inside it. The combo is usable only when both hold.
TEST_F(PrintOptionsDlgTest, StoredScopeIsEnabledInsideTheGroupUntilVersionsEnableIt)
{
    store({0, 2, false, true, 1, true});
    MPrintOptionsDlg dialog;
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    EXPECT_FALSE(w.variationBox->isEnabled());
    // isEnabled() also takes the parents into account, so it is false here although the next check
    // shows that the combo itself is not switched off.
    EXPECT_FALSE(w.scrambleType->isEnabled());
    EXPECT_TRUE(w.scrambleType->isEnabledTo(w.variationBox));
    w.numVersions->setText(QStringLiteral("2"));
    EXPECT_TRUE(w.variationBox->isEnabled());
    EXPECT_TRUE(w.scrambleType->isEnabled());
    w.scrambleQuestions->setChecked(false);
    EXPECT_FALSE(w.scrambleType->isEnabled());
    // Back to one version and on to two again: the scope keeps its own state.
    w.numVersions->setText(QStringLiteral("1"));
    // Checked while the group is disabled, so the combo cannot come on yet. Its own state is
    // updated all the same and takes effect once two versions enable the group.
    w.scrambleQuestions->setChecked(true);
    EXPECT_FALSE(w.scrambleType->isEnabled());
    w.numVersions->setText(QStringLiteral("2"));
    EXPECT_TRUE(w.scrambleType->isEnabled());
}

TEST_F(PrintOptionsDlgTest, StoredIndicesOutsideTheListsLeaveNoSelectionAndAreStoredBack)
{
    // 7, -3 and 5 lie outside the three-entry lists, while scrambling the questions is on, so the
    // missing scope is the only reason no scope flag can appear.
    store({7, -3, false, true, 5, true});
    {
        MPrintOptionsDlg dialog;
        PrintOptionsWidgets w(dialog);
        ASSERT_TRUE(w.complete());
        EXPECT_EQ(w.toPrint->currentIndex(), -1);
        EXPECT_EQ(w.ansFormat->currentIndex(), -1);
        EXPECT_EQ(w.scrambleType->currentIndex(), -1);
        EXPECT_EQ(dialog.answerMode(), MPrintOptionsDlg::NoAnswers);
        // Without a selection the assignment still prints. Only index 2 turns it off.
        EXPECT_TRUE(dialog.printsAssignment());
        EXPECT_EQ(dialog.scrambleFlags(), int(MDocument::ModifyRegenerate));
        // Accepting writes what the combos hold, so the odd values are replaced by -1 and not
        // preserved.
        dialog.accept();
    }
    const std::optional<StoredOptions> after = stored();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->whatToPrint, -1);
    EXPECT_EQ(after->ansFormat, -1);
    EXPECT_EQ(after->scrambleType, -1);
}

TEST_F(PrintOptionsDlgTest, RecordsReachTheLiveWidgetsAndAnswerTheFormHost)
{
    MPrintOptionsDlg dialog;
    PrintOptionsWidgets w(dialog);
    ASSERT_TRUE(w.complete());
    OvForm* form = findRegisteredForm(&dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_title, QStringLiteral("Printing Options"));
    EXPECT_EQ(form->m_context, QStringLiteral("MPrintOptionsDlg"));
    for (const char* name : {"toPrint", "ansFormat", "frame", "label", "numVersions", "variationBox",
                             "scrambleChoices", "scrambleQuestions", "scrambleType", "regenQuestions",
                             "saveVersions"}) {
        OvWidget* record = form->findWidget(QLatin1String(name));
        ASSERT_NE(record, nullptr) << name;
        // Compares addresses: the record has to point at the very widget in this dialog, not at
        // one that merely looks the same.
        EXPECT_EQ(record->m_widget.data(), dialog.findChild<QWidget*>(QLatin1String(name))) << name;
    }
    OvWidget* versions = form->findWidget(QStringLiteral("numVersions"));
    OvWidget* toPrint = form->findWidget(QStringLiteral("toPrint"));

    // A change made behind the widgets' signals reaches the rules through
    // the host.
    auto* host = qobject_cast<OvFormHost*>(&dialog);
    ASSERT_NE(host, nullptr);
    {
        // Blocks the widgets' own signals for this scope only, so the changes below cannot reach
        // the dialog's rules by the usual route.
        const QSignalBlocker blockVersions(w.numVersions);
        const QSignalBlocker blockToPrint(w.toPrint);
        versions->setText(QStringLiteral("4"));
        toPrint->setCurrentIndex(1);
    }
    // The new values are in the widgets, but both enabling states are still the old ones, which
    // proves that the calls below do the work.
    EXPECT_FALSE(w.variationBox->isEnabled());
    EXPECT_TRUE(w.ansFormat->isEnabled());
    // The host call stands in for the blocked signal: four versions enable the variation group,
    // and "Print just the assignment" disables the answer format.
    host->formWidgetChanged(versions, 0);
    host->formWidgetChanged(toPrint, 1);
    EXPECT_TRUE(w.variationBox->isEnabled());
    EXPECT_FALSE(w.ansFormat->isEnabled());
    EXPECT_EQ(dialog.numVersions(), 4);
}

} // namespace
