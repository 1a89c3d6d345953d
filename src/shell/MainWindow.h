#pragma once

#include "model/MCallbackList.h"
#include "model/MUndoRedoWindow.h"

#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class MDrawContext;
class MGenerator;
class MPrintOptionsDlg;
class MSystemWatcher;
class MVeyraAssignment;
struct MVeyraPostSteps;
class QAction;
class QComboBox;
class QListWidgetItem;
class QMenu;
class QPagedPaintDevice;
class QPushButton;
class QToolButton;

namespace Ui {
struct MainWindow;
}

// The one top-level window: the catalogue, the counts and the question sets
// in a dock on the left, the assignment in the centre, the menus and one
// toolbar above. Its widgets and actions are known by their object names.
class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    // Light and dark variants of the toolbar pictures that follow the
    // colour scheme.
    static constexpr int kThemeIconCount = 15;
    static constexpr int kRecentFileActionCount = 4;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void setCurrentFile(const QString& path);
    void updateStatusTexts();
    void saveWindowSettings();

    // Read by the start-up and close steps and by the file commands.
    Ui::MainWindow& form() const { return *ui; }
    QString currentFileName() const { return currentFile; }
    QString lastDirectory() const { return lastDir; }
    QStringList recentFileList() const { return recentFiles; }
    bool isFirstRun() const { return firstRun; }

    // The assignment as a file (MainWindowFiles.cpp). Each says what went
    // wrong in a message box and returns false.
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    // The sets of each file appended to the open assignment; the merge
    // command after its file dialog.
    void mergeFiles(const QStringList& paths);
    QString startDirectory() const;
    QString suggestedFileName() const;
    // A file name made of document text, without the characters that some
    // file systems refuse.
    static QString sanitizedFileName(QString name);
    // Whether each markChanged of the document becomes an undo step and
    // refreshes the window; a save detaches it while it clears the mark.
    void attachDocumentListener(bool attach);
    // Clears the modified mark as no change to undo (a save, an open): the
    // listener is away meanwhile, and the window refreshes as it would.
    void markUnmodified();

    // Printing (MainWindowPrinting.cpp). printToDevice prints onto a printer
    // or PDF writer (to <= 0: the last page); printVersions prints one or
    // several versions through a prepared context; printPageRange prints
    // the chosen printout pages of one version, the first without a new
    // sheet when firstPage is set. False when nothing could be printed.
    bool printToDevice(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int from, int to);
    bool printVersions(MDrawContext& context, const MPrintOptionsDlg& options, int from, int to);
    void printPageRange(MDrawContext& context, int from, int to, int answerMode, bool withAssignment,
                        bool firstPage);

    // The page counts that "one page longer" and "one page shorter" fit the
    // assignment to from its measured length; 0 for shorter means that no
    // page count is left, and the spacing goes instead.
    static int onePageLongerTarget(double pages);
    static int onePageShorterTarget(double pages);

public Q_SLOTS:
    void applicationStartup();
    void completeStartup();
    // Makes the set's entry of the question-set list current.
    void selectGenerator(MGenerator* pGenerator);
    void toggleLightDarkMode();
    void saveAssignmentScrollPosition(int action);

    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionMerge_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();
    void on_actionPageSetup_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionPresentation_View_triggered();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void on_actionResetLayout_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionScale_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionPreferences_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionGraphAndGraphPaper_triggered();
    void on_actionVeyraSignIn_triggered();
    void on_actionVeyraPostAssignment_triggered();
    void on_actionVeyraSignOut_triggered();
    void on_actionAboutOrvantaWorks_triggered();
    void on_actionHelp_triggered();
    void on_actionCheckForUpdates_triggered();
    void on_actionFeedback_triggered();
    void on_actionAbout_triggered();

    void onRecentFile_triggered();
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDesiredLengthChanged(QAction* action);
    void onDocumentChanged(bool saveUndoState = true);
    void loadSettings();
    void updateToolbarIconSize();

    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(const QModelIndex& parent, int first, int last, const QModelIndex& destinationParent,
                          int row);
    void questionSetContextMenu(const QPoint& point);

    void updateTopicList();
    void on_listWidget_itemActivated(QListWidgetItem* item);
    void on_searchFilter_textEdited(const QString& text);
    void on_currentGenerators_clicked(const QModelIndex& index);
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_respaceWithinEachPage_clicked();
    void restoreAssignmentScrollPosition();
    void updateAvailable();
    void notificationsTaskFinished();
    void closeAndRunInstaller(const QString& installerPath);
    // The update check of start-up; the window shows nothing unless it finds an update.
    bool beginAutomaticUpdateCheck();
    void updateVeyraSignedInStatus();

