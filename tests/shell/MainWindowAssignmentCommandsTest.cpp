/*
 * Runs the assignment commands of a real main window and checks what they leave in the document,
 * the undo history and the settings. The fixture empties the document held by the global object,
 * builds a window over it and registers that window; useSets() then gives a test its starting
 * point with no undo steps. Commands are started through their actions and buttons or by calling
 * the slot. Where one opens a modal dialog, a ModalAnswerer created beforehand fills it in and
 * closes it, since the command does not return until then.
 */
#include "shell/MainWindow.h"
#include "custom/MGraphDialog.h"

#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "model/MHeading.h"
#include "platform/ServiceEndpoints.h"
#include "platform/UrlOpener.h"
#include "prefs/MPreferencePage.h"
#include "prefs/MPreferencesDlg.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"
#include "view/MScreenAssignment.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The rows fix how lengths near a whole page are taken. Going longer, a length just under a page
// counts as that page: 2.97 counts as 3 and goes to 4, while 2.96 still goes to 3. Going shorter,
// a length just over a page is not taken as that page: 2.01 goes to 2, while exactly 2.0 goes to
// 1.
TEST(AssignmentLengthSteps, TargetsFollowTheMeasuredLength)
{
    // shorter 0: no page count is left, the spacing goes instead.
    const struct
    {
        double length;
        int longer;
        int shorter;
    } rows[] = {
        {2.98, 4, 2},  {2.90, 3, 2},  {2.0, 3, 1},  {2.97, 4, 2}, {2.96, 3, 2}, {2.01, 3, 2},
        {3.5, 4, 3},   {1.4, 2, 1},   {1.0, 2, 0},  {0.99, 2, 0}, {0.5, 1, 0},  {0.2, 1, 0},
        {9.999, 11, 9},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MainWindow::onePageLongerTarget(row.length), row.longer) << row.length;
        EXPECT_EQ(MainWindow::onePageShorterTarget(row.length), row.shorter) << row.length;
    }
}

// A fresh window over an unmodified assignment of the given test sets, with
// the settings store in an empty folder.
class AssignmentCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // The document belongs to the global object and outlives a test, so whatever an earlier
        // test left in it is removed before the window is built over it.
        document().reset();
        window = std::make_unique<MainWindow>();
        // The test owns the window and the global object merely gets its address, which is why
        // TearDown has to clear it.
        globalObject.mainWindow = window.get();
    }
    void TearDown() override
    {
        // Cleared first, so that nothing can reach the window through the global object while it
        // is being destroyed.
        globalObject.mainWindow = nullptr;
        window.reset();
        document().reset();
        // The punch hole flag sits in the global preferences, not in the sandbox, and would carry
        // over into the next test.
        globalObject.preferences.showPunchHoles = 0;
    }

    static MDocument& document() { return globalObject.ensureDocument(); }
    Ui::MainWindow& form() const { return window->form(); }
    MScreenAssignment* view() const { return form().scrollAreaWidgetContents; }

    // The sets as a saved, unmodified assignment with a fresh history.
    void useSets(std::initializer_list<int> sizes)
    {
        // The order counts: the sets are numbered once all are in, and the modified mark and the
        // history are cleared after that, so filling the document shows up neither as a change nor
        // as an undo step.
        for (int size : sizes)
            document().appendSet(testSetOf(size));
        document().renumber();
        document().markChanged(false);
        window->resetUndoHistory();
        // The sets went straight into the document, so the window is told about them by hand.
        window->onDocumentChanged(false);
    }
    // Matches on the accessible name and gives null when no box has it. The tests use the result
    // without a check, so the name must exist.
    QComboBox* combo(const char* accessibleName) const
    {
        for (QComboBox* box : window->findChildren<QComboBox*>())
            if (box->accessibleName() == QLatin1String(accessibleName))
                return box;
        return nullptr;
    }
    QString pagesText() const { return form().statusNumPagesLabel->text(); }
    // The entry for n pages is at position n - 1 of the button's menu, so 2 pages is entry 1.
    // QList::value() yields null for a position past the end.
    QAction* desiredLength(int pages) const
    {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("DesiredLengthButton"));
        return button && button->menu() ? button->menu()->actions().value(pages - 1) : nullptr;
    }

    // Members are destroyed in reverse order, so the settings folder outlasts the window declared
    // after it.
    SettingsSandbox sandbox;
    std::unique_ptr<MainWindow> window;
};

