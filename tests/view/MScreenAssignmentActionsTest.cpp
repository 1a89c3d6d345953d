// The assignment view's question actions: the context menu's entries and
// states, the single keys while the view has the focus, what each action
// does to the document, and the export of one question to the clipboard.

#include "view/ViewTestSupport.h"

#include "core/ImageHelpers.h"
#include "custom/MCustomQuestionOptions.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "shell/ModalAnswerer.h"

#include <QBuffer>
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace screenactionstest {

using namespace viewtest;

// The members are public because the check functions in the key test reach them through a plain
// ActionsFixture reference, which protected access would not allow from a derived test class.
class ActionsFixture : public ::testing::Test
{
public:
    // Can be called repeatedly within a test. Each call replaces document and view, so question
    // pointers from an earlier call must not be used afterwards.
    void showDocument(const std::vector<int>& sizes, bool multipleChoice = false)
    {
        // The view works on a plain pointer to the document, so it has to go before the assignment
        // below destroys the old one.
        view.reset();
        document = pagetest::documentOfSets(sizes, multipleChoice);
        document->setPageSizeCode(MDocument::kPageCodeLetter);
        // Clears what the setup itself may have marked, so that isModified() later tells about the
        // test's own actions.
        document->markChanged(false);
        view = viewOf(document.get());
        view->resize(view->sizeHint());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The single keys work while the view has the focus.
        view->setFocus();
    }

    // Numbers start at 1 and run through all sets. Moving or deleting changes them, so a test that
    // follows a question across an action keeps its pointer instead.
    MQuestion* question(int number) const { return document->findQuestionByNumber(number); }

    // Replaces the selection rather than adding to it. An empty list is passed on as well, for the
    // cases that start with nothing selected.
    void select(const std::vector<int>& numbers)
    {
        QList<MQuestion*> questions;
        for (int n : numbers)
            questions.append(question(n));
        view->selectQuestionsExclusive(questions);
    }

    // In the order the view holds its selection, which the comparisons with the expected lists
    // depend on.
    std::vector<int> selectedNumbers() const
    {
        std::vector<int> numbers;
        for (const MQuestion* selected : view->selection())
            numbers.push_back(selected->number());
        return numbers;
    }

    // The result is in view coordinates, ready for a mouse click. On the page y grows upwards and
    // a placement's y is its top edge, hence the minus: a question at y 1000 with height 200 has
    // its centre at 900.
    QPoint centreOf(int number) const
    {
        const MPlacement& placed = question(number)->placement();
        const IntPoint at =
            view->pageToView(placed.page, IntPoint(placed.x + placed.width / 2, placed.y - placed.height / 2));
        return QPoint(at.x, at.y);
    }

    // Declared before the view and so destroyed after it, which keeps the document alive as long
    // as the view points to it.
    std::unique_ptr<MDocument> document;
    std::unique_ptr<MScreenAssignment> view;
};

TEST_F(ActionsFixture, ContextMenuListsTheActionsInOrderWithStatesOfTheSelection)
{
    // Questions 1 to 4 form the first set and 5 to 7 the second, so 4 and 5 are neighbours with a
    // set boundary between them.
    showDocument({4, 3});
    // The entries shown for any of the selections below, with "-" for a separator. A single
    // selected question adds the presentation and export entries.
    const QStringList common = {"Change options for set", "Change directions for set", "Edit", "Move up", "Move down",
                                "Regenerate", "Delete", "-", "Change to free response", "Change to multiple-choice",
                                "Scramble choices", "-", "Increase space", "Decrease space"};
    const QStringList single = common + QStringList{"-", "Show in presentation mode\tF11", "Export to clipboard as bitmap"};
    struct Case
    {
        const char* name;
        std::vector<int> selected;
        int rightClickOn;
        QStringList entries;
        QStringList enabled;
    };
    // The questions are free response, so changing to free response and scrambling choices are
    // missing from all the enabled lists.
    const Case cases[] = {
        {"first of a set: no move up",
         {1},
         1,
         single,
         {"Change options for set", "Change directions for set", "Edit", "Move down", "Regenerate", "Delete",
          "Change to multiple-choice", "Increase space", "Decrease space", "Show in presentation mode\tF11",
          "Export to clipboard as bitmap"}},
        {"last of a set: no move down across the boundary",
         {4},
         4,
         single,
         {"Change options for set", "Change directions for set", "Edit", "Move up", "Regenerate", "Delete",
          "Change to multiple-choice", "Increase space", "Decrease space", "Show in presentation mode\tF11",
          "Export to clipboard as bitmap"}},
        {"two of one set: options enabled, no moves, no export",
         {2, 3},
         3,
         common,
         {"Change options for set", "Change directions for set", "Regenerate", "Delete", "Change to multiple-choice",
          "Increase space", "Decrease space"}},
        {"two sets: no options",
         {4, 5},
         5,
         common,
         {"Change directions for set", "Regenerate", "Delete", "Change to multiple-choice", "Increase space",
          "Decrease space"}},
    };
    for (const Case& c : cases) {
        select(c.selected);
        // Has to exist before the click, because it collects the entries of the menu that the
        // click opens. A new one per case keeps the menus apart.
        MenuCloser closer;
        QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, centreOf(c.rightClickOn));
        ASSERT_EQ(closer.menus().size(), 1u) << c.name;
        QStringList texts;
        QStringList enabled;
        for (const MenuCloser::Entry& entry : closer.menus().front()) {
            texts << entry.text;
            // Separators are left out here whatever their state, since the expected lists name
            // actions only.
            if (entry.enabled && entry.text != "-")
                enabled << entry.text;
        }
        // Joined into one string, so that order and count are compared too and a failure prints
        // both lists in full.
        EXPECT_EQ(texts.join(" | "), c.entries.join(" | ")) << c.name;
        EXPECT_EQ(enabled.join(" | "), c.enabled.join(" | ")) << c.name;
        // The right click lands on a question that is already selected, and that must not reduce a
        // selection of several to the one clicked.
        EXPECT_EQ(selectedNumbers(), c.selected) << c.name;
    }
}

