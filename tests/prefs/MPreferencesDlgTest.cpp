/*
 * Drives the preferences dialog through its list, stack and buttons, and checks what reaches the
 * live record, the settings store and the open assignment. The dialog edits a copy: OK asks the
 * pages for consent, then stores the copy and passes the change on, while Cancel drops it. A probe
 * page, registered at one row before the dialog is built, counts the calls the dialog makes to it.
 * The last test skips the dialog's widgets and applies pairs of old and new records directly to a
 * document.
 */
#include "prefs/MPreferencesDlg.h"

#include "catalog/MFormHooks.h"
#include "model/DocumentTestSupport.h"
#include "model/MHeading.h"
#include "prefs/MPreferencePage.h"
#include "shell/MGlobalObject.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// A page that refuses OK as often as told and counts what the dialog asks
// of it; entered at the online-service row for one test.
class ProbePage : public MPreferencePage
{
public:
    // The dialog builds its pages through the factory, so the test has no other handle on the
    // probe than this pointer. A later probe overwrites it; read it right after building the
    // dialog.
    ProbePage(MPreferences* edited, QWidget* parent) : MPreferencePage(edited, parent) { s_last = this; }
    bool okToAccept() override
    {
        ++asked;
        // Compares before it counts down: with refusals at 1, the first call sees 1 and refuses,
        // the second sees 0 and agrees. Later calls see negative numbers and go on agreeing.
        return refusals-- <= 0;
    }
    void restoreDefaults() override { ++restored; }
    void storeOwnSettings() override { ++stored; }

    int refusals = 0;
    int asked = 0;
    int restored = 0;
    int stored = 0;
    static inline ProbePage* s_last = nullptr;
};

// Puts the probe page at a row and the row's own page back afterwards.
class ProbeAtRow
{
public:
    // The row's present factory is read in the initializer list, before the body replaces it; the
    // other way round the probe itself would be saved and put back.
    explicit ProbeAtRow(MPreferencePageRow row) : m_row(row), m_saved(preferencePageFactory(row))
    {
        // The temporary's constructor does the registering and the entry outlasts it. A dialog
        // picks up the probe only if it is built after this.
        MPreferencePageRegistration(row, &makePreferencePage<ProbePage>);
    }
    ~ProbeAtRow() { MPreferencePageRegistration(m_row, m_saved); }

private:
    MPreferencePageRow m_row;
    MPreferencePageFactory m_saved;
};

class PreferencesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // Dialogs copy the live record when they are built, so the tests start from known values,
        // such as four choices and the letters ABCDE.
        livePreferencesForTesting().setDefaults();
    }

    QListWidget* list(MPreferencesDlg& dialog)
    {
        return dialog.findChild<QListWidget*>(QStringLiteral("listWidget"));
    }
    QPushButton* button(MPreferencesDlg& dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }

    SettingsSandbox sandbox;
    PreferencesGuard guard;
};

TEST_F(PreferencesDlgTest, OpensOnTheFirstPageWithEveryRowHoldingAPage)
{
    MPreferencesDlg dialog;
    QListWidget* rows = list(dialog);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), kPreferencePageCount);
    const QStringList expected = {"General",         "Default Heading", "Multiple Choice",     "Default Page Settings",
                                  "Question Layout", "Notation",        "Units and Variables", "Orvanta Works"};
    for (int row = 0; row < rows->count(); ++row)
        EXPECT_EQ(rows->item(row)->text(), expected[row]);
    // On opening, the first page is shown although no list row is selected, so the list's row and
    // the page index can differ.
    EXPECT_EQ(rows->currentRow(), -1);
    EXPECT_EQ(dialog.currentPageIndex(), 0);
    EXPECT_EQ(dialog.pageCount(), kPreferencePageCount);
    for (int index = 0; index < dialog.pageCount(); ++index)
        EXPECT_NE(dialog.page(index), nullptr) << index;
    // The list must be wide enough for this label in its own font, so that the text is not cut
    // off.
    EXPECT_GE(rows->minimumWidth(), rows->fontMetrics().horizontalAdvance(QStringLiteral("Default Page Settings")));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);

    rows->setCurrentRow(3);
    EXPECT_EQ(dialog.currentPageIndex(), 3);
    EXPECT_EQ(dialog.findChild<QStackedWidget*>()->currentWidget(), dialog.page(3));
    // The pages edit the dialog's copy, not the live record.
    EXPECT_NE(&dialog.editedPreferences(), &globalObject.preferences);
    EXPECT_EQ(dialog.editedPreferences(), globalObject.preferences);
}

