// The assignment view's question actions: their keys, the question context
// menu, and what each does to the selected questions. Every action that
// changes the document ends with markChanged(true), whose listeners record
// the undo step and lay the pages out again.

#include "view/MScreenAssignment.h"

#include "core/ImageHelpers.h"
#include "custom/MCustomQuestionGenerator.h"
#include "math/values/MDrawContext.h"
#include "model/DocumentSets.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "platform/Clipboard.h"
#include "platform/QtCompat.h"
#include "shell/MainWindow.h"
#include "view/MChangeDirectionsDlg.h"
#include "view/MPresentationView.h"

#include <QAccessible>
#include <QAction>
#include <QDateTime>
#include <QImage>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace {

// Exported questions are drawn at 400 %: 4 x 96 dots per inch.
constexpr int kExportZoomPercent = 400;
// Evaluates to 4, and it scales both the drawing and the resolution, so changing
// kExportZoomPercent keeps the two in step. The division is between integers, so the percentage
// has to stay a multiple of 100.
constexpr int kExportZoomFactor = kExportZoomPercent / 100;
// Evaluates to 384, the resolution passed to the clipboard together with the image.
constexpr int kExportDpi = kExportZoomFactor * 96;
// Room around the painted bounds while drawing, and the transparent border
// the cropped image keeps.
constexpr int kExportDrawingMargin = 50;
// Counted in pixels of the enlarged image. It has to stay below kExportDrawingMargin, or the
// drawing margin could not supply the border that the crop keeps.
constexpr int kExportBorder = 10;
// What the main window is told when a key moved the view to a question.
constexpr int kScrollAfterNext = 201;
constexpr int kScrollAfterPrevious = 202;

// What the selection allows, as the menu and the keys show it.
struct SelectionFacts
{
    bool someMultipleChoice = false;
    bool someSwitchable = false;
    bool someSpaced = false;
    int setCount = 0;
    bool someReadOnly = false;
    // Starts true and is only ever narrowed, so a selection without any set counts as all
    // read-only. That is what keeps Regenerate disabled when nothing is selected.
    bool allReadOnly = true;
};

// Gathers everything the action states need in one pass over the questions and one over their
// distinct sets. A null document or an empty selection returns the defaults.
SelectionFacts examineSelection(const MDocument* document, const QList<MQuestion*>& selection)
{
    SelectionFacts facts;
    QList<MGenerator*> sets;
    for (const MQuestion* question : selection) {
        // The set is looked up before the question is read. A question that no set of the document
        // holds is skipped and adds nothing to the facts.
        MGenerator* set = document ? document->setOfQuestion(question) : nullptr;
        if (!set)
            continue;
        facts.someMultipleChoice |= question->answerFormat() == MQuestion::kMultipleChoice;
        facts.someSwitchable |= question->canBeMultipleChoice();
        facts.someSpaced |= question->spaceAfter() > 0;
        // Each set is listed once, so three questions from one set give a setCount of 1.
        if (!sets.contains(set))
            sets.append(set);
    }
    facts.setCount = int(sets.size());
    for (const MGenerator* set : sets) {
        // With one read-only and one editable set, someReadOnly becomes true and allReadOnly
        // false. A mixed selection can therefore still be regenerated in part.
        const bool readOnly = isReadOnlySet(*set);
        facts.someReadOnly |= readOnly;
        facts.allReadOnly &= readOnly;
    }
    return facts;
}

} // namespace

