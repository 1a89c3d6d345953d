#include "shell/StartupWindow.h"

#include "shell/ApplicationLifecycle.h"
#include "shell/MGlobalObject.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

StartupWindow::StartupWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Assignment - %1").arg(globalObject.programInfo.m_trFullName));
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("menuFile"));
    QAction* exitAction = fileMenu->addAction(QStringLiteral("E&xit"));
    exitAction->setObjectName(QStringLiteral("actionExit"));
    exitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    resize(1024, 768);
}

void StartupWindow::applicationStartup()
{
    show();
    completeStartup();
}

void StartupWindow::completeStartup()
{
    // Opening files belongs to the full main window; this one only reports
    // what start-up would check.
    runStartupCheck(chooseStartupCheck(currentStartupCheckState(), globalObject.log), globalObject.log);
}

void StartupWindow::closeEvent(QCloseEvent* event)
{
    const bool modified = globalObject.document && globalObject.document->isModified();
    // Without the document commands there is no way to save: only discard
    // or stay.
    if (!askToSaveChanges(modified, [this] { return askSaveQuestion(this); }, [] { return false; })) {
        event->ignore();
        return;
    }
    finishAcceptedClose();
    event->accept();
}
