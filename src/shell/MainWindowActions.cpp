/*
 * Fills in the parts of the main window that are built by code on top of its Ui object: toolbar
 * combos and buttons, menus, shortcuts, accessible names and the Tab order. One table,
 * kToolbarButtons, drives naming, key handling and focus order, so these three stay in step. The
 * order of calls matters: addToolbarExtras creates desiredLengthButton, which nameToolbarButtons
 * and addButtonShortcuts then use without a check, and scrambleButton must be set before those two
 * and setFocusChain. What the user picks ends in MainWindow slots through signal connections.
 */
#include "shell/MainWindow.h"

#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "view/MScreenAssignment.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// Ties an action to the object name its toolbar button gets. The action is held as a pointer to
// member, so the table can be constexpr although no Ui object exists yet; users resolve it with
// (*ui).*entry.action.
struct ToolbarButtonName
{
    QAction* Ui::MainWindow::*action;
    const char* objectName;
};

// The toolbar's action buttons, left to right.
constexpr ToolbarButtonName kToolbarButtons[] = {
    {&Ui::MainWindow::actionNew, "NewToolbarButton"},
    {&Ui::MainWindow::actionOpen, "OpenToolbarButton"},
    {&Ui::MainWindow::actionSave, "SaveToolbarButton"},
    {&Ui::MainWindow::actionMerge, "MergeToolbarButton"},
    {&Ui::MainWindow::actionPrint, "PrintToolbarButton"},
    {&Ui::MainWindow::actionUndo, "UndoToolbarButton"},
    {&Ui::MainWindow::actionRedo, "RedoToolbarButton"},
    {&Ui::MainWindow::actionScale, "ScaleAssignmentToolbarButton"},
    {&Ui::MainWindow::actionModifyHeading, "ModifyHeadingToolbarButton"},
    {&Ui::MainWindow::actionStartingNumber, "StartingNumberToolbarButton"},
    {&Ui::MainWindow::actionToggleAnswers, "ToggleAnswersToolbarButton"},
    {&Ui::MainWindow::actionScrambleChoices, "ScrambleChoicesToolbarButton"},
    {&Ui::MainWindow::actionRegenerateAll, "RegenerateAllToolbarButton"},
    {&Ui::MainWindow::actionAllMultipleChoice, "ChangeToMultipleChoiceToolbarButton"},
    {&Ui::MainWindow::actionAllFreeResponse, "ChangeToFreeResponseToolbarButton"},
    {&Ui::MainWindow::actionPresentation_View, "PresentationViewToolbarButton"},
    {&Ui::MainWindow::actionPunchHoles, "PunchHolesToolbarButton"},
    {&Ui::MainWindow::actionHelp, "HelpToolbarButton"},
};

// Each percentage is also stored as the item's data. Resetting the layout looks up 100 there, so
// without that entry the reset would leave the zoom as it is.
constexpr int kZoomPercents[] = {25, 50, 80, 100, 120, 150, 200};
constexpr int kDesiredLengthPages = 10;

// Makes owner both the parent of the shortcut and the context of the connection, so shortcut and
// handler go away with the widget. With Qt::WidgetShortcut the keys work only while owner itself
// has the focus, which lets many buttons share Return without ambiguity.
void addShortcut(QWidget* owner, const QKeySequence& keys, Qt::ShortcutContext context,
                 const std::function<void()>& handler)
{
    auto* shortcut = new QShortcut(keys, owner);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, owner, handler);
}

} // namespace

