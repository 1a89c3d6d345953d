#include "shell/MainWindow.h"

#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "view/MScreenAssignment.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

namespace {

constexpr char kGeometryKey[] = "mwGeometry";
constexpr char kStateKey[] = "mwState";
constexpr char kSplitterGeometryKey[] = "dwSplitterGeometry";
constexpr char kSplitterStateKey[] = "dwSplitterState";
constexpr char kLastDirKey[] = "lastDir";
constexpr char kRecentFilesKey[] = "recentFiles";
constexpr char kZoomKey[] = "zoom";

constexpr int kWindowStateVersion = 1;
constexpr int kDefaultZoomPercent = 100;
// The no-match entry of the topic list in the dark scheme; the standard red
// is too dark to read there.
constexpr QColor kDarkNoMatchColor{241, 102, 125};

} // namespace

void MainWindow::setCurrentFile(const QString& path)
{
    currentFile = path;
    setWindowModified(false);

    QString name = tr("Assignment");
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        name = info.fileName();
        recentFiles.removeAll(path);
        recentFiles.prepend(path);
        updateRecentFileActions();
        const QString folder = info.absolutePath();
        if (!folder.isEmpty())
            lastDir = folder;
    }
    setWindowTitle(tr("%1[*] - %2").arg(name, globalObject.programInfo.m_trFullName));
}

void MainWindow::updateStatusTexts()
{
    MDocument& document = globalObject.ensureDocument();
    const double pages = document.measureLength(false, false);
    ui->statusNumPagesLabel->setText(tr("%1 pages").arg(pages, 0, 'f', 2));
    ui->statusNumQuestionsLabel->setText(tr("%n question(s)", nullptr, document.questionCount()));
    ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(document.nonEmptySetCount()));
}

void MainWindow::onDocumentChanged(bool saveUndoState)
{
    if (saveUndoState)
        MUndoRedoWindow::saveUndoState();
    const MDocument& document = globalObject.ensureDocument();
    setWindowModified(document.isModified());
    updateActionStates();
    updateStatusTexts();
    updateQuestionSetList();
    columnsCombo->setCurrentIndex(document.numColumns() - 1);
}

void MainWindow::toggleLightDarkMode()
{
    const bool dark = QtCompat::isDarkColorScheme();
    const size_t variant = dark ? 1 : 0;
    auto icon = [&](int pair) { return themeIcons[size_t(pair)][variant]; };

    scrambleButton->setIcon(icon(0));
    ui->actionScrambleQuestions->setIcon(icon(0));
    ui->onePageLonger->setIcon(icon(1));
    ui->onePageShorter->setIcon(icon(2));
    ui->respaceWithinEachPage->setIcon(icon(3));
    ui->actionNew->setIcon(icon(4));
    ui->actionOpen->setIcon(icon(5));
    ui->actionSave->setIcon(icon(6));
    ui->actionMerge->setIcon(icon(7));
    ui->actionPrint->setIcon(icon(8));
    ui->actionToggleAnswers->setIcon(icon(9));
    ui->actionScrambleChoices->setIcon(icon(10));
    ui->actionAllMultipleChoice->setIcon(icon(11));
    ui->actionAllFreeResponse->setIcon(icon(12));
    ui->actionPresentation_View->setIcon(icon(13));
    ui->actionPunchHoles->setIcon(icon(14));
    scrambleButton->update();

    if (noMatchItem)
        noMatchItem->setForeground(dark ? kDarkNoMatchColor : QColor(Qt::red));
}

void MainWindow::updateToolbarIconSize()
{
    const QSize size = globalObject.preferences.toolbarIconSize();
    ui->mainToolBar->setIconSize(size);
    for (QToolButton* button : {scrambleButton, ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
        button->setIconSize(size);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    // Written to the settings with the other preferences at close.
    globalObject.preferences.largeToolbarIcons = checked ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::updateVeyraSignedInStatus()
{
    const bool signedIn = isVeyraSignedIn();
    ui->actionVeyraSignIn->setEnabled(!signedIn);
    ui->actionVeyraSignOut->setEnabled(signedIn);
}

void MainWindow::loadSettings()
{
    QSettings settings;
    restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(kStateKey)).toByteArray(), kWindowStateVersion);
    ui->splitter->restoreGeometry(settings.value(QLatin1String(kSplitterGeometryKey)).toByteArray());
    ui->splitter->restoreState(settings.value(QLatin1String(kSplitterStateKey)).toByteArray());
    lastDir = settings.value(QLatin1String(kLastDirKey), QString()).toString();
    firstRun = !settings.allKeys().contains(QLatin1String(kGeometryKey), Qt::CaseSensitive);
    ui->dockWidget->setVisible(true);

    recentFiles = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
    updateRecentFileActions();

    bool isNumber = false;
    const int stored = settings.value(QLatin1String(kZoomKey)).toInt(&isNumber);
    int index = zoomCombo->findData(isNumber ? stored : kDefaultZoomPercent);
    if (index < 0)
        index = zoomCombo->findData(kDefaultZoomPercent);
    zoomCombo->setCurrentIndex(index);
    setAssignmentZoom(zoomCombo->itemData(index).toInt());
}

void MainWindow::setAssignmentZoom(int percent)
{
    ui->scrollAreaWidgetContents->setZoom(percent);
}

void MainWindow::saveWindowSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kStateKey), saveState(kWindowStateVersion));
    settings.setValue(QLatin1String(kSplitterGeometryKey), ui->splitter->saveGeometry());
    settings.setValue(QLatin1String(kSplitterStateKey), ui->splitter->saveState());
    settings.setValue(QLatin1String(kRecentFilesKey), recentFiles);
    settings.setValue(QLatin1String(kZoomKey), zoomCombo->currentData().toInt());
    settings.setValue(QLatin1String(kLastDirKey), lastDir);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        appLog().addFormatted(MLogFile::Warning, "Failed to save settings to '%s' (status %d)",
                              settings.fileName().toLocal8Bit().constData(), int(settings.status()));
}
