// The presentation window: its form, panes and layouts, navigation, the
// fresh questions of review mode, its keys and its settings. Printing the
// panes is in MPresentationViewPrinting.cpp.

#include "view/MPresentationView.h"

#include "core/ImageHelpers.h"
#include "model/DocumentSets.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"
#include "view/MPresentationViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// readSettings and writeSettings find the values only under this group name. With another name the
// values saved so far would no longer be found, and readSettings would fall back to its defaults.
constexpr const char* kSettingsGroup = "Isolate";
constexpr const char* kWindowGroup = "Window";
// A slider step, not a percentage: onZoomChanged turns 7 into kZoomBase + 7 * kZoomStep.
constexpr int kDefaultZoomStep = 7;
// Equal halves: the splitters share their room by these proportions.
constexpr int kEvenSplit = 2000;
constexpr int kFrameSideMargin = 20;
// Length and thickness are meant along and across the slider; onToolbarOrientationChanged decides
// which of them is the width.
constexpr int kSliderLength = 120;
constexpr int kSliderMinimumLength = 50;
constexpr int kSliderThickness = 19;
constexpr int kLightFrameGrey = 255;
constexpr int kDarkFrameGrey = 240;

// Which of the four pane widgets (top-left, top-right, bottom-left,
// bottom-right) each layout fills, in the order of the questions.
const std::vector<int>& panesOfLayout(int code)
{
    // The place in a row is the offset from the current question, the value is the pane widget.
    // With {0, 2} and current question 5, question 5 goes to the top-left pane and question 6 to
    // the bottom-left one. The rows must agree with the frames that setProblemSetup leaves
    // visible, or a question would land in a hidden pane.
    static const std::vector<int> layouts[] = {{0}, {0, 1}, {0, 2}, {0, 1, 2}, {0, 1, 2, 3}};
    // A code outside 0 to 4, which the stored settings could supply, counts as the four-pane
    // layout. The default branch of setProblemSetup does the same.
    return (code >= 0 && code < 5) ? layouts[code] : layouts[4];
}

// The name is the file name without its ending and may hold spaces: "Print Dark" becomes
// ":/res/Toolbar/Print Dark.svg".
QIcon presentationIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/Toolbar/") + QLatin1String(name) + QStringLiteral(".svg"));
}

// Read-only copies and custom questions cannot make new questions here.
bool canRegenerateSet(const MGenerator* set)
{
    // A null set gives false, so callers can pass on the result of a lookup without testing it
    // first.
    return set && !isReadOnlySet(*set) && !set->isCustomQuestionSet();
}

} // namespace

// Plain pointers to the widgets and actions of the window. Their Qt parents own them; destroying
// the Form deletes none of them.
struct MPresentationView::Form
{
    QWidget* centralwidget = nullptr;
    // The outer splitter, which holds the two columns side by side: splitter is the left one,
    // splitter_2 the right one.
    QSplitter* splitter_3 = nullptr;
    QSplitter* splitter = nullptr;
    QSplitter* splitter_2 = nullptr;
    // Both arrays use the pane order of panesOfLayout, and the frame at an index contains the pane
    // at the same index.
    std::array<QFrame*, kPaneCount> frames{};
    std::array<MPresentationViewWidget*, kPaneCount> panes{};
    QToolBar* toolBar = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menuShow = nullptr;

    QAction* actionPrint = nullptr;
    QAction* actionShowNumbers = nullptr;
    QAction* actionShowDirections = nullptr;
    QAction* actionShowLines = nullptr;
    QAction* actionShowAnswers = nullptr;
    QAction* actionAutoHide = nullptr;
    QAction* actionRegenerate = nullptr;
    QAction* actionDiscard = nullptr;
    QAction* actionReplace = nullptr;
    QAction* actionAdd = nullptr;
    QAction* actionPrevious = nullptr;
    QAction* actionNext = nullptr;
    QAction* actionJump = nullptr;
    // The index is the layout code, which setProblemSetup compares with the code it is given.
    std::array<QAction*, 5> layoutActions{};
};