// Each widget gets the toolbar as its parent, which therefore owns it. The combos carry their
// numbers as item data, and the slots read that data rather than the translated text.
void MainWindow::addToolbarExtras()
{
    QToolBar* toolBar = ui->mainToolBar;

    toolBar->addSeparator();
    zoomCombo = new QComboBox(toolBar);
    zoomCombo->setAccessibleName(tr("Zoom"));
    for (int percent : kZoomPercents)
        zoomCombo->addItem(tr("%1%").arg(percent), percent);
    // Connected once filled, so that filling it calls nothing.
    connect(zoomCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onZoomComboChanged);
    toolBar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), toolBar));
    toolBar->addWidget(zoomCombo);

    toolBar->addSeparator();
    desiredLengthButton = new QPushButton(tr("Desired Length"), toolBar);
    auto* lengthMenu = new QMenu(desiredLengthButton);
    for (int pages = 1; pages <= kDesiredLengthPages; ++pages) {
        QAction* entry = lengthMenu->addAction(pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages));
        // onDesiredLengthChanged takes the page count from here and ignores an action whose data
        // is not a positive number. The menu reports all ten entries through the one triggered
        // signal connected below.
        entry->setData(pages);
    }
    desiredLengthButton->setMenu(lengthMenu);
    connect(lengthMenu, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    toolBar->addWidget(desiredLengthButton);

    toolBar->addSeparator();
    columnsCombo = new QComboBox(toolBar);
    columnsCombo->setAccessibleName(tr("Columns"));
    columnsCombo->addItem(QStringLiteral("1"), 1);
    columnsCombo->addItem(QStringLiteral("2"), 2);
    connect(columnsCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onNumColumnsComboChanged);
    toolBar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), toolBar));
    toolBar->addWidget(columnsCombo);
    // One column is index 0 and two columns are index 1, hence the minus one. The slot is already
    // connected, so a document with two columns calls onNumColumnsComboChanged(1) here; that marks
    // the assignment changed only if setNumColumns(2) reports a change.
    columnsCombo->setCurrentIndex(globalObject.ensureDocument().numColumns() - 1);
}

// The menu is attached to actionScrambleQuestions and also kept in ui->scrambleMenu; the window
// owns it as its parent. A default action only sets how the entry stands out in the menu, it does
// not run it.
void MainWindow::createScrambleMenu()
{
    auto* menu = new QMenu(QStringLiteral("Scramble Menu"), this);
    menu->addActions({ui->actionScrambleQuestionsByDirections, ui->actionScrambleQuestionsBySet,
                      ui->actionScrambleQuestionsAll, ui->actionConsolidateQuestionSets,
                      ui->actionRegroupByDirections});
    menu->setDefaultAction(ui->actionScrambleQuestionsBySet);
    ui->actionScrambleQuestions->setMenu(menu);
    ui->scrambleMenu = menu;
}

// StrongFocus lets a button take the focus by Tab and by click, which the focus-bound shortcuts
// and the Tab order depend on. Each action in the table must already be on mainToolBar:
// widgetForAction returns null for one that is not, and the result is used unchecked.
void MainWindow::nameToolbarButtons()
{
    scrambleButton->setFocusPolicy(Qt::StrongFocus);
    scrambleButton->setObjectName(QStringLiteral("ScrambleQuestionsButton"));
    desiredLengthButton->setFocusPolicy(Qt::StrongFocus);
    desiredLengthButton->setObjectName(QStringLiteral("DesiredLengthButton"));
    for (const ToolbarButtonName& entry : kToolbarButtons) {
        QWidget* button = ui->mainToolBar->widgetForAction((*ui).*entry.action);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setObjectName(QLatin1String(entry.objectName));
    }
}