TEST_F(PreferencesDlgTest, ARefusingPageIsShownAndNothingIsStoredUntilItAgrees)
{
    ProbeAtRow probe(MPreferencePageRow::Veyra);
    MPreferencesDlg dialog;
    ProbePage* page = ProbePage::s_last;
    ASSERT_EQ(dialog.page(int(MPreferencePageRow::Veyra)), page);
    page->refusals = 1;
    // Moves away from the probe's row, so that the refusal has to bring its page forward. The
    // stack then shows the probe while the list stays at row 1.
    list(dialog)->setCurrentRow(1);
    dialog.editedPreferences().numChoices = 3;

    button(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(page->asked, 1);
    // A dialog that has not been closed already reports Rejected, so this shows that the refused
    // OK did not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
    EXPECT_EQ(dialog.currentPageIndex(), int(MPreferencePageRow::Veyra));
    EXPECT_EQ(list(dialog)->currentRow(), 1) << "the list keeps its selection";
    // The copy holds 3 by now; the live record must still hold the default 4.
    EXPECT_EQ(globalObject.preferences.numChoices, 4);
    EXPECT_FALSE(QFile::exists(sandbox.storeFile()));
    EXPECT_EQ(page->stored, 0);

    // The probe's single refusal is used up, so the same click now goes through and the page is
    // told to store its own settings once.
    button(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(globalObject.preferences.numChoices, 3);
    EXPECT_EQ(page->stored, 1);
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Defaults/NumChoices")).toInt(), 3);
}

TEST_F(PreferencesDlgTest, CancelWritesNothingAndRestoreDefaultsResetsOnlyTheShownPage)
{
    ProbeAtRow probe(MPreferencePageRow::Veyra);
    {
        MPreferencesDlg dialog;
        ProbePage* page = ProbePage::s_last;
        // Goes to page 0, which is shown on opening; the probe's count must stay at 0 until its
        // row is selected.
        button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        EXPECT_EQ(page->restored, 0) << "the first page is shown";
        list(dialog)->setCurrentRow(int(MPreferencePageRow::Veyra));
        button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        EXPECT_EQ(page->restored, 1);
        // Changes the copy so that a Cancel that leaked it into the live record would be seen
        // below.
        dialog.editedPreferences().letters = "FGHJK";
        button(dialog, QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(page->asked, 0);
        EXPECT_EQ(page->stored, 0);
    }
    // Checked after the dialog is destroyed, so that writes made while it is torn down would be
    // caught too.
    EXPECT_EQ(globalObject.preferences.letters, CString("ABCDE"));
    EXPECT_FALSE(QFile::exists(sandbox.storeFile())) << "Cancel writes nothing, not even a page's own keys";
}

// Whoever the assignment tells of its change (the window's title among
// them) may read the store, so OK writes it first.
TEST_F(PreferencesDlgTest, TheStoreHoldsTheChoicesBeforeTheAssignmentHearsOfThem)
{
    globalObject.document = std::make_unique<MDocument>();
    // Closes the global document however the test ends, including the early return of a failed
    // ASSERT, so that later tests do not find it open.
    const auto closeDocument = qScopeGuard([] { globalObject.document.reset(); });
    MDocument& document = *globalObject.document;
    document.appendSet(testSetOf(2, 40, true));
    // Puts the document in step with the live record, so that going to 5 in the dialog is a real
    // change for it.
    document.setNumChoicesShown(globalObject.preferences.numChoices);
    QVariant storedWhenTold;
    // Reads the store at the moment of the notification. Had OK told the document first, the value
    // 5 would not be there yet; with no notification at all the variant stays invalid and converts
    // to 0.
    document.changeCallbacks().add([&] { storedWhenTold = QSettings().value(QStringLiteral("Defaults/NumChoices")); });

    {
        MPreferencesDlg dialog;
        dialog.editedPreferences().numChoices = 5;
        button(dialog, QDialogButtonBox::Ok)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(storedWhenTold.toInt(), 5);
}

// What OK does to the open assignment, for each kind of change.
TEST_F(PreferencesDlgTest, AcceptedChangesReachTheAssignment)
{
    enum Change {
        Nothing,
        HeadingText,
        HandEditedHeading,
        NumChoices,
        Letters,
        NumChoicesAndLetters,
        HeadingAndLetters,
        TightLayout
    };
    // Each row gives a change and its full effect. NumChoicesAndLetters, for example, alters two
    // things yet notifies once, and leaves the second question starting at Q with five choices.
    // TightLayout notifies without marking the document modified.
    const struct
    {
        Change change;
        bool headingReplaced;
        bool modified;
        int notifications;
        char firstLetter; // of the second question
        int shown;
    } cases[] = {
        {Nothing, false, false, 0, 'A', 4},
        {HeadingText, true, true, 1, 'A', 4},
        {HandEditedHeading, false, false, 0, 'A', 4},
        {NumChoices, false, true, 1, 'A', 3},
        {Letters, false, true, 1, 'Q', 4},
        {NumChoicesAndLetters, false, true, 1, 'Q', 5},
        {HeadingAndLetters, true, true, 1, 'Q', 4},
        {TightLayout, false, false, 1, 'A', 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.change));
        MPreferences before;
        before.setDefaults();
        // Live record and document both start from the old values, as they would stand before the
        // dialog opens.
        livePreferencesForTesting() = before;
        MDocument document;
        document.appendSet(testSetOf(3, 40, true));
        document.setNumChoicesShown(before.numChoices);
        document.renumber();
        document.setHeading(before.defaultHeading());
        // A title that no longer matches the default heading marks the heading as the user's own,
        // so a new default title must not replace it.
        if (c.change == HandEditedHeading) {
            MHeading own = document.heading();
            own.m_title = "Chapter 2 quiz";
            document.setHeading(own);
        }
        // Taken after any hand edit, and the counter is added after all the set-up, so that the
        // checks see the effect of applyToDocument alone.
        const MHeading headingBefore = document.heading();
        int notified = 0;
        document.changeCallbacks().add([&] { ++notified; });

        MPreferences after = before;
        if (c.change == HeadingText || c.change == HandEditedHeading || c.change == HeadingAndLetters)
            after.title = "Weekly quiz";
        if (c.change == NumChoices)
            after.numChoices = 3;
        if (c.change == NumChoicesAndLetters)
            after.numChoices = 5;
        if (c.change == Letters || c.change == NumChoicesAndLetters || c.change == HeadingAndLetters)
            after.letters = "ABCDE - QRSTU";
        // Flips 0 to 1 or 1 to 0, whichever the default is.
        if (c.change == TightLayout)
            after.tightLayout = 1 - before.tightLayout;
        // The live record takes the new values before the document is told, so code that reads the
        // global preferences during the update finds them there.
        livePreferencesForTesting() = after;
        MPreferencesDlg::applyToDocument(before, after, document);

        EXPECT_EQ(document.heading() != headingBefore, c.headingReplaced);
        if (c.headingReplaced) {
            EXPECT_TRUE(document.heading() == after.defaultHeading());
        }
        EXPECT_EQ(document.isModified(), c.modified);
        EXPECT_EQ(notified, c.notifications) << "one change, one undo step";
        // Holds in every case: where the layout was not changed, the new record still has the old
        // value.
        EXPECT_EQ(document.tightLayout(), after.tightLayout);
        const MGenerator* set = document.setAt(0);
        // Stops before the second question is indexed if the set is too short.
        ASSERT_GE(set->questionCount(), 2);
        // With the letters "ABCDE - QRSTU" the first question still begins with A; the second
        // begins with Q.
        EXPECT_EQ(set->questionAt(0)->letterAt(0), 'A');
        EXPECT_EQ(set->questionAt(1)->letterAt(0), c.firstLetter) << "even-numbered questions take the second five";
        EXPECT_EQ(set->questionAt(1)->numChoicesShown(), c.shown);
    }
}

} // namespace
