/*
 * Runs the question export through its thread controller and its progress dialog, and checks that
 * records land in document order, that progress and finish are reported correctly, and that the
 * result does not depend on the threads used. Most tests build a document and an assignment over
 * it, replace the controller's exporter with a cheap one that only records the question number,
 * and attach listeners before starting. The pool size, the preferences and the symbol mode are
 * global state, so tests that change them put them back. Tests that start workers directly also
 * wait for the pool to drain before their locals go away.
 */
#include "core/CArchive.h"
#include "math/values/MFonts.h"
#include "online/MExportToVeyraProgressDlg.h"
#include "online/MExportToVeyraThreadController.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraExportDocuments.h"
#include "support/PreferencesTestSupport.h"
#include "view/PrintableSvg.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace exporttoveyratest {
namespace {

// Sets the global pool's size for one test.
class PoolSize
{
public:
    // The old size is read in the initialiser, before the body overwrites it. The pool is shared
    // by the whole process, so a size left behind would change how later tests run.
    explicit PoolSize(int threads) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }
    // A copy would restore the saved size a second time, possibly in the middle of another scope.
    PoolSize(const PoolSize&) = delete;
    PoolSize& operator=(const PoolSize&) = delete;

private:
    int m_saved;
};

// What the controller reported, in the order it reported it. Signals come
// with the controller's lock held, so the recording needs no lock of its
// own; the semaphore tells the test thread the end has come.
struct Reports
{
    // Each pair is (done, total) as the signal carried it.
    std::vector<std::pair<int, int>> progress;
    std::vector<std::pair<int, int>> finished;
    QSemaphore ended;

    // Call this before the controller starts, or early reports are lost. The lambdas hold a
    // pointer to this object, so it must stay alive and in place until the last signal has been
    // sent.
    void listen(MExportToVeyraThreadController& controller)
    {
        // A direct connection runs the lambda on the thread that emits. A queued one would need an
        // event loop on the test thread, which is blocked on the semaphore while the workers run.
        QObject::connect(
            &controller, &MExportToVeyraThreadController::progress, &controller,
            [this](int done, int total) { progress.emplace_back(done, total); }, Qt::DirectConnection);
        QObject::connect(
            &controller, &MExportToVeyraThreadController::finished, &controller,
            [this](int done, int total) {
                // The pair is stored before the release, so a test that has acquired the semaphore
                // can read the list without a lock.
                finished.emplace_back(done, total);
                ended.release();
            },
            Qt::DirectConnection);
    }
};

// A record that only says which question it came from: the jobs' own
// bookkeeping is under test, not the drawing.
std::unique_ptr<MVeyraQuestionExport> numberedRecord(const MExpQuestion& question)
{
    auto record = std::make_unique<MVeyraQuestionExport>();
    // The question number goes into the first layout value, where recordNumber finds it again as
    // the first identity constant.
    record->setLayout(question.number(), 0, 0, 0, 0, 0);
    return record;
}

int recordNumber(const MVeyraQuestionExport& record)
{
    // Going through uint8_t keeps values above 127 from turning negative. A single byte can tell
    // apart numbers up to 255; the documents here reach 12.
    return int(uint8_t(record.identityConstants().at(0)));
}

// Dereferences each record, so call it only once the export has filled the whole set.
std::vector<int> numbersOf(const MVeyraQuestionSetExport& set)
{
    std::vector<int> numbers;
    for (const auto& question : set.questions())
        numbers.push_back(recordNumber(*question));
    return numbers;
}

// Compact JSON turns a whole assignment into one string, so two exports can be compared in a
// single check.
std::string assignmentJson(const MVeyraAssignment& assignment)
{
    return QJsonDocument(assignment.toJson()).toJson(QJsonDocument::Compact).toStdString();
}

QByteArray documentBytes(MDocument& document)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    for (const auto& set : document.sets())
        ar.writeObject(set.get());
    // Closing comes before the return so that the bytes handed back are complete.
    ar.close();
    return bytes;
}

// --- Jobs ----------------------------------------------------------------------------------------

