#include "model/GenerationTestSupport.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"
#include "types/FixedCostTestGenerator.h"

#include <QElapsedTimer>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

std::unique_ptr<FixedCostTestGenerator> makeSet(int distinct, int costMicros = 0, bool givesUp = false)
{
    auto set = std::make_unique<FixedCostTestGenerator>(distinct, costMicros, givesUp);
    set->setStartNumber(1);
    return set;
}

// Runs the controller to its first `finished`, threaded or on this thread.
void runToFinished(MGeneratorThreadController& controller, SignalLog& log, bool threaded)
{
    if (threaded)
        controller.start();
    else
        controller.startSync();
    ASSERT_TRUE(log.waitForFinished());
}

// The problems of the set's questions in the order the set took them.
std::vector<int> problemSequenceOf(const MGenerator& set)
{
    std::vector<int> problems;
    for (int i = 0; i < set.questionCount(); ++i)
        problems.push_back(set.questionAt(i)->signature()[1]);
    return problems;
}

std::set<int> problemsOf(const MGenerator& set)
{
    std::set<int> problems;
    for (int i = 0; i < set.questionCount(); ++i)
        problems.insert(set.questionAt(i)->signature()[1]);
    return problems;
}

// --- Counts and signals ---------------------------------------------------------------------

TEST(MGeneratorThreadControllerTest, WorkersCountsAndSignalsOfACompleteRun)
{
    const struct {
        int poolThreads;
        int wanted;
        int workers;
    } cases[] = {
        {4, 10, 4},
        {4, 2, 2},
        {1, 1, 1},
        {2, 30, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.poolThreads << " threads, " << c.wanted << " wanted");
        PoolThreadsScope threads(c.poolThreads);
        auto set = makeSet(1000, 200);
        MRegenerateThreadController controller(0);
        controller.addJob(set.get(), c.wanted);
        // One copy for whichever path; the others once the workers start.
        EXPECT_EQ(controller.jobCloneCount(0), 1);
        SignalLog log(controller);
        EXPECT_EQ(controller.start(), c.wanted);
        EXPECT_EQ(controller.jobCloneCount(0), c.workers);
        EXPECT_EQ(controller.maxWorkers(), c.workers);
        ASSERT_TRUE(log.waitForFinished());

        EXPECT_EQ(set->questionCount(), c.wanted);
        EXPECT_EQ(int(problemsOf(*set).size()), c.wanted);
        EXPECT_EQ(controller.completed(), c.wanted);
        EXPECT_EQ(controller.activeWorkers(), 0);
        // One signal per accepted question: progress for all but the last,
        // which gives finished alone.
        ASSERT_EQ(int(log.entries.size()), c.wanted);
        for (int i = 0; i < c.wanted; ++i) {
            EXPECT_EQ(log.entries[i].finished, i == c.wanted - 1) << i;
            EXPECT_EQ(log.entries[i].completed, i + 1) << i;
            EXPECT_EQ(log.entries[i].total, c.wanted) << i;
        }
    }
}

TEST(MGeneratorThreadControllerTest, ARunWithoutQuestions)
{
    auto set = makeSet(10);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 0);
    controller.addJob(set.get(), -3);
    EXPECT_EQ(controller.jobCount(), 0);
    {
        // Synchronous: finished (0, 0) at once.
        SignalLog log(controller);
        EXPECT_EQ(controller.startSync(), 0);
        ASSERT_TRUE(log.waitForFinished());
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.last().completed, 0);
        EXPECT_EQ(log.last().total, 0);
    }
    // Threaded: no worker, no signal.
    MRegenerateThreadController threaded(0);
    SignalLog log(threaded);
    EXPECT_EQ(threaded.start(), 0);
    EXPECT_EQ(threaded.maxWorkers(), 0);
    QTest::qWait(50);
    EXPECT_TRUE(log.entries.empty());
}

// --- Stalls and retries ---------------------------------------------------------------------

class ControllerModeTest : public testing::TestWithParam<bool>
{
};