// The keys act on the selection they find, whatever an earlier menu showed.
TEST_F(ActionsFixture, SingleKeysActOnTheSelection)
{
    // One row is a fresh document, a starting selection, the keys in the order they are pressed
    // and a check of the outcome.
    struct Case
    {
        const char* name;
        std::vector<int> sizes;
        std::vector<int> selected;
        QList<int> keys;
        // The question (by its number before the keys) and what to check.
        std::function<void(ActionsFixture&, const std::vector<MQuestion*>&)> check;
    };
    const Case cases[] = {
        {"U moves the question up and keeps it selected", {4}, {3}, {Qt::Key_U},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             // Index i holds the question that had number i + 1 before the keys. The former third
             // is now 2, and the former second has made room as 3.
             EXPECT_EQ(before[2]->number(), 2);
             EXPECT_EQ(before[1]->number(), 3);
             EXPECT_EQ(f.selectedNumbers(), std::vector<int>{2});
         }},
        {"D moves it down", {4}, {2}, {Qt::Key_D},
         [](ActionsFixture&, const std::vector<MQuestion*>& before) { EXPECT_EQ(before[1]->number(), 3); }},
        {"U does nothing on a set's first question", {3, 3}, {4}, {Qt::Key_U},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             EXPECT_EQ(before[3]->number(), 4);
             // Question 4 opens the second set of {3, 3}. Moving up must not carry it into the
             // first set, and a key without effect must not mark the document either.
             EXPECT_FALSE(f.document->isModified());
         }},
        {"U on a first question does nothing; stepped on, U works", {4}, {1}, {Qt::Key_U, Qt::Key_Right,
                                                                                        Qt::Key_Right, Qt::Key_U},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             // The first U finds question 1 and does nothing, two steps right select question 3,
             // and the second U moves it to 2. The move must become available again as the
             // selection steps on.
             EXPECT_EQ(before[2]->number(), 2);
             EXPECT_EQ(f.selectedNumbers(), std::vector<int>{2});
         }},
        {"Right with nothing selected selects the first question", {3}, {}, {Qt::Key_Right},
         [](ActionsFixture& f, const std::vector<MQuestion*>&) { EXPECT_EQ(f.selectedNumbers(), std::vector<int>{1}); }},
        {"Left with nothing selected does nothing", {3}, {}, {Qt::Key_Left},
         [](ActionsFixture& f, const std::vector<MQuestion*>&) { EXPECT_TRUE(f.selectedNumbers().empty()); }},
        {"Left steps back across sets", {2, 2}, {3}, {Qt::Key_Left},
         [](ActionsFixture& f, const std::vector<MQuestion*>&) { EXPECT_EQ(f.selectedNumbers(), std::vector<int>{2}); }},
        {"Delete of a whole set removes the set", {2, 3}, {1, 2}, {Qt::Key_Delete},
         [](ActionsFixture& f, const std::vector<MQuestion*>&) {
             // The sets of 2 and 3 questions shrink to the one of 3. The list of earlier questions
             // is not used here, as the first two have left the document.
             EXPECT_EQ(f.document->setCount(), 1);
             EXPECT_EQ(f.document->questionCount(), 3);
             EXPECT_TRUE(f.selectedNumbers().empty());
             EXPECT_TRUE(f.document->isModified());
         }},
        {"Delete of part of a set keeps it", {3}, {2}, {Qt::Key_Delete},
         [](ActionsFixture& f, const std::vector<MQuestion*>&) {
             EXPECT_EQ(f.document->setCount(), 1);
             EXPECT_EQ(f.document->questionCount(), 2);
         }},
        {"+ and = add a tenth of an inch each", {3}, {1, 3}, {Qt::Key_Plus, Qt::Key_Equal},
         [](ActionsFixture&, const std::vector<MQuestion*>& before) {
             // Two keys of 144 units each, a tenth of 1440 to the inch. Measured against the
             // unselected question 2, so the space that all of them start with cancels out.
             EXPECT_EQ(before[0]->spaceAfter() - before[1]->spaceAfter(), 288);
             EXPECT_EQ(before[2]->spaceAfter() - before[1]->spaceAfter(), 288);
         }},
        {"M makes every selected question multiple choice, and the set when all are", {2}, {1, 2}, {Qt::Key_M},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             EXPECT_EQ(before[0]->answerFormat(), MQuestion::kMultipleChoice);
             EXPECT_EQ(before[1]->answerFormat(), MQuestion::kMultipleChoice);
             // With both of its questions changed the set takes over their format, and the two
             // format actions swap: nothing is left to make multiple choice.
             EXPECT_EQ(f.document->setAt(0)->answerFormat(), MQuestion::kMultipleChoice);
             EXPECT_FALSE(f.view->actionToMultipleChoice->isEnabled());
             EXPECT_TRUE(f.view->actionToFreeResponse->isEnabled());
         }},
        {"M on part of a set leaves the set's own format", {3}, {2}, {Qt::Key_M},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             EXPECT_EQ(before[1]->answerFormat(), MQuestion::kMultipleChoice);
             EXPECT_EQ(before[0]->answerFormat(), MQuestion::kFreeResponse);
             EXPECT_NE(f.document->setAt(0)->answerFormat(), MQuestion::kMultipleChoice);
         }},
        {"Space regenerates in place and selects the new question", {3}, {2}, {Qt::Key_Space},
         [](ActionsFixture& f, const std::vector<MQuestion*>& before) {
             // A failed ASSERT returns from this function alone, which is enough to keep first()
             // below from being called on an empty selection.
             ASSERT_EQ(f.view->selection().size(), 1);
             EXPECT_EQ(f.view->selection().first()->number(), 2);
             // Positions within a set count from 0, so question 2 sits at index 1. The old
             // question 2 has been replaced, and its pointer is not touched.
             EXPECT_EQ(f.document->setAt(0)->questionAt(1), f.view->selection().first());
             EXPECT_EQ(f.document->setAt(0)->questionAt(0), before[0]);
             EXPECT_TRUE(f.document->isModified());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each row, so that moves, deletions and the modified mark do not
        // carry over into the next.
        showDocument(c.sizes);
        // Taken before the keys are sent, since afterwards the numbers may belong to other
        // questions.
        std::vector<MQuestion*> before;
        for (int n = 1; n <= document->questionCount(); ++n)
            before.push_back(question(n));
        select(c.selected);
        for (int key : c.keys)
            QTest::keyClick(view.get(), Qt::Key(key));
        c.check(*this, before);
    }
}

