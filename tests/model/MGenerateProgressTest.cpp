#include "model/GenerationTestSupport.h"
#include "model/MGenerateProgress.h"
#include "model/MRegenerateFailedDlg.h"
#include "model/MRegenerateThreadController.h"
#include "types/FixedCostTestGenerator.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers every exhausted-possibilities dialog that opens while it lives:
// `answer` gets the dialog and the number of dialogs seen before it.
class FailedDialogAnswerer
{
public:
    explicit FailedDialogAnswerer(std::function<void(MRegenerateFailedDlg&, int)> answer)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<MRegenerateFailedDlg*>(QApplication::activeModalWidget());
            // A later dialog may live at the address of an earlier one.
            if (!dialog || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            texts.push_back(dialog->label()->text());
            m_answer(*dialog, seen++);
        });
        m_timer.start(10);
    }

    int seen = 0;
    QStringList texts;

private:
    std::function<void(MRegenerateFailedDlg&, int)> m_answer;
    QTimer m_timer;
};

void clickButton(MRegenerateFailedDlg& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.buttonBox()->button(which)->click();
}

// --- Progress dialog ------------------------------------------------------------------------

TEST(MGenerateProgressTest, LabelCountsFromOneAndNeverPassesTheTotal)
{
    const struct {
        int completed;
        int total;
        const char* text;
    } cases[] = {
        {0, 5, "Generating question #1 of 5..."},
        {4, 5, "Generating question #5 of 5..."},
        {5, 5, "Generating question #5 of 5..."},
        {0, 0, "Generating question #0 of 0..."},
    };
    MRegenerateThreadController controller(0);
    MGenerateProgress dialog(&controller, nullptr, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialog.onProgress(c.completed, c.total);
        EXPECT_EQ(dialog.label()->text(), QString(c.text));
        EXPECT_EQ(dialog.progressBar()->maximum(), c.total);
        EXPECT_EQ(dialog.progressBar()->value(), c.completed);
    }
}

class ProgressModeTest : public testing::TestWithParam<bool>
{
};

// Three possible problems for ten questions: the exhausted-possibilities
// dialog reports three; "Keep trying..." goes on in the same progress
// dialog with a longer limit; OK then ends the run with what was made.
TEST_P(ProgressModeTest, ExhaustedRunOffersToKeepTrying)
{
    MultiThreadedScope mode(GetParam());
    PoolThreadsScope threads(2);
    auto set = std::make_unique<FixedCostTestGenerator>(3, 100);
    MRegenerateThreadController controller(1);
    controller.addJob(set.get(), 10);
    controller.setStallLimitMs(100);
    MGenerateProgress dialog(&controller, nullptr, 1);
    int buildsAtRetry = 0;
    FailedDialogAnswerer answerer([&](MRegenerateFailedDlg& failed, int index) {
        // The progress dialog shows the count the run ended with meanwhile.
        EXPECT_EQ(dialog.progressBar()->value(), 3);
        if (index == 0) {
            buildsAtRetry = FixedCostTestGenerator::buildsSoFar();
            clickButton(failed, QDialogButtonBox::Retry);
        } else {
            clickButton(failed, QDialogButtonBox::Ok);
        }
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    ASSERT_EQ(answerer.seen, 2);
    EXPECT_TRUE(answerer.texts[0].startsWith("Only 3 unique question")) << answerer.texts[0].toStdString();
    EXPECT_EQ(controller.stallLimitMs(), 100 + MGeneratorThreadController::kStallLimitStepMs);
    EXPECT_GT(FixedCostTestGenerator::buildsSoFar(), buildsAtRetry);
    EXPECT_EQ(set->questionCount(), 3);
}

// Without retry a short run ends at once and keeps what it made.
TEST_P(ProgressModeTest, ShortRunWithoutRetryJustEnds)
{
    MultiThreadedScope mode(GetParam());
    auto set = std::make_unique<FixedCostTestGenerator>(2, 0);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 5);
    controller.setStallLimitMs(50);
    MGenerateProgress dialog(&controller, nullptr, 0);
    FailedDialogAnswerer answerer([](MRegenerateFailedDlg& failed, int) { failed.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(answerer.seen, 0);
    EXPECT_EQ(set->questionCount(), 2);
}

// Escape does nothing. Closing the window (the window manager may give the
// dialog a close button) stops the run: the dialog stays until the workers
// are parked, and the set keeps the questions accepted before.
TEST_P(ProgressModeTest, ClosingTheWindowStopsAndKeepsWhatWasMade)
{
    MultiThreadedScope mode(GetParam());
    PoolThreadsScope threads(2);
    auto set = std::make_unique<FixedCostTestGenerator>(1000, 5000);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 300);
    MGenerateProgress dialog(&controller, nullptr, 1);
    bool visibleAfterEscape = false;
    bool visibleAfterClose = false;
    QObject::connect(&controller, &MGeneratorThreadController::progress, &dialog,
                     [&](int completed, int) {
                         if (completed != 2)
                             return;
                         dialog.reject();
                         visibleAfterEscape = dialog.isVisible();
                         dialog.close();
                         visibleAfterClose = dialog.isVisible();
                     },
                     Qt::QueuedConnection);
    FailedDialogAnswerer answerer([](MRegenerateFailedDlg& failed, int) { failed.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleAfterEscape);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_TRUE(dialog.stopRequested());
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    // A stopped run does not ask to keep trying.
    EXPECT_EQ(answerer.seen, 0);
    EXPECT_GE(controller.completed(), 2);
    EXPECT_LT(controller.completed(), 300);
    EXPECT_EQ(set->questionCount(), controller.completed());
}

INSTANTIATE_TEST_SUITE_P(Modes, ProgressModeTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Threaded") : std::string("Synchronous");
                         });

TEST(MGenerateProgressTest, TheCancelButtonStopsTheRun)
{
    MultiThreadedScope mode(true);
    auto set = std::make_unique<FixedCostTestGenerator>(1000, 5000);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 300);
    MGenerateProgress dialog(&controller, nullptr, 1);
    QObject::connect(&controller, &MGeneratorThreadController::progress, dialog.cancelButton(),
                     &QPushButton::click, Qt::QueuedConnection);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(controller.isCancelled());
    EXPECT_LT(controller.completed(), 300);
    EXPECT_EQ(set->questionCount(), controller.completed());
}

// A window that is the parent when the run starts can go while it runs (a
// panel whose deletion waits for the next turn of the event loop): it takes
// the dialog with it, the run ends there, and the set keeps what was made.
TEST(MGenerateProgressTest, AParentThatGoesWhileTheRunShowsTakesTheDialogSafely)
{
    MultiThreadedScope mode(true);
    auto set = std::make_unique<FixedCostTestGenerator>(1000, 5000);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 300);
    auto* parent = new QWidget;
    QPointer<QWidget> watched = parent;
    parent->deleteLater();
    MGenerateProgress::run(&controller, parent, 1);
    EXPECT_TRUE(watched.isNull());
    EXPECT_LT(controller.completed(), 300);
}