// Builds every question action from one table. A row names the member that receives the action,
// its text, its keys, whether the menu shows the key, and the slot. To add an action, add a row
// here, and add its member to buildContextMenu() if it belongs in the menu.
void MScreenAssignment::createActions()
{
    struct Row
    {
        QAction* MScreenAssignment::* member;
        const char* text;
        QList<QKeySequence> shortcuts;
        bool shortcutInMenu;
        void (MScreenAssignment::*slot)();
    };
    // QT_TR_NOOP only marks the texts for translation. The lookup happens when the loop below
    // passes them to tr().
    const Row rows[] = {
        {&MScreenAssignment::actionChangeOptions, QT_TR_NOOP("Change options for set"),
         {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}, true,
         &MScreenAssignment::onActionQuestionChangeOptions},
        {&MScreenAssignment::actionChangeDirections, QT_TR_NOOP("Change directions for set"),
         {QKeySequence(Qt::Key_I)}, true, &MScreenAssignment::onActionQuestionChangeDirections},
        {&MScreenAssignment::actionEdit, QT_TR_NOOP("Edit"), {QKeySequence(Qt::Key_E)}, true,
         &MScreenAssignment::onActionQuestionEdit},
        {&MScreenAssignment::actionRegenerate, QT_TR_NOOP("Regenerate"), {QKeySequence(Qt::Key_Space)}, true,
         &MScreenAssignment::onActionQuestionRegen},
        {&MScreenAssignment::actionMoveUp, QT_TR_NOOP("Move up"), {QKeySequence(Qt::Key_U)}, true,
         &MScreenAssignment::onActionQuestionMoveUp},
        {&MScreenAssignment::actionMoveDown, QT_TR_NOOP("Move down"), {QKeySequence(Qt::Key_D)}, true,
         &MScreenAssignment::onActionQuestionMoveDown},
        {&MScreenAssignment::actionContextMenu, "", {QKeySequence(Qt::SHIFT | Qt::Key_F10)}, false,
         &MScreenAssignment::onActionQuestionContext},
        {&MScreenAssignment::actionDelete, QT_TR_NOOP("Delete"), {QKeySequence(Qt::Key_Delete)}, true,
         &MScreenAssignment::onActionQuestionDelete},
        {&MScreenAssignment::actionToFreeResponse, QT_TR_NOOP("Change to free response"), {QKeySequence(Qt::Key_F)},
         true, &MScreenAssignment::onActionQuestionToFreeResponse},
        {&MScreenAssignment::actionToMultipleChoice, QT_TR_NOOP("Change to multiple-choice"),
         {QKeySequence(Qt::Key_M)}, true, &MScreenAssignment::onActionQuestionToMultipleChoice},
        {&MScreenAssignment::actionScrambleChoices, QT_TR_NOOP("Scramble choices"), {QKeySequence(Qt::Key_S)}, true,
         &MScreenAssignment::onActionQuestionScrambleChoices},
        {&MScreenAssignment::actionIncreaseSpace, QT_TR_NOOP("Increase space"),
         {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}, true,
         &MScreenAssignment::onActionQuestionIncreaseSpace},
        {&MScreenAssignment::actionDecreaseSpace, QT_TR_NOOP("Decrease space"), {QKeySequence(Qt::Key_Minus)}, true,
         &MScreenAssignment::onActionQuestionDecreaseSpace},
        // The window's F11 opens the presentation; the tab only shows it.
        {&MScreenAssignment::actionPresentationMode, QT_TR_NOOP("Show in presentation mode\tF11"), {}, false,
         &MScreenAssignment::onActionQuestionPresentationMode},
        {&MScreenAssignment::actionExport, QT_TR_NOOP("Export to clipboard as bitmap"), {QKeySequence(Qt::Key_X)},
         true, &MScreenAssignment::onActionQuestionExport},
        {&MScreenAssignment::actionNextQuestion, QT_TR_NOOP("Next question"), {QKeySequence(Qt::Key_Right)}, false,
         &MScreenAssignment::onActionQuestionNext},
        {&MScreenAssignment::actionPreviousQuestion, QT_TR_NOOP("Previous question"), {QKeySequence(Qt::Key_Left)},
         false, &MScreenAssignment::onActionQuestionPrevious},
    };
    for (const Row& row : rows) {
        // The context menu action has an empty text because it exists for its key alone and is
        // never placed in the menu.
        auto* action = new QAction(row.text[0] ? tr(row.text) : QString(), this);
        action->setShortcuts(row.shortcuts);
        // The keys are plain letters, space and arrows, so they must fire only while this view
        // itself has the focus. A wider context would take them from other widgets of the window.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(row.shortcutInMenu);
        connect(action, &QAction::triggered, this, row.slot);
        action->installEventFilter(this);
        // A widget shortcut works only once its action has been added to the widget.
        addAction(action);
        this->*row.member = action;
    }
    // Has to follow the loop, since it goes through the action members that the loop fills in.
    updateQuestionActionStates();
}

