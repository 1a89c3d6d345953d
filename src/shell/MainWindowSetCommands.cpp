// The commands on one question set of the assignment (the current entry of
// the question-set list), the heading and the assignment's question count.
// Each ends with markChanged(true), which the document listener turns into
// one undo step and a rebuilt set list; a row is made current only after
// that, because the rebuild would lose it.

#include "shell/MainWindow.h"

#include "model/DocumentSets.h"
#include "model/MDocument.h"
#include "model/MGenerateProgress.h"
#include "model/MQuestion.h"
#include "model/MRegenerateThreadController.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/QuestionSetListItem.h"
#include "view/MChangeDirectionsDlg.h"
#include "view/MHeadingOptions.h"
#include "view/MQueryNumQuestionsDlg.h"
#include "view/MScreenAssignment.h"

#include <QListWidget>
#include <QMenu>

namespace {

// A scramble may give the order it started from; it is tried again, within
// reason.
constexpr int kScrambleAttempts = 100;

MDocument& openDocument()
{
    return globalObject.ensureDocument();
}

// The set's position in the document, or -1.
int indexOfSet(const MGenerator* set)
{
    const MDocument::SetList& sets = openDocument().sets();
    for (int i = 0; i < int(sets.size()); ++i) {
        if (sets[size_t(i)].get() == set)
            return i;
    }
    return -1;
}

} // namespace

// --- Heading and question count -------------------------------------------------------------

void MainWindow::on_actionModifyHeading_triggered()
{
    MDocument& doc = openDocument();
    MHeadingOptions dialog(doc, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc.setHeading(dialog.heading());
    // Also when nothing was edited: OK is the user's word that it is done.
    doc.markChanged(true);
}

void MainWindow::on_actionScale_triggered()
{
    MDocument& doc = openDocument();
    const MDocument::ScaleRange range = doc.scaleRange();
    MQueryNumQuestionsDlg dialog(this);
    dialog.setRange(range.smallest, range.total, range.largest);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!doc.scaleQuestionCount(dialog.numQuestions()))
        return;
    doc.renumber();
    doc.markChanged(true);
}

// --- Context menu ---------------------------------------------------------------------------

void MainWindow::questionSetContextMenu(const QPoint& point)
{
    QListWidget* list = ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(point);
    MGenerator* set = setOfItem(item);
    if (!set)
        return;

    const bool editable = !isReadOnlySet(*set);
    actionSetModify->setEnabled(editable);
    actionSetRegenerate->setEnabled(editable);
    actionSetScrambleQuestions->setEnabled(set->questionCount() > 1);
    const int row = list->row(item);
    actionSetMoveUp->setEnabled(row > 0);
    actionSetMoveDown->setEnabled(row < list->count() - 1);
    if (set->skipsChoiceCheck() || set->allLackChoices()) {
        actionSetToMultipleChoice->setEnabled(false);
        actionSetToFreeResponse->setEnabled(false);
        actionSetScrambleChoices->setEnabled(false);
    } else {
        const bool allFreeResponse = set->allQuestionsHaveFormat(MQuestion::kFreeResponse);
        actionSetToMultipleChoice->setEnabled(!set->allQuestionsHaveFormat(MQuestion::kMultipleChoice));
        actionSetToFreeResponse->setEnabled(!allFreeResponse);
        actionSetScrambleChoices->setEnabled(!allFreeResponse);
    }

    questionSetMenu->exec(list->viewport()->mapToGlobal(point));

    // Their keys act on whatever set is current later.
    actionSetMoveUp->setEnabled(true);
    actionSetMoveDown->setEnabled(true);
    actionSetScrambleQuestions->setEnabled(true);
}

// --- Commands -------------------------------------------------------------------------------

void MainWindow::onSetModify()
{
    MGenerator* set = setOfItem(ui->currentGenerators->currentItem());
    if (!set)
        return;
    MDocument& doc = openDocument();
    if (!doc.editSet(set))
        return;
    doc.renumber();
    doc.markChanged(true);
}

void MainWindow::onSetRegenerate()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    {
        MRegenerateThreadController controller(1);
        controller.addJob(set, set->questionCount());
        if (controller.total() > 0) {
            MGenerateProgress::run(&controller, this, 1);
        }
    }
    MDocument& doc = openDocument();
    doc.renumber();
    doc.markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetDelete()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    if (row + 1 < list->count())
        list->setCurrentRow(row + 1);
    else if (row - 1 >= 0)
        list->setCurrentRow(row - 1);
    MDocument& doc = openDocument();
    doc.deleteSet(set);
    doc.renumber();
    doc.markChanged(true);
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = setOfItem(ui->currentGenerators->currentItem());
    if (!set)
        return;
    const CString oldDirections = set->effectiveDirections();
    MChangeDirectionsDlg dialog(this);
    dialog.setDirections(oldDirections);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MDocument& doc = openDocument();
    if (doc.changeDirections(set, oldDirections, dialog.directions(), false))
        doc.markChanged(true);
}

void MainWindow::onSetToFreeResponse()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    set->setAnswerFormat(MQuestion::kFreeResponse);
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetToMultipleChoice()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetScrambleQuestions()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set || set->questionCount() <= 1)
        return;
    const int row = list->currentRow();
    for (int attempt = 0; attempt < kScrambleAttempts && !set->scrambleQuestions(); ++attempt) {
    }
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetScrambleChoices()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    set->scrambleChoices();
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetIncreaseSpace()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    set->adjustSpaceAfter(MQuestion::kSpaceStep);
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetDecreaseSpace()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    if (!set)
        return;
    const int row = list->currentRow();
    set->adjustSpaceAfter(-MQuestion::kSpaceStep);
    openDocument().markChanged(true);
    list->setCurrentRow(row);
}

void MainWindow::onSetMoveUp()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    const int index = indexOfSet(set);
    if (!set || index <= 0)
        return;
    const int row = list->currentRow();
    MDocument& doc = openDocument();
    doc.moveSet(index, index - 1);
    doc.renumber();
    doc.markChanged(true);
    list->setCurrentRow(row - 1);
}

void MainWindow::onSetMoveDown()
{
    QListWidget* list = ui->currentGenerators;
    MGenerator* set = setOfItem(list->currentItem());
    const int index = indexOfSet(set);
    MDocument& doc = openDocument();
    if (!set || index < 0 || index + 1 >= doc.setCount())
        return;
    const int row = list->currentRow();
    doc.moveSet(index, index + 1);
    doc.renumber();
    doc.markChanged(true);
    list->setCurrentRow(row + 1);
}

void MainWindow::onSetHighlight()
{
    MGenerator* set = setOfItem(ui->currentGenerators->currentItem());
    if (!set)
        return;
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    view->selectSetExclusive(set);
    view->ensureVisible(set);
}

// The list has already moved its item; the document follows. Qt counts the
// destination before the move, so a set dragged downwards lands one above
// the destination row.
void MainWindow::onSetDragAndDrop(const QModelIndex&, int first, int, const QModelIndex&, int row)
{
    MDocument& doc = openDocument();
    if (first < 0 || first >= doc.setCount())
        return;
    const int target = first < row ? row - 1 : std::min(row, doc.setCount() - 1);
    doc.moveSet(first, target);
    doc.renumber();
    doc.markChanged(true);
}