public:
    // The steps the post action runs; the program's own unless a test gives
    // others.
    void setVeyraPostSteps(std::shared_ptr<const MVeyraPostSteps> steps) { veyraPostSteps = std::move(steps); }
    // The program's own steps: those of the road, with the "Post Assignment"
    // dialog of the application's client asking for the options.
    static MVeyraPostSteps programVeyraPostSteps();
    // True while a post is on its way: the post action stays off meanwhile.
    bool isVeyraPostRunning() const { return !veyraPost.isNull(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // True when the assignment may be discarded: unmodified, the user said
    // No, or it was saved.
    bool askToSaveChanges();

private:
    void setupUi();
    void retranslateUi();
    void addToolbarExtras();
    void createScrambleMenu();
    void nameToolbarButtons();
    void addButtonShortcuts();
    void setFocusChain();
    // Hands the keyboard to the assignment view after a command that
    // changed it, so that the undo keys undo that change instead of editing
    // the topic filter where the command started.
    void focusAssignment();
    void createRecentFileActions();
    void setStandardShortcuts();
    void createQuestionSetActions();
    QList<QObject*> filteredObjects() const;

    // Work that belongs to the topic list, the file commands and the
    // assignment view; see MainWindowSeams.cpp.
    void buildTopicLists();
    void buildKeywordIndexItems();
    // The "Not a Topic" notice for an activated heading.
    void showHeadingOnlyNotice();
    void updateActionStates();
    void updateQuestionSetList();
    void updateRecentFileActions();
    void setAssignmentZoom(int percent);
    bool isVeyraSignedIn() const;
    // The sign-in entries follow the online client's signedIn and signedOut.
    void connectVeyraClient();
    // The merge question and the read-only notice as this window's dialogs
    // while it exists.
    void setDocumentDialogsInstalled(bool installed);
    // One version's file; an existing file is replaced only when the user
    // agrees. False when nothing was written.
    bool saveVersionFile(const QString& path);
    // "Using Orvanta Works..." is on only when there is a site to open.
    void enableOnlineServiceSite();
    // The network checks of start-up: at most one of them runs.
    bool startUpdateCheck();
    void startNotificationsTask();

    MCallbackList::Handle documentCallback = 0;
    bool askToSaveOnClose = true;
    QList<QListWidgetItem*> noMatchTopicItems;
    QList<QListWidgetItem*> trailingTopicItems;
    QList<QListWidgetItem*> indexOrderTopicItems;
    QList<QListWidgetItem*> suggestedOrderTopicItems;
    std::unique_ptr<Ui::MainWindow> ui;
    QStringList recentFiles;
    std::array<QAction*, kRecentFileActionCount> recentFileActions{};
    QAction* recentFilesSeparator = nullptr;
    QString currentFile;
    QString lastDir;
    bool firstRun = false;
    bool updateCheckStarted = false;
    QComboBox* zoomCombo = nullptr;
    QComboBox* columnsCombo = nullptr;
    QPushButton* desiredLengthButton = nullptr;
    QToolButton* scrambleButton = nullptr;
    QListWidgetItem* noMatchItem = nullptr;
    MSystemWatcher* systemWatcher = nullptr;
    std::array<std::array<QIcon, 2>, kThemeIconCount> themeIcons;
    QAction* actionSetModify = nullptr;
    QAction* actionSetRegenerate = nullptr;
    QAction* actionSetDelete = nullptr;
    QAction* actionSetChangeDirections = nullptr;
    QAction* actionSetToFreeResponse = nullptr;
    QAction* actionSetToMultipleChoice = nullptr;
    QAction* actionSetScrambleQuestions = nullptr;
    QAction* actionSetScrambleChoices = nullptr;
    QAction* actionSetIncreaseSpace = nullptr;
    QAction* actionSetDecreaseSpace = nullptr;
    QAction* actionSetMoveUp = nullptr;
    QAction* actionSetMoveDown = nullptr;
    QAction* actionSetHighlight = nullptr;
    QMenu* questionSetMenu = nullptr;
    QObject* updateCheckTask = nullptr;
    QObject* notificationsTask = nullptr;
    // The assignment being posted; it deletes itself at the end of its post.
    QPointer<MVeyraAssignment> veyraPost;
    std::shared_ptr<const MVeyraPostSteps> veyraPostSteps;
    int assignmentScrollPosition = 0;
    // A shortcut override travels up the widget tree as one event, and the
    // application filter sees it at every step: it is acted on once.
    const QEvent* handledShortcutOverride = nullptr;
    quint64 handledShortcutOverrideTime = 0;
};
