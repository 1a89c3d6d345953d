/*
 * Checks a main window built over shared application state: its widget tree, menus, keys, toolbar,
 * undo steps, stored settings and pictures. The fixture empties the global document, creates the
 * window over it, and the tests then find parts by object name, act on the window, the document or
 * the settings store, and compare what the window shows. Document changes reach the window through
 * the document's change callbacks. Settings take another path: saveWindowSettings writes them to
 * QSettings and loadSettings reads them back. The document, the preferences and the application
 * palette outlive a window, so a test must not leave them altered for the next.
 */
#include "shell/MainWindow.h"

#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QMultiMap>
#include <QPushButton>
#include <QSettings>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An empty file at the path, folders included: recent files must exist to
// stay in the list.
void createFile(const QString& path)
{
    // QFile::open creates a file but not the folders above it, so the folders are made first. The
    // ASSERT below returns from this function alone: the failure is recorded, but the calling test
    // goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Each test works on a fresh window over an empty assignment, with the
// settings store in an empty folder.
class MainWindowTest : public ::testing::Test
{
protected:
    // The order matters: the sandbox is checked before the window exists, and the document is
    // emptied before the window's constructor reads it. A failed ASSERT here makes GoogleTest skip
    // the test body but still run TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        globalObject.ensureDocument().reset();
        window = std::make_unique<MainWindow>();
    }
    // The window goes first, so that resetting the document, which notifies its listeners, finds
    // no window to call. Resetting an empty pointer does nothing, which covers a test that has
    // freed the window itself and a SetUp that stopped before making one.
    void TearDown() override
    {
        window.reset();
        globalObject.ensureDocument().reset();
    }

    // Searches the whole tree below the window, not just its direct children, and needs both type
    // and object name to match. Returns null when nothing does. The result belongs to the window,
    // so it is dead once a test resets or replaces that window.
    template <typename T>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    // Turns a menu into a list that can be compared in one go: a separator becomes "|" and a named
    // action its object name. Entries without an object name are left out, which is why the
    // separators around the recent-file entries stand side by side in the expected File menu.
    QStringList menuEntries(const char* menuName) const
    {
        QStringList entries;
        const auto* menu = child<QMenu>(menuName);
        // A missing menu gives a list that matches no expected row, so the comparison fails with a
        // readable text instead of a null access.
        if (!menu)
            return {QStringLiteral("<no menu>")};
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                entries << QStringLiteral("|");
            else if (!action->objectName().isEmpty())
                entries << action->objectName();
        }
        return entries;
    }

    // Members are destroyed in reverse order, so a window that still exists when the fixture ends
    // goes before the sandbox does.
    SettingsSandbox sandbox;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, WidgetsCarryTheirObjectNamesAndClasses)
{
    struct Row
    {
        const char* name;
        const char* className;
    };
    const Row rows[] = {
        {"centralWidget", "QWidget"},       {"scrollArea", "QScrollArea"},
        {"scrollAreaWidgetContents", "QWidget"}, {"menuBar", "QMenuBar"},
        {"mainToolBar", "QToolBar"},        {"dockWidget", "QDockWidget"},
        {"dockWidgetContents", "QWidget"},  {"splitter", "QSplitter"},
        {"layoutWidget1", "QWidget"},       {"layoutWidget2", "QWidget"},
        {"searchFilter", "QLineEdit"},      {"listOrder", "QComboBox"},
        {"listWidget", "QListWidget"},      {"groupBox", "QGroupBox"},
        {"statusNumPagesLabel", "QLabel"},  {"statusNumQuestionsLabel", "QLabel"},
        {"statusNumSetsLabel", "QLabel"},   {"onePageShorter", "QToolButton"},
        {"onePageLonger", "QToolButton"},   {"respaceWithinEachPage", "QToolButton"},
        {"currentGenerators", "QListWidget"}, {"NewToolbarButton", "QToolButton"},
        {"OpenToolbarButton", "QToolButton"}, {"SaveToolbarButton", "QToolButton"},
        {"MergeToolbarButton", "QToolButton"}, {"PrintToolbarButton", "QToolButton"},
        {"UndoToolbarButton", "QToolButton"}, {"RedoToolbarButton", "QToolButton"},
        {"ScaleAssignmentToolbarButton", "QToolButton"}, {"ModifyHeadingToolbarButton", "QToolButton"},
        {"StartingNumberToolbarButton", "QToolButton"}, {"ToggleAnswersToolbarButton", "QToolButton"},
        {"ScrambleQuestionsButton", "QToolButton"}, {"ScrambleChoicesToolbarButton", "QToolButton"},
        {"RegenerateAllToolbarButton", "QToolButton"}, {"ChangeToMultipleChoiceToolbarButton", "QToolButton"},
        {"ChangeToFreeResponseToolbarButton", "QToolButton"}, {"PresentationViewToolbarButton", "QToolButton"},
        {"PunchHolesToolbarButton", "QToolButton"}, {"HelpToolbarButton", "QToolButton"},
        {"DesiredLengthButton", "QPushButton"},
    };
    EXPECT_EQ(window->objectName(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window->size(), QSize(1235, 750));
    for (const Row& row : rows) {
        // Exactly one match proves that the name is unique as well as present, which the lookups
        // by name in the other tests rely on. The class check below accepts derived classes too.
        const auto matches = window->findChildren<QWidget*>(QLatin1String(row.name));
        ASSERT_EQ(matches.size(), 1) << row.name;
        EXPECT_TRUE(matches.first()->inherits(row.className)) << row.name;
    }
}

TEST_F(MainWindowTest, ActionsCarryTextToolTipShortcutAndIcon)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* toolTip; // null: the toolkit's default (the text)
        // Standard keys such as QKeySequence::New resolve to the platform's own binding, so the
        // table holds on different platforms. An empty sequence demands that the action has no
        // shortcut.
        QKeySequence shortcut;
        bool hasIcon;
    };
    const Row rows[] = {
        {"actionNew", "New", "New", QKeySequence(QKeySequence::New), true},
        {"actionOpen", "Open...", "Open", QKeySequence(QKeySequence::Open), true},
        {"actionMerge", "Merge...", "Merge assignments into this one", QKeySequence("Ctrl+M"), true},
        {"actionSave", "Save", "Save", QKeySequence(QKeySequence::Save), true},
        {"actionSaveAs", "Save As...", "Save as...", QKeySequence(QKeySequence::SaveAs), false},
        {"actionPrint", "Print...", nullptr, QKeySequence(QKeySequence::Print), true},
        {"actionPrint_to_PDF", "Print to PDF...", nullptr, QKeySequence(), false},
        {"actionPageSetup", "Page setup...", "Choose the paper size and set the margins",
         QKeySequence("Ctrl+Shift+P"), false},
        {"actionExit", "E&xit", nullptr, QKeySequence(QKeySequence::Quit), false},
        {"actionUndo", "Undo", "Undo", QKeySequence(QKeySequence::Undo), true},
        {"actionRedo", "Redo", "Redo", QKeySequence(QKeySequence::Redo), true},
        {"actionToggleAnswers", "Show/hide answers", "Show/hide the answers", QKeySequence("Ctrl+A"), true},
        {"actionPunchHoles", "Show/hide punch holes", "Show/hide punch hole locations", QKeySequence(), true},
        {"actionPresentation_View", "Presentation View", nullptr, QKeySequence("F11"), true},
        {"actionLargeToolbarIcons", "Large toolbar icons", "Use large toolbar icons", QKeySequence(), false},
        {"actionResetLayout", "Reset window layout", nullptr, QKeySequence(), false},
        {"actionModifyHeading", "Heading...", "Modify the heading", QKeySequence("Ctrl+H"), true},
        {"actionScale", "Scale assignment...", "Proportionally make the assignment longer or shorter",
         QKeySequence("Ctrl+L"), true},
        {"actionStartingNumber", "Starting number...", "Change the number of the first question",
         QKeySequence("Ctrl+T"), true},
        {"actionRegenerateAll", "Regenerate all questions", "Regenerate all", QKeySequence("Alt+Shift+Space"), true},
        {"actionAllFreeResponse", "Change all to free response", "Change to free response",
         QKeySequence("Alt+Shift+F"), true},
        {"actionAllMultipleChoice", "Change all to multiple choice", "Change to multiple-choice",
         QKeySequence("Alt+Shift+M"), true},
        {"actionScrambleQuestions", "Scramble questions", nullptr, QKeySequence(), true},
        {"actionScrambleChoices", "Scramble all choices", "Scramble all choices", QKeySequence("Alt+Shift+C"), true},
        {"actionPreferences", "Preferences...", nullptr, QKeySequence(), false},
        {"actionScrambleQuestionsBySet", "Scramble questions within each set   ",
         "Scramble the questions within each question set", QKeySequence("Alt+Shift+Q"), false},
        {"actionScrambleQuestionsByDirections", "Scramble questions by directions",
         "Scramble questions with the same directions", QKeySequence(), false},
        {"actionScrambleQuestionsAll", "Scramble all questions in assignment",
         "Scramble all questions in the assignment", QKeySequence(), false},
        {"actionConsolidateQuestionSets", "Consolidate identical question sets", "Merge equivalent question sets",
         QKeySequence(), false},
        {"actionRegroupByDirections", "Regroup by directions", "Reorder question sets by their directions",
         QKeySequence(), false},
        {"actionGraphAndGraphPaper", "Graph and graph paper...", "Create and print graphs", QKeySequence(), false},
        {"actionVeyraSignIn", "Sign in...", nullptr, QKeySequence(), false},
        {"actionVeyraPostAssignment", "Post assignment...", nullptr, QKeySequence(), false},
        {"actionVeyraSignOut", "Sign out", nullptr, QKeySequence(), false},
        {"actionAboutOrvantaWorks", "Using Orvanta Works...", nullptr, QKeySequence(), true},
        {"actionHelp", "Help", nullptr, QKeySequence(QKeySequence::HelpContents), true},
        {"actionCheckForUpdates", "Check for updates...", nullptr, QKeySequence(), false},
        {"actionFeedback", "Send feedback...", nullptr, QKeySequence(), false},
        {"actionAbout", "About Zerirev Precalculus...", "About Zerirev Precalculus", QKeySequence(), false},
    };
    for (const Row& row : rows) {
        const auto* action = child<QAction>(row.name);
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->text(), QLatin1String(row.text)) << row.name;
        if (row.toolTip) {
            EXPECT_EQ(action->toolTip(), QLatin1String(row.toolTip)) << row.name;
        }
        EXPECT_EQ(action->shortcut(), row.shortcut) << row.name;
        // Every named picture must be in the resources, not merely named.
        EXPECT_EQ(!action->icon().pixmap(16, 16).isNull(), row.hasIcon) << row.name;
    }
    // The large-icons test relies on this, because trigger() flips the check mark only of a
    // checkable action.
    EXPECT_TRUE(child<QAction>("actionLargeToolbarIcons")->isCheckable());
}

