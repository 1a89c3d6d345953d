// The assignment view's question selection and its pointer handling:
// clicks select, the pointer outlines what it is over, a plain left press
// on a question starts a drag that reorders the question within its set,
// and a double click edits what was clicked.

#include "view/MScreenAssignment.h"

#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "platform/QtCompat.h"
#include "shell/MainWindow.h"
#include "view/MScreenPage.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

// Returns 0 for a question that is null or no longer in the document. Real pages count from 1, so
// callers test for a page above 0 before they redraw.
int MScreenAssignment::pageOf(const MQuestion* question) const
{
    // Pointer comparison first: a question that left the document is
    // never dereferenced.
    if (!question || !m_document || !m_document->setOfQuestion(question))
        return 0;
    return question->placement().page;
}

// Changes the list only. Redrawing the page and refreshing the action states are left to the
// caller.
void MScreenAssignment::removeFromSelection(MQuestion* question)
{
    m_selection.removeAll(question);
}

void MScreenAssignment::selectQuestionExclusive(MQuestion* pQuestion)
{
    if (!pQuestion)
        return;
    // The pages of the old selection are noted before it is cleared, because they must be redrawn
    // without their highlight. With questions selected on pages 1 and 2 and the new one on page 3,
    // all three are rendered.
    QList<int> pages = selectedPages();
    m_selection.clear();
    m_selection.append(pQuestion);
    if (const int page = pageOf(pQuestion); page > 0 && !pages.contains(page))
        pages.append(page);
    renderPages(pages);
    updateQuestionActionStates();
    QtCompat::announce(this, tr("Question %1 selected").arg(pQuestion->number()));
}

// Replaces the selection with the given questions, dropping nulls and duplicates. The order
// matters: the last entry is the anchor from which rangeFromLastTo() starts the next range.
void MScreenAssignment::selectQuestionsExclusive(const QList<MQuestion*>& newSelection, MQuestion* pPutLast)
{
    QList<int> pages = selectedPages();
    m_selection.clear();
    for (MQuestion* question : newSelection) {
        if (question && !m_selection.contains(question))
            m_selection.append(question);
    }
    // Moves the question to the end, or adds it if the list lacked it. Removing it first keeps it
    // from appearing twice. For a range 3 to 6 made by clicking 3, the order becomes 4, 5, 6, 3.
    if (pPutLast) {
        removeFromSelection(pPutLast);
        m_selection.append(pPutLast);
    }
    // Here selectedPages() describes the new selection. Merged with the earlier pages, it covers
    // both the highlights to remove and those to draw, each page once.
    for (int page : selectedPages()) {
        if (!pages.contains(page))
            pages.append(page);
    }
    renderPages(pages);
    updateQuestionActionStates();
}

void MScreenAssignment::selectQuestionsExclusive(const QList<MQuestion*>& newSelection)
{
    selectQuestionsExclusive(newSelection, nullptr);
}

void MScreenAssignment::selectSetAdditional(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QList<int> pages;
    for (int i = 0; i < pGenerator->questionCount(); ++i) {
        MQuestion* question = pGenerator->questionAt(i);
        // A question already selected keeps its place in the order, and its page is not redrawn on
        // its account.
        if (m_selection.contains(question))
            continue;
        m_selection.append(question);
        if (const int page = pageOf(question); page > 0 && !pages.contains(page))
            pages.append(page);
    }
    renderPages(pages);
    updateQuestionActionStates();
}

// A null set leaves the selection as it is, while a set without questions clears it.
void MScreenAssignment::selectSetExclusive(MGenerator* pGenerator)
{
    if (!pGenerator)
        return;
    QList<MQuestion*> questions;
    for (int i = 0; i < pGenerator->questionCount(); ++i)
        questions.append(pGenerator->questionAt(i));
    selectQuestionsExclusive(questions);
}

// The questions numbered from the last selected one to `pQuestion`, both
// included; empty when there is no range to make (the given question is the
// anchor). An empty selection starts one with the given question.
QList<MQuestion*> MScreenAssignment::rangeFromLastTo(MQuestion* pQuestion)
{
    QList<MQuestion*> range;
    if (!pQuestion || !m_document)
        return range;
    if (m_selection.isEmpty()) {
        // The empty range returned after this tells the callers to stop, since the one question
        // has already been selected here.
        selectQuestionAdditional(pQuestion);
        return range;
    }
    const MQuestion* anchor = m_selection.last();
    if (anchor == pQuestion)
        return range;
    // The range works in both directions: with the anchor at 7 and a click on 3, it runs from 3 to
    // 7. It is in ascending order either way.
    const int from = std::min(anchor->number(), pQuestion->number());
    const int to = std::max(anchor->number(), pQuestion->number());
    for (int n = from; n <= to; ++n) {
        // A number without a question is skipped, so the range can be shorter than its numbers
        // suggest.
        if (MQuestion* question = m_document->findQuestionByNumber(n))
            range.append(question);
    }
    return range;
}