// The order of the steps matters. The form comes first, since everything else reaches through
// m_form; the tool bar creates the zoom slider that setUpKeyboard and readSettings use; and the
// current number must be set before readSettings, whose call of setProblemSetup already looks up
// questions to show.
MPresentationView::MPresentationView(QWidget* parent, int startNumber) : QMainWindow(parent)
{
    m_watcher = new MSystemWatcher(this, this);
    m_printIcon = presentationIcon("Print");
    m_printIconDark = presentationIcon("Print Dark");
    m_answersIcon = presentationIcon("Show Hide");
    m_answersIconDark = presentationIcon("Show Hide Dark");
    m_autoHideIcon = presentationIcon("Hide Answer Change");
    m_autoHideIconDark = presentationIcon("Hide Answer Change Dark");
    m_directionsIcon = presentationIcon("Show Directions");
    m_directionsIconDark = presentationIcon("Show Directions Dark");
    m_linesIcon = presentationIcon("Show Lines");
    m_linesIconDark = presentationIcon("Show Lines Dark");
    m_numbersIcon = presentationIcon("Show Numbers");
    m_numbersIconDark = presentationIcon("Show Numbers Dark");

    buildForm();
    Form& f = *m_form;
    // The tool bar is the only way to most commands: it may not be hidden
    // from the context menu.
    f.toolBar->toggleViewAction()->setVisible(false);
    // Called by hand for the first time, because the signal connected below only reports later
    // changes. The icons must be loaded by now.
    updateForDarkLightMode();
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MPresentationView::updateForDarkLightMode);
    // eventFilter waits for the menu bar's paint events to take the focus back from it.
    f.menuBar->installEventFilter(this);
    f.toolBar->setIconSize(QSize(16, 16));
    f.toolBar->setIconSize(globalObject.preferences.toolbarIconSize());
    buildToolBar();

    // Kept for closeEvent, and read before readSettings gives the panes their first questions.
    m_savedAnswersRevealed = document().answersRevealed() != 0;
    setWindowTitle(globalObject.programInfo.m_trFullName);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    // Connected by hand, since the slot's name contains no object name that connectSlotsByName
    // could match. The outer splitter is left out: it has no twin to be kept level with.
    connect(f.splitter, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(f.splitter_2, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    // A start number of 0 stands for question 1; other numbers are taken as they are.
    m_currentNumber = startNumber == 0 ? 1 : startNumber;
    for (QFrame* frame : f.frames)
        frame->setAutoFillBackground(true);
    setUpKeyboard();
    showNavigation(true);
    readSettings();
    // The slider signals only when its value changes. If the stored step equals the one it already
    // has, such as 0, readSettings causes no signal, and without this call the label would stay
    // empty and the panes would not be given their zoom.
    onZoomChanged(m_zoomSlider->value());
    // moveTo normally does this after a change of number, but the first number was set without it.
    updateNavigationActions();
    updateRegenerateAction();
    watchColorScheme(this);
}

// Defined here, where Form is a complete type: the unique_ptr that owns it could not delete it
// from the header.
MPresentationView::~MPresentationView() = default;

// The window keeps no reference of its own; callers ask the global object again each time.
MDocument& MPresentationView::document()
{
    return globalObject.ensureDocument();
}

// Creates the widget tree, then the actions, then connects the slots by name. It must run once,
// before anything uses m_form.
void MPresentationView::buildForm()
{
    m_form = std::make_unique<Form>();
    Form& f = *m_form;
    setObjectName(QStringLiteral("MPresentationView"));
    resize(1204, 586);
    // While this window is shown, the other windows of the program take no input.
    setWindowModality(Qt::ApplicationModal);

    f.centralwidget = new QWidget(this);
    f.centralwidget->setObjectName(QStringLiteral("centralwidget"));
    f.centralwidget->setAccessibleName(tr("Presented questions"));
    f.centralwidget->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(f.centralwidget);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));

    // The grid is one horizontal splitter holding two vertical ones. Each column therefore has a
    // row divider of its own, and on_splitterMoved keeps the two in step.
    f.splitter_3 = new QSplitter(Qt::Horizontal, f.centralwidget);
    f.splitter_3->setObjectName(QStringLiteral("splitter_3"));
    f.splitter_3->setFrameShape(QFrame::NoFrame);
    f.splitter_3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Dragging a divider cannot squeeze a pane down to nothing; only setProblemSetup hides panes.
    f.splitter_3->setChildrenCollapsible(false);
    outer->addWidget(f.splitter_3);
    // A splitter takes in widgets created as its children in the order of their creation, so this
    // column must be made before splitter_2 to stand on the left.
    f.splitter = new QSplitter(Qt::Vertical, f.splitter_3);
    f.splitter->setObjectName(QStringLiteral("splitter"));
    f.splitter->setChildrenCollapsible(false);
    f.splitter_2 = new QSplitter(Qt::Vertical, f.splitter_3);
    f.splitter_2->setObjectName(QStringLiteral("splitter_2"));
    f.splitter_2->setChildrenCollapsible(false);

    // Pane order TL, TR, BL, BR; the left column holds TL over BL.
    struct PaneName
    {
        const char* frame;
        const char* layout;
        const char* widget;
        QSplitter* column;
    };
    // The position in this table is the pane index; the last entry of a row says which column the
    // pane belongs to.
    const PaneName names[kPaneCount] = {
        {"frameTL", "verticalLayout", "questionWidgetTL", f.splitter},
        {"frameTR", "verticalLayout_3", "questionWidgetTR", f.splitter_2},
        {"frameBL", "verticalLayout_2", "questionWidgetBL", f.splitter},
        {"frameBR", "verticalLayout_4", "questionWidgetBR", f.splitter_2},
    };
    // Within a column the top pane must be added before the bottom one: 0 before 2 on the left, 1
    // before 3 on the right. Whatever the order of creation, a pane is stored under its own index.
    for (int i : {0, 2, 1, 3}) {
        auto* frame = new QFrame(names[i].column);
        frame->setObjectName(QLatin1String(names[i].frame));
        frame->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(frame);
        layout->setObjectName(QLatin1String(names[i].layout));
        // Only the side margins are changed; top and bottom keep what the style gave them.
        layout->setContentsMargins(kFrameSideMargin, layout->contentsMargins().top(), kFrameSideMargin,
                                   layout->contentsMargins().bottom());
        auto* pane = new MPresentationViewWidget(frame);
        pane->setObjectName(QLatin1String(names[i].widget));
        layout->addWidget(pane);
        names[i].column->addWidget(frame);
        f.frames[size_t(i)] = frame;
        f.panes[size_t(i)] = pane;
    }
    setCentralWidget(f.centralwidget);

    f.toolBar = new QToolBar(this);
    // saveState and restoreState recognise the tool bar by this name. Renaming it would lose its
    // stored position.
    f.toolBar->setObjectName(QStringLiteral("toolBar"));
    f.toolBar->setFloatable(false);
    f.toolBar->setWindowTitle(QString());
    addToolBar(Qt::TopToolBarArea, f.toolBar);
    f.menuBar = new QMenuBar(this);
    f.menuBar->setObjectName(QStringLiteral("menuBar"));
    f.menuShow = new QMenu(f.menuBar);
    f.menuShow->setObjectName(QStringLiteral("menuShow"));
    f.menuShow->setTitle(tr("Show"));
    f.menuBar->addMenu(f.menuShow);
    setMenuBar(f.menuBar);

    // The actions have to exist before the menu takes them and before connectSlotsByName looks for
    // them among the children of the window.
    buildActions();
    f.menuShow->addActions(
        {f.actionShowNumbers, f.actionShowDirections, f.actionShowLines, f.actionShowAnswers, f.actionAutoHide});
    // Connects slots named on_<object name>_<signal> to the children with those object names. If
    // an action or its slot is renamed alone, the code still compiles but the command stops
    // working.
    QMetaObject::connectSlotsByName(this);
}