// Recomputes which actions are enabled from the current selection. Code that changes m_selection
// directly has to call this afterwards, as onActionQuestionDelete() does; the menu also calls it
// before it is shown.
void MScreenAssignment::updateQuestionActionStates()
{
    // The first row of the table stands for all of them: while it is null, the actions have not
    // been created and there is nothing to update.
    if (!actionChangeOptions)
        return;
    const SelectionFacts facts = examineSelection(m_document, m_selection);
    MExpQuestion* single = nullptr;
    MGenerator* set = nullptr;
    // When this is true, both single and set are non-null. The Edit test below depends on that and
    // checks it first.
    const bool one = singleSelection(single, set);

    actionChangeOptions->setEnabled(facts.setCount == 1 && !facts.someReadOnly);
    // A custom set is edited in its editor; a question of another type
    // whose content is all text is edited in place in the same editor.
    actionEdit->setEnabled(one && (set->isCustomQuestionSet() || canEditAsCustomQuestion(single)));
    actionMoveUp->setEnabled(neighbourInSet(-1) != nullptr);
    actionMoveDown->setEnabled(neighbourInSet(1) != nullptr);
    // One editable set is enough, because onActionQuestionRegen() passes over the questions of
    // read-only sets.
    actionRegenerate->setEnabled(!facts.allReadOnly);
    actionToFreeResponse->setEnabled(facts.someMultipleChoice);
    actionToMultipleChoice->setEnabled(facts.someSwitchable);
    actionScrambleChoices->setEnabled(facts.someMultipleChoice);
    actionDecreaseSpace->setEnabled(facts.someSpaced);
}

// Fills the one menu that is kept for the life of the view. It must run before each exec(), since
// the entries and their states depend on the selection at that moment.
void MScreenAssignment::buildContextMenu()
{
    if (!contextMenu) {
        contextMenu = new QMenu(this);
        contextMenu->setAccessibleName(tr("Question actions"));
        // Gives the focus back to the view however the menu is closed, so that its widget
        // shortcuts work again. The explicit accessibility event tells a screen reader where the
        // focus is now.
        connect(contextMenu, &QMenu::aboutToHide, this, [this] {
            setFocus(Qt::OtherFocusReason);
            QAccessibleEvent event(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        });
    } else {
        // Deletes the separators, which belong to the menu. The question actions survive because
        // their parent is the view, so they can be added again.
        contextMenu->clear();
    }
    updateQuestionActionStates();

    contextMenu->addActions({actionChangeOptions, actionChangeDirections, actionEdit, actionMoveUp, actionMoveDown,
                             actionRegenerate, actionDelete});
    contextMenu->addSeparator();
    contextMenu->addActions({actionToFreeResponse, actionToMultipleChoice, actionScrambleChoices});
    contextMenu->addSeparator();
    contextMenu->addActions({actionIncreaseSpace, actionDecreaseSpace});
    // Presentation and export work on one question, so they are offered only when exactly one is
    // selected.
    if (m_selection.size() == 1) {
        contextMenu->addSeparator();
        contextMenu->addActions({actionPresentationMode, actionExport});
    }
}

// Finds the one selected question together with its set. Callers must go by the return value: set
// can be non-null even when the result is false, while question is then null.
bool MScreenAssignment::singleSelection(MExpQuestion*& question, MGenerator*& set) const
{
    question = nullptr;
    set = nullptr;
    if (m_selection.size() != 1 || !m_document)
        return false;
    set = m_document->setOfQuestion(m_selection.first());
    // Found by identity: unnumbered questions share a number.
    for (int i = 0; set && i < set->questionCount() && !question; ++i) {
        if (set->questionAt(i) == m_selection.first())
            question = set->questionAt(i);
    }
    return question != nullptr;
}

// Returns the question that the selected one would change places with, or null when there is none.
// With question 5 selected and a step of -1 it looks up number 4; if 4 belongs to another set, the
// result is null. Moves therefore stop at the edges of a set, and the Move up and Move down states
// use the same test.
MExpQuestion* MScreenAssignment::neighbourInSet(int step) const
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (!singleSelection(question, set))
        return nullptr;
    MExpQuestion* neighbour = m_document->findQuestionByNumber(question->number() + step);
    // The comparison with the question itself covers questions that share a number, where the
    // lookup could return the one it started from.
    return neighbour && neighbour != question && set->containsQuestion(neighbour) ? neighbour : nullptr;
}