void MScreenAssignment::selectFromLastToGivenExclusive(MQuestion* pQuestion)
{
    const QList<MQuestion*> range = rangeFromLastTo(pQuestion);
    // An empty range means that the anchor itself was clicked or that the selection has just been
    // started. Replacing the selection then would clear it.
    if (!range.isEmpty())
        selectQuestionsExclusive(range, pQuestion);
}

void MScreenAssignment::selectFromLastToGivenAdditional(MQuestion* pQuestion)
{
    const QList<MQuestion*> range = rangeFromLastTo(pQuestion);
    if (range.isEmpty())
        return;
    for (MQuestion* question : range) {
        if (question != pQuestion)
            selectQuestionAdditional(question);
    }
    // Added again at the end, so that it anchors the next range.
    removeFromSelection(pQuestion);
    selectQuestionAdditional(pQuestion);
}

void MScreenAssignment::selectPageAdditional(int nPage)
{
    if (!m_document)
        return;
    for (MExpQuestion* question : m_document->questionsOnPage(nPage)) {
        // Adds to the list directly, so that the page is redrawn once after the loop and not once
        // for each question.
        if (!m_selection.contains(question))
            m_selection.append(question);
    }
    redrawPage(nPage);
    updateQuestionActionStates();
}

// Unlike the additional variant, this goes through selectQuestionsExclusive(), because the pages
// of the old selection need redrawing too. A page without questions leaves nothing selected.
void MScreenAssignment::selectPageExclusive(int nPage)
{
    if (!m_document)
        return;
    QList<MQuestion*> questions;
    for (MExpQuestion* question : m_document->questionsOnPage(nPage))
        questions.append(question);
    selectQuestionsExclusive(questions);
}

void MScreenAssignment::deselectQuestion(MQuestion* pQuestion)
{
    if (!pQuestion || !m_selection.contains(pQuestion))
        return;
    removeFromSelection(pQuestion);
    // A question that has left the document has no page to redraw, but it is still taken out of
    // the selection.
    if (const int page = pageOf(pQuestion); page > 0)
        redrawPage(page);
    updateQuestionActionStates();
}

void MScreenAssignment::toggleSelection(MQuestion* pQuestion)
{
    if (m_selection.contains(pQuestion))
        deselectQuestion(pQuestion);
    else
        selectQuestionAdditional(pQuestion);
}

void MScreenAssignment::reportSetOf(const MQuestion* question)
{
    if (!m_mainWindow || !m_document)
        return;
    if (MGenerator* set = m_document->setOfQuestion(question))
        m_mainWindow->selectGenerator(set);
}

// Tells whether the position is on the heading or on the directions of a set. The heading is
// tested first, and rect is written only when the result is true.
bool MScreenAssignment::hitTestHeader(const MPagePosition& position, QRect& rect)
{
    if (!m_document)
        return false;
    IntRect hit;
    if (m_document->hitTestHeading(position, hit) || m_document->hitTestDirections(position, hit)) {
        rect = hit.toQRect();
        return true;
    }
    return false;
}

void MScreenAssignment::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const MPagePosition position = pagePositionAt(at.x(), at.y());
    if (event->button() == Qt::LeftButton)
        handleLeftButtonPress(event, position);
    else if (event->button() == Qt::RightButton)
        handleRightButtonPress(position, event->globalPosition().toPoint());
}

void MScreenAssignment::handleLeftButtonPress(QMouseEvent* event, const MPagePosition& position)
{
    IntRect rect;
    MExpQuestion* hit = m_document ? m_document->hitTestQuestion(position, rect) : nullptr;
    if (hit) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool ctrl = modifiers & Qt::ControlModifier;
        // Both keys together must be tested first, or the Shift branch would catch this case and
        // replace the selection rather than extend it.
        if (shift && ctrl) {
            selectFromLastToGivenAdditional(hit);
        } else if (shift) {
            selectFromLastToGivenExclusive(hit);
        } else if (ctrl) {
            toggleSelection(hit);
        } else {
            selectQuestionExclusive(hit);
            // Only a plain press starts a drag. The two fields are set together here and reset
            // together in mouseReleaseEvent().
            m_dragging = true;
            m_draggedQuestion = hit;
        }
        reportSetOf(hit);
        return;
    }

    // On empty space the keys held now decide, as for a click on a page
    // that was not delivered with its modifiers.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    QRect header;
    // Without Shift, or with Shift on a heading or directions, the click clears the selection;
    // Ctrl alone clears it as well. Shift on empty space selects the questions of the page, and
    // Ctrl with Shift adds them to what is already selected.
    if (!(modifiers & Qt::ShiftModifier) || hitTestHeader(position, header))
        clearSelectedQuestions();
    else if (modifiers & Qt::ControlModifier)
        selectPageAdditional(position.page);
    else
        selectPageExclusive(position.page);
}

