/*
 * Builds the main window in code and wires it to the shared document and preferences. The
 * constructor runs in a fixed order: setupUi creates the actions and widgets, the document is
 * attached, the extra toolbar parts and topic lists are added, and the event filters and signals
 * come last, when what they touch exists. retranslateUi holds the texts, kept apart from the
 * creation of the widgets. The destructor undoes the connections to the outside before the widgets
 * go.
 */
#include "shell/MainWindow.h"

#include "shell/MGlobalObject.h"
#include "shell/MSystemWatcher.h"
#include "shell/MainWindowUi.h"
#include "view/MScreenAssignment.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QTimer>

namespace {

constexpr char kToolbarIconFolder[] = ":/res/Toolbar/";

// Light file names of the themed pairs; the dark file adds " Dark".
constexpr const char* kThemeIconNames[MainWindow::kThemeIconCount] = {
    "Scramble Questions", "Make Longer", "Make Shorter", "Dist Dead Space", "New",
    "Open", "Save", "Merge", "Print", "Show Hide",
    "Scramble Answers", "Multiple Choice", "Free Response", "Presentation View", "Punch Holes",
};

QIcon toolbarIcon(const QString& name)
{
    // A missing file gives an empty icon, which is all a missing picture
    // should cost.
    return QIcon(QLatin1String(kToolbarIconFolder) + name + QStringLiteral(".svg"));
}

// The object name is more than a label: connectSlotsByName, at the end of setupUi, pairs it with
// slots named on_<object name>_<signal>. The window owns the action. Without an icon name the
// action stays without a picture; its text comes later from retranslateUi.
QAction* makeAction(QMainWindow* window, const char* objectName, const char* iconName = nullptr)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(objectName));
    if (iconName)
        action->setIcon(toolbarIcon(QLatin1String(iconName)));
    return action;
}