// A type with only three problems fills three questions, stalls after the
// limit, and a retry waits a second longer before it gives up again.
TEST_P(ControllerModeTest, ThreeDistinctProblemsStallAndRetryWaitsLonger)
{
    const bool threaded = GetParam();
    PoolThreadsScope threads(3);
    auto set = makeSet(3, 100);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 10);
    controller.setStallLimitMs(150);
    SignalLog log(controller);
    QElapsedTimer clock;
    clock.start();
    runToFinished(controller, log, threaded);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_EQ(log.last().completed, 3);
    EXPECT_EQ(log.last().total, 10);
    EXPECT_EQ(controller.setAsideCount(), 7);
    EXPECT_EQ(problemsOf(*set), (std::set<int>{1, 2, 3}));

    const int buildsBefore = FixedCostTestGenerator::buildsSoFar();
    clock.restart();
    if (threaded)
        controller.retry();
    else
        controller.retrySync();
    EXPECT_EQ(controller.stallLimitMs(), 150 + MGeneratorThreadController::kStallLimitStepMs);
    ASSERT_TRUE(log.waitForFinished(2));
    EXPECT_GE(clock.elapsed(), 1150);
    EXPECT_GT(FixedCostTestGenerator::buildsSoFar(), buildsBefore);
    EXPECT_TRUE(log.last().finished);
    EXPECT_EQ(log.last().completed, 3);
    EXPECT_EQ(controller.setAsideCount(), 7);
    EXPECT_EQ(set->questionCount(), 3);
    EXPECT_EQ(controller.activeWorkers(), 0);
}

// A builder that always gives up never offers the set a question: the set
// keeps its questions, and finishing leaves it alone.
TEST_P(ControllerModeTest, ABuilderThatAlwaysGivesUpLeavesTheSetAsItWas)
{
    const bool threaded = GetParam();
    auto earlier = makeSet(1000);
    auto set = makeSet(1000, 50, true);
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<MExpQuestion> question = earlier->makeQuestion();
        question->setSpaceAfter(999);
        ASSERT_TRUE(set->addQuestion(question));
    }
    MRegenerateThreadController controller(1);
    controller.addJob(set.get(), 5);
    controller.setStallLimitMs(50);
    SignalLog log(controller);
    runToFinished(controller, log, threaded);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.last().completed, 0);
    EXPECT_EQ(log.last().total, 5);
    EXPECT_EQ(controller.previousQuestionsOf(set.get()), nullptr);
    controller.finish();
    ASSERT_EQ(set->questionCount(), 2);
    EXPECT_EQ(set->questionAt(0)->spaceAfter(), 999);
}

// Cancelling keeps every question accepted so far and nothing built after.
TEST_P(ControllerModeTest, CancelKeepsWhatWasAccepted)
{
    const bool threaded = GetParam();
    PoolThreadsScope threads(2);
    auto set = makeSet(1000, 5000);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 200);
    SignalLog log(controller);
    QObject::connect(&controller, &MGeneratorThreadController::progress, &controller,
            [&controller](int completed, int) {
                if (completed >= 2)
                    controller.cancel();
            },
            Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    runToFinished(controller, log, threaded);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(controller.isCancelled());
    const int completed = log.last().completed;
    EXPECT_GE(completed, 2);
    EXPECT_LT(completed, 200);
    EXPECT_EQ(set->questionCount(), completed);
    EXPECT_EQ(controller.activeWorkers(), 0);
    // Nothing more is handed out, and a retry cannot restart a cancelled run.
    controller.retry();
    EXPECT_EQ(controller.activeWorkers(), 0);
    QTest::qWait(30);
    EXPECT_EQ(set->questionCount(), completed);
    EXPECT_EQ(log.finishedCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ControllerModeTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Threaded") : std::string("Synchronous");
                         });

// --- Several jobs ---------------------------------------------------------------------------

TEST(MGeneratorThreadControllerTest, WorkersMoveOnFromAStalledJob)
{
    PoolThreadsScope threads(3);
    auto narrow = makeSet(2, 100);
    auto wide = makeSet(1000, 100);
    MRegenerateThreadController controller(0);
    controller.addJob(narrow.get(), 6);
    controller.addJob(wide.get(), 12);
    controller.setStallLimitMs(100);
    SignalLog log(controller);
    controller.start();
    ASSERT_TRUE(log.waitForFinished());
    EXPECT_EQ(narrow->questionCount(), 2);
    EXPECT_EQ(wide->questionCount(), 12);
    EXPECT_EQ(log.last().completed, 14);
    EXPECT_EQ(log.last().total, 18);
    EXPECT_EQ(controller.setAsideCount(), 4);
}