void MScreenAssignment::onActionQuestionChangeOptions()
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (!singleSelection(question, set) || isReadOnlySet(*set))
        return;
    // Nothing is marked as changed unless editSet() reports success. The numbers are brought up to
    // date before markChanged(), because its listeners lay the pages out.
    if (m_document->editSet(set)) {
        m_document->renumber();
        m_document->markChanged(true);
    }
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionChangeDirections()
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (!singleSelection(question, set))
        return;
    // Kept as a copy because changeDirections() is given both the old and the new text, after the
    // dialog has closed.
    const CString oldDirections = set->effectiveDirections();
    MChangeDirectionsDlg dialog(m_mainWindow ? static_cast<QWidget*>(m_mainWindow) : this);
    dialog.setDirections(oldDirections);
    // The dialog may outlive the document's sets (a window closing under
    // it); the set is looked up again before it is changed.
    const QPointer<MDocument> document = m_document;
    // exec() runs first, so the tests after it see the state once the dialog has closed. Zero
    // means it was cancelled. The QPointer is null if the document was destroyed meanwhile, and it
    // is tested before the document is used.
    if (dialog.exec() != 0 && document && document->setOfQuestion(question) == set) {
        if (document->changeDirections(set, oldDirections, dialog.directions(), false))
            document->markChanged(true);
    }
    clearAllOutlineRects();
}

void MScreenAssignment::onActionQuestionEdit()
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (!singleSelection(question, set))
        return;
    // A custom set is edited as a whole, so its questions are renumbered afterwards. The other
    // branch changes one question in place, which leaves the numbering alone but has to set the
    // modification time here.
    if (set->isCustomQuestionSet()) {
        if (!isReadOnlySet(*set) && m_document->editSet(set)) {
            m_document->renumber();
            m_document->markChanged(true);
        }
    } else if (canEditAsCustomQuestion(question) && editCustomQuestion(question)) {
        question->setLastModified(QDateTime::currentDateTime());
        m_document->markChanged(true);
    }
    clearAllOutlineRects();
}

// Shared by Move up and Move down; step is -1 or 1. Does nothing at the edge of a set or without a
// single selected question.
void MScreenAssignment::moveSelectedQuestion(int step)
{
    MExpQuestion* neighbour = neighbourInSet(step);
    if (!neighbour)
        return;
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    // The result needs no test: neighbourInSet() has just returned a question, which it does only
    // when this same call succeeds.
    singleSelection(question, set);
    clearAllOutlineRects();
    set->moveQuestion(question, neighbour);
    m_document->renumber();
    m_document->markChanged(true);
    // Comes after markChanged(), whose listeners lay the pages out, so the view scrolls to where
    // the question is now.
    ensureVisible(question);
    if (m_mainWindow)
        m_mainWindow->saveAssignmentScrollPosition(kScrollAfterNext);
}

void MScreenAssignment::onActionQuestionMoveUp()
{
    moveSelectedQuestion(-1);
}