// The bar is the menu's parent and owns it, but that alone does not show it. The menu appears once
// setupUi adds its menuAction to the bar.
QMenu* makeMenu(QMenuBar* bar, const char* objectName)
{
    auto* menu = new QMenu(bar);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

// StrongFocus lets the button take the focus by a click as well as by Tab; a QToolButton by
// default takes it by Tab only.
QToolButton* makeLengthButton(QWidget* parent, const char* objectName, const char* iconName)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(toolbarIcon(QLatin1String(iconName)));
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent), ui(std::make_unique<Ui::MainWindow>())
{
    systemWatcher = new MSystemWatcher(this, this);

    // Each entry holds the light picture at 0 and the dark one at 1: for i = 4 these are "New.svg"
    // and "New Dark.svg". The index is the position in kThemeIconNames, so the order of the names
    // matters to code that uses a fixed index.
    for (int i = 0; i < kThemeIconCount; ++i) {
        const QString name = QLatin1String(kThemeIconNames[i]);
        themeIcons[size_t(i)] = {toolbarIcon(name), toolbarIcon(name + QStringLiteral(" Dark"))};
    }

    // The lines below reach through ui for widgets and actions, and those pointers are filled in
    // here.
    setupUi();
    ui->scrollAreaWidgetContents->setMainWindow(this);
    // ensureDocument makes the assignment if there is none yet. It belongs to globalObject; the
    // window and its view only refer to it.
    ui->scrollAreaWidgetContents->setDocument(&globalObject.ensureDocument());

    assignmentScrollPosition = ui->scrollArea->verticalScrollBar()->value();
    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);

    updateStatusTexts();
    addToolbarExtras();
    createScrambleMenu();

    // A split button: a click on its face triggers the scramble within each set, and the arrow
    // beside it opens the menu with the choices.
    scrambleButton = new QToolButton(this);
    scrambleButton->setAccessibleName(tr("Scramble"));
    // Entry 0 is "Scramble Questions" in its light version; reordering kThemeIconNames would give
    // this button another picture.
    scrambleButton->setIcon(themeIcons[0][0]);
    scrambleButton->setToolTip(tr("Scramble questions within each set"));
    // setupUi does not set scrambleMenu, so it has to be in place by now.
    scrambleButton->setMenu(ui->scrambleMenu);
    scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(scrambleButton, &QToolButton::clicked, ui->actionScrambleQuestionsBySet, &QAction::trigger);
    // Goes in front of the given action, so the toolbar reads show/hide answers, scramble
    // questions, scramble choices. setupUi must already have put that action on the toolbar, as Qt
    // would otherwise append the button at the end.
    ui->mainToolBar->insertWidget(ui->actionScrambleChoices, scrambleButton);

    nameToolbarButtons();
    addButtonShortcuts();
    setFocusChain();
    createRecentFileActions();
    setStandardShortcuts();

    const MPreferences& preferences = globalObject.preferences;
    // setChecked emits toggled but not triggered, the signal of a user's click, so the icon size
    // is brought into line by the explicit call that follows.
    ui->actionLargeToolbarIcons->setChecked(preferences.largeToolbarIcons != 0);
    updateToolbarIconSize();

    // retranslateUi leaves "%1" standing in the texts of this action, and the product's name is
    // filled in here. Running retranslateUi again would bring the bare "%1" back until these lines
    // are repeated.
    const QString fullName = globalObject.programInfo.m_trFullName;
    ui->actionAbout->setText(tr("About %1...").arg(fullName));
    ui->actionAbout->setToolTip(tr("About %1").arg(fullName));

    resetUndoHistory();
    createQuestionSetActions();
    // Reordering the sets by dragging happens inside the list widget itself; the window learns of
    // it from the model's rowsMoved signal.
    connect(ui->currentGenerators->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::onSetDragAndDrop);

    buildTopicLists();
    // The stored order is selected before the signals are connected, so that setting it does not
    // fill the list; the one call below does that. From then on, typing in the filter or choosing
    // an order refills it. Index 0 is the index order and 1 the suggested order.
    ui->listOrder->setCurrentIndex(preferences.sortBy);
    updateTopicList();
    connect(ui->searchFilter, &QLineEdit::textChanged, this, &MainWindow::updateTopicList);
    connect(ui->listOrder, &QComboBox::currentIndexChanged, this, &MainWindow::updateTopicList);

    attachDocumentListener(true);

    // Leaving by the menu goes through close() and therefore through the same close event as the
    // window's own close button.
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    // actionTriggered reports scrolling by the user; a plain setValue from code does not emit it.
    connect(ui->scrollArea->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &MainWindow::saveAssignmentScrollPosition);

    // Installed late, because from here on eventFilter is called for these objects and may need
    // what was built above.
    for (QObject* object : filteredObjects())
        object->installEventFilter(this);

    connectVeyraClient();
    updateVeyraSignedInStatus();
    enableOnlineServiceSite();

    // Called once by hand for the scheme in force now. The connection comes after it, so that a
    // palette change cannot start another pass while the window is still being built.
    toggleLightDarkMode();
    connect(systemWatcher, &MSystemWatcher::paletteChanged, this, &MainWindow::toggleLightDarkMode);

    ui->searchFilter->setFocus();
    setCurrentFile(QString());
    // A zero timer runs when the event loop next gets its turn, after this constructor has
    // returned. With the window as its context object, the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActionStates();
    setDocumentDialogsInstalled(true);
}

MainWindow::~MainWindow()
{
    // The application's filter goes first: it sees events while the rest is
    // torn down.
    const QList<QObject*> filtered = filteredObjects();
    // The loop below meets qApp again; removing a filter that is no longer installed does nothing.
    // The list was fetched beforehand because filteredObjects needs ui.
    qApp->removeEventFilter(this);
    for (QObject* object : filtered)
        object->removeEventFilter(this);
    setDocumentDialogsInstalled(false);

    // Counterpart of the call in the constructor. The document outlives the window, so it must not
    // keep a listener that is about to vanish.
    attachDocumentListener(false);

    // These lists own their items, including the ones not on show at the moment. A QListWidgetItem
    // removes itself from its list widget when deleted, whereas a dying list widget deletes the
    // items still in it. Doing this while listWidget exists therefore keeps an item from being
    // deleted twice.
    for (QList<QListWidgetItem*>* items :
         {&indexOrderTopicItems, &suggestedOrderTopicItems, &noMatchTopicItems, &trailingTopicItems}) {
        qDeleteAll(*items);
        items->clear();
    }

    delete questionSetMenu;
    questionSetMenu = nullptr;
    // Frees only the structure with the pointers. The widgets are children of the window and are
    // deleted by the base class afterwards, so code running at that stage must not use ui.
    ui.reset();
}