TEST_F(MainWindowTest, MenusHoldTheirEntriesInOrder)
{
    // The ampersand marks the mnemonic letter, so the titles fix the Alt keys as well as the
    // wording: "Mo&dify" answers to Alt+D and leaves Alt+M to the question-set action that changes
    // to multiple choice.
    const QStringList titles{"&File", "&Edit", "&View", "Mo&dify", "&Utilities", "&Orvanta Works", "&Help"};
    QStringList shown;
    for (QAction* entry : window->menuBar()->actions())
        shown << entry->text();
    EXPECT_EQ(shown, titles);

    struct Row
    {
        const char* menu;
        QStringList entries;
    };
    const Row rows[] = {
        {"menu_File",
         {"actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "|", "actionPrint",
          "actionPrint_to_PDF", "actionPageSetup", "|", "|", "actionExit"}},
        {"menuEdit", {"actionUndo", "actionRedo"}},
        {"menuView",
         {"actionToggleAnswers", "actionPunchHoles", "|", "actionPresentation_View", "|",
          "actionLargeToolbarIcons", "actionResetLayout"}},
        {"menuModify",
         {"actionModifyHeading", "actionScale", "actionStartingNumber", "|", "actionRegenerateAll",
          "actionAllFreeResponse", "actionAllMultipleChoice", "actionScrambleQuestions", "actionScrambleChoices",
          "|", "actionPreferences"}},
        {"menuUtilities", {"actionGraphAndGraphPaper"}},
        {"menuOrvantaWorks",
         {"actionVeyraSignIn", "actionVeyraPostAssignment", "actionVeyraSignOut", "actionAboutOrvantaWorks"}},
        {"menuHelp", {"actionHelp", "|", "actionCheckForUpdates", "actionFeedback", "|", "actionAbout"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(menuEntries(row.menu), row.entries) << row.menu;

    // The four recent-file entries wait hidden just before the separator
    // that precedes Exit.
    const QList<QAction*> file = child<QMenu>("menu_File")->actions();
    // With the expected entries Exit sits at index 15, after eight named actions, three separators
    // and the four unnamed entries. The loop then covers 10 to 13, whose texts run from "Sample 0"
    // to "Sample 3", and 14 is the separator. If Exit were missing, indexOf would give -1 and the
    // assertion would stop the test before a negative index is used.
    const qsizetype exitAt = file.indexOf(child<QAction>("actionExit"));
    ASSERT_GE(exitAt, 5);
    for (qsizetype i = exitAt - 5; i < exitAt - 1; ++i) {
        EXPECT_FALSE(file[i]->isVisible());
        EXPECT_EQ(file[i]->text(), QStringLiteral("Sample %1").arg(i - (exitAt - 5)));
    }

    const QMenu* scramble = child<QAction>("actionScrambleQuestions")->menu();
    ASSERT_NE(scramble, nullptr);
    QStringList scrambleEntries;
    for (QAction* entry : scramble->actions())
        scrambleEntries << entry->objectName();
    EXPECT_EQ(scrambleEntries,
              QStringList({"actionScrambleQuestionsByDirections", "actionScrambleQuestionsBySet",
                           "actionScrambleQuestionsAll", "actionConsolidateQuestionSets",
                           "actionRegroupByDirections"}));
    EXPECT_EQ(scramble->defaultAction(), child<QAction>("actionScrambleQuestionsBySet"));
    // This compares pointers: the toolbar button and the menu entry share one QMenu, so their
    // entries and default action cannot drift apart.
    EXPECT_EQ(child<QToolButton>("ScrambleQuestionsButton")->menu(), scramble);
}

TEST_F(MainWindowTest, ToolbarRunsInItsOrderAndFocusChainFollowsIt)
{
    const auto* toolBar = child<QToolBar>("mainToolBar");
    QStringList order;
    for (QAction* entry : toolBar->actions()) {
        if (entry->isSeparator()) {
            order << QStringLiteral("|");
            continue;
        }
        // A widget placed in a toolbar sits behind an action, and widgetForAction gives the widget
        // back. Labels are listed by their text and combo boxes by their accessible name, the
        // other widgets by object name.
        QWidget* widget = toolBar->widgetForAction(entry);
        if (const auto* label = qobject_cast<QLabel*>(widget))
            order << label->text();
        else if (const auto* combo = qobject_cast<QComboBox*>(widget))
            order << combo->accessibleName();
        else
            order << widget->objectName();
    }
    const QStringList expected{
        "NewToolbarButton", "OpenToolbarButton", "SaveToolbarButton", "MergeToolbarButton", "PrintToolbarButton",
        "|", "UndoToolbarButton", "RedoToolbarButton", "|", "ScaleAssignmentToolbarButton",
        "ModifyHeadingToolbarButton", "StartingNumberToolbarButton", "|", "ToggleAnswersToolbarButton",
        "ScrambleQuestionsButton", "ScrambleChoicesToolbarButton", "RegenerateAllToolbarButton",
        "ChangeToMultipleChoiceToolbarButton", "ChangeToFreeResponseToolbarButton",
        "PresentationViewToolbarButton", "PunchHolesToolbarButton", "|", "HelpToolbarButton", "|", "Zoom: ",
        "Zoom", "|", "DesiredLengthButton", "|", "Columns: ", "Columns"};
    EXPECT_EQ(order, expected);

    // Tab walks the dock, the assignment, then every toolbar button.
    const QStringList chain{"searchFilter", "listOrder", "listWidget", "onePageShorter", "onePageLonger",
                            "respaceWithinEachPage", "currentGenerators", "scrollAreaWidgetContents",
                            "NewToolbarButton", "OpenToolbarButton", "SaveToolbarButton", "MergeToolbarButton",
                            "PrintToolbarButton", "UndoToolbarButton", "RedoToolbarButton",
                            "ScaleAssignmentToolbarButton", "ModifyHeadingToolbarButton",
                            "StartingNumberToolbarButton", "ToggleAnswersToolbarButton", "ScrambleQuestionsButton",
                            "ScrambleChoicesToolbarButton", "RegenerateAllToolbarButton",
                            "ChangeToMultipleChoiceToolbarButton", "ChangeToFreeResponseToolbarButton",
                            "PresentationViewToolbarButton", "PunchHolesToolbarButton", "HelpToolbarButton"};
    // Widgets that take no focus (separators, labels) may sit between two
    // links; the next named link must be the expected one.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget* from = child<QWidget>(chain[i - 1].toLatin1().constData());
        ASSERT_NE(from, nullptr) << chain[i - 1].toStdString();
        // The focus chain is a ring, so the walk ends at the latest when it is back where it
        // began, and the comparison then fails with the starting widget's own name. From
        // searchFilter, for example, it passes over widgets whose names are not in the list and
        // must stop at listOrder.
        QWidget* next = from->nextInFocusChain();
        while (next != from && !chain.contains(next->objectName()))
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName().toStdString(), chain[i].toStdString()) << chain[i - 1].toStdString();
    }
    // Index 8 is NewToolbarButton, the first toolbar link of the chain. From there on each button
    // must take the focus by click as well as by Tab.
    for (const QString& name : chain.mid(8))
        EXPECT_EQ(child<QWidget>(name.toLatin1().constData())->focusPolicy(), Qt::StrongFocus) << name.toStdString();
}

TEST_F(MainWindowTest, ToolbarWidgetsOfferTheirChoices)
{
    const auto combos = child<QToolBar>("mainToolBar")->findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2);
    const QComboBox* zoom = combos[0]->accessibleName() == QLatin1String("Zoom") ? combos[0] : combos[1];
    const QComboBox* columns = zoom == combos[0] ? combos[1] : combos[0];
    const int percents[] = {25, 50, 80, 100, 120, 150, 200};
    ASSERT_EQ(zoom->count(), 7);
    for (int i = 0; i < 7; ++i) {
        // Only %1 is a place marker here, so the last percent sign stays and 25 gives "25%". The
        // item data holds the bare number, 25 for the same entry.
        EXPECT_EQ(zoom->itemText(i), QStringLiteral("%1%").arg(percents[i]));
        EXPECT_EQ(zoom->itemData(i).toInt(), percents[i]);
    }
    // Until the saved zoom is read, the first entry shows.
    EXPECT_EQ(zoom->currentText(), QStringLiteral("25%"));
    // Unlike the zoom, the column count is taken from the document as soon as the window is built,
    // without a call to loadSettings.
    EXPECT_EQ(columns->currentText(), QString::number(globalObject.ensureDocument().numColumns()));

    const QMenu* lengths = child<QPushButton>("DesiredLengthButton")->menu();
    ASSERT_NE(lengths, nullptr);
    ASSERT_EQ(lengths->actions().size(), 10);
    EXPECT_EQ(lengths->actions()[0]->text(), QStringLiteral("1 page"));
    EXPECT_EQ(lengths->actions()[9]->text(), QStringLiteral("10 pages"));
    // The data counts pages from 1 while the index counts from 0: entry 0, "1 page", carries 1 and
    // entry 9, "10 pages", carries 10.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lengths->actions()[i]->data().toInt(), i + 1);
}