TEST(ExportToVeyraTest, JobCountsWorkersAndTotals)
{
    // Workers are the smaller of pool size and job count, and the first total is jobs + workers -
    // 1. Sets of 5, 0 and 4 on four threads give 9 + 4 - 1 = 12, while 3 jobs on sixteen threads
    // get 3 workers and a total of 5.
    const struct {
        std::vector<int> sets;
        int poolThreads;
        int workers;
        int firstTotal;
    } cases[] = {
        {{5, 0, 4}, 4, 4, 12},
        {{3}, 16, 3, 5},
        {{1}, 4, 1, 1},
        {{2, 2}, 1, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pool " << c.poolThreads << " first total " << c.firstTotal);
        PoolSize pool(c.poolThreads);
        std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument(c.sets, 3, false);
        MVeyraAssignment assignment(*document);
        MExportToVeyraThreadController& controller = assignment.exportController();
        int jobs = 0;
        for (int n : c.sets)
            jobs += n;
        EXPECT_EQ(controller.jobCount(), jobs);
        controller.setExporter(numberedRecord);
        Reports reports;
        reports.listen(controller);

        controller.start();
        // Only an upper bound can be checked here, because quick workers may already have left by
        // the time of the call.
        EXPECT_EQ(controller.activeWorkers() <= c.workers, true);
        ASSERT_TRUE(reports.ended.tryAcquire(1, 2000));
        // The finish is reported from inside a worker, which is still running at that moment.
        // Draining the pool lets it return before activeWorkers is expected to be 0.
        QThreadPool::globalInstance()->waitForDone(2000);
        EXPECT_TRUE(controller.isFinished());
        EXPECT_EQ(controller.activeWorkers(), 0);
        ASSERT_FALSE(reports.progress.empty());
        EXPECT_EQ(reports.progress.front(), std::make_pair(0, c.firstTotal));
        EXPECT_EQ(reports.finished, (std::vector<std::pair<int, int>>{{jobs, jobs}}));
        // Done never falls back and never passes the total.
        for (size_t i = 1; i < reports.progress.size(); ++i) {
            EXPECT_GE(reports.progress[i].first, reports.progress[i - 1].first);
            EXPECT_LE(reports.progress[i].first, reports.progress[i].second);
        }
        // Every takeJob reports once: each worker's first call, one call per
        // job, and the last of them reports the finish instead.
        EXPECT_EQ(int(reports.progress.size()), c.workers + jobs - 1);

        // Numbering runs on across sets: sizes 5, 0 and 4 expect 1 to 5, then nothing, then 6 to
        // 9.
        int number = 1;
        for (size_t s = 0; s < c.sets.size(); ++s) {
            std::vector<int> expected;
            for (int i = 0; i < c.sets[s]; ++i)
                expected.push_back(number++);
            EXPECT_EQ(numbersOf(*assignment.sets()[s]), expected) << "set " << s;
        }
    }
}

TEST(ExportToVeyraTest, ResultsFollowTheDocumentWhateverOrderTheyFinishIn)
{
    const std::vector<int> finishOrder = {4, 2, 5, 1, 3};
    // All five jobs must be able to run at once. With three threads, jobs 1 to 3 could occupy them
    // all while waiting for job 4, which would never get a thread.
    PoolSize pool(8);
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({5}, 7, false);
    MVeyraAssignment assignment(*document);
    MExportToVeyraThreadController& controller = assignment.exportController();

    // A job may end only after every job before it in finishOrder has been
    // filed as completed, which the controller reports with its progress.
    std::mutex gate;
    std::condition_variable moved;
    int completed = 0;
    std::vector<int> returned;
    bool timedOut = false;
    QObject::connect(
        &controller, &MExportToVeyraThreadController::progress, &controller,
        [&](int done, int) {
            // This runs on a worker thread, so the count is changed under the same mutex the
            // waiting exporters use. Without the notify they would sleep until their timeout.
            std::lock_guard lock(gate);
            completed = done;
            moved.notify_all();
        },
        Qt::DirectConnection);
    Reports reports;
    reports.listen(controller);
    controller.setExporter([&](const MExpQuestion& question) {
        // The position is the number of jobs that must be filed first. Question 5 stands at index
        // 2, so it waits until questions 4 and 2 are completed.
        const auto position = std::find(finishOrder.begin(), finishOrder.end(), question.number()) - finishOrder.begin();
        std::unique_lock lock(gate);
        // The wait gives up the mutex, so other jobs and the progress handler can go on. Its time
        // limit turns a wrong order into a failed check instead of a hang.
        if (!moved.wait_for(lock, std::chrono::seconds(2), [&] { return completed >= position; }))
            timedOut = true;
        returned.push_back(question.number());
        return numberedRecord(question);
    });
    controller.start();
    ASSERT_TRUE(reports.ended.tryAcquire(1, 3000));
    // The lambdas refer to the mutex, the condition variable and the lists on this stack, so no
    // worker may still be running when the test returns.
    QThreadPool::globalInstance()->waitForDone(2000);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(returned, finishOrder);
    EXPECT_EQ(numbersOf(*assignment.sets()[0]), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ExportToVeyraTest, NoJobsFinishesAtOnceInBothModes)
{
    for (int multiThreaded : {1, 0}) {
        SCOPED_TRACE(multiThreaded);
        PreferencesGuard guard;
        livePreferencesForTesting().multiThreaded = multiThreaded;
        // Two empty sets, rather than no sets, make sure that the job count comes from questions
        // and not from sets.
        std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({0, 0}, 1, false);
        MVeyraAssignment assignment(*document);
        EXPECT_EQ(assignment.exportController().jobCount(), 0);
        Reports reports;
        reports.listen(assignment.exportController());
        // Should the dialog wait for good, the watchdog ends the test's wait.
        bool stuck = false;
        // The timer can fire only while an event loop runs, which is the case when a modal dialog
        // is waiting. Its exit call then ends that loop.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(1500);
        EXPECT_TRUE(assignment.exportQuestions(nullptr));
        EXPECT_FALSE(stuck);
        // The end must be reported exactly once even though no job ever runs to trigger it.
        EXPECT_EQ(reports.finished, (std::vector<std::pair<int, int>>{{0, 0}}));
        EXPECT_TRUE(assignment.exportController().isFinished());
    }
}

// A short export is done on the calling thread before startOnBestPath
// returns; a long one goes to workers after its first jobs. Either way every
// record lands in document order, progress never falls back and the end
// comes once.
TEST(ExportToVeyraTest, BestPathKeepsAShortExportAndHandsOverALongOne)
{
    // The slow case adds up to 12 x 6 ms = 72 ms of work, against almost none for the quick one.
    const struct {
        const char* name;
        int jobMicros;
        bool allOnCallingThread;
    } cases[] = {
        {"quick jobs", 0, true},
        {"slow jobs", 6000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoolSize pool(2);
        std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({6, 6}, 3, false);
        MVeyraAssignment assignment(*document);
        MExportToVeyraThreadController& controller = assignment.exportController();
        const QThread* callingThread = QThread::currentThread();
        // Atomic because in the slow case the exporter runs on the calling thread and on workers
        // at the same time.
        std::atomic<int> onCallingThread = 0;
        controller.setExporter([&, micros = c.jobMicros](const MExpQuestion& question) {
            onCallingThread += QThread::currentThread() == callingThread ? 1 : 0;
            // Busy work, as an export holds its core.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
            while (std::chrono::steady_clock::now() < until) {
            }
            return numberedRecord(question);
        });
        Reports reports;
        reports.listen(controller);
        controller.startOnBestPath();
        // Done on return when the calling thread kept it all.
        if (c.allOnCallingThread) {
            // Nothing is asserted here for slow jobs, since workers may or may not be done when
            // startOnBestPath returns.
            EXPECT_TRUE(controller.isFinished());
        }
        ASSERT_TRUE(reports.ended.tryAcquire(1, 5000));
        QThreadPool::globalInstance()->waitForDone(2000);
        EXPECT_EQ(controller.activeWorkers(), 0);
        // The slow export hands over after its first job or two.
        EXPECT_EQ(onCallingThread.load() == 12, c.allOnCallingThread) << onCallingThread.load();
        // Even the slow export does at least one job here before handing over.
        EXPECT_GE(onCallingThread.load(), 1);
        EXPECT_EQ(reports.finished, (std::vector<std::pair<int, int>>{{12, 12}}));
        ASSERT_FALSE(reports.progress.empty());
        for (size_t i = 1; i < reports.progress.size(); ++i) {
            EXPECT_GE(reports.progress[i].first, reports.progress[i - 1].first);
            EXPECT_LE(reports.progress[i].first, reports.progress[i].second);
        }
        EXPECT_EQ(numbersOf(*assignment.sets()[0]), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(numbersOf(*assignment.sets()[1]), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    }
}

// With workers allowed, the dialog exports a short post on the GUI thread
// before it paints, rather than waking workers for it.
TEST(ExportToVeyraTest, TheDialogExportsAShortPostOnTheGuiThread)
{
    PreferencesGuard guard;
    // Workers are allowed on purpose: with this preference off, staying on the GUI thread would
    // prove nothing.
    livePreferencesForTesting().multiThreaded = 1;
    PoolSize pool(2);
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3, 2}, 9, false);
    MVeyraAssignment assignment(*document);
    std::atomic<int> elsewhere = 0;
    // Counts exports made off the GUI thread. It is atomic because a worker would be the one to
    // raise it.
    assignment.exportController().setExporter([&elsewhere](const MExpQuestion& question) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++elsewhere;
        return numberedRecord(question);
    });
    EXPECT_TRUE(assignment.exportQuestions(nullptr));
    EXPECT_EQ(elsewhere.load(), 0);
    EXPECT_EQ(numbersOf(*assignment.sets()[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbersOf(*assignment.sets()[1]), (std::vector<int>{4, 5}));
}

// --- The same result in every mode -------------------------------------------------------------

TEST(ExportToVeyraTest, SameAssignmentAtEveryThreadCountAndOnTheGuiThread)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({4, 3, 3}, 17, true);
    // Taken before any export, so the check at the end covers all four modes together.
    const QByteArray before = documentBytes(*document);
    const struct {
        int multiThreaded;
        int threads;
    } modes[] = {{0, 1}, {1, 1}, {1, 2}, {1, 4}};
    std::string first;
    for (const auto& mode : modes) {
        SCOPED_TRACE(testing::Message() << "multithreaded " << mode.multiThreaded << " threads " << mode.threads);
        PreferencesGuard guard;
        livePreferencesForTesting().multiThreaded = mode.multiThreaded;
        PoolSize pool(mode.threads);
        // A fresh assignment per mode keeps results from one run out of the next, while the
        // document is shared by all of them.
        MVeyraAssignment assignment(*document);
        ASSERT_TRUE(assignment.exportQuestions(nullptr));
        int questions = 0;
        for (const auto& set : assignment.sets())
            questions += int(set->questions().size());
        EXPECT_EQ(questions, 10);
        // Images are registered after the export has produced the records and before the JSON is
        // taken, so the comparison covers that step too.
        assignment.registerImages();
        // Five graph questions, four distinct renderings each at least in
        // part: the images are really there.
        EXPECT_GE(assignment.images().size(), 10);
        const std::string json = assignmentJson(assignment);
        if (first.empty())
            first = json;
        else
            EXPECT_EQ(json, first);
    }
    // Export leaves the document's questions as they were.
    EXPECT_EQ(documentBytes(*document), before);
}

TEST(ExportToVeyraTest, RepaintingTheDocumentDuringTheExportChangesNothing)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({6, 6}, 23, true);
    std::string expected;
    {
        // The reference is exported synchronously and finished before any worker starts or any
        // repaint happens. Neither side registers images, so both texts are taken at the same
        // stage.
        MVeyraAssignment baseline(*document);
        baseline.exportController().startSync();
        expected = assignmentJson(baseline);
    }

    PoolSize pool(4);
    MVeyraAssignment assignment(*document);
    MExportToVeyraThreadController& controller = assignment.exportController();
    Reports reports;
    reports.listen(controller);
    controller.start();
    // The window keeps drawing the live questions (a repaint resets and
    // rebuilds their layouts) while the workers export.
    int repaints = 0;
    // The body runs before the condition is tested, so the document is repainted at least once
    // even if the workers finish first.
    do {
        for (const auto& set : document->sets()) {
            for (int i = 0; i < set->questionCount(); ++i) {
                MExpQuestion* question = set->questionAt(i);
                // Dropping the layout makes the SVG drawing below build it anew, on the same
                // question objects that the workers are exporting.
                question->resetLayout();
                EXPECT_FALSE(printableToSvg(*question).isEmpty());
            }
        }
        ++repaints;
    } while (!controller.isFinished());
    ASSERT_TRUE(reports.ended.tryAcquire(1, 2000));
    QThreadPool::globalInstance()->waitForDone(2000);
    EXPECT_GE(repaints, 1);
    EXPECT_EQ(assignmentJson(assignment), expected);
}

// --- Progress dialog -----------------------------------------------------------------------------

TEST(ExportToVeyraTest, ProgressDialogForm)
{
    // This controller has no assignment and is never started; the dialog is only inspected and fed
    // by hand.
    MExportToVeyraThreadController controller;
    MExportToVeyraProgressDlg dialog(&controller, nullptr);
    EXPECT_EQ(dialog.objectName(), "MExportToVeyraProgressDlg");
    EXPECT_EQ(dialog.windowTitle(), "Orvanta Works");
    const Qt::WindowFlags flags = dialog.windowFlags();
    // Customised hints leave a title bar without close or help buttons, so the window offers no
    // button to end the export early.
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.layout()->objectName(), "verticalLayout");
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dialog.label()->objectName(), "label");
    EXPECT_EQ(dialog.label()->text(), "Preparing assignment...");
    EXPECT_GE(dialog.label()->minimumWidth(), 280);
    EXPECT_EQ(dialog.progressBar()->objectName(), "progressBar");
    EXPECT_FALSE(dialog.progressBar()->isTextVisible());
    EXPECT_EQ(dialog.progressBar()->value(), 0);

    // Calling progress directly shows how a report maps onto the bar: total 12 becomes the maximum
    // and done 3 the value.
    dialog.progress(3, 12);
    EXPECT_EQ(dialog.progressBar()->maximum(), 12);
    EXPECT_EQ(dialog.progressBar()->value(), 3);
    dialog.adjustSize();
    // The picture is written only when this variable names a folder; otherwise the test leaves no
    // files behind.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(QDir(folder).filePath("export-to-veyra-progress.png"));
}