// A menu opened over the focused view takes the keys: Right moves to the
// next menu instead of stepping the selection, and Delete deletes nothing.
TEST_F(ActionsFixture, KeysGoToAnOpenMenuNotToTheViewsShortcuts)
{
    showDocument({3});
    select({1});
    QMenu menu;
    menu.addAction(QStringLiteral("Entry"));
    // popup() returns while the menu stays open, unlike exec(), so the test can go on and send
    // keys.
    menu.popup(view->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // The window system hands the keys to the open menu.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Delete, Qt::Key_D})
        QTest::keyClick(&menu, key);
    // Had the view reacted, Right would have selected question 2, Delete would have left two
    // questions, and D would have moved one and marked the document.
    EXPECT_EQ(selectedNumbers(), std::vector<int>{1});
    EXPECT_EQ(document->questionCount(), 3);
    EXPECT_FALSE(document->isModified());
    menu.close();

    // Closed, the keys are the view's again.
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(selectedNumbers(), std::vector<int>{2});
}

TEST_F(ActionsFixture, DecreaseSpaceStopsAtZeroAndIsThenDisabled)
{
    showDocument({3});
    // The call takes a difference, so this gives exactly 100 whatever the space was: from 300 it
    // adds -200. That is less than the 144 units that one plus key adds, so a full step down would
    // end below zero.
    question(2)->adjustSpaceAfter(100 - question(2)->spaceAfter());
    select({2});
    ASSERT_TRUE(view->actionDecreaseSpace->isEnabled());
    QTest::keyClick(view.get(), Qt::Key_Minus);
    EXPECT_EQ(question(2)->spaceAfter(), 0);
    EXPECT_FALSE(view->actionDecreaseSpace->isEnabled());
    // Cleared so that the check below sees the second key alone. The first one did change the
    // document.
    document->markChanged(false);
    QTest::keyClick(view.get(), Qt::Key_Minus);
    EXPECT_FALSE(document->isModified());
}

// The options key reaches the set's options only with exactly one question
// selected, although the menu offers it for several of one set.
TEST_F(ActionsFixture, ChangeOptionsActsOnlyOnASingleSelection)
{
    showDocument({3});
    int panels = 0;
    // Counts the requests for a set's options instead of showing a panel. The hook belongs to the
    // class, not to this document, and refers to a local variable.
    MDocument::setEditOptionsHook([&panels](MGenerator&, int, const CString&) {
        ++panels;
        return 0;
    });
    // Questions 1 and 2 share a set, so the first row fails to open a panel because of the number
    // selected, not because of a set boundary.
    const struct
    {
        std::vector<int> selected;
        int panels;
    } cases[] = {{{1, 2}, 0}, {{2}, 1}, {{}, 0}};
    for (const auto& c : cases) {
        panels = 0;
        select(c.selected);
        QTest::keyClick(view.get(), Qt::Key_Return);
        EXPECT_EQ(panels, c.panels) << c.selected.size() << " selected";
    }
    // Must run before the counter goes out of scope, or a later call would write to a dead
    // variable. The checks above are EXPECTs, which do not leave the test; an ASSERT among them
    // could skip this line.
    MDocument::setEditOptionsHook({});
}

// I opens the directions dialog for the one selected question's set; an
// accepted new text changes the set and marks the document, a cancelled
// dialog leaves both alone.
TEST_F(ActionsFixture, ChangeDirectionsEditsTheSetOfTheOneSelectedQuestion)
{
    const struct
    {
        const char* name;
        std::vector<int> selected;
        bool accept;
        int dialogs;
        bool changed;
    } cases[] = {
        {"one selected, accepted", {2}, true, 1, true},
        {"one selected, cancelled", {2}, false, 1, false},
        {"two selected: no dialog", {1, 2}, true, 0, false},
    };
    for (const auto& c : cases) {
        showDocument({3});
        // A copy of the text, compared after the dialog has closed. Each row has its own document,
        // so an accepted text does not affect the next row.
        const CString before = document->setAt(0)->effectiveDirections();
        select(c.selected);
        // Set up before the key is sent, because the dialog has to be answered while it is open.
        // With two questions selected the function is not called and the count of titles stays 0.
        ModalAnswerer answerer(QMessageBox::Yes, [&c](QDialog& dialog) {
            if (!c.accept) {
                dialog.reject();
                return;
            }
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("Simplify."));
            dialog.accept();
        });
        QTest::keyClick(view.get(), Qt::Key_I);
        EXPECT_EQ(int(answerer.dialogTitles().size()), c.dialogs) << c.name;
        EXPECT_EQ(document->setAt(0)->effectiveDirections() != before, c.changed) << c.name;
        EXPECT_EQ(document->isModified(), c.changed) << c.name;
    }
}