TEST_F(MainWindowTest, ColumnsComboFollowsTheDocument)
{
    for (int columns : {1, 2}) {
        // The old window is freed before the document changes, so the box can get the value only
        // while the new window is built. Trying both 1 and 2 ensures that at least one of them
        // differs from what a fresh document starts with.
        window.reset();
        ASSERT_TRUE(globalObject.ensureDocument().setNumColumns(columns));
        window = std::make_unique<MainWindow>();
        const auto* combo = child<QToolBar>("mainToolBar")->findChildren<QComboBox*>().last();
        // Taking the last box relies on Columns coming after Zoom; this stops the test if that
        // order changes.
        ASSERT_EQ(combo->accessibleName(), QStringLiteral("Columns"));
        EXPECT_EQ(combo->currentText(), QString::number(columns));
    }
}

TEST_F(MainWindowTest, QuestionSetActionsWorkAnywhereInTheWindow)
{
    struct Row
    {
        const char* text;
        QList<QKeySequence> shortcuts;
    };
    // The rows are compared by index, so their order counts. In the last one, a menu shows the
    // text after the tab in its shortcut column, but that text binds no key.
    const Row rows[] = {
        {"Change options for this set", {}},
        {"Regenerate this set", {QKeySequence("Alt+8")}},
        {"Delete this set", {QKeySequence("Alt+Del")}},
        {"Change the directions", {}},
        {"Change to free response", {}}, // Alt+F is the File menu's
        {"Change to multiple choice", {QKeySequence("Alt+M")}},
        {"Scramble questions", {QKeySequence("Alt+Q")}},
        {"Scramble choices", {QKeySequence("Alt+C")}},
        {"Increase space", {QKeySequence("Alt++"), QKeySequence("Alt+=")}},
        {"Decrease space", {QKeySequence("Alt+-")}},
        {"Move up", {QKeySequence("Alt+Up")}},
        {"Move down", {QKeySequence("Alt+Down")}},
        {"Highlight these questions\tShift-Click", {}},
    };
    // The window's own actions are exactly the thirteen set actions, which
    // is what makes their keys work wherever the focus is.
    const QList<QAction*> own = window->actions();
    // A mismatch has to end the test here, because the loop indexes the window's actions by the
    // size of the table.
    ASSERT_EQ(own.size(), qsizetype(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(own[qsizetype(i)]->text(), QLatin1String(rows[i].text));
        EXPECT_EQ(own[qsizetype(i)]->shortcuts(), rows[i].shortcuts) << rows[i].text;
        EXPECT_EQ(own[qsizetype(i)]->isShortcutVisibleInContextMenu(), !rows[i].shortcuts.isEmpty())
            << rows[i].text;
    }
    EXPECT_EQ(child<QListWidget>("currentGenerators")->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Where a key is active: the whole window, or only while one widget (or,
// for some, one of its children) has the focus.
struct ShortcutOwner
{
    QString name;
    // Not owned. The clash check compares it by address, so the map is of use only while the
    // window lives.
    const QObject* scope; // null: the whole window
};

// Every key of the window and who answers it. A menu title's mnemonic and a
// window-wide action or shortcut answer anywhere in the window; a
// widget-bound key answers only in its widget.
QMultiMap<QKeySequence, ShortcutOwner> windowKeys(MainWindow& window)
{
    QMultiMap<QKeySequence, ShortcutOwner> keys;
    for (QAction* entry : window.menuBar()->actions()) {
        // "&File" becomes Alt+F here, and a text without a marked letter gives an empty sequence.
        const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
        if (!mnemonic.isEmpty())
            keys.insert(mnemonic, {QStringLiteral("menu ") + entry->text(), nullptr});
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        // An action attached to no object cannot be reached by its key, so it has no owner to
        // record. One that opens a submenu is passed over as well.
        const QList<QObject*> places = action->associatedObjects();
        if (places.isEmpty() || action->menu())
            continue;
        // The remaining contexts tie the key to a widget. Such an action is filed under the first
        // object it was added to.
        const bool windowWide = action->shortcutContext() == Qt::WindowShortcut
            || action->shortcutContext() == Qt::ApplicationShortcut;
        for (const QKeySequence& key : action->shortcuts())
            keys.insert(key, {QStringLiteral("action ") + action->text(), windowWide ? nullptr : places.first()});
    }
    // A QShortcut works for its parent widget, so the parent serves as the scope. It may hold
    // several sequences, and each of them is filed separately.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        const bool windowWide =
            shortcut->context() == Qt::WindowShortcut || shortcut->context() == Qt::ApplicationShortcut;
        for (const QKeySequence& key : shortcut->keys())
            keys.insert(key, {QStringLiteral("shortcut of ") + shortcut->parent()->objectName(),
                              windowWide ? nullptr : shortcut->parent()});
    }
    return keys;
}

// Two keys clash when both can answer at once: either of them window-wide,
// or both bound to the same widget. The toolkit then runs neither and only
// logs an ambiguous overload.
TEST_F(MainWindowTest, NoTwoKeysOfTheWindowClashAndEveryMenuHasItsOwnMnemonic)
{
    QSet<QKeySequence> mnemonics;
    for (QAction* entry : window->menuBar()->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
        // A missing mnemonic is reported and then skipped, or two menus without one would also be
        // reported as sharing a letter.
        EXPECT_FALSE(mnemonic.isEmpty()) << entry->text().toStdString();
        if (mnemonic.isEmpty())
            continue;
        EXPECT_FALSE(mnemonics.contains(mnemonic)) << entry->text().toStdString();
        mnemonics.insert(mnemonic);
    }

    const QMultiMap<QKeySequence, ShortcutOwner> keys = windowKeys(*window);
    for (const QKeySequence& key : keys.uniqueKeys()) {
        const QList<ShortcutOwner> owners = keys.values(key);
        // Starting j at i + 1 tests each pair once and keeps an owner from being compared with
        // itself, which would count as a clash. A key with a single owner makes no pair.
        for (qsizetype i = 0; i < owners.size(); ++i)
            for (qsizetype j = i + 1; j < owners.size(); ++j) {
                // Return is bound on both NewToolbarButton and HelpToolbarButton: the two scopes
                // are set and differ, so they do not clash. A window-wide action on Alt+F would
                // meet the File menu's Alt+F, with a null scope on both sides, and be reported.
                const bool clash = !owners[i].scope || !owners[j].scope || owners[i].scope == owners[j].scope;
                EXPECT_FALSE(clash) << key.toString().toStdString() << ": " << owners[i].name.toStdString()
                                    << " and " << owners[j].name.toStdString();
            }
    }

    // Inside each open menu its entries' mnemonics pick one entry each.
    QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
    // The scramble submenu is added by hand, so it is covered whether or not it is a child of the
    // menu bar.
    menus << child<QAction>("actionScrambleQuestions")->menu();
    for (const QMenu* menu : menus) {
        // The set starts empty for each menu, because two different menus may use the same letter.
        // Unlike a menu title, an entry may also have no mnemonic at all.
        QSet<QKeySequence> entries;
        for (QAction* entry : menu->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
            if (mnemonic.isEmpty())
                continue;
            EXPECT_FALSE(entries.contains(mnemonic)) << menu->title().toStdString() << ": " << entry->text().toStdString();
            entries.insert(mnemonic);
        }
    }
}

// Collects the toolkit's warnings while it lives.
class WarningCapture
{
public:
    // Takes over the process-wide message handler and keeps the previous one for the destructor.
    // While the object lives, messages of all types go to handle, which stores the warnings and
    // drops the rest without passing them on. Clearing the list keeps the warnings of an earlier
    // capture out of this one.
    WarningCapture() : m_previous(qInstallMessageHandler(&WarningCapture::handle)) { s_warnings.clear(); }
    // Puts back the handler found at construction, so captures that overlap would have to end in
    // the reverse order of their creation.
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    QStringList warnings() const { return s_warnings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_warnings << text;
    }
    // Static, because a message handler is a plain function with no object to write to. All
    // captures share this list, so a second one created while the first still lives would empty
    // it.
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};

TEST_F(MainWindowTest, EveryMenuOpensByItsMnemonic)
{
    window->show();
    // Keys reach the shortcuts of the active window, so the test waits for the activation before
    // it sends the first one.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Counts question-set commands set off by a menu's key, which must not happen. The lambdas
    // refer to this local variable, so these actions must not be triggered once the test body has
    // returned.
    int setCommands = 0;
    for (QAction* action : window->actions())
        QObject::connect(action, &QAction::triggered, [&setCommands] { ++setCommands; });

    WarningCapture capture;
    for (QAction* entry : window->menuBar()->actions()) {
        QMenu* menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
        EXPECT_FALSE(mnemonic.isEmpty()) << entry->text().toStdString();
        if (mnemonic.isEmpty())
            continue;
        // The menu opened in the round before may have moved the focus. Each key therefore starts
        // from the search field, where a text input must not swallow it.
        window->form().searchFilter->setFocus(Qt::OtherFocusReason);
        // A mnemonic is a single key combination, so element 0 holds all of it: for "&Edit" that
        // is Key_E with the Alt modifier.
        QTest::keyClick(window->form().searchFilter, mnemonic[0].key(), mnemonic[0].keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << entry->text().toStdString();
        // An open menu takes the keyboard input, so it is closed before the next key is sent.
        menu->hide();
        // Only a pause until it is gone; the next key opens the next menu.
        static_cast<void>(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000));
    }
    EXPECT_EQ(setCommands, 0);
    EXPECT_TRUE(capture.warnings().filter(QStringLiteral("Ambiguous")).isEmpty())
        << capture.warnings().join('\n').toStdString();
}

TEST_F(MainWindowTest, TitleFollowsTheCurrentFileAndModifiedMark)
{
    // windowTitle() returns the text with its [*] placeholder still in it. Qt swaps that for the
    // modified mark only on display, so the mark is checked separately through isWindowModified.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Zerirev Precalculus"));
    EXPECT_FALSE(window->isWindowModified());

    globalObject.ensureDocument().markChanged(true);
    EXPECT_TRUE(window->isWindowModified());

    const QString first = sandbox.folder() + QStringLiteral("/sub/Quiz 1.zpc");
    const QString second = sandbox.folder() + QStringLiteral("/Quiz 2.zpc");
    createFile(first);
    createFile(second);
    // One call has three effects, checked below: the modified mark set above is cleared, the title
    // takes the bare file name, and the last directory becomes the file's folder.
    window->setCurrentFile(first);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quiz 1.zpc[*] - Zerirev Precalculus"));
    EXPECT_EQ(window->lastDirectory(), sandbox.folder() + QStringLiteral("/sub"));

    // The list grows from [first] to [second, first] and then becomes [first, second]: a file that
    // is opened again moves to the front and is not entered twice.
    window->setCurrentFile(second);
    window->setCurrentFile(first);
    EXPECT_EQ(window->recentFileList(), QStringList({first, second}));
}

TEST_F(MainWindowTest, CountsFollowTheDocument)
{
    EXPECT_EQ(child<QLabel>("statusNumSetsLabel")->text(), QStringLiteral("Current question sets (0):"));
    EXPECT_TRUE(child<QLabel>("statusNumQuestionsLabel")->text().startsWith(QStringLiteral("0 question")));
    const QString pages = child<QLabel>("statusNumPagesLabel")->text();
    EXPECT_TRUE(pages.endsWith(QStringLiteral(" pages"))) << pages.toStdString();
    // From a text such as "1.50 pages" this takes "1.50", and the next step takes "50", so two
    // decimals must show even when the last is a zero. A number without a point would leave an
    // empty part and fail.
    const QString number = pages.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(number.section(QLatin1Char('.'), 1).size(), 2) << pages.toStdString();
    // The label must show the measured length rounded to hundredths: 1.237 becomes 123.7, then
    // 124, then 1.24.
    EXPECT_DOUBLE_EQ(number.toDouble(), std::round(globalObject.ensureDocument().measureLength(false, false) * 100) / 100);
}

TEST_F(MainWindowTest, LargeIconsResizeToolbarAndToolButtons)
{
    QAction* large = child<QAction>("actionLargeToolbarIcons");
    for (bool on : {true, false}) {
        // trigger() flips the check mark, so the action is first set to the opposite: for on =
        // true it goes from unchecked to checked. The last round is false, which leaves the shared
        // preference at small icons for the tests that follow.
        large->setChecked(!on);
        large->trigger();
        EXPECT_EQ(globalObject.preferences.largeToolbarIcons != 0, on);
        const QSize expected = on ? QSize(32, 32) : QSize(16, 16);
        EXPECT_EQ(child<QToolBar>("mainToolBar")->iconSize(), expected);
        for (const char* name : {"ScrambleQuestionsButton", "onePageShorter", "onePageLonger", "respaceWithinEachPage"})
            EXPECT_EQ(child<QToolButton>(name)->iconSize(), expected) << name;
    }
}

TEST_F(MainWindowTest, SignInEntriesShowTheSignedOutState)
{
    EXPECT_TRUE(child<QAction>("actionVeyraSignIn")->isEnabled());
    EXPECT_FALSE(child<QAction>("actionVeyraSignOut")->isEnabled());
}

// Finds the box by its accessible name and returns null if there is none. The box belongs to the
// window, so it must be looked up again after the window is replaced.
QComboBox* zoomComboOf(const MainWindow& window)
{
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        if (combo->accessibleName() == QLatin1String("Zoom"))
            return combo;
    return nullptr;
}

TEST_F(MainWindowTest, StoredZoomIsUsedOnlyWhenItIsOneOfTheChoices)
{
    struct Row
    {
        // An invalid QVariant stands for a key that is absent from the store.
        QVariant stored;
        const char* shown;
    };
    // The order matters: 90 follows 200, so the fallback has to select 100% and not merely keep
    // the last choice. The text "large" converts to no number and must end the same way as 0.
    const Row rows[] = {
        {80, "80%"}, {200, "200%"}, {90, "100%"}, {0, "100%"}, {QStringLiteral("large"), "100%"}, {QVariant(), "100%"},
    };
    for (const Row& row : rows) {
        {
            // The inner block destroys this object, which writes its changes out, before the
            // window reads the store. Without clear() the value of the row before would remain,
            // and the last row would not test an absent key.
            QSettings settings;
            settings.clear();
            if (row.stored.isValid())
                settings.setValue(QStringLiteral("zoom"), row.stored);
        }
        window->loadSettings();
        EXPECT_EQ(zoomComboOf(*window)->currentText(), QLatin1String(row.shown)) << row.stored.toString().toStdString();
    }
}

TEST_F(MainWindowTest, FirstRunIsTheAbsenceOfTheGeometryKey)
{
    {
        QSettings settings;
        // A stored zoom does not end the first run, and neither does a geometry key in another
        // letter case. Only after saveWindowSettings, which writes mwGeometry, does the next load
        // report a later run.
        settings.setValue(QStringLiteral("zoom"), 80);
        settings.setValue(QStringLiteral("MWGEOMETRY"), QByteArray("x"));
    }
    window->loadSettings();
    EXPECT_TRUE(window->isFirstRun());

    window->saveWindowSettings();
    window->loadSettings();
    EXPECT_FALSE(window->isFirstRun());
}

TEST_F(MainWindowTest, WindowSettingsSurviveARestart)
{
    const QString recent = sandbox.folder() + QStringLiteral("/a/Test.zpc");
    createFile(recent);
    window->setCurrentFile(recent);
    zoomComboOf(*window)->setCurrentIndex(5); // 150%
    auto* splitter = child<QSplitter>("splitter");
    // The sizes are a request that the splitter fits to the space it has, so its resulting state
    // is read back and compared later, not the two numbers.
    splitter->setSizes({300, 200});
    const QByteArray splitterState = splitter->saveState();
    window->saveWindowSettings();

    const QStringList keys = QSettings().allKeys();
    for (const char* key : {"mwGeometry", "mwState", "dwSplitterGeometry", "dwSplitterState", "lastDir",
                            "recentFiles", "zoom"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    EXPECT_EQ(QSettings().value(QStringLiteral("zoom")).toInt(), 150);

    // The new window is built before the assignment frees the old one, so for a moment both exist
    // over the same document. The settings were saved above, before either step.
    window = std::make_unique<MainWindow>();
    window->loadSettings();
    EXPECT_EQ(zoomComboOf(*window)->currentText(), QStringLiteral("150%"));
    EXPECT_EQ(window->lastDirectory(), sandbox.folder() + QStringLiteral("/a"));
    EXPECT_EQ(window->recentFileList(), QStringList{recent});
    EXPECT_EQ(child<QSplitter>("splitter")->saveState(), splitterState);
    // The window is not shown in this test, so isVisible() would be false. isVisibleTo tells
    // whether the dock would appear once the window does.
    EXPECT_TRUE(child<QDockWidget>("dockWidget")->isVisibleTo(window.get()));
    EXPECT_FALSE(window->isFirstRun());
}

} // namespace

namespace {

TEST_F(MainWindowTest, ColourSchemeSwapsTheThemedPicturesOnly)
{
    // onePageShorter changes its picture too but is a button and no action, so it is checked
    // apart. actionUndo stands for the pictures that must stay the same.
    const char* themed[] = {"actionNew", "actionOpen", "actionSave", "actionMerge", "actionPrint",
                            "actionToggleAnswers", "actionScrambleChoices", "actionAllMultipleChoice",
                            "actionAllFreeResponse", "actionPresentation_View", "actionPunchHoles",
                            "actionScrambleQuestions"};
    // Draws the icon at one fixed size and converts it to a QImage, because QIcon has no equality
    // operator while images compare by content.
    auto picture = [this](const char* name) { return child<QAction>(name)->icon().pixmap(16, 16).toImage(); };
    std::vector<QImage> light;
    for (const char* name : themed)
        light.push_back(picture(name));
    const QImage undoLight = picture("actionUndo");
    const QImage shorterLight = child<QToolButton>("onePageShorter")->icon().pixmap(16, 16).toImage();

    // The palette belongs to the whole application, so it is put back at the end, or later tests
    // would start with the dark one. Only EXPECT checks stand between the two setPalette calls,
    // since a failed ASSERT would return with the dark palette still in place.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    window->toggleLightDarkMode();
    for (size_t i = 0; i < std::size(themed); ++i)
        EXPECT_NE(picture(themed[i]), light[i]) << themed[i];
    EXPECT_NE(child<QToolButton>("onePageShorter")->icon().pixmap(16, 16).toImage(), shorterLight);
    EXPECT_EQ(picture("actionUndo"), undoLight);

    QApplication::setPalette(original);
    window->toggleLightDarkMode();
    for (size_t i = 0; i < std::size(themed); ++i)
        EXPECT_EQ(picture(themed[i]), light[i]) << themed[i];
}

} // namespace

namespace {

TEST_F(MainWindowTest, EachDocumentChangeIsOneUndoStepAndRefreshesTheWindow)
{
    const auto* columns = child<QToolBar>("mainToolBar")->findChildren<QComboBox*>().last();
    const int before = window->undoCount();
    // Swaps between the two values, 1 to 2 and 2 to 1, so the document really changes whatever it
    // started with.
    const int other = 3 - globalObject.ensureDocument().numColumns();
    ASSERT_TRUE(globalObject.ensureDocument().setNumColumns(other));
    // The setter and this notification together make one undo step. The columns box must follow
    // through the callback, without the test touching it.
    globalObject.ensureDocument().markChanged(true);
    EXPECT_EQ(window->undoCount(), before + 1);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(columns->currentText(), QString::number(other));

    // False clears the modified mark but still adds an undo step, so the count goes up again.
    globalObject.ensureDocument().markChanged(false);
    EXPECT_EQ(window->undoCount(), before + 2);
    EXPECT_FALSE(window->isWindowModified());

    // Called directly without a snapshot, the window only refreshes.
    window->onDocumentChanged(false);
    EXPECT_EQ(window->undoCount(), before + 2);
}

TEST_F(MainWindowTest, DocumentChangesAfterTheWindowIsGoneReachNobody)
{
    int others = 0;
    MCallbackList& listeners = globalObject.ensureDocument().changeCallbacks();
    // Added while the window still lives, so it would also count a notification sent during the
    // window's destruction. The final count of 1 therefore stands for the markChanged call alone.
    const MCallbackList::Handle own = listeners.add([&others] { ++others; });
    window.reset();
    // A reset of the document at close notifies its listeners; a window
    // still among them would be called after it was freed.
    globalObject.ensureDocument().markChanged(true);
    // Has to happen before the test returns: the lambda refers to a local variable, and TearDown
    // resets the document, which notifies the listeners still in the list.
    listeners.remove(own);
    EXPECT_EQ(others, 1);
}

TEST_F(MainWindowTest, FocusedButtonKeysPressTheirButton)
{
    struct Row
    {
        const char* button;
        const char* action; // null: the key clicks the button itself
        QKeySequence key;
    };
    // Qt treats Return and Enter, the latter usually on the numeric keypad, as different keys, so
    // each row names the one to look for on its button.
    const Row rows[] = {
        {"NewToolbarButton", "actionNew", QKeySequence(Qt::Key_Return)},
        {"PrintToolbarButton", "actionPrint", QKeySequence(Qt::Key_Return)},
        {"HelpToolbarButton", "actionHelp", QKeySequence(Qt::Key_Return)},
        {"ModifyHeadingToolbarButton", "actionModifyHeading", QKeySequence(Qt::Key_Enter)},
        {"ScrambleChoicesToolbarButton", "actionScrambleChoices", QKeySequence(Qt::Key_Enter)},
        {"PunchHolesToolbarButton", "actionPunchHoles", QKeySequence(Qt::Key_Return)},
        {"onePageShorter", nullptr, QKeySequence(Qt::Key_Return)},
        {"onePageLonger", nullptr, QKeySequence(Qt::Key_Return)},
        {"respaceWithinEachPage", nullptr, QKeySequence(Qt::Key_Return)},
    };
    // Most of these are enabled only while the assignment has questions;
    // here only their keys count.
    for (const Row& row : rows) {
        // A disabled action ignores trigger() and a disabled button ignores click(), so the
        // shortcut would have no effect to count.
        if (row.action)
            child<QAction>(row.action)->setEnabled(true);
        else
            child<QWidget>(row.button)->setEnabled(true);
    }
    child<QWidget>("ScrambleQuestionsButton")->setEnabled(true);
    child<QAction>("actionScrambleQuestionsBySet")->setEnabled(true);
    // Commands that ask first are cancelled.
    ModalAnswerer answerer(QMessageBox::Cancel);

    for (const Row& row : rows) {
        auto* button = child<QAbstractButton>(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        QShortcut* found = nullptr;
        // Looks at direct children only, so a shortcut that belongs to a widget inside the button
        // is not taken for the button's own.
        for (QShortcut* shortcut : button->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
            if (shortcut->key() == row.key)
                found = shortcut;
        ASSERT_NE(found, nullptr) << row.button;
        // With this context the key answers only while the button itself has the focus, which is
        // what lets several buttons bind the same Return key without a clash.
        EXPECT_EQ(found->context(), Qt::WidgetShortcut) << row.button;

        // A command before this one (New) may have set the states afresh.
        if (row.action)
            child<QAction>(row.action)->setEnabled(true);
        else
            button->setEnabled(true);
        int pressed = 0;
        QMetaObject::Connection counter =
            row.action ? QObject::connect(child<QAction>(row.action), &QAction::triggered, [&] { ++pressed; })
                       : QObject::connect(button, &QAbstractButton::clicked, [&] { ++pressed; });
        // Emitting the signal stands in for the key press, so the window need not be shown, active
        // or focused. The key itself is covered by the lookup above.
        Q_EMIT found->activated();
        // The lambda refers to pressed, which ends with this round, so the connection is cut
        // before a later command can fire it again.
        QObject::disconnect(counter);
        EXPECT_EQ(pressed, 1) << row.button;
    }

    // Down opens the menu of the two menu buttons, also from a child.
    for (const char* name : {"ScrambleQuestionsButton", "DesiredLengthButton"}) {
        // Unlike the Return and Enter keys above, this one must also answer while a child of the
        // button has the focus, hence the other context below.
        const auto shortcuts = child<QWidget>(name)->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(shortcuts.size(), 1) << name;
        EXPECT_EQ(shortcuts.first()->key(), QKeySequence(Qt::Key_Down)) << name;
        EXPECT_EQ(shortcuts.first()->context(), Qt::WidgetWithChildrenShortcut) << name;
    }

    // The scramble button itself scrambles within each set.
    child<QWidget>("ScrambleQuestionsButton")->setEnabled(true);
    // Enabled once more, because the commands run in the loop may have disabled the button and its
    // action since the first time.
    child<QAction>("actionScrambleQuestionsBySet")->setEnabled(true);
    int bySet = 0;
    QObject::connect(child<QAction>("actionScrambleQuestionsBySet"), &QAction::triggered, [&] { ++bySet; });
    child<QToolButton>("ScrambleQuestionsButton")->click();
    EXPECT_EQ(bySet, 1);
}

} // namespace