void MScreenAssignment::handleRightButtonPress(const MPagePosition& position, const QPoint& globalPosition)
{
    // A menu opened in the middle of a drag would run its own event loop while the drag is still
    // pending.
    if (m_dragging)
        return;
    IntRect rect;
    MExpQuestion* hit = m_document ? m_document->hitTestQuestion(position, rect) : nullptr;
    if (!hit) {
        clearSelectedQuestions();
        return;
    }
    // A question already selected keeps the whole selection for the menu.
    if (!m_selection.contains(hit))
        selectQuestionExclusive(hit);
    // Selection and current set are settled before the menu is built, since its entries depend on
    // the selection, and before exec(), which returns only when the menu closes.
    reportSetOf(hit);
    buildContextMenu();
    contextMenu->exec(globalPosition);
}

// Keeps no more than one override cursor on the application's stack. Moves arrive in large
// numbers, and the release takes off just one cursor, so each change has to remove the old one
// before it sets the new.
void MScreenAssignment::setDragCursor(Qt::CursorShape shape)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() == shape)
        return;
    if (current)
        QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

void MScreenAssignment::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const MPagePosition position = pagePositionAt(at.x(), at.y());
    // Null when the pointer is not over a page widget, for example between two pages. The uses
    // below test for that.
    auto* page = qobject_cast<MScreenPage*>(childAt(at));
    if (!m_document)
        return;

    IntRect questionRect;
    MExpQuestion* hit = m_document->hitTestQuestion(position, questionRect);
    if (m_dragging) {
        MGenerator* draggedSet = m_document->setOfQuestion(m_draggedQuestion);
        // A question can be dropped only on another question of its own set. The set is looked up
        // on each move, and a dragged question that has left the document gives a null set, which
        // forbids the drop.
        if (!hit || hit == m_draggedQuestion || !draggedSet || m_document->setOfQuestion(hit) != draggedSet) {
            setDragCursor(Qt::ForbiddenCursor);
            clearAllDragDropIndicatorRects();
        } else {
            setDragCursor(Qt::DragMoveCursor);
            if (page)
                page->setDragDropIndicator(questionRect.toQRect(), hit->number(), m_draggedQuestion->number());
        }
    }

    QRect outline;
    // hitTestHeader() fills outline itself when it succeeds, so a heading or directions takes
    // precedence over a question at the same place.
    if (!hitTestHeader(position, outline) && hit)
        outline = questionRect.toQRect();
    if (outline.isNull() || !page) {
        clearAllOutlineRects();
        return;
    }
    // A pointer that jumps from one page to the next leaves no outline
    // behind on the page it left.
    for (int n = 1; n <= pageWidgetCount(); ++n) {
        if (MScreenPage* other = pageWidget(n); other && other != page)
            other->clearOutlineRect();
    }
    page->setOutlineRect(outline);
}

void MScreenAssignment::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton && m_document) {
        const QPoint at = event->position().toPoint();
        IntRect rect;
        // The target is tested again at the point of release, so the drop does not depend on what
        // the last move event saw.
        MExpQuestion* hit = m_document->hitTestQuestion(pagePositionAt(at.x(), at.y()), rect);
        MGenerator* draggedSet = m_document->setOfQuestion(m_draggedQuestion);
        // The same conditions that showed the move cursor. When one fails, the drag ends without
        // changing the document.
        if (hit && hit != m_draggedQuestion && draggedSet && m_document->setOfQuestion(hit) == draggedSet) {
            draggedSet->moveQuestion(m_draggedQuestion, hit);
            m_document->renumber();
            m_document->markChanged(true);
        }
    }
    // This cleanup runs for every release, after a drag or not, so neither cursor nor indicator
    // outlasts a drag. Qt ignores the call when no override cursor is set.
    QGuiApplication::restoreOverrideCursor();
    clearAllDragDropIndicatorRects();
    m_dragging = false;
    m_draggedQuestion = nullptr;
}

void MScreenAssignment::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_document)
        return;
    const QPoint at = event->position().toPoint();
    const MPagePosition position = pagePositionAt(at.x(), at.y());
    IntRect rect;
    // Heading and directions are tested before the question, and each returns, so one double click
    // opens one editor at most.
    if (m_document->hitTestHeading(position, rect)) {
        if (m_mainWindow)
            m_mainWindow->on_actionModifyHeading_triggered();
        clearAllOutlineRects();
        return;
    }
    if (MGenerator* set = m_document->hitTestDirections(position, rect)) {
        // The window's own command changes the directions of its current set.
        if (m_mainWindow) {
            m_mainWindow->selectGenerator(set);
            m_mainWindow->onSetChangeDirections();
        }
        clearAllOutlineRects();
        return;
    }
    // Qt sends an ordinary press before the double click, so the clicked question has already been
    // selected by handleLeftButtonPress(). On empty space that press cleared the selection, and
    // nothing is edited.
    if (m_selection.size() == 1 && m_document->setOfQuestion(m_selection.first()))
        onActionQuestionEdit();
}