TEST_F(AssignmentCommandsTest, CommandsThatReportNoChangeTakeNoUndoStep)
{
    using Command = void (MainWindow::*)();
    const struct
    {
        const char* name;
        std::initializer_list<int> sizes;
        // A pointer to the slot, called directly, so that a disabled action cannot keep a row from
        // running.
        Command command;
        // Whether the command alters the document. Regrouping sets of 3 and 4 with the same
        // directions leaves them as they are; consolidating them makes one set of 7. A row without
        // a change must leave the history and both modified marks alone.
        bool changes;
    } rows[] = {
        {"consolidate two like sets", {3, 4}, &MainWindow::on_actionConsolidateQuestionSets_triggered, true},
        {"consolidate one set", {3}, &MainWindow::on_actionConsolidateQuestionSets_triggered, false},
        {"regroup sets of one directions", {3, 4}, &MainWindow::on_actionRegroupByDirections_triggered, false},
        {"scramble one question", {1}, &MainWindow::on_actionScrambleQuestionsAll_triggered, false},
        {"scramble one question by directions", {1},
         &MainWindow::on_actionScrambleQuestionsByDirections_triggered, false},
        {"scramble all", {3, 4}, &MainWindow::on_actionScrambleQuestionsAll_triggered, true},
        {"regenerate nothing", {0}, &MainWindow::on_actionRegenerateAll_triggered, false},
        {"regenerate all", {2, 3}, &MainWindow::on_actionRegenerateAll_triggered, true},
        {"all free response", {2}, &MainWindow::on_actionAllFreeResponse_triggered, true},
        {"respace", {2}, &MainWindow::on_respaceWithinEachPage_clicked, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // useSets() appends, so the sets of the previous row have to go first.
        document().reset();
        useSets(row.sizes);
        const int questions = document().questionCount();
        (window.get()->*row.command)();
        EXPECT_EQ(window->undoCount(), row.changes ? 1 : 0);
        EXPECT_EQ(document().isModified(), row.changes);
        EXPECT_EQ(window->isWindowModified(), row.changes);
        // No command in the table may lose or add a question, whether or not it changes something.
        EXPECT_EQ(document().questionCount(), questions);
        EXPECT_EQ(questionNumbers(document()).size(), size_t(questions));
    }
    // The consolidated sets are one, numbered on from 1.
    document().reset();
    useSets({3, 4});
    window->on_actionConsolidateQuestionSets_triggered();
    EXPECT_EQ(document().setCount(), 1);
    EXPECT_EQ(questionNumbers(document()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AssignmentCommandsTest, ShowingOrHidingAnswersIsSavedButNotAnUndoStep)
{
    useSets({3});
    // The later checks compare with this value rather than a fixed one, so they hold whichever way
    // the document starts.
    const int revealed = document().answersRevealed();
    form().actionToggleAnswers->trigger();
    EXPECT_NE(document().answersRevealed(), revealed);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->undoCount(), 0);
    EXPECT_FALSE(form().actionUndo->isEnabled());

    // A later change is undone without bringing the answers back.
    combo("Columns")->setCurrentIndex(2 - document().numColumns());
    // One step shows that the index above chose the other entry: entry 0 is one column and entry 1
    // is two, so 2 - numColumns() gives 0 for two columns and 1 for one.
    ASSERT_EQ(window->undoCount(), 1);
    form().actionUndo->trigger();
    EXPECT_NE(document().answersRevealed(), revealed);

    // Twice is as before, but still a change to save.
    form().actionToggleAnswers->trigger();
    EXPECT_EQ(document().answersRevealed(), revealed);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->undoCount(), 0);
    // Showing or hiding the answers leaves the undone column change ready to be redone.
    EXPECT_EQ(window->redoCount(), 1);
}

TEST_F(AssignmentCommandsTest, UndoAndRedoStepThroughChangesAndDropTheSelection)
{
    useSets({4, 5});
    ModalAnswerer answerer(QMessageBox::Ok, [](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        // A fatal assertion in here leaves the callback, not the test, which goes on to its own
        // checks.
        ASSERT_NE(input, nullptr);
        input->setIntValue(20);
        input->accept();
    });
    form().actionStartingNumber->trigger();
    // The second step. The first set the starting number to 20 and this one takes the columns from
    // 2 to 1, so undo gives back the columns before the number.
    combo("Columns")->setCurrentIndex(0);
    ASSERT_EQ(window->undoCount(), 2);
    EXPECT_EQ(document().numColumns(), 1);
    EXPECT_EQ(questionNumbers(document()).front(), 20);

    using Command = void (MainWindow::*)();
    // Each row holds the state after its command and builds on the row before: the first undo
    // returns to 2 columns but keeps 20, the second returns to number 1, and the third finds
    // nothing, leaving the counts at 0 and 2.
    const struct
    {
        Command command;
        int columns;
        int firstNumber;
        int undo;
        int redo;
    } steps[] = {
        {&MainWindow::on_actionUndo_triggered, 2, 20, 1, 1},
        {&MainWindow::on_actionUndo_triggered, 2, 1, 0, 2},
        {&MainWindow::on_actionUndo_triggered, 2, 1, 0, 2}, // nothing left to undo
        {&MainWindow::on_actionRedo_triggered, 2, 20, 1, 1},
        {&MainWindow::on_actionRedo_triggered, 1, 20, 2, 0},
    };
    for (const auto& step : steps) {
        // Selected anew before each command, because the previous one emptied the selection;
        // otherwise the last check of the loop would prove nothing.
        view()->selectQuestionExclusive(document().setAt(0)->questionAt(0));
        (window.get()->*step.command)();
        EXPECT_EQ(document().numColumns(), step.columns);
        EXPECT_EQ(combo("Columns")->currentData().toInt(), step.columns);
        EXPECT_EQ(questionNumbers(document()).front(), step.firstNumber);
        EXPECT_EQ(window->undoCount(), step.undo);
        EXPECT_EQ(window->redoCount(), step.redo);
        EXPECT_EQ(form().actionUndo->isEnabled(), step.undo > 0);
        EXPECT_EQ(form().actionRedo->isEnabled(), step.redo > 0);
        EXPECT_TRUE(view()->selection().isEmpty());
    }
    // Choosing the columns the document has is no change.
    window->onNumColumnsComboChanged(0);
    // Entry 0 is one column, which the last redo had already restored, so the two steps stay two.
    EXPECT_EQ(window->undoCount(), 2);
}

TEST_F(AssignmentCommandsTest, StartingNumberIsAskedBetweenOneAnd999)
{
    useSets({3});
    // Set on the document itself, past the undo history, so the count is still 0 when the dialog
    // is rejected.
    document().setStartNumber(7);
    document().renumber();
    struct Asked
    {
        QString title, label;
        int value = 0, minimum = 0, maximum = 0;
    } asked;
    // The callback reads this by reference when the dialog opens, so one answerer can reject the
    // first dialog and accept the second.
    bool accept = false;
    ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_NE(input, nullptr);
        asked = {input->windowTitle(), input->labelText(), input->intValue(), input->intMinimum(),
                 input->intMaximum()};
        // QInputDialog keeps the value within its range, so 1000 becomes 999. The limit is for the
        // first number alone: three questions then run 999, 1000, 1001.
        input->setIntValue(1000);
        accept ? input->accept() : input->reject();
    });
    window->on_actionStartingNumber_triggered();
    EXPECT_EQ(asked.title, QStringLiteral("Starting Number"));
    EXPECT_EQ(asked.label, QStringLiteral("Enter number for first question"));
    EXPECT_EQ(asked.value, 7);
    EXPECT_EQ(asked.minimum, 1);
    EXPECT_EQ(asked.maximum, 999);
    EXPECT_EQ(window->undoCount(), 0);

    accept = true;
    window->on_actionStartingNumber_triggered();
    EXPECT_EQ(questionNumbers(document()), (std::vector<int>{999, 1000, 1001}));
    EXPECT_EQ(window->undoCount(), 1);
}