void MScreenAssignment::onActionQuestionMoveDown()
{
    moveSelectedQuestion(1);
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    QList<MQuestion*> regenerated;
    // The loop walks a copy, so it does not depend on m_selection staying the same while questions
    // are being replaced.
    const QList<MQuestion*> selected = m_selection;
    for (MQuestion* question : selected) {
        MGenerator* set = m_document->setOfQuestion(question);
        // A question passed over here is also missing from the new selection. With three selected
        // and one of them in a read-only set, the two replacements are selected afterwards.
        if (!set || isReadOnlySet(*set))
            continue;
        if (MQuestion* replacement = set->regenerateQuestion(static_cast<MExpQuestion*>(question)))
            regenerated.append(replacement);
    }
    m_document->renumber();
    // Selects the replacements in place of the old questions. It follows renumber() because the
    // action states are worked out from the question numbers.
    selectQuestionsExclusive(regenerated);
    m_document->markChanged(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    // This copy drives the loop, since m_selection is emptied before the first question is
    // deleted.
    const QList<MQuestion*> selected = m_selection;
    // The selection goes first: its questions are freed below.
    m_selection.clear();
    for (MQuestion* question : selected) {
        MGenerator* set = m_document->setOfQuestion(question);
        // The set is removed along with its last question. If all three questions of a set are
        // selected, the count goes 2, 1, 0 and only the third pass calls deleteSet(). The set is
        // looked up afresh for each question, so no pointer to a deleted set is carried over.
        if (set && set->deleteQuestion(static_cast<MExpQuestion*>(question)) && set->questionCount() == 0)
            m_document->deleteSet(set);
    }
    m_document->renumber();
    // m_selection was cleared directly rather than through a select method, so the action states
    // have to be refreshed here.
    updateQuestionActionStates();
    m_document->markChanged(true);
}

// Works in two passes: first the format of each selected question, then that of each set touched.
// The second pass reads m_selection, so the selection must stay unchanged in between.
void MScreenAssignment::switchSelectedFormat(int format)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    QList<MGenerator*> sets;
    for (MQuestion* question : std::as_const(m_selection)) {
        MGenerator* set = m_document->setOfQuestion(question);
        if (!set)
            continue;
        // A question without real choices stays free response.
        if (format == MQuestion::kMultipleChoice)
            question->setAnswerFormatChecked(format);
        else
            question->setAnswerFormat(format);
        if (!sets.contains(set))
            sets.append(set);
    }
    // A set all of whose questions changed takes the format itself, so
    // that questions it makes later follow.
    for (MGenerator* set : sets) {
        // One unselected question is enough to keep the set's format. With three of four questions
        // selected, those three change and the set stays as it was.
        bool allSelected = true;
        for (int i = 0; i < set->questionCount() && allSelected; ++i)
            allSelected = m_selection.contains(set->questionAt(i));
        if (allSelected)
            set->setAnswerFormat(format);
    }
    m_document->markChanged(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    switchSelectedFormat(MQuestion::kFreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    switchSelectedFormat(MQuestion::kMultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    for (MQuestion* question : std::as_const(m_selection)) {
        if (m_document->setOfQuestion(question))
            question->scrambleChoices(false);
    }
    m_document->markChanged(true);
}

// Applies one step to every selected question that is still in the document. A positive delta adds
// space below the question and a negative one takes it away.
void MScreenAssignment::adjustSelectedSpace(int delta)
{
    if (m_selection.isEmpty() || !m_document)
        return;
    clearAllOutlineRects();
    for (MQuestion* question : std::as_const(m_selection)) {
        if (m_document->setOfQuestion(question))
            question->adjustSpaceAfter(delta);
    }
    m_document->markChanged(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    adjustSelectedSpace(MQuestion::kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    adjustSelectedSpace(-MQuestion::kSpaceStep);
}

void MScreenAssignment::onActionQuestionPresentationMode()
{
    if (m_selection.isEmpty())
        return;
    // The presentation opens at the first question of the selection, identified by its number.
    auto* view = new MPresentationView(this, m_selection.first()->number());
    // Each opening builds a new window; a closed one has nothing left to
    // show.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}

// Measures the question at 400 %, draws it with a margin on a transparent image and crops that to
// the painted pixels plus a border. Returns a null image when there is nothing to draw, the size
// is not allowed or the image cannot be allocated. No path returns early, so the placement is
// restored each time.
QImage MScreenAssignment::renderQuestionForExport(MExpQuestion& question)
{
    // Drawing at another zoom moves the cached placement; the page keeps
    // the one it laid out.
    const MPlacement saved = question.placement();
    const QRect bounds = question.paintedBounds(kExportZoomPercent, true);
    QImage image;
    // The sizes are added in 64 bits, so a huge width cannot overflow before imageSizeAllowed()
    // has judged it.
    if (!bounds.isNull() && bounds.width() > 0 && bounds.height() > 0
        && imageSizeAllowed(qint64(bounds.width()) + 2 * kExportDrawingMargin,
                            qint64(bounds.height()) + 2 * kExportDrawingMargin)) {
        image = QImage(bounds.width() + 2 * kExportDrawingMargin, bounds.height() + 2 * kExportDrawingMargin,
                       QImage::Format_ARGB32_Premultiplied);
    }
    if (!image.isNull()) {
        // A new QImage holds undefined pixels, and the search for the margins below needs a known
        // background.
        image.fill(Qt::transparent);
        {
            // The inner block ends the life of the context, so drawing on the image is over before
            // its pixels are examined.
            MDrawContext context(&image);
            context.setZoom(0, kExportZoomFactor);
            // Shifts the drawing so that the top left corner of the bounds lands at (50, 50). If
            // bounds.left() is -6, the origin's x is 56.
            IntPoint origin(kExportDrawingMargin - bounds.left(), kExportDrawingMargin - bounds.top());
            // The origin was worked out in image pixels, while drawQuestion() takes logical units.
            // The conversion must come after setZoom(), as it depends on the zoom.
            context.deviceToLogical(origin);
            question.drawQuestion(context, origin, false, false, true);
        }
        int top = 0, bottom = 0, left = 0, right = 0;
        imageContentMargins(image, top, bottom, left, right, qRgba(0, 0, 0, 0));
        // An empty left margin as wide as the image means that no pixel was painted. The null
        // image lets exportQuestion() say so.
        if (left >= image.width()) {
            image = QImage();
        } else {
            // Example: bounds of 800 x 200 give an image of 900 x 300. If the drawing fills its
            // bounds, each margin is 50, so x is 40, xEnd 860, y 40 and yEnd 260, and the copy
            // measures 820 x 220. The clamps matter when ink runs beyond the bounds into the
            // margin.
            const int x = std::max(0, left - kExportBorder);
            const int y = std::max(0, top - kExportBorder);
            const int xEnd = std::min(image.width(), image.width() - right + kExportBorder);
            const int yEnd = std::min(image.height(), image.height() - bottom + kExportBorder);
            image = image.copy(x, y, xEnd - x, yEnd - y);
        }
    }
    question.placement() = saved;
    return image;
}

// Returns true only when the clipboard has taken the image. Success and both failures are
// announced, since nothing changes on the page; a null question returns false silently.
bool MScreenAssignment::exportQuestion(MExpQuestion* question)
{
    if (!question)
        return false;
    const QImage image = renderQuestionForExport(*question);
    if (image.isNull()) {
        QtCompat::announce(this, tr("Question %1 draws nothing to export").arg(question->number()));
        return false;
    }
    // The image travels with the resolution it was drawn for: at 384 dots per inch, 768 pixels
    // stand for 2 inches.
    if (!copyImageToClipboard(image, kExportDpi)) {
        QtCompat::announce(this, tr("The clipboard did not take the image of question %1").arg(question->number()));
        return false;
    }
    QtCompat::announce(this, tr("Question %1 copied to the clipboard").arg(question->number()));
    return true;
}

void MScreenAssignment::onActionQuestionExport()
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (singleSelection(question, set))
        exportQuestion(question);
}

// Opens the menu from the keyboard, where there is no pointer position to use. It appears over the
// middle of the selected question.
void MScreenAssignment::onActionQuestionContext()
{
    MExpQuestion* question = nullptr;
    MGenerator* set = nullptr;
    if (!singleSelection(question, set))
        return;
    const MPlacement& placed = question->placement();
    const IntPoint topLeft = pageToView(placed.page, IntPoint(placed.x, placed.y));
    const IntPoint bottomRight = pageToView(placed.page, placed.bottomRight());
    // Corners at (100, 200) and (500, 300) in the view put the menu at (300, 250).
    const QPoint centre((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
    // Must come before exec(), because the menu is not created until the first call.
    buildContextMenu();
    contextMenu->exec(mapToGlobal(centre));
}

// Moves the selection by one question number, counted from the first entry of the selection. With
// 4, 5 and 6 selected in that order, Next selects 5 and Previous selects 3. At either end of the
// document no question is found and the selection stays.
void MScreenAssignment::stepSelection(int step, int scrollAction)
{
    if (!m_document)
        return;
    if (m_selection.isEmpty()) {
        // Nothing selected yet: Next starts at the first question, without
        // moving the view; Previous has nowhere to start.
        if (step > 0) {
            // The numbering begins at the document's own start number, which need not be 1.
            if (MExpQuestion* first = m_document->findQuestionByNumber(m_document->startNumber()))
                selectQuestionExclusive(first);
        }
        return;
    }
    clearAllOutlineRects();
    MExpQuestion* target = m_document->findQuestionByNumber(m_selection.first()->number() + step);
    if (!target)
        return;
    ensureVisible(target);
    selectQuestionExclusive(target);
    if (m_mainWindow)
        m_mainWindow->saveAssignmentScrollPosition(scrollAction);
}

void MScreenAssignment::onActionQuestionNext()
{
    stepSelection(1, kScrollAfterNext);
}

void MScreenAssignment::onActionQuestionPrevious()
{
    stepSelection(-1, kScrollAfterPrevious);
}
