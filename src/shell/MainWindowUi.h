#pragma once

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

class MScreenAssignment;

namespace Ui {

// The main window's form: every widget, layout, menu and action by its
// object name. MainWindow::setupUi fills it; the window owns what it holds.
struct MainWindow
{
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionMerge = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionPrint_to_PDF = nullptr;
    QAction* actionPageSetup = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionToggleAnswers = nullptr;
    QAction* actionPunchHoles = nullptr;
    QAction* actionPresentation_View = nullptr;
    QAction* actionLargeToolbarIcons = nullptr;
    QAction* actionResetLayout = nullptr;
    QAction* actionModifyHeading = nullptr;
    QAction* actionScale = nullptr;
    QAction* actionStartingNumber = nullptr;
    QAction* actionRegenerateAll = nullptr;
    QAction* actionAllFreeResponse = nullptr;
    QAction* actionAllMultipleChoice = nullptr;
    QAction* actionScrambleQuestions = nullptr;
    QAction* actionScrambleChoices = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionScrambleQuestionsBySet = nullptr;
    QAction* actionScrambleQuestionsByDirections = nullptr;
    QAction* actionScrambleQuestionsAll = nullptr;
    QAction* actionConsolidateQuestionSets = nullptr;
    QAction* actionRegroupByDirections = nullptr;
    QAction* actionGraphAndGraphPaper = nullptr;
    QAction* actionVeyraSignIn = nullptr;
    QAction* actionVeyraPostAssignment = nullptr;
    QAction* actionVeyraSignOut = nullptr;
    QAction* actionAboutOrvantaWorks = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionCheckForUpdates = nullptr;
    QAction* actionFeedback = nullptr;
    QAction* actionAbout = nullptr;

    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    // Stands in for the on-screen assignment until that view is built.
    MScreenAssignment* scrollAreaWidgetContents = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menu_File = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuModify = nullptr;
    QMenu* menuUtilities = nullptr;
    QMenu* menuOrvantaWorks = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* scrambleMenu = nullptr;
    QToolBar* mainToolBar = nullptr;
    QDockWidget* dockWidget = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* layoutWidget1 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* searchFilter = nullptr;
    QComboBox* listOrder = nullptr;
    QListWidget* listWidget = nullptr;
    QWidget* layoutWidget2 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* statusNumPagesLabel = nullptr;
    QToolButton* onePageShorter = nullptr;
    QToolButton* onePageLonger = nullptr;
    QToolButton* respaceWithinEachPage = nullptr;
    QLabel* statusNumQuestionsLabel = nullptr;
    QLabel* statusNumSetsLabel = nullptr;
    QListWidget* currentGenerators = nullptr;
};

} // namespace Ui
