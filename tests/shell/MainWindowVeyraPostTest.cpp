/*
 * Runs the window's post action with replaceable steps, so the flow can be checked without posting
 * anything. SetUp fills the global document with a two-question set before the window is built,
 * and each test installs its own MVeyraPostSteps before triggering the action. An ended post
 * leaves its assignment object waiting for deferred deletion, and the window counts as posting
 * until that deletion is delivered, which the tests do by hand.
 */
#include "shell/MainWindow.h"

#include "model/MDocument.h"
#include "online/MVeyraAssignment.h"
#include "platform/SecretStore.h"
#include "shell/MGlobalObject.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"
#include "types/AddIntegersTestGenerator.h"

#include <QAction>
#include <QDialog>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace mainwindowveyraposttest {

class MainWindowVeyraPostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        MDocument& document = globalObject.ensureDocument();
        document.reset();
        auto set = std::make_unique<AddIntegersTestGenerator>();
        set->pushOptions();
        // makeQuestion may return null, so up to 50 attempts are allowed for the two questions.
        for (int attempt = 0; attempt < 50 && set->questionCount() < 2; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            if (question)
                set->addQuestion(question);
        }
        document.appendSet(std::move(set));
        document.renumber();
        window = std::make_unique<MainWindow>();
        post = window->findChild<QAction*>(QStringLiteral("actionVeyraPostAssignment"));
        ASSERT_TRUE(post);
    }
    void TearDown() override
    {
        window.reset();
        // Objects released with deleteLater wait for an event loop that no test runs, so their
        // deletion is delivered here, before the interface and the document are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        globalObject.veyraInterface.reset();
        globalObject.ensureDocument().reset();
    }

    SettingsSandbox sandbox;
    MemorySecretStore secrets;
    // Built from secrets, so it has to be declared after it; members are destroyed in reverse
    // order, and the store therefore outlives its user.
    ScopedSecretStore scopedSecrets{secrets};
    std::unique_ptr<MainWindow> window;
    // A child of the window, valid only until the window is reset.
    QAction* post = nullptr;
};

// The program's road asks for the options in the "Post Assignment" dialog;
// cancelling it ends the post with nothing sent and no further message.
TEST_F(MainWindowVeyraPostTest, TheProgramsRoadAsksForTheOptionsInThePostDialog)
{
    // Starts from the program's own steps and replaces those around the options step, which stays
    // real and has to open its dialog.
    auto steps = std::make_shared<MVeyraPostSteps>(MainWindow::programVeyraPostSteps());
    ASSERT_TRUE(steps->options);
    steps->exportQuestions = [](MVeyraAssignment&, QWidget*) { return true; };
    steps->signIn = [](MVeyraInterface&) { return true; };
    bool additionalAsked = false;
    // Comes after the options, so a call here would mean that the cancelled dialog did not stop
    // the post.
    steps->additionalQuestions = [&](MVeyraAssignment&, bool, bool, QWidget*) {
        additionalAsked = true;
        return false;
    };
    window->setVeyraPostSteps(steps);
    ModalAnswerer answerer(QMessageBox::Ok, [](QDialog& dialog) { dialog.reject(); });
    post->trigger();
    EXPECT_EQ(answerer.dialogTitles(), QStringList{QStringLiteral("Post Assignment")});
    EXPECT_TRUE(answerer.boxes().isEmpty());
    EXPECT_FALSE(additionalAsked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->isVeyraPostRunning());
}

// While one post is on its way the action is off and a second trigger starts
// nothing; once the assignment is gone the action is back.
TEST_F(MainWindowVeyraPostTest, OnlyOnePostRunsAtATime)
{
    ASSERT_TRUE(post->isEnabled());
    int roads = 0;
    bool offDuringPost = false;
    auto steps = std::make_shared<MVeyraPostSteps>();
    // Runs in the middle of a post, which is the moment to try starting another one from inside.
    steps->exportQuestions = [&](MVeyraAssignment& assignment, QWidget* parent) {
        ++roads;
        offDuringPost = !post->isEnabled() && window->isVeyraPostRunning();
        post->trigger();
        // A disabled QAction ignores trigger(), so the slot is also called directly to check that
        // it refuses a second post by itself.
        QMetaObject::invokeMethod(window.get(), "on_actionVeyraPostAssignment_triggered", Qt::DirectConnection);
        EXPECT_EQ(parent, window.get());
        EXPECT_EQ(assignment.sets().size(), 1u);
        EXPECT_FALSE(assignment.documentFile().isEmpty()) << "the post carries the document file";
        return false; // the post ends here
    };
    window->setVeyraPostSteps(steps);
    post->trigger();
    EXPECT_EQ(roads, 1);
    EXPECT_TRUE(offDuringPost);
    EXPECT_FALSE(post->isEnabled()) << "the assignment is still alive until the event loop deletes it";
    // Delivering the deferred deletion destroys the assignment, and that is what ends the running
    // state and enables the action again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window->isVeyraPostRunning());
    EXPECT_TRUE(post->isEnabled());
}

} // namespace mainwindowveyraposttest