// --- Accepting into the real sets -----------------------------------------------------------

TEST(MGeneratorThreadControllerTest, FinishScramblesAndRestoresTheLayout)
{
    for (int keepLayout : {0, 1}) {
        SCOPED_TRACE(keepLayout);
        auto source = makeSet(1000);
        auto set = makeSet(1000);
        set->setSpaceAfter(300);
        const int previousSpacing[] = {700, 800, 900};
        for (int spacing : previousSpacing) {
            std::unique_ptr<MExpQuestion> question = source->makeQuestion();
            question->setSpaceAfter(spacing);
            ASSERT_TRUE(set->addQuestion(question));
        }
        std::vector<const MExpQuestion*> before;
        for (int i = 0; i < 3; ++i)
            before.push_back(set->questionAt(i));

        MRegenerateThreadController controller(keepLayout);
        controller.addJob(set.get(), 4);
        SignalLog log(controller);
        controller.start();
        ASSERT_TRUE(log.waitForFinished());
        const MGenerator::QuestionList* previous = controller.previousQuestionsOf(set.get());
        ASSERT_NE(previous, nullptr);
        ASSERT_EQ(previous->size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*previous)[i].get(), before[i]);

        controller.finish();
        ASSERT_EQ(set->questionCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const int expected = keepLayout == 1 && i < 3 ? previousSpacing[i] : 300;
            EXPECT_EQ(set->questionAt(i)->spaceAfter(), expected) << i;
            for (const MExpQuestion* old : before)
                EXPECT_NE(set->questionAt(i), old);
        }
    }
}

// --- Workers that really start --------------------------------------------------------------

// Another user of the global pool holding every one of its threads cannot
// keep a run from starting its workers and finishing.
TEST(MGeneratorThreadControllerTest, FinishesWhileTheGlobalPoolIsBusy)
{
    PoolThreadsScope threads(2);
    QSemaphore gate;
    QSemaphore holding;
    for (int i = 0; i < 2; ++i) {
        QThreadPool::globalInstance()->start([&] {
            holding.release();
            gate.acquire();
        });
    }
    ASSERT_TRUE(holding.tryAcquire(2, 5000));

    auto set = makeSet(1000, 100);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 8);
    SignalLog log(controller);
    controller.start();
    const bool finished = log.waitForFinished(1, 5000);
    gate.release(2);
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(finished);
    EXPECT_EQ(set->questionCount(), 8);
}

// --- The calling thread or the workers -------------------------------------------------------