// Creates the actions from two tables. The first stores its actions in named members of Form, the
// second in layoutActions by position. A new row in the first table needs a member to go with it.
void MPresentationView::buildActions()
{
    Form& f = *m_form;
    struct Row
    {
        // A pointer to a member of Form, so that one loop can fill differently named members.
        QAction* Form::* member;
        // Becomes the object name, and so must match the middle part of the slot's name.
        const char* name;
        const char* text;
        const char* toolTip;
        // Null means that the action has no shortcut.
        const char* shortcut;
        bool checkable;
        const char* icon;
    };
    // The icons of the actions that follow the colour scheme are set by
    // updateForDarkLightMode.
    const Row rows[] = {
        {&Form::actionPrint, "actionPrint", QT_TR_NOOP("Print..."), QT_TR_NOOP("Print"), "Ctrl+P", false, nullptr},
        {&Form::actionShowNumbers, "actionShowNumbers", QT_TR_NOOP("Question numbers"),
         QT_TR_NOOP("Display question numbers"), nullptr, true, nullptr},
        {&Form::actionShowDirections, "actionShowDirections", QT_TR_NOOP("Directions"),
         QT_TR_NOOP("Display directions"), nullptr, true, nullptr},
        {&Form::actionShowLines, "actionShowLines", QT_TR_NOOP("Lines"), QT_TR_NOOP("Draw lines for showing work"),
         nullptr, true, nullptr},
        {&Form::actionShowAnswers, "actionShowAnswers", QT_TR_NOOP("Answers"), QT_TR_NOOP("Reveal the answers"), "A",
         true, nullptr},
        {&Form::actionAutoHide, "actionAutoHide", QT_TR_NOOP("Hide answers when questions change"),
         QT_TR_NOOP("Hide answers when the questions change"), nullptr, true, nullptr},
        {&Form::actionRegenerate, "actionRegenerate", QT_TR_NOOP("regenerate"),
         QT_TR_NOOP("Generate new questions like these"), nullptr, false, "Regen"},
        {&Form::actionDiscard, "actionDiscard", QT_TR_NOOP("Discard"), QT_TR_NOOP("Discard"), "Del", false,
         "Discard Questions"},
        {&Form::actionReplace, "actionReplace", QT_TR_NOOP("Replace"), QT_TR_NOOP("Replace old questions with these"),
         nullptr, false, "Replace Questions"},
        {&Form::actionAdd, "actionAdd", QT_TR_NOOP("Add"), QT_TR_NOOP("Add these questions to the worksheet"), nullptr,
         false, "Add Questions"},
        {&Form::actionPrevious, "actionPrevious", QT_TR_NOOP("Previous"), QT_TR_NOOP("Previous"), nullptr, false,
         "Prev"},
        {&Form::actionNext, "actionNext", QT_TR_NOOP("Next"), QT_TR_NOOP("Next"), nullptr, false, "Next"},
        {&Form::actionJump, "actionJump", QT_TR_NOOP("Jump to question..."), QT_TR_NOOP("Jump to..."), "J", false,
         "Jump"},
    };
    for (const Row& row : rows) {
        // The window as parent owns the action and makes it a child that connectSlotsByName can
        // find.
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        action->setText(tr(row.text));
        action->setToolTip(tr(row.toolTip));
        if (row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        action->setCheckable(row.checkable);
        if (row.icon)
            action->setIcon(presentationIcon(row.icon));
        // For the first row this is f.actionPrint = action.
        f.*row.member = action;
    }

    struct LayoutRow
    {
        const char* name;
        const char* text;
        const char* toolTip;
        const char* shortcut;
        const char* icon;
    };
    // The order is that of the layout codes, since the index of a row becomes the index in
    // layoutActions. Moving a row would make setProblemSetup tick the wrong button.
    const LayoutRow layouts[] = {
        {"actionShowOneQuestion", QT_TR_NOOP("One question"), QT_TR_NOOP("Display one question at a time"), "1",
         "Layout 1"},
        {"actionShowTwoQuestionsLeftRight", QT_TR_NOOP("Two questions (left/right)"),
         QT_TR_NOOP("Display two questions at a time (left/right)"), "2", "Layout 2V"},
        {"actionShowTwoQuestionsTopBottom", QT_TR_NOOP("Two questions (top/bottom)"),
         QT_TR_NOOP("Display two questions at a time (top/bottom)"), nullptr, "Layout 2H"},
        {"actionShowThreeQuestions", QT_TR_NOOP("Three questions"), QT_TR_NOOP("Display three questions at a time"),
         "3", "Layout 3"},
        {"actionShowFourQuestions", QT_TR_NOOP("Four questions"), QT_TR_NOOP("Display four questions at a time"), "4",
         "Layout 4"},
    };
    for (size_t i = 0; i < std::size(layouts); ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(layouts[i].name));
        action->setText(tr(layouts[i].text));
        action->setToolTip(tr(layouts[i].toolTip));
        if (layouts[i].shortcut)
            action->setShortcut(QKeySequence(QLatin1String(layouts[i].shortcut)));
        action->setCheckable(true);
        action->setIcon(presentationIcon(layouts[i].icon));
        f.layoutActions[i] = action;
    }
}

