#include "model/GenerationTestSupport.h"
#include "model/MPreferences.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraGenerateAdditionalQuestionsDialog.h"
#include "online/MVeyraGenerateAdditionalQuestionsThreadController.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraExportDocuments.h"
#include "platform/ThreadRandom.h"
#include "support/PreferencesTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace veyraadditionalquestionstest {
namespace {

using Controller = MVeyraGenerateAdditionalQuestionsThreadController;

TEST(VeyraAdditionalQuestionsTest, EachSetWantsItsFactorTimesItsQuestionsButAtLeastFive)
{
    const struct {
        int questions;
        bool different;
        bool ask;
        int wanted;
    } cases[] = {
        {10, true, true, 40}, {10, true, false, 30}, {10, false, true, 10}, {1, true, true, 5},
        {1, false, true, 5},  {2, true, false, 6},   {0, true, true, 5},   {3, false, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions << ' ' << c.different << ' ' << c.ask);
        EXPECT_EQ(Controller::wantedFor(c.questions, Controller::factorFor(c.different, c.ask)), c.wanted);
    }
}

// A document whose first set can draw only four problems (operands 1 and 2)
// of which two are printed, and whose second set has plenty.
struct AdditionalFixture
{
    explicit AdditionalFixture(uint32_t seed)
    {
        document = veyraexportdocs::exportDocument({2, 3}, seed, false);
        auto* narrow = static_cast<AddIntegersTestGenerator*>(document->setAt(0));
        narrow->maxOperand = 2;
        narrow->pushOptions();
        // Two different printed problems of the narrow set.
        const int code = narrow->questionAt(0)->signature()[0];
        narrow->questionAt(0)->setSignature(code, 1, 1, 0, 0, 0, 0);
        narrow->questionAt(1)->setSignature(code, 1, 2, 0, 0, 0, 0);
        assignment = std::make_unique<MVeyraAssignment>(*document);
        assignment->exportController().startSync();
        assignment->findIdenticalQuestions();
    }

    std::unique_ptr<MDocument> document;
    std::unique_ptr<MVeyraAssignment> assignment;
};

// Keys of every question of the assignment, printed and additional; a
// repeat shows as a smaller set than list.
void expectNoRepeats(const MVeyraAssignment& assignment)
{
    QList<QByteArray> keys;
    for (const auto& set : assignment.sets()) {
        for (const auto& question : set->questions())
            keys.append(set->identityKey(*question));
        for (const auto& question : set->additionalQuestions())
            keys.append(set->identityKey(*question));
    }
    EXPECT_EQ(QSet<QByteArray>(keys.begin(), keys.end()).size(), keys.size());
}

TEST(VeyraAdditionalQuestionsTest, NarrowSetFillsWhatItCanAndReportsTheRest)
{
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "workers" : "this thread");
        AdditionalFixture f(71);
        auto identities = f.assignment->identities();
        const int printed = int(identities.size());
        Controller controller(&identities, true, false);
        controller.setStallLimitMs(60);
        for (const auto& set : f.assignment->sets())
            controller.addSet(set.get());
        EXPECT_EQ(controller.total(), 6 + 9);
        QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
        if (threaded)
            controller.start();
        else
            controller.startSync();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(1500));
        const auto& narrow = *f.assignment->sets()[0];
        const auto& wide = *f.assignment->sets()[1];
        // Four problems exist, two are printed: two more at most.
        EXPECT_EQ(narrow.additionalQuestions().size(), 2u);
        EXPECT_EQ(wide.additionalQuestions().size(), 9u);
        EXPECT_EQ(finished.back().at(0).toInt(), 11);
        EXPECT_EQ(finished.back().at(1).toInt(), 15);
        EXPECT_EQ(controller.missingReport(), QStringList{narrow.description + " -- Missing 4 of 6"});
        // Every kept question was filed under a number of its own from 1001.
        EXPECT_EQ(int(identities.size()), printed + 11);
        QList<int> numbers;
        for (const QList<int>& filed : identities)
            numbers += filed;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers.back(), 1000 + 11);
        EXPECT_EQ(numbers[printed], 1000 + 1);
        // Checked against the assignment's own view of its keys.
        expectNoRepeats(*f.assignment);
    }
}