// The constructor and the destructor share this list, so that each filter installed is also
// removed. Since qApp is in it, eventFilter sees events for other objects of the application too,
// and an event for searchFilter can arrive twice: once through the application's filter, once
// through the widget's own.
QList<QObject*> MainWindow::filteredObjects() const
{
    return {ui->searchFilter, ui->scrollArea, ui->scrollAreaWidgetContents, qApp, ui->currentGenerators,
            ui->dockWidget};
}

// Creates the actions first, since the menus and the toolbar are filled from them, then the
// centre, the menu bar, the toolbar and the dock. Widgets are made without texts; these and the
// connections by name need the finished tree and so come last. Called once, by the constructor.
void MainWindow::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(1235, 750);

    Ui::MainWindow& f = *ui;
    f.actionNew = makeAction(this, "actionNew", "New");
    f.actionOpen = makeAction(this, "actionOpen", "Open");
    f.actionMerge = makeAction(this, "actionMerge", "Merge");
    f.actionSave = makeAction(this, "actionSave", "Save");
    f.actionSaveAs = makeAction(this, "actionSaveAs");
    f.actionPrint = makeAction(this, "actionPrint", "Print");
    f.actionPrint_to_PDF = makeAction(this, "actionPrint_to_PDF");
    f.actionPageSetup = makeAction(this, "actionPageSetup");
    f.actionExit = makeAction(this, "actionExit");
    f.actionUndo = makeAction(this, "actionUndo", "Undo");
    f.actionRedo = makeAction(this, "actionRedo", "Redo");
    f.actionToggleAnswers = makeAction(this, "actionToggleAnswers", "Show Hide");
    f.actionPunchHoles = makeAction(this, "actionPunchHoles", "Punch Holes");
    f.actionPresentation_View = makeAction(this, "actionPresentation_View", "Presentation View");
    f.actionLargeToolbarIcons = makeAction(this, "actionLargeToolbarIcons");
    // Must be checkable before the constructor sets its state from the preferences; setChecked has
    // no effect on an action that is not.
    f.actionLargeToolbarIcons->setCheckable(true);
    f.actionResetLayout = makeAction(this, "actionResetLayout");
    f.actionModifyHeading = makeAction(this, "actionModifyHeading", "Modify Heading");
    f.actionScale = makeAction(this, "actionScale", "Scale");
    f.actionStartingNumber = makeAction(this, "actionStartingNumber", "Change Start Number");
    f.actionRegenerateAll = makeAction(this, "actionRegenerateAll", "Regen");
    f.actionAllFreeResponse = makeAction(this, "actionAllFreeResponse", "Free Response");
    f.actionAllMultipleChoice = makeAction(this, "actionAllMultipleChoice", "Multiple Choice");
    f.actionScrambleQuestions = makeAction(this, "actionScrambleQuestions", "Scramble Questions");
    f.actionScrambleChoices = makeAction(this, "actionScrambleChoices", "Scramble Answers");
    f.actionPreferences = makeAction(this, "actionPreferences");
    f.actionScrambleQuestionsBySet = makeAction(this, "actionScrambleQuestionsBySet");
    f.actionScrambleQuestionsByDirections = makeAction(this, "actionScrambleQuestionsByDirections");
    f.actionScrambleQuestionsAll = makeAction(this, "actionScrambleQuestionsAll");
    f.actionConsolidateQuestionSets = makeAction(this, "actionConsolidateQuestionSets");
    f.actionRegroupByDirections = makeAction(this, "actionRegroupByDirections");
    f.actionGraphAndGraphPaper = makeAction(this, "actionGraphAndGraphPaper");
    f.actionVeyraSignIn = makeAction(this, "actionVeyraSignIn");
    f.actionVeyraPostAssignment = makeAction(this, "actionVeyraPostAssignment");
    f.actionVeyraSignOut = makeAction(this, "actionVeyraSignOut");
    f.actionAboutOrvantaWorks = makeAction(this, "actionAboutOrvantaWorks", "Orvanta Works");
    f.actionHelp = makeAction(this, "actionHelp", "Help");
    f.actionCheckForUpdates = makeAction(this, "actionCheckForUpdates");
    f.actionFeedback = makeAction(this, "actionFeedback");
    f.actionAbout = makeAction(this, "actionAbout");

    // Centre: the assignment in a scroll area.
    f.centralWidget = new QWidget(this);
    f.centralWidget->setObjectName(QStringLiteral("centralWidget"));
    f.verticalLayout = new QVBoxLayout(f.centralWidget);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(0);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);
    f.scrollArea = new QScrollArea(f.centralWidget);
    f.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    f.scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    f.scrollArea->setFocusPolicy(Qt::NoFocus);
    f.scrollArea->setFrameShape(QFrame::NoFrame);
    // The scroll area resizes the assignment widget with its viewport, so the geometry given to
    // that widget below is only a starting value.
    f.scrollArea->setWidgetResizable(true);
    f.scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Made without a parent; setWidget hands it over to the scroll area.
    f.scrollAreaWidgetContents = new MScreenAssignment();
    f.scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    f.scrollAreaWidgetContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes mouse moves arrive while no button is held down.
    f.scrollAreaWidgetContents->setMouseTracking(true);
    f.scrollAreaWidgetContents->setGeometry(0, 0, 958, 702);
    f.scrollArea->setWidget(f.scrollAreaWidgetContents);
    f.verticalLayout->addWidget(f.scrollArea);
    setCentralWidget(f.centralWidget);

    f.menuBar = new QMenuBar(this);
    f.menuBar->setObjectName(QStringLiteral("menuBar"));
    f.menu_File = makeMenu(f.menuBar, "menu_File");
    f.menuEdit = makeMenu(f.menuBar, "menuEdit");
    f.menuView = makeMenu(f.menuBar, "menuView");
    f.menuModify = makeMenu(f.menuBar, "menuModify");
    f.menuUtilities = makeMenu(f.menuBar, "menuUtilities");
    f.menuOrvantaWorks = makeMenu(f.menuBar, "menuOrvantaWorks");
    f.menuHelp = makeMenu(f.menuBar, "menuHelp");
    setMenuBar(f.menuBar);

    f.mainToolBar = new QToolBar(this);
    f.mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    // Keeps a right click here from being passed on to the main window, whose standard menu could
    // hide the toolbar and the dock. The dock gets the same setting below.
    f.mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    f.mainToolBar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, f.mainToolBar);

    // Left: the dock with the catalogue above and the assignment's sets below.
    f.dockWidget = new QDockWidget(this);
    f.dockWidget->setObjectName(QStringLiteral("dockWidget"));
    f.dockWidget->setContextMenuPolicy(Qt::PreventContextMenu);
    // Without DockWidgetClosable the title bar has no close button, so the user can move or float
    // the dock but not close it there.
    f.dockWidget->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    f.dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    f.dockWidgetContents = new QWidget();
    f.dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    f.verticalLayout_4 = new QVBoxLayout(f.dockWidgetContents);
    f.verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    f.verticalLayout_4->setSpacing(6);
    f.verticalLayout_4->setContentsMargins(11, 11, 11, 11);
    f.splitter = new QSplitter(f.dockWidgetContents);
    f.splitter->setObjectName(QStringLiteral("splitter"));
    f.splitter->setOrientation(Qt::Vertical);
    // Neither pane can be dragged down to nothing. The constructor repeats this for each of the
    // two panes by index.
    f.splitter->setChildrenCollapsible(false);

    // A widget created with the splitter as parent is already in it. The addWidget call further
    // down moves it to the end, so the topics stay at index 0 and the question sets at index 1.
    f.layoutWidget1 = new QWidget(f.splitter);
    f.layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    f.verticalLayout_3 = new QVBoxLayout(f.layoutWidget1);
    f.verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    f.verticalLayout_3->setSpacing(6);
    f.verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    f.horizontalLayout = new QHBoxLayout();
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setSpacing(6);
    f.searchFilter = new QLineEdit(f.layoutWidget1);
    f.searchFilter->setObjectName(QStringLiteral("searchFilter"));
    f.searchFilter->setClearButtonEnabled(true);
    // The stretch of 1 gives the filter the spare width; the order box keeps to its own size.
    f.horizontalLayout->addWidget(f.searchFilter, 1);
    f.listOrder = new QComboBox(f.layoutWidget1);
    // Two empty entries as places for the texts: retranslateUi sets them by index, and setItemText
    // does nothing for an index that does not exist. Their order is also the meaning of the stored
    // preference sortBy.
    f.listOrder->addItem(QString());
    f.listOrder->addItem(QString());
    f.listOrder->setObjectName(QStringLiteral("listOrder"));
    f.listOrder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f.horizontalLayout->addWidget(f.listOrder);
    f.verticalLayout_3->addLayout(f.horizontalLayout);
    f.listWidget = new QListWidget(f.layoutWidget1);
    f.listWidget->setObjectName(QStringLiteral("listWidget"));
    f.verticalLayout_3->addWidget(f.listWidget);
    f.verticalLayout_3->addItem(new QSpacerItem(20, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    f.splitter->addWidget(f.layoutWidget1);

    f.layoutWidget2 = new QWidget(f.splitter);
    f.layoutWidget2->setObjectName(QStringLiteral("layoutWidget2"));
    f.verticalLayout_2 = new QVBoxLayout(f.layoutWidget2);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setSpacing(6);
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    f.verticalLayout_2->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Fixed));
    f.groupBox = new QGroupBox(f.layoutWidget2);
    f.groupBox->setObjectName(QStringLiteral("groupBox"));
    f.horizontalLayout_3 = new QHBoxLayout(f.groupBox);
    f.horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    f.horizontalLayout_3->setSpacing(6);
    f.horizontalLayout_3->setContentsMargins(11, 11, 11, 11);
    // This spacer and its twin after the column share the spare width equally, which keeps the
    // page and question counts centred in the box.
    f.horizontalLayout_3->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.verticalLayout_5 = new QVBoxLayout();
    f.verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    f.verticalLayout_5->setSpacing(6);
    f.horizontalLayout_2 = new QHBoxLayout();
    f.horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    f.horizontalLayout_2->setSpacing(0);
    f.statusNumPagesLabel = new QLabel(f.groupBox);
    f.statusNumPagesLabel->setObjectName(QStringLiteral("statusNumPagesLabel"));
    f.statusNumPagesLabel->setAlignment(Qt::AlignCenter);
    f.horizontalLayout_2->addWidget(f.statusNumPagesLabel);
    // The row has no spacing of its own, so that the three buttons touch; this is the one gap,
    // between the page count and the buttons.
    f.horizontalLayout_2->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    f.onePageShorter = makeLengthButton(f.groupBox, "onePageShorter", "Make Shorter");
    f.horizontalLayout_2->addWidget(f.onePageShorter);
    f.onePageLonger = makeLengthButton(f.groupBox, "onePageLonger", "Make Longer");
    f.horizontalLayout_2->addWidget(f.onePageLonger);
    f.respaceWithinEachPage = makeLengthButton(f.groupBox, "respaceWithinEachPage", "Dist Dead Space");
    f.horizontalLayout_2->addWidget(f.respaceWithinEachPage);
    f.verticalLayout_5->addLayout(f.horizontalLayout_2);
    f.statusNumQuestionsLabel = new QLabel(f.groupBox);
    f.statusNumQuestionsLabel->setObjectName(QStringLiteral("statusNumQuestionsLabel"));
    f.verticalLayout_5->addWidget(f.statusNumQuestionsLabel);
    f.horizontalLayout_3->addLayout(f.verticalLayout_5);
    f.horizontalLayout_3->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.verticalLayout_2->addWidget(f.groupBox);
    f.statusNumSetsLabel = new QLabel(f.layoutWidget2);
    f.statusNumSetsLabel->setObjectName(QStringLiteral("statusNumSetsLabel"));
    f.verticalLayout_2->addWidget(f.statusNumSetsLabel);
    f.currentGenerators = new QListWidget(f.layoutWidget2);
    f.currentGenerators->setObjectName(QStringLiteral("currentGenerators"));
    f.currentGenerators->setAcceptDrops(true);
    f.currentGenerators->setDragEnabled(true);
    // InternalMove restricts dragging to reordering the entries of this list; nothing can be
    // dropped in from another widget.
    f.currentGenerators->setDragDropMode(QAbstractItemView::InternalMove);
    f.currentGenerators->setDefaultDropAction(Qt::MoveAction);
    // A right click emits customContextMenuRequested instead of being handled by the list.
    f.currentGenerators->setContextMenuPolicy(Qt::CustomContextMenu);
    f.verticalLayout_2->addWidget(f.currentGenerators);
    f.splitter->addWidget(f.layoutWidget2);

    f.verticalLayout_4->addWidget(f.splitter);
    f.dockWidget->setWidget(f.dockWidgetContents);
    addDockWidget(Qt::LeftDockWidgetArea, f.dockWidget);

    // Each call places its second widget directly after its first, so the pairs have to be read as
    // a chain: a new widget needs both its neighbours' calls changed.
    QWidget::setTabOrder(f.searchFilter, f.listOrder);
    QWidget::setTabOrder(f.listOrder, f.listWidget);
    QWidget::setTabOrder(f.listWidget, f.onePageShorter);
    QWidget::setTabOrder(f.onePageShorter, f.onePageLonger);
    QWidget::setTabOrder(f.onePageLonger, f.respaceWithinEachPage);
    QWidget::setTabOrder(f.respaceWithinEachPage, f.currentGenerators);
    QWidget::setTabOrder(f.currentGenerators, f.scrollArea);

    f.menuBar->addAction(f.menu_File->menuAction());
    f.menuBar->addAction(f.menuEdit->menuAction());
    f.menuBar->addAction(f.menuView->menuAction());
    f.menuBar->addAction(f.menuModify->menuAction());
    f.menuBar->addAction(f.menuUtilities->menuAction());
    f.menuBar->addAction(f.menuOrvantaWorks->menuAction());
    f.menuBar->addAction(f.menuHelp->menuAction());

    // Menus and toolbar share the same QAction objects, so a change of text, icon or enabled state
    // shows in both places at once.
    f.menu_File->addActions({f.actionNew, f.actionOpen, f.actionMerge, f.actionSave, f.actionSaveAs});
    f.menu_File->addSeparator();
    f.menu_File->addActions({f.actionPrint, f.actionPrint_to_PDF, f.actionPageSetup});
    f.menu_File->addSeparator();
    f.menu_File->addAction(f.actionExit);
    f.menuEdit->addActions({f.actionUndo, f.actionRedo});
    f.menuView->addActions({f.actionToggleAnswers, f.actionPunchHoles});
    f.menuView->addSeparator();
    f.menuView->addAction(f.actionPresentation_View);
    f.menuView->addSeparator();
    f.menuView->addActions({f.actionLargeToolbarIcons, f.actionResetLayout});
    f.menuModify->addActions({f.actionModifyHeading, f.actionScale, f.actionStartingNumber});
    f.menuModify->addSeparator();
    // The Modify menu has the plain scramble action, while the toolbar leaves it out and gets the
    // split button from the constructor instead.
    f.menuModify->addActions({f.actionRegenerateAll, f.actionAllFreeResponse, f.actionAllMultipleChoice,
                              f.actionScrambleQuestions, f.actionScrambleChoices});
    f.menuModify->addSeparator();
    f.menuModify->addAction(f.actionPreferences);
    f.menuUtilities->addAction(f.actionGraphAndGraphPaper);
    f.menuOrvantaWorks->addActions(
        {f.actionVeyraSignIn, f.actionVeyraPostAssignment, f.actionVeyraSignOut, f.actionAboutOrvantaWorks});
    f.menuHelp->addAction(f.actionHelp);
    f.menuHelp->addSeparator();
    f.menuHelp->addActions({f.actionCheckForUpdates, f.actionFeedback});
    f.menuHelp->addSeparator();
    f.menuHelp->addAction(f.actionAbout);

    f.mainToolBar->addActions({f.actionNew, f.actionOpen, f.actionSave, f.actionMerge, f.actionPrint});
    f.mainToolBar->addSeparator();
    f.mainToolBar->addActions({f.actionUndo, f.actionRedo});
    f.mainToolBar->addSeparator();
    f.mainToolBar->addActions({f.actionScale, f.actionModifyHeading, f.actionStartingNumber});
    f.mainToolBar->addSeparator();
    f.mainToolBar->addActions({f.actionToggleAnswers, f.actionScrambleChoices, f.actionRegenerateAll,
                               f.actionAllMultipleChoice, f.actionAllFreeResponse, f.actionPresentation_View,
                               f.actionPunchHoles});
    f.mainToolBar->addSeparator();
    f.mainToolBar->addAction(f.actionHelp);

    retranslateUi();
    // Looks only at objects that exist and are named by now. Widgets made later, such as
    // scrambleButton, have to be connected explicitly.
    QMetaObject::connectSlotsByName(this);
}