void MPresentationView::buildToolBar()
{
    Form& f = *m_form;
    QToolBar* bar = f.toolBar;
    bar->addAction(f.actionPrint);
    bar->addSeparator();
    bar->addActions(
        {f.actionShowNumbers, f.actionShowDirections, f.actionShowLines, f.actionShowAnswers, f.actionAutoHide});

    auto* spacer = new QLabel(QStringLiteral("  "), bar);
    spacer->setAccessibleName(QStringLiteral("Spacer1"));
    bar->addWidget(spacer);

    m_zoomSlider = new QSlider(Qt::Horizontal, bar);
    // The slider holds steps from 0 to kZoomSteps and clamps values beyond them, so neither a
    // stored step nor a key press can leave the range.
    m_zoomSlider->setRange(0, kZoomSteps);
    m_zoomSlider->setToolTip(tr("Zoom"));
    m_zoomSlider->setMaximumWidth(kSliderLength);
    m_zoomSlider->setMaximumHeight(kSliderLength);
    m_zoomSlider->setMinimumWidth(kSliderMinimumLength);
    bar->addWidget(m_zoomSlider);

    m_zoomLabel = new QLabel(bar);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    // Room for the widest percentage, so the tool bar does not shift as the
    // zoom changes.
    m_zoomLabel->setText(QStringLiteral("  888% "));
    // Must be measured while the sample text is still in the label; the text is cleared once the
    // width is fixed.
    const QSize widest = m_zoomLabel->sizeHint();
    m_zoomLabel->setMinimumWidth(widest.width());
    m_zoomLabel->setMaximumHeight(widest.height());
    m_zoomLabel->clear();
    bar->addWidget(m_zoomLabel);

    bar->addSeparator();
    bar->addAction(f.actionRegenerate);
    bar->addSeparator();
    // Commands of both modes are put on the bar together; showNavigation then shows one group and
    // hides the other.
    bar->addActions({f.actionDiscard, f.actionReplace, f.actionAdd, f.actionPrevious, f.actionJump, f.actionNext});
    bar->addSeparator();
    for (QAction* action : f.layoutActions)
        bar->addAction(action);

    // Connected before readSettings runs, so that a restored step reaches the label and the panes.
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(bar, &QToolBar::orientationChanged, this, &MPresentationView::onToolbarOrientationChanged);
    // The signal comes only when the orientation changes, so the starting one is applied here.
    onToolbarOrientationChanged(bar->orientation());
    m_zoomSlider->setFocusPolicy(Qt::StrongFocus);
    m_zoomSlider->setAccessibleName(tr("Zoom"));
    // The filter sees the keys before the slider does. Otherwise a focused slider would use Left
    // and Right for itself, and they would not change the question.
    m_zoomSlider->installEventFilter(this);
}

// Makes the tool bar usable without a mouse: its buttons take the focus, pass their keys to
// eventFilter, follow a fixed Tab order and answer to Return. It needs the finished tool bar,
// because it asks the bar for the widget of each action.
void MPresentationView::setUpKeyboard()
{
    Form& f = *m_form;
    const QList<QAction*> actions = f.toolBar->actions();
    for (QAction* action : actions) {
        // Separators, the spacer and the slider are not tool buttons; the cast gives null for them
        // and they are passed over.
        auto* button = qobject_cast<QToolButton*>(f.toolBar->widgetForAction(action));
        if (!button)
            continue;
        button->setFocusPolicy(Qt::StrongFocus);
        // Key presses go to the widget with the focus first, so the filter has to sit on the
        // buttons for arrows and Escape to work wherever the focus is.
        button->installEventFilter(this);
    }
    // Keys that reach the window itself (after the menu bar gave the focus
    // back to it) behave as on the tool bar.
    installEventFilter(this);

    // The Tab order from left to right, with the slider between the display options and the
    // question commands.
    QList<QWidget*> chain;
    for (QAction* action : {f.actionPrint, f.actionShowNumbers, f.actionShowDirections, f.actionShowLines,
                            f.actionShowAnswers, f.actionAutoHide}) {
        chain.append(f.toolBar->widgetForAction(action));
    }
    chain.append(m_zoomSlider);
    for (QAction* action : {f.actionRegenerate, f.actionPrevious, f.actionJump, f.actionNext})
        chain.append(f.toolBar->widgetForAction(action));
    for (QAction* action : f.layoutActions)
        chain.append(f.toolBar->widgetForAction(action));
    // Links neighbours pair by pair: first with second, then second with third. The pairs must be
    // set from front to back, as each call places its second widget after its first.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));

    // Return on a focused tool button presses it, as Space does.
    for (QAction* action : actions) {
        auto* button = qobject_cast<QToolButton*>(f.toolBar->widgetForAction(action));
        if (!button)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), button);
        // Limits the shortcut to the button that has the focus. With a wider context the Return
        // shortcuts of the different buttons would be ambiguous, and Qt would not activate them.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
    }
}