void MainWindow::addButtonShortcuts()
{
    // Toolbar buttons take the keyboard focus, so the keys that press a
    // focused button must work on them too.
    for (const ToolbarButtonName& entry : kToolbarButtons) {
        QAction* action = (*ui).*entry.action;
        QWidget* button = ui->mainToolBar->widgetForAction(action);
        // The lambda copies the action pointer, so it stays valid after the loop variable is gone.
        // Key_Return is the main key and Key_Enter the one on the keypad; Qt treats them as
        // different keys, so the second needs a shortcut of its own.
        addShortcut(button, QKeySequence(Qt::Key_Return), Qt::WidgetShortcut, [action] { action->trigger(); });
        if (action == ui->actionModifyHeading || action == ui->actionScrambleChoices)
            addShortcut(button, QKeySequence(Qt::Key_Enter), Qt::WidgetShortcut, [action] { action->trigger(); });
    }
    QToolButton* scramble = scrambleButton;
    // Down opens the drop-down of a focused button. The pointers are copied into locals so that
    // the lambdas need not capture the window.
    addShortcut(scramble, QKeySequence(Qt::Key_Down), Qt::WidgetWithChildrenShortcut,
                [scramble] { scramble->showMenu(); });
    QPushButton* length = desiredLengthButton;
    addShortcut(length, QKeySequence(Qt::Key_Down), Qt::WidgetWithChildrenShortcut, [length] { length->showMenu(); });
    // These are plain buttons without a table entry, so click() is used; it emits clicked and
    // thereby runs the same slot as the mouse.
    for (QToolButton* button : {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
        addShortcut(button, QKeySequence(Qt::Key_Return), Qt::WidgetShortcut, [button] { button->click(); });
}

// Lists the widgets in the wanted order and then links each to its predecessor. The links must be
// made from front to back, since setTabOrder moves its second widget to just behind the first. The
// scramble button has no table entry and is slotted in ahead of the one for scrambling choices: 8
// widgets, 18 table buttons and this one give 27, joined by 26 calls.
void MainWindow::setFocusChain()
{
    QList<QWidget*> chain{ui->searchFilter,   ui->listOrder,         ui->listWidget,
                          ui->onePageShorter, ui->onePageLonger,     ui->respaceWithinEachPage,
                          ui->currentGenerators, ui->scrollAreaWidgetContents};
    for (const ToolbarButtonName& entry : kToolbarButtons) {
        QAction* action = (*ui).*entry.action;
        if (action == ui->actionScrambleChoices)
            chain.append(scrambleButton);
        chain.append(ui->mainToolBar->widgetForAction(action));
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Creates a fixed pool of hidden entries with placeholder text; updateRecentFileActions later
// gives them a path and shows as many as needed. Inserting each one directly before Exit puts it
// behind those already there, so the menu order follows the index.
void MainWindow::createRecentFileActions()
{
    for (int i = 0; i < kRecentFileActionCount; ++i) {
        auto* action = new QAction(this);
        action->setText(QStringLiteral("Sample %1").arg(i));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::onRecentFile_triggered);
        recentFileActions[size_t(i)] = action;
        ui->menu_File->insertAction(ui->actionExit, action);
    }
    // Inserted last, the separator lands between the recent files and Exit. It is kept in a member
    // because it is hidden while there are no recent files.
    recentFilesSeparator = new QAction(this);
    recentFilesSeparator->setSeparator(true);
    ui->menu_File->insertAction(ui->actionExit, recentFilesSeparator);
}

// A standard key resolves to the platform's own binding. Where the platform defines none, the
// sequence is empty and the action simply has no key.
void MainWindow::setStandardShortcuts()
{
    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    ui->actionPrint->setShortcut(QKeySequence::Print);
    ui->actionExit->setShortcut(QKeySequence::Quit);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
}

// Builds the commands on one question set from a table, in three passes: create the actions, lay
// out the context menu, then connect. The menu needs the member pointers filled by the first pass.
void MainWindow::createQuestionSetActions()
{
    struct SetAction
    {
        QAction* MainWindow::*member;
        const char* text;
        QList<QKeySequence> shortcuts;
        void (MainWindow::*slot)();
    };
    // QT_TR_NOOP only marks a text for translation; tr() translates it when the action is made.
    // Increase space has two keys because plus often shares a key with the equals sign, so it
    // works with or without Shift. Text after a tab is drawn in the menu's shortcut column, which
    // shows Shift-Click as a hint without binding it.
    const SetAction table[] = {
        {&MainWindow::actionSetModify, QT_TR_NOOP("Change options for this set"), {}, &MainWindow::onSetModify},
        {&MainWindow::actionSetRegenerate, QT_TR_NOOP("Regenerate this set"), {QKeySequence(Qt::ALT | Qt::Key_8)},
         &MainWindow::onSetRegenerate},
        {&MainWindow::actionSetDelete, QT_TR_NOOP("Delete this set"), {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         &MainWindow::onSetDelete},
        {&MainWindow::actionSetChangeDirections, QT_TR_NOOP("Change the directions"), {},
         &MainWindow::onSetChangeDirections},
        // No key: Alt+F opens the File menu, and a second owner of it in the
        // window would leave both unanswered.
        {&MainWindow::actionSetToFreeResponse, QT_TR_NOOP("Change to free response"), {},
         &MainWindow::onSetToFreeResponse},
        {&MainWindow::actionSetToMultipleChoice, QT_TR_NOOP("Change to multiple choice"),
         {QKeySequence(Qt::ALT | Qt::Key_M)}, &MainWindow::onSetToMultipleChoice},
        {&MainWindow::actionSetScrambleQuestions, QT_TR_NOOP("Scramble questions"),
         {QKeySequence(Qt::ALT | Qt::Key_Q)}, &MainWindow::onSetScrambleQuestions},
        {&MainWindow::actionSetScrambleChoices, QT_TR_NOOP("Scramble choices"), {QKeySequence(Qt::ALT | Qt::Key_C)},
         &MainWindow::onSetScrambleChoices},
        {&MainWindow::actionSetIncreaseSpace, QT_TR_NOOP("Increase space"),
         {QKeySequence(Qt::ALT | Qt::Key_Plus), QKeySequence(Qt::ALT | Qt::Key_Equal)},
         &MainWindow::onSetIncreaseSpace},
        {&MainWindow::actionSetDecreaseSpace, QT_TR_NOOP("Decrease space"), {QKeySequence(Qt::ALT | Qt::Key_Minus)},
         &MainWindow::onSetDecreaseSpace},
        {&MainWindow::actionSetMoveUp, QT_TR_NOOP("Move up"), {QKeySequence(Qt::ALT | Qt::Key_Up)},
         &MainWindow::onSetMoveUp},
        {&MainWindow::actionSetMoveDown, QT_TR_NOOP("Move down"), {QKeySequence(Qt::ALT | Qt::Key_Down)},
         &MainWindow::onSetMoveDown},
        {&MainWindow::actionSetHighlight, QT_TR_NOOP("Highlight these questions\tShift-Click"), {},
         &MainWindow::onSetHighlight},
    };
    for (const SetAction& row : table) {
        auto* action = new QAction(tr(row.text), this);
        action->setShortcuts(row.shortcuts);
        action->setShortcutVisibleInContextMenu(!row.shortcuts.isEmpty());
        this->*row.member = action;
    }

    questionSetMenu = new QMenu(this);
    questionSetMenu->addActions({actionSetModify, actionSetRegenerate, actionSetDelete, actionSetChangeDirections});
    questionSetMenu->addSeparator();
    questionSetMenu->addActions(
        {actionSetToFreeResponse, actionSetToMultipleChoice, actionSetScrambleQuestions, actionSetScrambleChoices});
    questionSetMenu->addSeparator();
    questionSetMenu->addActions({actionSetIncreaseSpace, actionSetDecreaseSpace});
    questionSetMenu->addSeparator();
    questionSetMenu->addActions({actionSetMoveUp, actionSetMoveDown});
    questionSetMenu->addSeparator();
    questionSetMenu->addAction(actionSetHighlight);

    // Added to the window as well, so that their keys work wherever the
    // focus is in it.
    for (const SetAction& row : table) {
        addAction(this->*row.member);
        connect(this->*row.member, &QAction::triggered, this, row.slot);
    }
    // Activating a set in the list does the same as the first menu entry; the slot takes no
    // arguments, so the activated item is not passed on.
    connect(ui->currentGenerators, &QListWidget::itemActivated, this, &MainWindow::onSetModify);
    ui->currentGenerators->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->currentGenerators, &QWidget::customContextMenuRequested, this, &MainWindow::questionSetContextMenu);
}