// The dialog's end: all found accepts; short gives the teacher the choice,
// with the counts in the informative text and the missing lines as details.
TEST(VeyraAdditionalQuestionsTest, ShortRunAsksAndTheAnswerDecidesThePost)
{
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 0;
    const struct {
        QMessageBox::StandardButton answer;
        int result;
        int asked;
    } cases[] = {
        {QMessageBox::Ok, QDialog::Accepted, 1},
        {QMessageBox::Cancel, 0, 1},
        // A retry asks again once the retry has ended short too.
        {QMessageBox::Retry, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        AdditionalFixture f(72);
        auto identities = f.assignment->identities();
        Controller controller(&identities, true, false);
        controller.setStallLimitMs(30);
        controller.addSet(f.assignment->sets()[0].get());
        MVeyraGenerateAdditionalQuestionsDialog dialog;
        dialog.setController(&controller);
        int asked = 0;
        QString informative;
        QString details;
        dialog.setMissingChoice([&](const QString& info, const QString& missing) {
            ++asked;
            informative = info;
            details = missing;
            if (c.answer == QMessageBox::Retry && asked > 1)
                return QMessageBox::Cancel;
            return c.answer;
        });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(informative, "Generated 2 of 6.");
        EXPECT_EQ(details, f.assignment->sets()[0]->description + " -- Missing 4 of 6");
        EXPECT_EQ(dialog.status()->text(), "Generating additional question #3 of 6...");
    }
}

// On workers a retry wakes them again and the dialog hears the end once more.
TEST(VeyraAdditionalQuestionsTest, RetryOnWorkersRunsAgainAndAsksAgain)
{
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 1;
    AdditionalFixture f(75);
    auto identities = f.assignment->identities();
    Controller controller(&identities, true, false);
    controller.setStallLimitMs(30);
    controller.addSet(f.assignment->sets()[0].get());
    MVeyraGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);
    QStringList informative;
    dialog.setMissingChoice([&](const QString& info, const QString&) {
        informative.append(info);
        return informative.size() == 1 ? QMessageBox::Retry : QMessageBox::Ok;
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(informative, (QStringList{"Generated 2 of 6.", "Generated 2 of 6."}));
    EXPECT_EQ(f.assignment->sets()[0]->additionalQuestions().size(), 2u);
}

// No set to fill: no worker starts, and the dialog still ends (a dialog that
// Escape cannot close must never wait for a finish that cannot come).
TEST(VeyraAdditionalQuestionsTest, NothingToMakeEndsAtOnceInBothModes)
{
    for (int multiThreaded : {0, 1}) {
        SCOPED_TRACE(multiThreaded);
        PreferencesGuard guard;
        livePreferencesForTesting().multiThreaded = multiThreaded;
        QHash<QByteArray, QList<int>> identities;
        Controller controller(&identities, true, true);
        MVeyraGenerateAdditionalQuestionsDialog dialog;
        dialog.setController(&controller);
        constexpr int kStuck = 7;
        QTimer::singleShot(1000, &dialog, [&dialog] { dialog.done(kStuck); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
}

TEST(VeyraAdditionalQuestionsTest, EscapeDoesNothingAndAFullRunAccepts)
{
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 1;
    AdditionalFixture f(73);
    auto identities = f.assignment->identities();
    Controller controller(&identities, false, true);
    controller.addSet(f.assignment->sets()[1].get());
    MVeyraGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);
    dialog.setMissingChoice([](const QString&, const QString&) {
        ADD_FAILURE() << "a full run asks nothing";
        return QMessageBox::Cancel;
    });
    dialog.reject();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(f.assignment->sets()[1]->additionalQuestions().size(), 5u);
}

// The additional questions of a set in the order they were kept, each with
// the number it was filed under.
std::vector<std::pair<QByteArray, QList<int>>> keptQuestions(const MVeyraQuestionSetExport& set,
                                                             const QHash<QByteArray, QList<int>>& identities)
{
    std::vector<std::pair<QByteArray, QList<int>>> kept;
    for (const auto& question : set.additionalQuestions()) {
        const QByteArray key = set.identityKey(*question);
        kept.emplace_back(key, identities.value(key));
    }
    return kept;
}

// With workers allowed, a short run is made while the dialog is shown,
// before it paints, and gives the questions and numbers of a run on one
// worker from the same seed.
TEST(VeyraAdditionalQuestionsTest, AShortRunIsMadeBeforeTheDialogPaintsAsAWorkerMakesIt)
{
    constexpr uint32_t kRunSeed = 515;
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 1;
    PoolThreadsScope threads(1);
    std::vector<std::pair<QByteArray, QList<int>>> onWorker;
    {
        AdditionalFixture f(77);
        auto identities = f.assignment->identities();
        Controller controller(&identities, false, true);
        controller.addSet(f.assignment->sets()[1].get());
        QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
        threadSrand(kRunSeed);
        controller.start();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(3000));
        onWorker = keptQuestions(*f.assignment->sets()[1], identities);
    }
    ASSERT_EQ(onWorker.size(), 5u);

    AdditionalFixture f(77);
    auto identities = f.assignment->identities();
    Controller controller(&identities, false, true);
    controller.addSet(f.assignment->sets()[1].get());
    MVeyraGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);
    threadSrand(kRunSeed);
    dialog.show();
    // No event has been processed yet.
    EXPECT_EQ(keptQuestions(*f.assignment->sets()[1], identities), onWorker);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.status()->text(), "Generating additional question #5 of 5...");
}

TEST(VeyraAdditionalQuestionsTest, GrabsForLooking)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR not set";
    }
    MVeyraGenerateAdditionalQuestionsDialog dialog;
    dialog.show();
    dialog.onProgress(7, 40);
    dialog.grab().save(folder + QStringLiteral("/additional-progress.png"));
    dialog.onProgress(40, 40);
    dialog.grab().save(folder + QStringLiteral("/additional-full.png"));

    // The question about a short run, as the teacher sees it.
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 0;
    AdditionalFixture f(76);
    auto identities = f.assignment->identities();
    Controller controller(&identities, true, false);
    controller.setStallLimitMs(30);
    controller.addSet(f.assignment->sets()[0].get());
    MVeyraGenerateAdditionalQuestionsDialog running;
    running.setController(&controller);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&folder] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->grab().save(folder + QStringLiteral("/additional-missing.png"));
        box->button(QMessageBox::Cancel)->click();
    });
    poll.start(20);
    EXPECT_EQ(running.exec(), 0);
}

// Exports run side by side: two workers are inside the export step at once,
// which they could not be if it ran under the controller's lock.
class OverlapController : public Controller
{
public:
    using Controller::Controller;
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;

protected:
    void prepareQuestion(MExpQuestion& question) override
    {
        const int now = ++inside;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Wait a little for a second worker to come in.
        QElapsedTimer waited;
        waited.start();
        while (most.load() < 2 && waited.elapsed() < 300)
            QThread::yieldCurrentThread();
        Controller::prepareQuestion(question);
        --inside;
    }
};

TEST(VeyraAdditionalQuestionsTest, WorkersExportOutsideTheControllersLock)
{
    const int savedThreads = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(2, savedThreads));
    AdditionalFixture f(74);
    auto identities = f.assignment->identities();
    OverlapController controller(&identities, true, true);
    controller.addSet(f.assignment->sets()[1].get());
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.start();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(1500));
    QThreadPool::globalInstance()->setMaxThreadCount(savedThreads);
    EXPECT_GE(controller.most.load(), 2);
    EXPECT_EQ(f.assignment->sets()[1]->additionalQuestions().size(), 12u);
    expectNoRepeats(*f.assignment);
}

} // namespace
} // namespace veyraadditionalquestionstest