// A question of another type whose content is all text (the test types'
// are) is edited in place in the custom-question editor: an accepted edit
// rewrites it, keeps its number, dates it and marks the document; a
// cancelled one changes nothing.
TEST_F(ActionsFixture, EditRewritesAPlainTextQuestionInPlace)
{
    for (const bool accept : {true, false}) {
        showDocument({3});
        select({2});
        // An unchecked cast, which relies on the test documents being built of this question type.
        auto* target = static_cast<MExpQuestion*>(question(2));
        const CString before = target->prompt().typedText();
        ModalAnswerer answerer(QMessageBox::Ok, [accept](QDialog& dialog) {
            // A dialog of another kind is left alone here, and the text comparison below then
            // fails for the accepted case.
            auto* editor = qobject_cast<MCustomQuestionOptions*>(&dialog);
            if (!editor)
                return;
            if (!accept) {
                dialog.reject();
                return;
            }
            editor->findChild<QPlainTextEdit*>(QStringLiteral("questionText"))
                ->setPlainText(QStringLiteral("Rewritten by hand."));
            // Clicks the button instead of calling accept(), so the editor's own handling of the
            // entered text runs as it does for a user.
            editor->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        view->actionEdit->trigger();
        // Read through the pointer taken before the edit: the same object must carry the new text,
        // not a replacement.
        EXPECT_EQ(target->prompt().typedText(), accept ? CString("Rewritten by hand.") : before) << accept;
        EXPECT_EQ(target->number(), 2);
        // An edit that was accepted leaves a valid date, while after a cancelled one the question
        // must still have none.
        EXPECT_EQ(target->lastModifiedDateTime().isValid(), accept);
        EXPECT_EQ(document->isModified(), accept);
    }
}

TEST_F(ActionsFixture, ExportedQuestionKeepsATenPixelTransparentBorder)
{
    showDocument({2});
    auto* q = static_cast<MExpQuestion*>(question(1));
    // A copy of the position on the page. Rendering must leave the question where the document
    // placed it, which the last three comparisons of this block check.
    const MPlacement placed = q->placement();
    const QImage image = MScreenAssignment::renderQuestionForExport(*q);
    ASSERT_FALSE(image.isNull());
    int top = 0, bottom = 0, left = 0, right = 0;
    // Measures on each side how far the fully transparent background reaches before the drawing
    // begins.
    imageContentMargins(image, top, bottom, left, right, qRgba(0, 0, 0, 0));
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 10);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(q->placement().page, placed.page);
    EXPECT_EQ(q->placement().x, placed.x);
    EXPECT_EQ(q->placement().y, placed.y);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Known text goes in first, so an image found afterwards must come from the key and not from
    // earlier clipboard content.
    clipboard->setText(QStringLiteral("before"));
    select({1});
    QTest::keyClick(view.get(), Qt::Key_X);
    const QMimeData* data = clipboard->mimeData();
    ASSERT_TRUE(data && data->hasFormat("image/png"));
    // A named array, because the buffer works on a pointer to it and it has to last until the
    // image is read.
    QByteArray png = data->data("image/png");
    QBuffer buffer(&png);
    const QImage pasted = QImageReader(&buffer, "png").read();
    EXPECT_EQ(pasted.size(), image.size());
    // The resolution is carried along in the image: 15118 dots per metre are about 384 per inch.
    EXPECT_EQ(pasted.dotsPerMeterX(), 15118);
}

TEST_F(ActionsFixture, ExportOfAQuestionThatDrawsNothingLeavesTheClipboard)
{
    showDocument({1});
    // A prompt without items, and free response without a revealed answer.
    MExpQuestion empty;
    // With no items in the prompt there is nothing to draw, and the result is a null image rather
    // than an empty one with a border.
    empty.setPrompt(MMathList());
    EXPECT_TRUE(MScreenAssignment::renderQuestionForExport(empty).isNull());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    // Called directly, since this question belongs to no document and cannot be selected for the
    // key. The false result and the text kept below show that it gave up before touching the
    // clipboard.
    EXPECT_FALSE(view->exportQuestion(&empty));
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

} // namespace screenactionstest