TEST_F(AssignmentCommandsTest, LengthCommandsFitWholePages)
{
    useSets({10});
    // The steps build on one another: the menu sets 2 pages, then the buttons go up to 3 and back
    // down to 2 and 1.
    const struct
    {
        std::function<void()> command;
        const char* pages;
    } steps[] = {
        {[&] { desiredLength(2)->trigger(); }, "2.00 pages"},
        {[&] { form().onePageLonger->click(); }, "3.00 pages"},
        {[&] { form().onePageShorter->click(); }, "2.00 pages"},
        {[&] { form().onePageShorter->click(); }, "1.00 pages"},
    };
    // The number of undo steps expected so far; every command that changes the length must add
    // exactly one.
    int undo = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pages);
        step.command();
        EXPECT_EQ(pagesText(), QLatin1String(step.pages));
        // EXPECT_EQ evaluates its arguments once, so counting up inside it is sound.
        EXPECT_EQ(window->undoCount(), ++undo);
    }
    // At one full page no page count is left: the spacing goes.
    form().onePageShorter->click();
    // From 1.00 pages the shorter target is 0, which is no length to fit, so the command sets the
    // space after the questions to 0 instead, again as one undo step.
    EXPECT_EQ(document().commonSpaceAfter(), 0);
    EXPECT_EQ(window->undoCount(), ++undo);
    // With one page and no spacing there is nothing left to take away.
    EXPECT_FALSE(form().onePageShorter->isEnabled());

    // A menu entry without a page count does nothing.
    QAction other(QStringLiteral("other"));
    // The text "two" does not convert to a number, so this entry names no length.
    other.setData(QStringLiteral("two"));
    window->onDesiredLengthChanged(&other);
    window->onDesiredLengthChanged(nullptr);
    EXPECT_EQ(window->undoCount(), undo);
}

