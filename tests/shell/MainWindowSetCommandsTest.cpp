/*
 * Runs the main window's commands on question sets, the heading and the assignment length, and
 * checks the document, the set list and the undo count after each. Most tests are tables of rows:
 * each row loads a fresh assignment through the fixture, calls a slot or triggers an action, and
 * compares the outcome. The fixture's load() puts document, list and undo history into a known
 * state, so an undo count is the number of steps taken since then. Dialogs and the context menu
 * block their caller, so the code that answers them is installed before the command runs.
 */
#include "shell/MainWindow.h"

#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "model/MHeading.h"
#include "model/MQuestion.h"
#include "model/MReadOnlyGenerator.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

std::vector<int> sizesOfSets(const MDocument& document)
{
    std::vector<int> sizes;
    for (const auto& set : document.sets())
        sizes.push_back(set->questionCount());
    return sizes;
}

// The expected numbering of an assignment that starts at 1. A count of 0 gives an empty vector,
// which lets the same comparison serve a document without sets.
std::vector<int> numbersUpTo(int count)
{
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n)
        numbers.push_back(n);
    return numbers;
}

// A shown window over an assignment of test sets of distinct sizes (so the
// sizes tell which sets are where), unmodified and without undo history.
class MainWindowSetCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        document().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
        window->show();
    }
    void TearDown() override
    {
        // The hook is static and outlives the test, while the lambda one test installs refers to
        // that test's local variables.
        MDocument::setQuestionHook({});
        globalObject.mainWindow = nullptr;
        window.reset();
        document().reset();
    }

    // Takes over the sets and makes currentRow current; -1 leaves no current set. The listener is
    // detached while the document is filled, then one onDocumentChanged call brings the window up
    // to date. The undo history is cleared after that, and the row is chosen last because the list
    // must already have its items.
    void load(std::vector<std::unique_ptr<MGenerator>> sets, int currentRow)
    {
        window->attachDocumentListener(false);
        document().reset();
        for (auto& set : sets)
            document().appendSet(std::move(set));
        document().renumber();
        document().markChanged(false);
        window->attachDocumentListener(true);
        window->onDocumentChanged(false);
        window->resetUndoHistory();
        list()->setCurrentRow(currentRow);
    }
    void loadSizes(const std::vector<int>& sizes, int currentRow)
    {
        std::vector<std::unique_ptr<MGenerator>> sets;
        for (int size : sizes)
            sets.push_back(testSetOf(size));
        load(std::move(sets), currentRow);
    }

    static MDocument& document() { return globalObject.ensureDocument(); }
    QListWidget* list() const { return window->form().currentGenerators; }
    MGenerator* set(int index) const { return document().setAt(index); }

    // Declared before the window, so the settings sandbox is set up before any window exists and
    // is destroyed after it.
    SettingsSandbox sandbox;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowSetCommandsTest, DeleteAndMoveChangeTheListAndTakeOneStepWhenTheyAct)
{
    using Slot = void (MainWindow::*)();
    // One command on a fresh assignment. An expectedRow of -1 means no current row, and steps is
    // the number of undo steps, 0 where the command must leave the document alone and unmodified.
    struct Row
    {
        const char* name;
        std::vector<int> sizes;
        int currentRow;
        Slot slot;
        std::vector<int> expected;
        int expectedRow;
        int steps;
    };
    // The current row after a deletion stays at the same index if a set still follows: deleting
    // row 1 of {2, 3, 4} leaves {2, 4} with row 1, now the set of 4, current. After a move the
    // current row goes with the set.
    const Row rows[] = {
        {"delete middle", {2, 3, 4}, 1, &MainWindow::onSetDelete, {2, 4}, 1, 1},
        {"delete last takes the one above", {2, 3, 4}, 2, &MainWindow::onSetDelete, {2, 3}, 1, 1},
        {"delete the only set", {2}, 0, &MainWindow::onSetDelete, {}, -1, 1},
        {"delete without a current set", {2, 3}, -1, &MainWindow::onSetDelete, {2, 3}, -1, 0},
        {"move up the first", {2, 3, 4}, 0, &MainWindow::onSetMoveUp, {2, 3, 4}, 0, 0},
        {"move up the second", {2, 3, 4}, 1, &MainWindow::onSetMoveUp, {3, 2, 4}, 0, 1},
        {"move down the last", {2, 3, 4}, 2, &MainWindow::onSetMoveDown, {2, 3, 4}, 2, 0},
        {"move down the first", {2, 3, 4}, 0, &MainWindow::onSetMoveDown, {3, 2, 4}, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        loadSizes(row.sizes, row.currentRow);
        // Kept to show that a move carries the same object to its new row instead of replacing it.
        // After a deletion the pointer may dangle, so it is not compared then.
        const MGenerator* moved = row.currentRow >= 0 ? set(row.currentRow) : nullptr;
        (window.get()->*row.slot)();
        EXPECT_EQ(sizesOfSets(document()), row.expected);
        EXPECT_EQ(list()->count(), int(row.expected.size()));
        EXPECT_EQ(list()->currentRow(), row.expectedRow);
        EXPECT_EQ(window->undoCount(), row.steps);
        EXPECT_EQ(document().isModified(), row.steps > 0);
        // The numbers must be consecutive again after the change: {3, 2, 4} sums to 9, so 1 to 9
        // is expected.
        int total = 0;
        for (int size : row.expected)
            total += size;
        EXPECT_EQ(questionNumbers(document()), numbersUpTo(total));
        if (row.slot != &MainWindow::onSetDelete && moved) {
            EXPECT_EQ(set(row.expectedRow), moved);
        }
    }
}

TEST_F(MainWindowSetCommandsTest, DraggingAnItemMovesItsSet)
{
    struct Row
    {
        int from;
        int destination;
        std::vector<int> expected;
    };
    // The destination is the row to insert before, counted while the moved item is still in place.
    // With {2, 3, 4}, moving row 0 to 3 puts the set of 2 at the end, giving {3, 4, 2}, and moving
    // it to 2 puts it before the set of 4, giving {3, 2, 4}.
    for (const Row& row : {Row{2, 0, {4, 2, 3}}, Row{0, 3, {3, 4, 2}}, Row{0, 2, {3, 2, 4}}}) {
        // Both values in one number: from 2 to 0 is traced as 20, from 0 to 3 as 3.
        SCOPED_TRACE(row.from * 10 + row.destination);
        loadSizes({2, 3, 4}, row.from);
        // Moves the row through the list's model, without mouse events; the document has to follow
        // from the model's change alone.
        ASSERT_TRUE(list()->model()->moveRows(QModelIndex(), row.from, 1, QModelIndex(), row.destination));
        EXPECT_EQ(sizesOfSets(document()), row.expected);
        EXPECT_EQ(questionNumbers(document()), numbersUpTo(9));
        EXPECT_EQ(window->undoCount(), 1);
        // The rebuilt list shows the sets in their new order.
        QStringList texts;
        // An item's text begins with the question count of its set, so the first word tells which
        // set the row shows.
        for (int r = 0; r < list()->count(); ++r)
            texts << list()->item(r)->text().section(QLatin1Char(' '), 0, 0);
        QStringList expected;
        for (int size : row.expected)
            expected << QString::number(size);
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(MainWindowSetCommandsTest, SpacingAndScramblingActOnTheCurrentSet)
{
    using Slot = void (MainWindow::*)();
    // The spacing is the value expected after starting from 100, and steps is the expected undo
    // count.
    struct Row
    {
        const char* name;
        int size;
        Slot slot;
        int spacing;
        int steps;
    };
    // The decrease ends at 0 and not below it, and still counts as a step. The increase adds 144,
    // so 100 becomes 244. A single question has no other order, so scrambling it leaves no undo
    // step.
    const Row rows[] = {
        {"decrease stops at zero", 3, &MainWindow::onSetDecreaseSpace, 0, 1},
        {"increase by a tenth of an inch", 3, &MainWindow::onSetIncreaseSpace, 244, 1},
        {"scramble a single question", 1, &MainWindow::onSetScrambleQuestions, 100, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The set under test is at row 1 behind a set of 5, so a command that worked on the first
        // row would leave the spacing at 100 and fail. The spacing is set directly on the set,
        // which adds no undo step.
        loadSizes({5, row.size}, 1);
        set(1)->setSpaceAfter(100);
        (window.get()->*row.slot)();
        EXPECT_EQ(set(1)->spaceTrailing(), row.spacing);
        EXPECT_EQ(window->undoCount(), row.steps);
        EXPECT_EQ(list()->currentRow(), 1);
    }

    // Several questions always come back in another order.
    for (int round = 0; round < 5; ++round) {
        // Repeated because the new order is random: a plain shuffle of 6 questions returns the old
        // order once in 720 times, and even that is not allowed.
        loadSizes({2, 6}, 1);
        // Questions are compared by address, so the order is judged by object and not by text.
        std::vector<MExpQuestion*> before;
        for (int i = 0; i < 6; ++i)
            before.push_back(set(1)->questionAt(i));
        window->onSetScrambleQuestions();
        std::vector<MExpQuestion*> after;
        for (int i = 0; i < 6; ++i)
            after.push_back(set(1)->questionAt(i));
        EXPECT_NE(after, before);
        EXPECT_EQ(window->undoCount(), 1);
        // Scrambling must also renumber, so the numbers read 1 to 8 in the new order.
        EXPECT_EQ(questionNumbers(document()), numbersUpTo(8));
    }
}

TEST_F(MainWindowSetCommandsTest, AnswerFormatCommandsChangeEveryQuestion)
{
    std::vector<std::unique_ptr<MGenerator>> sets;
    // The last argument gives the questions choices, which they need for multiple choice. The set
    // goes to free response and back, and each change takes an undo step of its own.
    sets.push_back(testSetOf(4, 9, true));
    load(std::move(sets), 0);
    window->onSetToFreeResponse();
    EXPECT_TRUE(set(0)->allQuestionsHaveFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(window->undoCount(), 1);
    window->onSetToMultipleChoice();
    EXPECT_TRUE(set(0)->allQuestionsHaveFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(window->undoCount(), 2);
    EXPECT_EQ(list()->currentRow(), 0);
}

// Opens the set list's menu on a row and reads the actions' states while it
// is open.
class SetMenuReader
{
public:
    // The menu runs its own event loop and holds up the caller, so the states can be read only
    // from a timer that fires inside that loop. The reader must therefore exist before the menu is
    // opened.
    explicit SetMenuReader(const std::vector<QAction*>& actions) : m_actions(actions)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // No popup is open yet, or it has closed again; the next tick, 10 ms later, looks once
            // more.
            if (!menu)
                return;
            for (QAction* action : m_actions)
                states[action->text()] = action->isEnabled();
            // Ends the menu's event loop and lets the call that opened it return. Without this the
            // test would hang.
            menu->close();
        });
        m_timer.start(10);
    }
    // Keyed by the action's text, and empty if no menu appeared, in which case at() throws in the
    // test.
    std::map<QString, bool> states;

private:
    std::vector<QAction*> m_actions;
    QTimer m_timer;
};

TEST_F(MainWindowSetCommandsTest, ContextMenuEnablesByTheSetAndResetsOnlyItsKeys)
{
    const QString modify = QStringLiteral("Change options for this set");
    const QString regenerate = QStringLiteral("Regenerate this set");
    const QString toFree = QStringLiteral("Change to free response");
    const QString toChoice = QStringLiteral("Change to multiple choice");
    const QString scrambleQuestions = QStringLiteral("Scramble questions");
    const QString scrambleChoices = QStringLiteral("Scramble choices");
    const QString up = QStringLiteral("Move up");
    const QString down = QStringLiteral("Move down");
    enum Kind { Live, ReadOnly, Choices, FreeResponse };
    struct Row
    {
        const char* name;
        Kind kind;
        int size;
        int row; // of two sets; the other one has 5 questions
        std::map<QString, bool> expected;
    };
    // Only the listed actions are checked in a row. Move up and Move down depend on the position:
    // at row 0 of two sets up is off and down is on, at row 1 the reverse.
    const Row rows[] = {
        {"read-only", ReadOnly, 3, 0, {{modify, false}, {regenerate, false}, {up, false}, {down, true}}},
        {"one question, last row", Live, 1, 1, {{modify, true}, {scrambleQuestions, false}, {up, true}, {down, false}}},
        {"multiple choice", Choices, 3, 1, {{toChoice, false}, {toFree, true}, {scrambleChoices, true}}},
        {"free response with choices", FreeResponse, 3, 1, {{toChoice, true}, {toFree, false}, {scrambleChoices, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MGenerator> subject;
        // A read-only set is made by copying a live one; the live set is a temporary and is gone
        // after this statement.
        if (row.kind == ReadOnly)
            subject = testSetOf(row.size)->toReadOnlyCopy();
        else
            subject = testSetOf(row.size, 9, row.kind != Live);
        // The choices stay in the questions while the format changes, which is why changing back
        // to multiple choice is expected to be enabled.
        if (row.kind == FreeResponse)
            subject->setAnswerFormat(MQuestion::kFreeResponse);
        std::vector<std::unique_ptr<MGenerator>> sets;
        sets.push_back(testSetOf(5));
        sets.insert(sets.begin() + row.row, std::move(subject));
        // The other set is made current: a subject at row 1 leaves row 0 current. The menu's
        // states thus have to come from the row it is opened on.
        load(std::move(sets), 1 - row.row);

        std::vector<QAction*> actions;
        for (QAction* action : window->actions())
            actions.push_back(action);
        SetMenuReader reader(actions);
        // Returns once the reader has closed the menu, so the states are complete afterwards. The
        // position is the middle of the subject's item.
        window->questionSetContextMenu(list()->visualItemRect(list()->item(row.row)).center());
        for (const auto& [text, enabled] : row.expected)
            EXPECT_EQ(reader.states.at(text), enabled) << text.toStdString();

        // Afterwards the keys of the moves and of scrambling work again for
        // any set; the others keep what the menu left.
        std::map<QString, bool> after;
        // A disabled QAction ignores its shortcut too, so a Move up left disabled by a menu on row
        // 0 would also be dead for the other sets.
        for (QAction* action : actions)
            after[action->text()] = action->isEnabled();
        EXPECT_TRUE(after.at(up));
        EXPECT_TRUE(after.at(down));
        EXPECT_TRUE(after.at(scrambleQuestions));
        if (row.kind == ReadOnly) {
            EXPECT_FALSE(after.at(regenerate));
        }
    }
}

TEST_F(MainWindowSetCommandsTest, HeadingDialogReplacesTheHeadingOnOk)
{
    struct Row
    {
        const char* name;
        bool accept;
        const char* title; // typed into the second title line; null: untouched
        const char* expectedTitle;
        int steps;
    };
    // OK counts as a change even if nothing was edited, so it takes an undo step; cancelling takes
    // none and leaves the document unmodified.
    const Row rows[] = {
        {"ok with a new title", true, "Quiz 7", "Quiz 7", 1},
        {"ok without an edit", true, nullptr, "Before", 1},
        {"cancel", false, "Quiz 8", "Before", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        loadSizes({2}, 0);
        // The heading is edited as a copy and set back directly, not through the command. This
        // adds no undo step and does not mark the document as modified, as the cancel row relies
        // on.
        MHeading heading = document().heading();
        heading.m_title = CString::fromQString(QStringLiteral("Before"));
        document().setHeading(heading);
        // Set up before the trigger, since the dialog opens and is answered within that call.
        ModalAnswerer answerer(QMessageBox::Ok, [&row](QDialog& dialog) {
            if (row.title)
                dialog.findChild<QLineEdit*>(QStringLiteral("title2"))->setText(QLatin1String(row.title));
            row.accept ? dialog.accept() : dialog.reject();
        });
        window->form().actionModifyHeading->trigger();
        EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Modify Heading")});
        EXPECT_EQ(document().heading().m_title.toQString(), QLatin1String(row.expectedTitle));
        EXPECT_EQ(document().isModified(), row.steps > 0);
        EXPECT_EQ(window->undoCount(), row.steps);
    }
}

TEST_F(MainWindowSetCommandsTest, DirectionsDialogOffersTheNewTextToSetsThatSharedTheOld)
{
    struct Row
    {
        const char* name;
        const char* typed; // null: the text is left as it was
        bool yes;
        int asked;
        bool secondChanged;
        int steps;
    };
    // Accepting the dialog with the old text asks nothing and takes no undo step, unlike OK in the
    // heading dialog. When both sets change, it is still a single step.
    const Row rows[] = {
        {"shared, yes", "Add the numbers.", true, 1, true, 1},
        {"shared, no", "Add the numbers.", false, 1, false, 1},
        {"unchanged text", nullptr, true, 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        loadSizes({2, 3}, 0);
        const CString old = set(0)->effectiveDirections();
        // The question is asked only about sets with the same directions as the edited one, so the
        // two must start out equal for the first two rows to mean anything.
        ASSERT_EQ(set(1)->effectiveDirections(), old);
        int asked = 0;
        // Answers in place of the user and counts the calls. It holds references to this round's
        // variables, and the next round replaces it.
        MDocument::setQuestionHook([&](const QString&, const QString&) {
            ++asked;
            return row.yes;
        });
        ModalAnswerer answerer(QMessageBox::Ok, [&row](QDialog& dialog) {
            if (row.typed)
                dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))
                    ->setPlainText(QLatin1String(row.typed));
            dialog.accept();
        });
        window->onSetChangeDirections();
        EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Change Directions")});
        EXPECT_EQ(asked, row.asked);
        const QString expectedFirst = row.typed ? QLatin1String(row.typed) : old.toQString();
        EXPECT_EQ(set(0)->effectiveDirections().toQString(), expectedFirst);
        // The second set takes the new text only after a yes; otherwise it keeps the old one, even
        // though both were equal before.
        EXPECT_EQ(set(1)->effectiveDirections().toQString(), row.secondChanged ? expectedFirst : old.toQString());
        EXPECT_EQ(window->undoCount(), row.steps);
    }
}

TEST_F(MainWindowSetCommandsTest, ScaleSpreadsTheEnteredTotalOverTheSets)
{
    struct Row
    {
        const char* name;
        const char* typed;
        bool accept;
        int total;
        int steps;
    };
    // The assignment starts with 2 + 4 = 6 questions, so cancelling must leave 6. Only the sum is
    // checked, not how the 12 are divided between the two sets.
    for (const Row& row : {Row{"twelve", "12", true, 12, 1}, Row{"cancel", "12", false, 6, 0}}) {
        SCOPED_TRACE(row.name);
        loadSizes({2, 4}, 0);
        ModalAnswerer answerer(QMessageBox::Ok, [&row](QDialog& dialog) {
            // The progress dialog of the regeneration closes itself.
            if (dialog.windowTitle() != QLatin1String("Change Assignment Length"))
                return;
            dialog.findChild<QLineEdit*>(QStringLiteral("numQuestions"))->setText(QLatin1String(row.typed));
            row.accept ? dialog.accept() : dialog.reject();
        });
        window->form().actionScale->trigger();
        // Only the first title is compared, as a progress dialog may add its own. With no dialog
        // at all, value(0) gives an empty string and the check fails without reading past the end.
        EXPECT_EQ(answerer.dialogTitles().value(0), QStringLiteral("Change Assignment Length"));
        const std::vector<int> sizes = sizesOfSets(document());
        EXPECT_EQ(sizes[0] + sizes[1], row.total);
        EXPECT_EQ(questionNumbers(document()), numbersUpTo(row.total));
        EXPECT_EQ(window->undoCount(), row.steps);
    }
}

TEST_F(MainWindowSetCommandsTest, RegenerateKeepsTheCountAndTheCurrentRow)
{
    loadSizes({2, 4}, 1);
    // Only addresses, for comparison; they must not be dereferenced after the regeneration, which
    // may have destroyed the questions.
    std::vector<MExpQuestion*> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(set(1)->questionAt(i));
    // The empty handler leaves any dialog of the regeneration to close by itself.
    ModalAnswerer answerer(QMessageBox::Ok, [](QDialog&) {});
    window->onSetRegenerate();
    // An assertion, since the loop below reads exactly four questions.
    ASSERT_EQ(set(1)->questionCount(), 4);
    int kept = 0;
    for (int i = 0; i < 4; ++i)
        kept += std::count(before.begin(), before.end(), set(1)->questionAt(i));
    EXPECT_EQ(kept, 0);
    // The first set keeps its 2 questions and the second its 4, so the numbers still run from 1 to
    // 6.
    EXPECT_EQ(questionNumbers(document()), numbersUpTo(6));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(window->undoCount(), 1);
}

TEST_F(MainWindowSetCommandsTest, TooLongAnAssignmentAsksForItsLength)
{
    struct Row
    {
        int answer;
        bool fitted;
    };
    for (const Row row : {Row{910, true}, Row{0, false}}) {
        SCOPED_TRACE(row.answer);
        loadSizes({20, 20}, 0);
        // done() closes the dialog with the given number as its result, so the answer travels in
        // the result code. 910 is taken as a chosen length, while 0, the same value as
        // QDialog::Rejected, makes fitToLength return false.
        ModalAnswerer answerer(QMessageBox::Ok, [&row](QDialog& dialog) { dialog.done(row.answer); });
        EXPECT_EQ(document().fitToLength(0.2, true), row.fitted);
        EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Assignment Length")});
    }
}

} // namespace