// The index names a pane widget, not the place of a question in the layout; panesOfLayout
// translates one into the other. It is not checked and must lie from 0 to kPaneCount - 1.
MPresentationViewWidget* MPresentationView::pane(int index) const
{
    return m_form->panes[size_t(index)];
}

QFrame* MPresentationView::frame(int index) const
{
    return m_form->frames[size_t(index)];
}

// Here the index is the question's offset from the current number. In the top/bottom layout
// candidate 1 is therefore shown in pane widget 2. The slot keeps ownership, and the pointer is
// good only until that slot is reset or refilled. An index out of range gives null, as does an
// empty slot.
MExpQuestion* MPresentationView::candidate(int pane) const
{
    return (pane >= 0 && pane < kPaneCount) ? m_candidates[size_t(pane)].get() : nullptr;
}

// The number of questions shown at once, for example 3 for the row {0, 1, 2}.
int MPresentationView::panesInUse() const
{
    return int(panesOfLayout(m_problemSetup).size());
}

// --- Panes ------------------------------------------------------------------------

void MPresentationView::refreshPanes()
{
    const Form& f = *m_form;
    // Run this after any change of the current number, the layout or the candidates: it reads all
    // three afresh.
    const std::vector<int>& panes = panesOfLayout(m_problemSetup);
    for (size_t i = 0; i < panes.size(); ++i) {
        // A candidate takes precedence over the document's question at the same offset. Past the
        // last question the lookup gives null, and the pane is handed that null in place of its
        // former question.
        MExpQuestion* shown = m_candidates[i] ? m_candidates[i].get()
                                              : document().findQuestionByNumber(m_currentNumber + int(i));
        pane(panes[i])->setQuestion(shown);
    }
    // The hidden panes are brought into line with the checked actions too.
    for (MPresentationViewWidget* widget : f.panes) {
        widget->setPrintNumber(f.actionShowNumbers->isChecked() ? 1 : 0);
        widget->showAnswers(f.actionShowAnswers->isChecked());
        widget->showLines(f.actionShowLines->isChecked());
    }
    // Called directly, because the check mark has not changed and no signal would come, while the
    // directions depend on which questions are now shown.
    on_actionShowDirections_toggled(f.actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowNumbers_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : m_form->panes)
        widget->setPrintNumber(checked ? 1 : 0);
}

void MPresentationView::on_actionShowDirections_toggled(bool checked)
{
    // All panes are cleared first, so one whose question or set is not found below does not keep
    // the directions of an earlier question.
    for (MPresentationViewWidget* widget : m_form->panes)
        widget->setDirections(CString());
    if (!checked)
        return;
    // A candidate stands under the directions of the question it would
    // replace.
    const std::vector<int>& panes = panesOfLayout(m_problemSetup);
    for (size_t i = 0; i < panes.size(); ++i) {
        MExpQuestion* question = document().findQuestionByNumber(m_currentNumber + int(i));
        MGenerator* set = question ? document().setOfQuestion(question) : nullptr;
        if (set)
            pane(panes[i])->setDirections(set->effectiveDirections());
    }
}

void MPresentationView::on_actionShowLines_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : m_form->panes)
        widget->showLines(checked);
}

// The toggled signal comes from setChecked as well as from a click. That is how readSettings and
// hideAnswersOnChange reach the panes through this slot.
void MPresentationView::on_actionShowAnswers_toggled(bool checked)
{
    for (MPresentationViewWidget* widget : m_form->panes)
        widget->showAnswers(checked);
}

void MPresentationView::onZoomChanged(int value)
{
    // The value is a slider step; the label and the panes get the percentage made from it.
    const int zoom = kZoomBase + kZoomStep * value;
    m_zoomLabel->setText(QString::asprintf(" %i%%", zoom));
    for (MPresentationViewWidget* widget : m_form->panes)
        widget->setZoom(zoom);
}

// Swaps width and height with the bar: at most 120 by 19 when horizontal, 19 by 120 when vertical.
// Minimum and maximum agree across the slider, which fixes its thickness at 19, while its length
// can shrink to 50.
void MPresentationView::onToolbarOrientationChanged(Qt::Orientation orientation)
{
    m_zoomSlider->setOrientation(orientation);
    if (orientation == Qt::Horizontal) {
        m_zoomSlider->setMaximumSize(kSliderLength, kSliderThickness);
        m_zoomSlider->setMinimumSize(kSliderMinimumLength, kSliderThickness);
    } else {
        m_zoomSlider->setMaximumSize(kSliderThickness, kSliderLength);
        m_zoomSlider->setMinimumSize(kSliderThickness, kSliderMinimumLength);
    }
}

// --- Layouts ----------------------------------------------------------------------