TEST_F(AssignmentCommandsTest, ResetLayoutDocksTheListsAndZoomsTo100)
{
    QComboBox* zoom = combo("Zoom");
    // findData() looks the entry up by its zoom value, so the test does not depend on the order of
    // the list.
    zoom->setCurrentIndex(zoom->findData(200));
    EXPECT_EQ(view()->zoom(), 200);
    // removeToolBar() also hides the toolbar, so the reset has to add it to the window again and
    // show it.
    window->removeToolBar(form().mainToolBar);
    form().dockWidget->setFloating(true);
    form().dockWidget->hide();

    form().actionResetLayout->trigger();
    // isHidden() asks about the widget's own state; isVisible() would also need the window to be
    // on the screen.
    EXPECT_FALSE(form().dockWidget->isHidden());
    EXPECT_FALSE(form().dockWidget->isFloating());
    EXPECT_EQ(window->dockWidgetArea(form().dockWidget), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(form().mainToolBar->isHidden());
    EXPECT_EQ(window->toolBarArea(form().mainToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(zoom->currentData().toInt(), 100);
    EXPECT_EQ(view()->zoom(), 100);
    EXPECT_EQ(window->undoCount(), 0);
}

TEST_F(AssignmentCommandsTest, PunchHolesFlipTheSavedPreference)
{
    // TearDown leaves the flag at 0, so the first trigger has to turn it on and the second off
    // again.
    for (int expected : {1, 0}) {
        form().actionPunchHoles->trigger();
        EXPECT_EQ(currentPreferences().showPunchHoles, expected);
        // A new QSettings reads the store, so this checks the saved value apart from the one in
        // memory.
        EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/ShowPunchHoles")).toInt(), expected);
    }
    EXPECT_EQ(window->undoCount(), 0);
}

// Records the pages that would have been shown instead of starting a browser.
struct RecordingUrlOpener : UrlOpener
{
    // Reports success, so the caller has no failed opening to deal with.
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

TEST_F(AssignmentCommandsTest, HelpOpensTheHelpSiteAndTheToolsAreOn)
{
    RecordingUrlOpener recorder;
    // Declared after the recorder and therefore destroyed before it, so the opener in use never
    // outlives its object.
    ScopedUrlOpener scope(recorder);
    form().actionHelp->trigger();
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_TRUE(UrlOpener::isWebUrl(recorder.opened.front())) << recorder.opened.front().toString().toStdString();

    // The pass without questions comes first, since useSets() leaves its sets in the document.
    for (bool withQuestions : {false, true}) {
        if (withQuestions)
            useSets({2});
        EXPECT_TRUE(form().actionPreferences->isEnabled()) << withQuestions;
        // The graphing window, the feedback form and the update wizard are
        // built: their commands are on with or without questions.
        for (QAction* action : {form().actionGraphAndGraphPaper, form().actionFeedback, form().actionCheckForUpdates})
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString() << " " << withQuestions;
    }
}

// "Using Orvanta Works..." opens the service's site from the endpoint
// record's web host, and stays off while the record names none, with or
// without questions.
TEST_F(AssignmentCommandsTest, UsingOrvantaWorksOpensTheServiceSiteWhenItHasOne)
{
    const ServiceEndpoints saved = serviceEndpoints();
    // Holds its own copy of the record and puts it back however the test ends, so later tests see
    // the endpoints they expect.
    const auto restore = qScopeGuard([saved] { serviceEndpoints() = saved; });
    const struct
    {
        const char* webHost;
        const char* opens; // null: the command is off and opens nothing
    } rows[] = {
        {"", nullptr},
        {"works.example.org", "https://works.example.org"},
    };
    for (const auto& row : rows) {
        serviceEndpoints() = ServiceEndpoints();
        serviceEndpoints().onlineWebHost = QLatin1String(row.webHost);
        // Whether there is a site is settled when the window is built.
        globalObject.mainWindow = nullptr;
        // Torn down and built in the fixture's order: the old window goes first, then the document
        // is emptied, then the new window is made and registered.
        window.reset();
        document().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
        RecordingUrlOpener recorder;
        ScopedUrlOpener scope(recorder);
        for (bool withQuestions : {false, true}) {
            if (withQuestions)
                useSets({2});
            EXPECT_EQ(form().actionAboutOrvantaWorks->isEnabled(), row.opens != nullptr)
                << row.webHost << " " << withQuestions;
            // A disabled action ignores trigger(), so in the row without a host this checks the
            // action and the direct call below checks the slot.
            form().actionAboutOrvantaWorks->trigger();
            // Even when reached past the menu, an absent site opens nothing.
            window->on_actionAboutOrvantaWorks_triggered();
        }
        // Two passes, each using the action once and the slot once, make four openings of the same
        // address.
        const QList<QUrl> expected =
            row.opens ? QList<QUrl>(4, QUrl(QLatin1String(row.opens))) : QList<QUrl>();
        EXPECT_EQ(recorder.opened, expected) << row.webHost;
        EXPECT_EQ(window->undoCount(), 0) << row.webHost;
    }
}

// Each use of the graph command opens one more graphing window of its own,
// which does not block the assignment and goes away when it is closed.
TEST_F(AssignmentCommandsTest, TheGraphCommandOpensAGraphingWindowEachTime)
{
    for (int opened = 1; opened <= 2; ++opened) {
        form().actionGraphAndGraphPaper->trigger();
        // The search is limited to direct children because each graphing window must belong to the
        // main window itself.
        const QList<MGraphDialog*> graphs = window->findChildren<MGraphDialog*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(graphs.size(), opened);
        MGraphDialog* newest = graphs.last();
        EXPECT_TRUE(newest->isWindow());
        EXPECT_TRUE(newest->isVisible());
        EXPECT_FALSE(newest->isModal());
        EXPECT_TRUE(newest->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    for (MGraphDialog* graph : window->findChildren<MGraphDialog*>(QString(), Qt::FindDirectChildrenOnly))
        graph->close();
    // Delete-on-close merely posts a deferred delete. No event loop runs here, so that event is
    // delivered by hand before the windows are counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->findChildren<MGraphDialog*>().isEmpty());
}

// Send feedback opens the feedback form over this window, modally; Cancel
// closes it with nothing sent.
TEST_F(AssignmentCommandsTest, SendFeedbackOpensTheFeedbackFormOverTheWindow)
{
    QWidget* parentSeen = nullptr;
    // The trigger below does not return until the form is closed, so the callback both looks at it
    // and presses Cancel.
    ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
        parentSeen = dialog.parentWidget();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("MFeedbackDlg"));
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    form().actionFeedback->trigger();
    EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Send Feedback")});
    EXPECT_EQ(parentSeen, window.get());
}

// A new default title reaches an assignment that still shows the old
// default heading as one change to save and to undo; Cancel changes nothing.
TEST_F(AssignmentCommandsTest, PreferencesReplaceTheDefaultHeadingAsOneUndoStep)
{
    useSets({2});
    const MHeading before = document().heading();
    // Cancel comes first, while the document is still unmodified and shows the default title.
    for (bool accept : {false, true}) {
        ModalAnswerer answerer(QMessageBox::Ok, [accept](QDialog& dialog) {
            auto* preferences = qobject_cast<MPreferencesDlg*>(&dialog);
            ASSERT_NE(preferences, nullptr);
            auto* title = preferences->page(int(MPreferencePageRow::Heading))
                              ->findChild<QLineEdit*>(QStringLiteral("titleLineEdit"));
            title->clear();
            // Typed key by key, because setText() would not send the textEdited signal that real
            // typing does.
            QTest::keyClicks(title, QStringLiteral("Unit test"));
            if (accept)
                dialog.accept();
            else
                dialog.reject();
        });
        form().actionPreferences->trigger();
        EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Preferences")});
        EXPECT_EQ(document().isModified(), accept);
        EXPECT_EQ(window->isWindowModified(), accept);
        EXPECT_EQ(window->undoCount(), accept ? 1 : 0);
        EXPECT_EQ(document().heading().m_title, CString(accept ? "Unit test" : "Assignment"));
    }
    form().actionUndo->trigger();
    EXPECT_TRUE(document().heading() == before);
    // Undo takes the document's heading back but not the preference: the new default title stays
    // stored.
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/Title")).toString(), QStringLiteral("Unit test"));
    // The preferences live in the global object and would hand the title "Unit test" on to later
    // tests.
    globalObject.preferences.setDefaults();
}

} // namespace
