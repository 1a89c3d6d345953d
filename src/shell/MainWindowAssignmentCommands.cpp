// Commands on the whole assignment: formats, scrambles, grouping,
// regeneration, numbering, answers, spacing and length, zoom, columns,
// undo and redo, punch holes and the window's layout.
//
// Each command that changes the assignment ends with markChanged(true); the
// document listener turns that into one undo step and refreshes the
// window. A command whose operation reports no change marks nothing.

#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "core/SystemHelpers.h"
#include "model/MDocument.h"
#include "model/MPreferences.h"
#include "model/MQuestion.h"
#include "shell/MGlobalObject.h"
#include "view/MScreenAssignment.h"

#include <QComboBox>
#include <QInputDialog>

#include <cmath>

namespace {

// A length this little short of a whole number of pages counts as that
// many full pages.
constexpr double kFullPageTolerance = 0.035;
constexpr int kStartNumberMinimum = MDocument::kMinStartNumber;
constexpr int kStartNumberMaximum = MDocument::kMaxStartNumber;
constexpr int kLayoutResetZoomPercent = 100;

// Whether the last page of a document `pages` long is full: the length is
// the whole number `nearest` or lies just below it.
bool lastPageIsFull(double pages, double nearest)
{
    return nearest >= pages && nearest - pages < kFullPageTolerance;
}

void markAssignmentChanged()
{
    globalObject.ensureDocument().markChanged(true);
}

} // namespace

int MainWindow::onePageLongerTarget(double pages)
{
    const double nearest = std::round(pages);
    if (lastPageIsFull(pages, nearest))
        return int(nearest) + 1;
    return int(std::ceil(pages));
}

int MainWindow::onePageShorterTarget(double pages)
{
    const double nearest = std::round(pages);
    if (lastPageIsFull(pages, nearest))
        return nearest <= 1.0 ? 0 : int(nearest) - 1;
    return pages > 1.0 ? int(std::floor(pages)) : 0;
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    globalObject.ensureDocument().setAnswerFormatAll(MQuestion::kFreeResponse);
    markAssignmentChanged();
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    globalObject.ensureDocument().setAnswerFormatAll(MQuestion::kMultipleChoice);
    markAssignmentChanged();
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    if (globalObject.ensureDocument().consolidateQuestionSets())
        markAssignmentChanged();
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    if (globalObject.ensureDocument().groupByDirections())
        markAssignmentChanged();
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    globalObject.ensureDocument().scrambleChoices();
    markAssignmentChanged();
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    if (globalObject.ensureDocument().scrambleAllQuestions())
        markAssignmentChanged();
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    if (globalObject.ensureDocument().scrambleQuestionsByDirections())
        markAssignmentChanged();
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    globalObject.ensureDocument().scrambleQuestionsBySet();
    markAssignmentChanged();
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    MDocument& document = globalObject.ensureDocument();
    if (!document.regenerateAll(true))
        return;
    document.renumber();
    markAssignmentChanged();
}

void MainWindow::on_actionStartingNumber_triggered()
{
    MDocument& document = globalObject.ensureDocument();
    bool accepted = false;
    const int number =
        QInputDialog::getInt(this, tr("Starting Number"), tr("Enter number for first question"),
                             document.startNumber(), kStartNumberMinimum, kStartNumberMaximum, 1, &accepted);
    if (!accepted)
        return;
    document.setStartNumber(number);
    document.renumber();
    markAssignmentChanged();
}

// Whether answers show is saved with the assignment, so hiding or showing
// them is a change to save. Undo and redo never change it, though, so it
// takes no undo step: one would undo nothing.
void MainWindow::on_actionToggleAnswers_triggered()
{
    MDocument& document = globalObject.ensureDocument();
    document.toggleAnswers();
    const bool listening = documentCallback != 0;
    attachDocumentListener(false);
    // The view hears of the change and redraws every page.
    document.markChanged(true);
    if (listening) {
        attachDocumentListener(true);
        onDocumentChanged(false);
    }
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    globalObject.ensureDocument().respaceAllPages(0);
    markAssignmentChanged();
}

// A fit that cannot reach its length, or that the user cancels, leaves the
// spacing as it was: nothing to mark.
void MainWindow::onDesiredLengthChanged(QAction* action)
{
    bool isNumber = false;
    const int pages = action ? action->data().toInt(&isNumber) : 0;
    if (!isNumber || pages <= 0)
        return;
    if (globalObject.ensureDocument().fitToLength(pages, true))
        markAssignmentChanged();
}

void MainWindow::on_onePageLonger_clicked()
{
    MDocument& document = globalObject.ensureDocument();
    const int target = onePageLongerTarget(document.measureLength(false, false));
    if (document.fitToLength(target, true))
        markAssignmentChanged();
}

void MainWindow::on_onePageShorter_clicked()
{
    MDocument& document = globalObject.ensureDocument();
    const int target = onePageShorterTarget(document.measureLength(false, false));
    // No page is left to fit to: the spacing goes instead.
    if (target == 0)
        document.setSpaceAfter(0);
    else if (!document.fitToLength(target, true))
        return;
    markAssignmentChanged();
}

void MainWindow::onZoomComboChanged(int index)
{
    bool isNumber = false;
    const int percent = zoomCombo->itemData(index).toInt(&isNumber);
    if (isNumber)
        setAssignmentZoom(percent);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool isNumber = false;
    const int columns = columnsCombo->itemData(index).toInt(&isNumber);
    if (isNumber && globalObject.ensureDocument().setNumColumns(columns))
        markAssignmentChanged();
}

// The restored snapshot was read with the listeners blocked: the window and
// the view learn of it here. Its questions are new, so no selection stays.
void MainWindow::on_actionUndo_triggered()
{
    onUndo();
    onDocumentChanged(false);
    ui->scrollAreaWidgetContents->clearSelectedQuestions();
    ui->scrollAreaWidgetContents->docChanged();
}

void MainWindow::on_actionRedo_triggered()
{
    onRedo();
    onDocumentChanged(false);
    ui->scrollAreaWidgetContents->clearSelectedQuestions();
    ui->scrollAreaWidgetContents->docChanged();
}

void MainWindow::on_actionResetLayout_triggered()
{
    ui->dockWidget->show();
    ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ui->dockWidget);
    ui->mainToolBar->show();
    addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    const int index = zoomCombo->findData(kLayoutResetZoomPercent);
    if (index >= 0)
        zoomCombo->setCurrentIndex(index);
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = globalObject.preferences;
    preferences.showPunchHoles = preferences.showPunchHoles ? 0 : 1;
    preferences.save();
    ui->scrollAreaWidgetContents->redrawAllPages();
    ui->scrollAreaWidgetContents->update();
}

void MainWindow::on_actionHelp_triggered()
{
    openHelpPage(HelpTopicHome, this);
}