void MPresentationView::setProblemSetup(int code)
{
    Form& f = *m_form;
    // Set before the calls at the end, which find the panes in use through this member.
    m_problemSetup = code;
    // Choosing a layout also undoes earlier dragging: rows and columns return to equal shares.
    for (QSplitter* splitter : {f.splitter, f.splitter_2, f.splitter_3})
        splitter->setSizes({kEvenSplit, kEvenSplit});

    // Starts from four visible panes, and the cases take some away. What remains must be the panes
    // that panesOfLayout fills for the same code.
    bool shown[kPaneCount] = {true, true, true, true};
    bool rightColumn = true;
    switch (code) {
    case kOneQuestion:
        shown[1] = shown[2] = shown[3] = false;
        rightColumn = false;
        break;
    case kTwoLeftRight:
        shown[2] = shown[3] = false;
        break;
    case kTwoTopBottom:
        shown[1] = shown[3] = false;
        rightColumn = false;
        break;
    // The right column keeps only its top pane, which then has the column's full height.
    case kThreeQuestions:
        shown[3] = false;
        break;
    default:
        break;
    }
    for (int i = 0; i < kPaneCount; ++i)
        frame(i)->setVisible(shown[i]);
    // When both frames of the right column are hidden, the column goes as well, and the left one
    // gets the whole width.
    f.splitter_2->setVisible(rightColumn);
    // Also repairs the check mark after a click on the current layout: the click unticks its
    // checkable action, and this ticks it again.
    for (size_t i = 0; i < f.layoutActions.size(); ++i)
        f.layoutActions[i]->setChecked(int(i) == code);
    refreshPanes();
    // A layout with more panes may bring in a question whose set can make new ones, and a smaller
    // one may drop the last such question.
    updateRegenerateAction();
}

// The layout slots listen to triggered, not toggled: the setChecked calls in setProblemSetup emit
// only toggled and so do not start another change of layout.
void MPresentationView::on_actionShowOneQuestion_triggered()
{
    setProblemSetup(kOneQuestion);
}

void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered()
{
    setProblemSetup(kTwoLeftRight);
}

void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered()
{
    setProblemSetup(kTwoTopBottom);
}

void MPresentationView::on_actionShowThreeQuestions_triggered()
{
    setProblemSetup(kThreeQuestions);
}

void MPresentationView::on_actionShowFourQuestions_triggered()
{
    setProblemSetup(kFourQuestions);
}

// Keeps the rows of both columns level.
void MPresentationView::on_splitterMoved()
{
    Form& f = *m_form;
    // The same slot serves both columns and learns from the sender which one was dragged, so it
    // works only when called through a signal.
    QSplitter* moved = qobject_cast<QSplitter*>(sender());
    if (moved != f.splitter && moved != f.splitter_2)
        return;
    QSplitter* other = moved == f.splitter ? f.splitter_2 : f.splitter;
    // Keeps the adjustment of the other column from calling this slot in its turn.
    const QSignalBlocker blocker(other);
    other->setSizes(moved->sizes());
}

// --- Navigation -------------------------------------------------------------------

void MPresentationView::updateNavigationActions()
{
    Form& f = *m_form;
    // The buttons are enabled by looking up the neighbouring numbers, the same test that moveTo
    // makes before it moves.
    f.actionPrevious->setEnabled(document().findQuestionByNumber(m_currentNumber - 1) != nullptr);
    f.actionNext->setEnabled(document().findQuestionByNumber(m_currentNumber + 1) != nullptr);
    f.actionJump->setEnabled(document().questionCount() > 1);
}

// One shown question whose set can make new ones is enough, and the search stops there.
// on_actionRegenerate_triggered passes over the others.
void MPresentationView::updateRegenerateAction()
{
    bool any = false;
    for (int i = 0; i < panesInUse() && !any; ++i) {
        MExpQuestion* question = document().findQuestionByNumber(m_currentNumber + i);
        any = question && canRegenerateSet(document().setOfQuestion(question));
    }
    m_form->actionRegenerate->setEnabled(any);
}

// Unticks the action instead of telling the panes directly, so the button, the menu entry and the
// panes stay in agreement.
void MPresentationView::hideAnswersOnChange()
{
    Form& f = *m_form;
    if (f.actionAutoHide->isChecked() && f.actionShowAnswers->isChecked())
        f.actionShowAnswers->setChecked(false);
}

// Makes the given number the first one shown. If no question has it, nothing changes, the answers
// stay as they are and the result is false. A candidate still held would cover the question moved
// to, so the callers here act only while the navigation commands are visible.
bool MPresentationView::moveTo(int number)
{
    if (number == 0 || !document().findQuestionByNumber(number))
        return false;
    hideAnswersOnChange();
    m_currentNumber = number;
    refreshPanes();
    updateNavigationActions();
    updateRegenerateAction();
    return true;
}