// A run started on the best path stays on the calling thread while the whole
// of it is sooner there, and hands the rest to as many workers as repay it.
TEST(MGeneratorThreadControllerTest, BestPathKeepsAShortRunAndHandsOverALongOne)
{
    const struct {
        const char* name;
        int costMicros;
        int wanted;
        double callingLimitMs; // negative: the controller's own estimate
        bool staysOnCallingThread;
    } cases[] = {
        {"quick set", 5, 30, -1, true},
        {"slow set", 5000, 30, -1, false},
        {"handed over after the first question", 20, 30, 0, false},
        {"kept by a generous limit", 2000, 10, 1e6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolThreadsScope threads(2);
        auto set = makeSet(1000, c.costMicros);
        MRegenerateThreadController controller(0);
        controller.addJob(set.get(), c.wanted);
        controller.setCallingLimitMs(c.callingLimitMs);
        SignalLog log(controller);
        EXPECT_EQ(controller.startOnBestPath(), c.wanted);
        // Kept: done on return, before any event was processed. Handed
        // over: the workers may be done by now too (they are quick and may
        // take the cores at once), so the count of workers tells.
        if (c.staysOnCallingThread) {
            EXPECT_EQ(controller.completed(), c.wanted);
        }
        EXPECT_EQ(controller.maxWorkers(), c.staysOnCallingThread ? 1 : 2);
        EXPECT_EQ(controller.jobCloneCount(0), c.staysOnCallingThread ? 1 : 2);
        ASSERT_TRUE(log.waitForFinished());
        EXPECT_EQ(log.finishedCount(), 1);
        EXPECT_EQ(log.last().completed, c.wanted);
        EXPECT_EQ(int(problemsOf(*set).size()), c.wanted);
        EXPECT_EQ(controller.activeWorkers(), 0);
    }
}

// How many workers the rest of a run gets: none while the calling thread is
// sooner and within its budget, else as many as repay their copies.
TEST(MGeneratorThreadControllerTest, WorkersForTheRestOfARun)
{
    using Controller = MGeneratorThreadController;
    const double budget = Controller::kCallingThreadBudgetMs;
    const struct {
        const char* name;
        double elapsedMs, perQuestionMs;
        int remaining;
        double cloneMs;
        int workers;
        double limitMs;
        int expected;
    } cases[] = {
        {"nothing left", 5, 1, 0, 0.1, 4, -1, 0},
        {"a quick rest stays", 1, 0.05, 29, 0.1, 4, -1, 0},
        {"a rest the workers halve goes to them", 2, 1, 28, 0.1, 2, -1, 2},
        {"over the budget even with one worker", budget, 0.5, 10, 100, 4, -1, 1},
        {"dear copies keep the workers few", 2, 2, 28, 10, 16, -1, 2},
        {"cheap copies bring them all", 2, 20, 28, 0.01, 8, -1, 8},
        {"a set limit keeps a long rest", 2, 20, 28, 0.01, 8, 1e6, 0},
        {"a zero limit hands over at once", 0.1, 0.01, 28, 0.01, 2, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Controller::workersForRest(c.elapsedMs, c.perQuestionMs, c.remaining, c.cloneMs, c.workers,
                                             c.limitMs),
                  c.expected);
    }
}

// Wherever the questions are made, a worker's seed gives the questions it
// gives on the workers alone, in the same order, and the calling thread's
// own sequence goes on as after start.
TEST(MGeneratorThreadControllerTest, BestPathMakesTheQuestionsOfTheWorkersSeed)
{
    constexpr uint32_t seed = 4242;
    constexpr int wanted = 12;
    PoolThreadsScope threads(1);
    const auto run = [&](double callingLimitMs, bool bestPath, int& nextDraw, double knownCostMs = -1) {
        auto set = makeSet(1000, 100);
        set->setQuestionCostMs(knownCostMs);
        MRegenerateThreadController controller(0);
        controller.addJob(set.get(), wanted);
        controller.setCallingLimitMs(callingLimitMs);
        SignalLog log(controller);
        threadSrand(seed);
        if (bestPath)
            controller.startOnBestPath();
        else
            controller.start();
        nextDraw = threadRand();
        EXPECT_TRUE(log.waitForFinished());
        return problemSequenceOf(*set);
    };
    int expectedDraw = 0;
    const std::vector<int> onWorkers = run(-1, false, expectedDraw);
    ASSERT_EQ(int(onWorkers.size()), wanted);
    // All on the calling thread, handed over after the first question, by
    // the controller's own estimate, and on the workers before the first
    // question by what the set knows of its cost.
    const struct {
        double limitMs;
        double knownCostMs;
    } paths[] = {{1e6, -1}, {0, -1}, {-1, -1}, {-1, 50}, {0, 50}};
    for (const auto& path : paths) {
        SCOPED_TRACE(testing::Message() << "limit " << path.limitMs << ", known cost " << path.knownCostMs);
        int draw = 0;
        EXPECT_EQ(run(path.limitMs, true, draw, path.knownCostMs), onWorkers);
        EXPECT_EQ(draw, expectedDraw);
    }
}

// What a set knows of its cost decides before the first question: a set
// known to be slow builds nothing on the calling thread, which would hold
// the window for that question; one that has never built, or whose figure
// says quick, starts there and goes by its pace as before.
TEST(MGeneratorThreadControllerTest, BestPathGoesByTheCostTheSetLearnt)
{
    const struct {
        const char* name;
        int costMicros;
        int wanted;
        double knownCostMs; // negative: the set has never built
        // A second set in the run, which has never built (none when 0).
        int otherCostMicros;
        int otherWanted;
        bool buildsHere;
        bool staysOnCallingThread;
    } cases[] = {
        {"never built: the first question is made here", 30000, 4, -1, 0, 0, true, false},
        {"known slow: straight to the workers", 30000, 4, 30, 0, 0, false, false},
        {"known slow as a whole run", 3000, 30, 3, 0, 0, false, false},
        {"known quick: the whole run here", 50, 10, 0.05, 0, 0, true, true},
        {"a quick figure that is wrong: the pace hands over", 30000, 4, 0.05, 0, 0, true, false},
        {"a known slow set decides for a set that never built", 30000, 4, 30, 50, 10, false, false},
        {"a known quick set leaves an unknown one to the pace", 50, 10, 0.05, 30000, 4, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolThreadsScope threads(2);
        auto set = makeSet(1000, c.costMicros);
        set->setQuestionCostMs(c.knownCostMs);
        auto other = makeSet(1000, c.otherCostMicros);
        MRegenerateThreadController controller(0);
        controller.addJob(set.get(), c.wanted);
        controller.addJob(other.get(), c.otherWanted);
        const int total = c.wanted + c.otherWanted;
        SignalLog log(controller);
        // The calling thread draws each worker's seed, then one value or
        // more for every question it builds itself.
        const uint64_t drawsBefore = threadRandDrawCount();
        controller.startOnBestPath();
        const uint64_t drawsHere = threadRandDrawCount() - drawsBefore;
        EXPECT_EQ(drawsHere > uint64_t(std::min(2, total)), c.buildsHere) << drawsHere;
        // A run handed over may be done by now too: the workers say which.
        if (c.staysOnCallingThread) {
            EXPECT_EQ(controller.completed(), total);
        }
        EXPECT_EQ(controller.maxWorkers(), c.staysOnCallingThread ? 1 : 2);
        ASSERT_TRUE(log.waitForFinished());
        EXPECT_EQ(log.finishedCount(), 1);
        EXPECT_EQ(int(problemsOf(*set).size()), c.wanted);
        EXPECT_EQ(int(problemsOf(*other).size()), c.otherWanted);
        EXPECT_EQ(controller.activeWorkers(), 0);
    }
}

// A set learns what a question costs from every build: its own (the
// panel's samples) and those of a run, on whichever path it went.
TEST(MGeneratorThreadControllerTest, ASetLearnsWhatAQuestionCosts)
{
    constexpr int kCostMicros = 4000;
    const struct {
        const char* name;
        int mode; // 0: one question of its own, 1: on this thread, 2: on the workers, 3: best path
    } cases[] = {{"its own build", 0}, {"a run on this thread", 1}, {"a run on the workers", 2}, {"the best path", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolThreadsScope threads(2);
        auto set = makeSet(1000, kCostMicros);
        EXPECT_LT(set->questionCostMs(), 0);
        if (c.mode == 0) {
            EXPECT_NE(set->makeQuestion(), nullptr);
        } else {
            MRegenerateThreadController controller(0);
            controller.addJob(set.get(), 6);
            SignalLog log(controller);
            if (c.mode == 1)
                controller.startSync();
            else if (c.mode == 2)
                controller.start();
            else
                controller.startOnBestPath();
            ASSERT_TRUE(log.waitForFinished());
            EXPECT_EQ(set->questionCount(), 6);
        }
        // A build busies its core for the whole cost at least.
        EXPECT_GE(set->questionCostMs(), kCostMicros / 1000.0);
        // Copies start without the figure: it is the set's own.
        EXPECT_LT(set->makeClones(1).front()->questionCostMs(), 0);
    }
}

// A run keeps none of the global pool's threads from its other users: a
// task started while every worker builds runs at once, and none waits once
// the run is over.
TEST(MGeneratorThreadControllerTest, ARunLeavesTheGlobalPoolToItsOtherUsers)
{
    PoolThreadsScope threads(2);
    auto set = makeSet(1000, 20000);
    MRegenerateThreadController controller(0);
    controller.addJob(set.get(), 40);
    SignalLog log(controller);
    controller.start();
    QSemaphore ran;
    for (int i = 0; i < 2; ++i)
        QThreadPool::globalInstance()->start([&ran] { ran.release(); });
    ASSERT_TRUE(ran.tryAcquire(2, 5000));
    // The other users' tasks ran while the run was still under way, not
    // after it (no wall-clock bound: a busy machine stretches any).
    EXPECT_LT(controller.completed(), 40);
    controller.cancel();
    ASSERT_TRUE(log.waitForFinished());
    // Parked workers hold no thread: waiting for the pool ends.
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace
