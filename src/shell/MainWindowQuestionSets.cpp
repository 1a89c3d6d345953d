// The list of the assignment's question sets, the document listener that
// follows every change of the assignment, and the commands it enables.

#include "shell/MainWindow.h"

#include "model/MDocument.h"
#include "model/MQuestion.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/QuestionSetListItem.h"
#include "view/MScreenAssignment.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

namespace {

// Page sizes that have punch-hole positions: Letter, A3, A4 and A5.
constexpr int kPunchHolePageCodes[] = {MDocument::kPageCodeLetter, 6, MDocument::kPageCodeA4, 8};

// The count goes in first and the description last, so a "%1" inside a description stays as typed.
// Twelve questions on "Fractions" read "12 × Fractions". updateQuestionSetList() also compares
// this text, so a new count or description means a new list item.
QString questionSetItemText(const MGenerator& set)
{
    return QStringLiteral("%1 × %2").arg(set.questionCount()).arg(set.description().toQString());
}

} // namespace

// A documentCallback of 0 means no listener is attached, which makes repeated calls in either
// direction harmless. printVersions() relies on this pair to change the modified flag without
// onDocumentChanged(true) running.
void MainWindow::attachDocumentListener(bool attach)
{
    if (attach) {
        if (documentCallback == 0) {
            qRegisterMetaType<MGenerator*>("MGenerator*");
            documentCallback =
                globalObject.ensureDocument().changeCallbacks().add([this] { onDocumentChanged(true); });
        }
        return;
    }
    // Detaching looks at the existing document only and does not create one. The id is cleared
    // even when the document is gone, so that a later attach registers again.
    if (documentCallback != 0 && globalObject.document)
        globalObject.document->changeCallbacks().remove(documentCallback);
    documentCallback = 0;
}

// Builds the rows anew in document order but keeps each item whose set and text are both
// unchanged.
void MainWindow::updateQuestionSetList()
{
    QListWidget* list = ui->currentGenerators;
    const MDocument& document = globalObject.ensureDocument();
    if (document.setCount() == 0) {
        list->clear();
        return;
    }

    QListWidgetItem* current = list->currentItem();
    QList<QListWidgetItem*> items;
    for (const auto& set : document.sets()) {
        const QString text = questionSetItemText(*set);
        QListWidgetItem* reused = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* candidate = list->item(row);
            // Two sets may share a text, so the pointer must match too. A set that went from 10 to
            // 12 questions fails the text test: it gets a new item, and its old one stays behind
            // for clear() to delete.
            if (candidate->text() == text && setOfItem(candidate) == set.get()) {
                // takeItem() hands the item over to this function, so the clear() below does not
                // delete it; addItem() gives it back to the list.
                reused = list->takeItem(row);
                break;
            }
        }
        if (!reused) {
            reused = new QListWidgetItem(text);
            reused->setData(kQuestionSetRole, QVariant::fromValue(set.get()));
            reused->setToolTip(text);
        }
        items << reused;
    }

    // Taking the current item out above moved the current row; it is set
    // again below only when its set is still listed.
    list->clear();
    for (QListWidgetItem* item : items)
        list->addItem(item);
    // The clear() may have deleted the former current item, so its pointer is only compared here
    // and is used only once found among the kept items.
    if (current && items.contains(current))
        list->setCurrentItem(current);
}

// A set that is not listed leaves the current row as it was.
void MainWindow::selectGenerator(MGenerator* pGenerator)
{
    QListWidget* list = ui->currentGenerators;
    for (int row = 0; row < list->count(); ++row) {
        if (setOfItem(list->item(row)) == pGenerator) {
            list->setCurrentRow(row);
            return;
        }
    }
}

void MainWindow::on_currentGenerators_clicked(const QModelIndex&)
{
    MGenerator* set = setOfItem(ui->currentGenerators->currentItem());
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    // A plain click only moves the current row. Shift selects the set's questions in place of the
    // selection, and Ctrl+Shift adds them to it.
    if (!set || !(modifiers & Qt::ShiftModifier))
        return;
    MScreenAssignment* view = ui->scrollAreaWidgetContents;
    if (modifiers & Qt::ControlModifier)
        view->selectSetAdditional(set);
    else
        view->selectSetExclusive(set);
    view->ensureVisible(set);
}

void MainWindow::updateActionStates()
{
    const MDocument& document = globalObject.ensureDocument();
    const int questions = document.questionCount();
    const bool any = questions > 0;
    const bool several = questions > 1;
    const bool onlyCustomOrReadOnly = document.onlyCustomOrReadOnlySets();
    const int pageCode = document.pageSizeCode();

    Ui::MainWindow& f = *ui;
    // This loop also enables the post action, so the check for a running post has to come after
    // it.
    for (QAction* action : {f.actionToggleAnswers, f.actionScrambleChoices, f.actionPresentation_View,
                            f.actionVeyraPostAssignment})
        action->setEnabled(any);
    // One post at a time.
    if (isVeyraPostRunning())
        f.actionVeyraPostAssignment->setEnabled(false);
    // The casts give the braced list one element type, which the loop needs.
    for (QWidget* widget : {static_cast<QWidget*>(f.onePageLonger), static_cast<QWidget*>(f.respaceWithinEachPage),
                            static_cast<QWidget*>(desiredLengthButton)})
        widget->setEnabled(any);
    f.actionAllFreeResponse->setEnabled(any && !document.allQuestionsHaveFormat(MQuestion::kFreeResponse));
    f.actionAllMultipleChoice->setEnabled(any && document.anyCanBeMultipleChoice());
    for (QAction* action : {f.actionScrambleQuestions, f.actionScrambleQuestionsBySet, f.actionScrambleQuestionsAll,
                            f.actionScrambleQuestionsByDirections})
        action->setEnabled(several);
    scrambleButton->setEnabled(several);
    // Empty sets do not count: three sets of which two are empty leave both commands disabled.
    const bool severalSets = document.nonEmptySetCount() > 1;
    f.actionConsolidateQuestionSets->setEnabled(severalSets);
    f.actionRegroupByDirections->setEnabled(severalSets);
    f.actionRegenerateAll->setEnabled(any && !onlyCustomOrReadOnly);
    f.actionScale->setEnabled(any && !onlyCustomOrReadOnly);
    f.onePageShorter->setEnabled(any && document.commonSpaceAfter() != 0);
    f.actionUndo->setEnabled(undoCount() > 0);
    f.actionRedo->setEnabled(redoCount() > 0);
    // Page code 6 is in the table and enables the action; for a code that is not, find() returns
    // the end and disables it.
    f.actionPunchHoles->setEnabled(std::find(std::begin(kPunchHolePageCodes), std::end(kPunchHolePageCodes), pageCode)
                                   != std::end(kPunchHolePageCodes));
}