void MPresentationView::on_actionPrevious_triggered()
{
    moveTo(m_currentNumber - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    moveTo(m_currentNumber + 1);
}

void MPresentationView::on_actionJump_triggered()
{
    const int first = document().startNumber();
    // Both ends are included: a document that starts at 5 and has 10 questions offers 5 to 14.
    const int last = first + document().questionCount() - 1;
    const QString label = QStringLiteral("Jump to problem # (%1-%2):").arg(first).arg(last);
    bool ok = false;
    const int chosen = QInputDialog::getInt(
        this, globalObject.programInfo.m_trFullName, label, m_currentNumber, first, last, 1, &ok,
        Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A cancelled dialog leaves everything as it was, the answers too.
    if (!ok)
        return;
    // Choosing the number already shown still counts as a move, so auto-hide hides the answers
    // then too.
    moveTo(chosen);
}

// Switches between navigation and review mode. An invisible action cannot be chosen by the user,
// so its shortcut is out of use as well: Del in navigation, J and the layout digits in review.
// Regenerate stays visible in both modes and can be pressed again for other candidates.
void MPresentationView::showNavigation(bool navigation)
{
    Form& f = *m_form;
    for (QAction* action : {f.actionDiscard, f.actionReplace, f.actionAdd})
        action->setVisible(!navigation);
    for (QAction* action : {f.actionPrevious, f.actionNext, f.actionJump})
        action->setVisible(navigation);
    for (QAction* action : f.layoutActions)
        action->setVisible(navigation);
}

// --- Review mode ------------------------------------------------------------------

void MPresentationView::on_actionRegenerate_triggered()
{
    showNavigation(false);
    // Slot i belongs to the question numbered m_currentNumber + i, the same pairing that
    // refreshPanes and keepOrAddCandidates use.
    for (int i = 0; i < panesInUse(); ++i) {
        MExpQuestion* shown = document().findQuestionByNumber(m_currentNumber + i);
        MGenerator* set = shown ? document().setOfQuestion(shown) : nullptr;
        // The slot is left alone, and the pane goes on showing the document's question beside the
        // candidates of its neighbours.
        if (!canRegenerateSet(set))
            continue;
        std::unique_ptr<MExpQuestion>& slot = m_candidates[size_t(i)];
        // A fresh question that repeats the shown one teaches nothing new:
        // it is built again, a bounded number of times.
        for (int attempt = 0; attempt < kRegenerateAttempts; ++attempt) {
            // The rejected candidate is destroyed before the set makes the next one, not after.
            slot.reset();
            slot = set->makeQuestion();
            // The set made no question. The slot stays empty, and refreshPanes falls back to the
            // one in the document.
            if (!slot)
                break;
            // The candidate carries the number of the question it may replace, so the pane can
            // show it in that place.
            slot->setNumber(m_currentNumber + i);
            // If the last attempt repeats the shown question too, that candidate stays in the slot
            // and is offered all the same.
            if (!slot->sameSignature(*shown))
                break;
        }
    }
    // Done before the panes get the candidates, so that with auto-hide on their answers do not
    // appear at once.
    hideAnswersOnChange();
    refreshPanes();
}

void MPresentationView::on_actionDiscard_triggered()
{
    // The slots must be empty before refreshPanes runs, as a candidate left in one would still be
    // shown instead of the document's question.
    showNavigation(true);
    for (auto& slot : m_candidates)
        slot.reset();
    refreshPanes();
}

void MPresentationView::on_actionReplace_triggered()
{
    keepOrAddCandidates(false);
}

void MPresentationView::on_actionAdd_triggered()
{
    keepOrAddCandidates(true);
}

// Ends review mode by taking the candidates into the document: with add they join the sets of the
// shown questions, without it they take the places of those questions. The slots are empty
// afterwards in either case.
void MPresentationView::keepOrAddCandidates(bool add)
{
    showNavigation(true);
    MDocument& doc = document();
    // Read before the sets change and applied again afterwards, so that the questions just taken
    // in get the same setting as the rest.
    const bool revealed = doc.answersRevealed() != 0;
    // Every old question is found before any is replaced: a replacement
    // changes what the numbers find.
    std::array<MExpQuestion*, kPaneCount> olds{};
    std::array<MGenerator*, kPaneCount> sets{};
    for (int i = 0; i < kPaneCount; ++i) {
        if (!m_candidates[size_t(i)])
            continue;
        olds[size_t(i)] = doc.findQuestionByNumber(m_currentNumber + i);
        // Stays null if the old question or its set is not found; the second loop then drops the
        // candidate.
        sets[size_t(i)] = olds[size_t(i)] ? doc.setOfQuestion(olds[size_t(i)]) : nullptr;
    }
    for (int i = 0; i < kPaneCount; ++i) {
        std::unique_ptr<MExpQuestion>& slot = m_candidates[size_t(i)];
        if (slot && sets[size_t(i)]) {
            // A candidate the set refuses (repeated choices, or a question
            // it already holds) is dropped.
            if (add)
                sets[size_t(i)]->addQuestion(slot);
            else
                sets[size_t(i)]->replaceQuestion(olds[size_t(i)], slot);
        }
        // The set was given the slot itself, not a moved pointer, so a refused candidate may still
        // be in it. It is deleted here.
        slot.reset();
    }
    doc.setAnswersRevealed(revealed);
    if (add)
        doc.renumber();
    doc.markChanged(true);
    refreshPanes();
    if (add)
        updateNavigationActions();
}

// --- Keys, colours, closing -------------------------------------------------------

bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    Form& f = *m_form;
    if (event->type() == QEvent::Paint && watched == f.menuBar) {
        // Alt alone leaves the focus on the menu bar with nothing open,
        // where no key of the window would work.
        if (f.menuBar->hasFocus() && !f.menuBar->activeAction())
            setFocus(Qt::OtherFocusReason);
        // The menu bar still has to paint itself, so the event is passed on.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers().testFlag(Qt::AltModifier);
    switch (key->key()) {
    // Goes through closeEvent, which stores the settings and restores the answers flag.
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Plus:
    // On many keyboards plus shares a key with the equals sign; accepting both saves pressing
    // Shift.
    case Qt::Key_Equal:
    case Qt::Key_Up:
        // The slider clamps the value: at the highest step a further press changes nothing and
        // sends no signal.
        m_zoomSlider->setValue(m_zoomSlider->value() + 1);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Down:
        m_zoomSlider->setValue(m_zoomSlider->value() - 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool right = key->key() == Qt::Key_Right;
        // Alt+Right enlarges by one step, while Right alone moves from question 5 to 6. The
        // visibility of Next tells the mode: in review mode the plain arrows do nothing, since
        // moving away would leave the candidates beside the wrong questions.
        if (alt)
            m_zoomSlider->setValue(m_zoomSlider->value() + (right ? 1 : -1));
        else if (f.actionNext->isVisible())
            moveTo(m_currentNumber + (right ? 1 : -1));
        // The key counts as handled even when nothing moved; passed on, it would reach the focused
        // slider or button.
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void MPresentationView::setFramesBackground(const QColor& colour)
{
    // Starts from the application's palette for frames and replaces only the background, so the
    // other colours follow the current scheme. The brush shows because the constructor turned on
    // autoFillBackground.
    QPalette palette = QApplication::palette("QFrame");
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    for (QFrame* each : m_form->frames)
        each->setPalette(palette);
}

// Runs once while the window is built and again on each palette change. The frames are included,
// since their palettes are derived from the application's.
void MPresentationView::updateForDarkLightMode()
{
    Form& f = *m_form;
    const bool dark = MGlobalObject::isDarkMode();
    f.actionPrint->setIcon(dark ? m_printIconDark : m_printIcon);
    f.actionShowAnswers->setIcon(dark ? m_answersIconDark : m_answersIcon);
    f.actionAutoHide->setIcon(dark ? m_autoHideIconDark : m_autoHideIcon);
    f.actionShowDirections->setIcon(dark ? m_directionsIconDark : m_directionsIcon);
    f.actionShowLines->setIcon(dark ? m_linesIconDark : m_linesIcon);
    f.actionShowNumbers->setIcon(dark ? m_numbersIconDark : m_numbersIcon);
    // Mathematics stays on a light surface; grey spares the eyes in the
    // dark scheme.
    const int grey = dark ? kDarkFrameGrey : kLightFrameGrey;
    setFramesBackground(QColor(grey, grey, grey));
}

// Restores the stored state through the actions and the slider, whose signals carry it to the
// panes. The defaults given here apply when a value has not been stored yet.
void MPresentationView::readSettings()
{
    Form& f = *m_form;
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const int autoHide = settings.value(QStringLiteral("AutoHideAnswer"), 1).toInt();
    const int printAnswer = settings.value(QStringLiteral("PrintAnswer"), 0).toInt();
    // The code is not checked here; an unknown one shows four panes, with no layout button ticked.
    setProblemSetup(settings.value(QStringLiteral("N-up"), kOneQuestion).toInt());
    m_defaultPrintOrientation = settings.value(QStringLiteral("DefaultPrintOrientation"), kLandscape).toInt();
    m_zoomSlider->setValue(settings.value(QStringLiteral("Size"), kDefaultZoomStep).toInt());
    f.actionShowNumbers->setChecked(settings.value(QStringLiteral("PrintNumber"), 1).toInt() != 0);
    f.actionShowDirections->setChecked(settings.value(QStringLiteral("PrintDirections"), 1).toInt() != 0);
    // With auto-hide on, a new session starts with the answers hidden like
    // any other change of questions.
    f.actionShowAnswers->setChecked(autoHide == 0 && printAnswer != 0);
    f.actionAutoHide->setChecked(autoHide != 0);
    f.actionShowLines->setChecked(settings.value(QStringLiteral("DrawLines"), 1).toInt() != 0);
    // The groups nest, so these two values lie under Isolate/Window and need two endGroup calls.
    settings.beginGroup(QLatin1String(kWindowGroup));
    // With nothing stored yet the arrays are empty; both calls then fail and the window stays as
    // the constructor set it up.
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    // The version 0 must equal the one given to saveState, or the stored state is refused.
    restoreState(settings.value(QStringLiteral("State")).toByteArray(), 0);
    settings.endGroup();
    settings.endGroup();

    // A saved state may have hidden the tool bar or left it nowhere.
    f.toolBar->show();
    // A tool bar that the window does not have in its layout reports none of the four areas, and
    // is then put back at the top.
    const Qt::ToolBarArea area = toolBarArea(f.toolBar);
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea
        && area != Qt::BottomToolBarArea)
        addToolBar(Qt::TopToolBarArea, f.toolBar);
}

// The keys and nesting must match readSettings. Check marks are stored as 0 or 1 because they are
// read back with toInt.
void MPresentationView::writeSettings()
{
    Form& f = *m_form;
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QStringLiteral("PrintNumber"), f.actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintDirections"), f.actionShowDirections->isChecked() ? 1 : 0);
    // Stored whatever auto-hide says, but readSettings heeds it only when auto-hide is off.
    settings.setValue(QStringLiteral("PrintAnswer"), f.actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("AutoHideAnswer"), f.actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("DrawLines"), f.actionShowLines->isChecked() ? 1 : 0);
    // The step is stored, not the percentage: a change of kZoomBase or kZoomStep would give stored
    // steps another meaning.
    settings.setValue(QStringLiteral("Size"), m_zoomSlider->value());
    settings.setValue(QStringLiteral("N-up"), m_problemSetup);
    settings.setValue(QStringLiteral("DefaultPrintOrientation"), m_defaultPrintOrientation);
    settings.beginGroup(QLatin1String(kWindowGroup));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState(0));
    settings.endGroup();
    settings.endGroup();
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    writeSettings();
    // The panes set the shown questions' own flags while painting; every
    // question takes the assignment's flag from before the window again.
    document().setAnswersRevealed(m_savedAnswersRevealed);
    // The panes give up their questions before the candidates are destroyed, since some may be
    // showing a candidate through a plain pointer.
    for (int i = 0; i < kPaneCount; ++i)
        pane(i)->setQuestion(nullptr);
    for (auto& slot : m_candidates)
        slot.reset();
    event->accept();
}