// --- Exhausted-possibilities dialog ---------------------------------------------------------

TEST(MRegenerateFailedDlgTest, TextTellsTheCount)
{
    MRegenerateFailedDlg dialog;
    dialog.setNumGenerated(3);
    const QString explanation = "This must be near the theoretical maximum for the selected options.  To generate "
                                "more questions, relax the options or keep trying.";
    EXPECT_EQ(dialog.label()->text(), "Only 3 unique question(s) could be generated.\n\n" + explanation);
    EXPECT_EQ(dialog.accessibleName(),
              "Possibilities exhausted. Only 3 unique question(s) could be generated. " + explanation);
    QPushButton* retry = dialog.buttonBox()->button(QDialogButtonBox::Retry);
    EXPECT_EQ(retry->text(), "Keep trying...");
    EXPECT_GT(retry->minimumWidth(), 0);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Every way the dialog can close leaves it closed with a result the
// progress dialog understands; accept() alone does nothing.
TEST(MRegenerateFailedDlgTest, EveryWayOfClosingGivesAResult)
{
    const struct {
        const char* name;
        std::function<void(MRegenerateFailedDlg&)> act;
        bool closes;
        int result;
    } cases[] = {
        {"Keep trying", [](MRegenerateFailedDlg& d) { clickButton(d, QDialogButtonBox::Retry); }, true,
         MRegenerateFailedDlg::kKeepTrying},
        {"OK", [](MRegenerateFailedDlg& d) { clickButton(d, QDialogButtonBox::Ok); }, true, 1},
        {"Enter", [](MRegenerateFailedDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, true, 1},
        {"Escape", [](MRegenerateFailedDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true, 0},
        {"reject", [](MRegenerateFailedDlg& d) { d.reject(); }, true, 0},
        {"window closed", [](MRegenerateFailedDlg& d) { d.close(); }, true, 0},
        {"accept", [](MRegenerateFailedDlg& d) { d.accept(); }, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MRegenerateFailedDlg dialog;
        dialog.setNumGenerated(2);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.setResult(-1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        c.act(dialog);
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(finished.count(), c.closes ? 1 : 0);
    }
}

// The fixed-size hint is only a hint on some window systems: the layouts
// keep both dialogs at their size whatever the window is asked to become.
TEST(MRegenerateFailedDlgTest, DialogsKeepTheirSizeWhenResized)
{
    MRegenerateThreadController controller(0);
    MGenerateProgress progress(&controller, nullptr, 1);
    MRegenerateFailedDlg failed;
    for (QWidget* dialog : {static_cast<QWidget*>(&progress), static_cast<QWidget*>(&failed)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->adjustSize();
        const QSize fixed = dialog->size();
        dialog->resize(fixed.width() + 300, fixed.height() + 200);
        EXPECT_EQ(dialog->size(), fixed);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

} // namespace