TEST(ExportToVeyraTest, EscapeAndCloseDoNotEndTheExport)
{
    PreferencesGuard guard;
    // Without workers the exporter runs on the GUI thread, which is the only thread allowed to
    // touch the dialog.
    livePreferencesForTesting().multiThreaded = 0;
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3}, 5, false);
    MVeyraAssignment assignment(*document);
    std::vector<bool> stillShown;
    assignment.exportController().setExporter([&stillShown](const MExpQuestion& question) {
        // On the GUI thread in this mode, in the middle of the run.
        if (auto* dialog = qobject_cast<MExportToVeyraProgressDlg*>(QApplication::activeModalWidget())) {
            // Escape, close and reject are tried in turn. sendEvent delivers the key at once, so
            // visibility can be checked right after, while the export is still in progress.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &escape);
            dialog->close();
            dialog->reject();
            stillShown.push_back(dialog->isVisible());
        }
        return question.toVeyraQuestion();
    });
    EXPECT_TRUE(assignment.exportQuestions(nullptr));
    // One entry per question. Had no dialog been found, the list would be shorter and the check
    // would fail as well.
    EXPECT_EQ(stillShown, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(assignment.sets()[0]->questions().size(), 3u);
}

TEST(ExportToVeyraTest, SymbolsAreDrawnInTheTextFontOnlyWhileExporting)
{
    // Starting from both values shows that the export puts back the earlier mode rather than
    // simply switching it off.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        PreferencesGuard guard;
        livePreferencesForTesting().multiThreaded = 1;
        setUnicodeSymbolMode(before);
        std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3}, 5, false);
        MVeyraAssignment assignment(*document);
        std::atomic<int> seenOff = 0;
        // Counts the questions exported with the mode off, so a count of 0 means it was on for all
        // of them.
        assignment.exportController().setExporter([&seenOff](const MExpQuestion& question) {
            if (!unicodeSymbolMode())
                ++seenOff;
            return numberedRecord(question);
        });
        EXPECT_TRUE(assignment.exportQuestions(nullptr));
        EXPECT_EQ(seenOff.load(), 0);
        EXPECT_EQ(unicodeSymbolMode(), before);
        // The mode is global, so it is switched off again for the tests that follow.
        setUnicodeSymbolMode(false);
    }
}

} // namespace
} // namespace exporttoveyratest
