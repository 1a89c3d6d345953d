// Opening the presentation window from the main window's command and from
// the assignment view's question action: at which question it starts, and
// that an empty assignment opens nothing.

#include "shell/MainWindow.h"

#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "support/SettingsSandbox.h"
#include "view/MPresentationView.h"
#include "view/MScreenAssignment.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The document is one object reached through globalObject and shared by the tests, so it is reset
// both before and after each of them.
class PresentationOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        document().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
    }
    void TearDown() override
    {
        // findChildren searches the whole subtree, so it also finds a view whose parent is the
        // assignment view rather than the window itself.
        for (MPresentationView* view : window->findChildren<MPresentationView*>())
            view->close();
        // Cleared while the window still exists, so globalObject never holds a dangling pointer
        // during or after its destruction.
        globalObject.mainWindow = nullptr;
        window.reset();
        document().reset();
    }

    static MDocument& document() { return globalObject.ensureDocument(); }
    MScreenAssignment* assignmentView() const { return window->form().scrollAreaWidgetContents; }

    // Numbers run on across the sets from startNumber: sizes {3, 2} starting at 4 give questions 4
    // to 8. The renumbering has to follow the appends.
    void useSets(const std::vector<int>& sizes, int startNumber)
    {
        document().setStartNumber(startNumber);
        for (int size : sizes)
            document().appendSet(testSetOf(size));
        document().renumber();
        document().markChanged(false);
    }

    // The order of the numbers is kept, so {4, 2} hands over question 4 first. Each number must
    // exist, as the lookup result is not checked.
    void select(const std::vector<int>& numbers)
    {
        QList<MQuestion*> questions;
        for (int n : numbers)
            questions.append(document().findQuestionByNumber(n));
        assignmentView()->selectQuestionsExclusive(questions);
    }

    // The one presentation window open, or null.
    MPresentationView* openWindow() const
    {
        const QList<MPresentationView*> views = window->findChildren<MPresentationView*>();
        EXPECT_LE(views.size(), 1);
        return views.isEmpty() ? nullptr : views.first();
    }

    SettingsSandbox sandbox;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PresentationOpenerTest, TheCommandStartsAtTheFirstSelectedOrTheFirstQuestion)
{
    struct Case
    {
        const char* name;
        std::vector<int> sizes;
        int startNumber;
        std::vector<int> selected;
        int expected; // 0: no window
    };
    const Case cases[] = {
        {"empty assignment", {}, 1, {}, 0},
        {"nothing selected", {3, 2}, 1, {}, 1},
        {"numbers start later", {3, 2}, 4, {}, 4},
        {"first of the selection", {3, 2}, 1, {4, 2}, 4},
    };
    for (const Case& c : cases) {
        // Deleted outright, because a view closed in the previous round may still await its
        // deferred deletion and would be counted by openWindow().
        for (MPresentationView* view : window->findChildren<MPresentationView*>())
            delete view;
        // Done before the reset, while the selected questions still exist.
        assignmentView()->clearSelectedQuestions();
        document().reset();
        useSets(c.sizes, c.startNumber);
        select(c.selected);
        // QAction::trigger() does nothing on a disabled action, so without this the empty case
        // would pass without running the command.
        window->form().actionPresentation_View->setEnabled(true);
        window->form().actionPresentation_View->trigger();
        MPresentationView* view = openWindow();
        if (c.expected == 0) {
            EXPECT_EQ(view, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_TRUE(view->isVisible()) << c.name;
        EXPECT_EQ(view->windowModality(), Qt::ApplicationModal) << c.name;
        EXPECT_EQ(view->currentNumber(), c.expected) << c.name;
        view->close();
    }
}

TEST_F(PresentationOpenerTest, TheQuestionActionStartsAtTheSelectedQuestion)
{
    useSets({3, 2}, 1);
    window->onDocumentChanged(false);
    EXPECT_TRUE(assignmentView()->actionPresentationMode->isEnabled());
    assignmentView()->actionPresentationMode->trigger();
    // Unlike the main window's command, this action does not fall back to the first question.
    EXPECT_EQ(openWindow(), nullptr) << "nothing selected";

    select({3});
    assignmentView()->actionPresentationMode->trigger();
    MPresentationView* view = openWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), assignmentView());
    EXPECT_EQ(view->currentNumber(), 3);
    // A closed window goes; the next opening builds a new one.
    view->close();
    // Closing only posts the deletion; no event loop runs here, so the posted event is delivered
    // by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openWindow(), nullptr);
}

} // namespace