// Sets texts only and creates nothing, so the widgets and the two entries of listOrder must exist
// before it runs. The action texts sit in a table of one row per action; the other widgets are set
// one by one after it.
void MainWindow::retranslateUi()
{
    Ui::MainWindow& f = *ui;
    struct ActionText
    {
        QAction* action;
        // Kept in the source language. QT_TR_NOOP merely marks the string for the translation
        // tools; the lookup is made by tr in the loop below.
        const char* text;
        // Null sets no tool tip of its own, in which case Qt derives one from the action's text,
        // as for "Print...".
        const char* toolTip;
        // Null leaves the action's shortcut untouched instead of clearing it. The string is not
        // passed through tr.
        const char* shortcut;
    };
    const ActionText texts[] = {
        {f.actionNew, QT_TR_NOOP("New"), QT_TR_NOOP("New"), nullptr},
        {f.actionOpen, QT_TR_NOOP("Open..."), QT_TR_NOOP("Open"), nullptr},
        {f.actionMerge, QT_TR_NOOP("Merge..."), QT_TR_NOOP("Merge assignments into this one"), "Ctrl+M"},
        {f.actionSave, QT_TR_NOOP("Save"), QT_TR_NOOP("Save"), nullptr},
        {f.actionSaveAs, QT_TR_NOOP("Save As..."), QT_TR_NOOP("Save as..."), nullptr},
        {f.actionPrint, QT_TR_NOOP("Print..."), nullptr, "Ctrl+P"},
        {f.actionPrint_to_PDF, QT_TR_NOOP("Print to PDF..."), nullptr, nullptr},
        {f.actionPageSetup, QT_TR_NOOP("Page setup..."), QT_TR_NOOP("Choose the paper size and set the margins"),
         "Ctrl+Shift+P"},
        {f.actionExit, QT_TR_NOOP("E&xit"), nullptr, nullptr},
        {f.actionUndo, QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo"), nullptr},
        {f.actionRedo, QT_TR_NOOP("Redo"), QT_TR_NOOP("Redo"), nullptr},
        {f.actionToggleAnswers, QT_TR_NOOP("Show/hide answers"), QT_TR_NOOP("Show/hide the answers"), "Ctrl+A"},
        {f.actionPunchHoles, QT_TR_NOOP("Show/hide punch holes"), QT_TR_NOOP("Show/hide punch hole locations"),
         nullptr},
        {f.actionPresentation_View, QT_TR_NOOP("Presentation View"), nullptr, "F11"},
        {f.actionLargeToolbarIcons, QT_TR_NOOP("Large toolbar icons"), QT_TR_NOOP("Use large toolbar icons"),
         nullptr},
        {f.actionResetLayout, QT_TR_NOOP("Reset window layout"), nullptr, nullptr},
        {f.actionModifyHeading, QT_TR_NOOP("Heading..."), QT_TR_NOOP("Modify the heading"), "Ctrl+H"},
        {f.actionScale, QT_TR_NOOP("Scale assignment..."),
         QT_TR_NOOP("Proportionally make the assignment longer or shorter"), "Ctrl+L"},
        {f.actionStartingNumber, QT_TR_NOOP("Starting number..."),
         QT_TR_NOOP("Change the number of the first question"), "Ctrl+T"},
        {f.actionRegenerateAll, QT_TR_NOOP("Regenerate all questions"), QT_TR_NOOP("Regenerate all"),
         "Alt+Shift+Space"},
        {f.actionAllFreeResponse, QT_TR_NOOP("Change all to free response"), QT_TR_NOOP("Change to free response"),
         "Alt+Shift+F"},
        {f.actionAllMultipleChoice, QT_TR_NOOP("Change all to multiple choice"),
         QT_TR_NOOP("Change to multiple-choice"), "Alt+Shift+M"},
        {f.actionScrambleQuestions, QT_TR_NOOP("Scramble questions"), nullptr, nullptr},
        {f.actionScrambleChoices, QT_TR_NOOP("Scramble all choices"), QT_TR_NOOP("Scramble all choices"),
         "Alt+Shift+C"},
        {f.actionPreferences, QT_TR_NOOP("Preferences..."), nullptr, nullptr},
        {f.actionScrambleQuestionsBySet, QT_TR_NOOP("Scramble questions within each set   "),
         QT_TR_NOOP("Scramble the questions within each question set"), "Alt+Shift+Q"},
        {f.actionScrambleQuestionsByDirections, QT_TR_NOOP("Scramble questions by directions"),
         QT_TR_NOOP("Scramble questions with the same directions"), nullptr},
        {f.actionScrambleQuestionsAll, QT_TR_NOOP("Scramble all questions in assignment"),
         QT_TR_NOOP("Scramble all questions in the assignment"), nullptr},
        {f.actionConsolidateQuestionSets, QT_TR_NOOP("Consolidate identical question sets"),
         QT_TR_NOOP("Merge equivalent question sets"), nullptr},
        {f.actionRegroupByDirections, QT_TR_NOOP("Regroup by directions"),
         QT_TR_NOOP("Reorder question sets by their directions"), nullptr},
        {f.actionGraphAndGraphPaper, QT_TR_NOOP("Graph and graph paper..."), QT_TR_NOOP("Create and print graphs"),
         nullptr},
        {f.actionVeyraSignIn, QT_TR_NOOP("Sign in..."), nullptr, nullptr},
        {f.actionVeyraPostAssignment, QT_TR_NOOP("Post assignment..."), nullptr, nullptr},
        {f.actionVeyraSignOut, QT_TR_NOOP("Sign out"), nullptr, nullptr},
        {f.actionAboutOrvantaWorks, QT_TR_NOOP("Using Orvanta Works..."), nullptr, nullptr},
        {f.actionHelp, QT_TR_NOOP("Help"), nullptr, nullptr},
        {f.actionCheckForUpdates, QT_TR_NOOP("Check for updates..."), nullptr, nullptr},
        {f.actionFeedback, QT_TR_NOOP("Send feedback..."), nullptr, nullptr},
        {f.actionAbout, QT_TR_NOOP("About %1..."), QT_TR_NOOP("About %1"), nullptr},
    };
    for (const ActionText& row : texts) {
        row.action->setText(tr(row.text));
        if (row.toolTip)
            row.action->setToolTip(tr(row.toolTip));
        if (row.shortcut)
            row.action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
    }

    f.searchFilter->setPlaceholderText(tr("Filter"));
    f.searchFilter->setAccessibleName(tr("Topic Filter"));
    // The indexes follow the order in which setupUi added the entries.
    f.listOrder->setItemText(0, tr("Index Order"));
    f.listOrder->setItemText(1, tr("Suggested Order"));
    f.listOrder->setAccessibleName(tr("Topic Order"));
    f.listWidget->setAccessibleName(tr("Topics"));
    f.groupBox->setTitle(QString());
    f.statusNumPagesLabel->setText(tr("Pages"));
    // A QToolButton with an icon shows only the icon by default, so this text does not appear on
    // the button but still names it for screen readers.
    f.onePageShorter->setText(tr("Shorten the assignment"));
    f.onePageShorter->setToolTip(tr("Shorten the assignment"));
    f.onePageLonger->setText(tr("Lengthen the assignment"));
    f.onePageLonger->setToolTip(tr("Lengthen the assignment"));
    f.respaceWithinEachPage->setText(tr("Distribute space at bottom of each page"));
    f.respaceWithinEachPage->setToolTip(tr("Distribute space at bottom of each page"));
    f.statusNumQuestionsLabel->setText(tr("Questions"));
    f.statusNumSetsLabel->setText(tr("Current question sets:"));
    f.currentGenerators->setAccessibleName(tr("Current question sets"));

    // Each menu opens by its own Alt key. Alt+M changes the current set to
    // multiple choice, so Modify takes its D.
    f.menu_File->setTitle(tr("&File"));
    // The letters in use are F, E, V, D, U, O and H. A further menu needs another one, because a
    // letter used twice no longer opens a menu directly.
    f.menuEdit->setTitle(tr("&Edit"));
    f.menuView->setTitle(tr("&View"));
    f.menuModify->setTitle(tr("Mo&dify"));
    f.menuUtilities->setTitle(tr("&Utilities"));
    f.menuOrvantaWorks->setTitle(tr("&Orvanta Works"));
    f.menuHelp->setTitle(tr("&Help"));
}
