#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include "platform/ThreadRandom.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class MExpQuestion;
class MGenerator;
class MGeneratorThreadController;

// One worker of a generation run, with its own random sequence. It runs on
// a thread of the global pool while the run has work for it and gives the
// thread back when it parks, so that it never holds a thread that painting
// or anybody else waits for; waking it starts it again, on whichever thread
// the pool has, where its sequence left off.
class MGeneratorThread : public QRunnable
{
public:
    static constexpr int kRunning = 17;
    static constexpr int kParked = 13;

    MGeneratorThread(MGeneratorThreadController* controller, uint32_t seed);
    ~MGeneratorThread() override;

    void run() override;

    uint32_t seed = 0;
    // Where the worker's random sequence goes on: its seed's at first, then
    // where it stood when the worker last parked (or when the calling thread
    // handed it over). Written under the controller's mutex.
    ThreadRandomState randomState;
    MGeneratorThreadController* controller = nullptr;
    // Released as the last thing each run does, so that the controller knows
    // when no thread uses it any more; shared, since the controller may be
    // gone by then.
    std::shared_ptr<QSemaphore> exits;
};

// One set and the number of questions wanted for it, with the copies of the
// set the workers build on. A clone serves one worker at a time.
class MGeneratorJob
{
public:
    // Makes the one copy every run builds on; addClones makes the copies
    // further workers need.
    MGeneratorJob(MGenerator* generator, int wanted);
    ~MGeneratorJob();
    MGeneratorJob(const MGeneratorJob&) = delete;
    MGeneratorJob& operator=(const MGeneratorJob&) = delete;

    // Questions still to be handed out; none while the job is set aside.
    int remaining() const;
    // A free clone, now marked in use; null when every clone is busy.
    MGenerator* takeClone();
    bool returnClone(MGenerator* clone);
    int cloneCount() const { return int(clones.size()); }
    // Copies until the job has one for each of `workers` workers that can
    // build on it at once (no more than the questions it wants).
    void addClones(int workers);

    MGenerator* generator = nullptr;
    // What making the first copy took: each further worker costs as much.
    double cloneMs = 0;
    int wanted = 0;
    int inProgress = 0;
    int accepted = 0;
    int setAside = 0;
    bool stalled = false;
    int64_t lastAcceptedMs = 0;
    std::vector<std::pair<std::unique_ptr<MGenerator>, bool>> clones;
};

// Runs question builders until every job holds its questions, on workers of
// Qt's global pool or step by step on the calling thread. Workers build on
// clones; the accept step (acceptQuestion, under the controller's mutex)
// decides what enters the real sets.
//
// Signals are emitted with the mutex held: receivers must connect with
// queued connections (or do nothing but record what they receive).
class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t kInitialStallLimitMs = 2000;
    static constexpr int64_t kStallLimitStepMs = 1000;
    // How long an idle thread of the global pool lives once generation has
    // used it: what a thread warms for itself (fonts and their engines, text
    // layouts, memo tables) then serves the next run too.
    static constexpr int kIdleThreadExpiryMs = 10 * 60 * 1000;
    // The longest the calling thread builds before the workers take over:
    // the window does not answer meanwhile.
    static constexpr double kCallingThreadBudgetMs = 40;
    // What handing a run to the workers costs it beyond copying the set:
    // waking pool threads, which then warm what they keep for a type (its
    // fonts, layouts and memo tables) that the calling thread has just made
    // the panel's samples of. Measured on two cores: sets of a few
    // milliseconds took 2-5 ms longer on warm-started workers.
    static constexpr double kWorkerHandOverMs = 6;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Stops the workers and waits for those still building.
    ~MGeneratorThreadController() override;

    // On the GUI thread, before the run.
    void addJob(MGenerator* set, int count);

    MGenerator* nextJob(MGeneratorThread* worker);
    // The result of a build on `clone`; null when the builder gave up. True
    // when the worker goes on; false when it is parked, and then a worker of
    // the pool is to touch nothing of itself any more (it may be woken on
    // another thread at once).
    bool reportQuestion(MGeneratorThread* worker, MGenerator* clone, std::unique_ptr<MExpQuestion> question);

    // Read-outs of the counters, each taken under the mutex.
    int total() const;
    int completed() const;
    int setAsideCount() const;
    int maxWorkers() const;
    int activeWorkers() const;
    int64_t stallLimitMs() const;
    bool isCancelled() const;
    int jobCount() const;
    int jobCloneCount(int index) const;

    // The time without an accepted question after which a job is set aside.
    void setStallLimitMs(int64_t ms);
    // The whole run's time up to which startOnBestPath keeps a run on the
    // calling thread, in place of its own estimate of the break-even.
    void setCallingLimitMs(double ms);

    // For a run on the calling thread whose questions take `perQuestionMs`
    // each (and so far `elapsedMs`), with `remaining` questions to go and
    // copies of the set that take `cloneMs` each: how many workers finish
    // it soonest, up to `workers`; 0 when the calling thread is sooner and
    // within `limitMs` (negative: the budget alone).
    static int workersForRest(double elapsedMs, double perQuestionMs, int remaining, double cloneMs, int workers,
                              double limitMs);

public Q_SLOTS:
    int start();
    // As start, but the first questions are made on the calling thread, as
    // the first worker would make them, and the run stays there while the
    // whole of it, at the pace so far, is sooner there than on the workers
    // and within the calling thread's budget; otherwise the workers take
    // over where it stopped, as many as the rest of the run repays. A run
    // whose sets already know their cost (MGenerator::questionCostMs) to be
    // too much for the calling thread goes to the workers before the first
    // question. Either way a worker's seed gives the questions it gives
    // under start, and the calling thread's own random sequence goes on as
    // after start.
    int startOnBestPath();
    int startSync();
    void beginSync();
    bool stepSync();
    void retry();
    void retrySync();
    // Hands out no more work; questions still being built are thrown away
    // when they come in, and `finished` follows once every worker is parked.
    // What was accepted stays.
    void cancel();

Q_SIGNALS:
    void progress(int nCompleted, int nTotal);
    void finished(int nCompleted, int nTotal);

protected:
    // Under the mutex, for a question that is not null: true when the set
    // took it. The question is handed over either way; a refused one is the
    // implementation's to delete or keep.
    virtual bool acceptQuestion(MGenerator* set, std::unique_ptr<MExpQuestion> question) = 0;
    // On the worker that built the question, before the mutex is taken: slow
    // work a subclass needs for its accept step goes here, so that workers
    // do it side by side. Does nothing unless overridden.
    virtual void prepareQuestion(MExpQuestion& question);
    // Ends every worker and waits for the ones still building. A subclass
    // whose acceptQuestion uses its own members calls it first in its
    // destructor; calling it again does nothing.
    void stopWorkers();

private:
    void runSync();
    // Creates the workers of a threaded run with their seeds drawn in order
    // on the calling thread; none is started yet.
    void createWorkersLocked();
    // Hands a worker to the global pool, on a thread beyond the pool's
    // count, so that every worker counted really starts and none holds a
    // thread that painting or another user of the pool waits for.
    void startWorkerLocked(MGeneratorThread* worker);
    // One question of `worker` built on the calling thread with the
    // worker's random sequence; false when there was nothing to build.
    bool stepOnCallingThread(MGeneratorThread* worker);
    // True for the worker run by the calling thread, which gets no permits.
    bool isCallingWorker(const MGeneratorThread* worker) const;
    // Lets a parked worker go on (on the pool, unless the calling thread
    // runs it) and counts it running.
    void wakeLocked(MGeneratorThread* worker);
    // Counts a worker parked and keeps where its sequence stands.
    void parkLocked(MGeneratorThread* worker);
    MGenerator* nextJobLocked(MGeneratorThread* worker);
    // What copying the sets that still want questions costs one worker.
    double pendingCloneMsLocked() const;
    // How many workers the run gets before its first question by the cost
    // its sets learnt (0: none known, or the calling thread is sooner).
    int knownCostWorkersLocked(int workers) const;
    // Starts `workers` workers, `first` among them with its sequence where
    // it stands; the calling thread builds no more.
    void handOverLocked(MGeneratorThread* first, int workers);
    void wakeParked(int n);

    int m_total = 0;
    int m_completed = 0;
    int m_setAside = 0;
    int m_maxWorkers = 0;
    int m_activeWorkers = 0;
    bool m_cancelled = false;
    bool m_stopped = false;
    std::vector<MGeneratorThread*> m_workers;
    // The workers of a threaded run; the synchronous one is m_syncWorker.
    std::vector<std::unique_ptr<MGeneratorThread>> m_poolWorkers;
    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<MGeneratorJob>> m_jobs;
    std::map<MGeneratorThread*, int> m_workerStates;
    QElapsedTimer m_timer;
    int64_t m_stallLimitMs = kInitialStallLimitMs;
    std::map<MGenerator*, MGeneratorJob*> m_cloneJobs;
    std::unique_ptr<MGeneratorThread> m_syncWorker;
    // The pool worker the calling thread builds for during startOnBestPath.
    MGeneratorThread* m_callingWorker = nullptr;
    // Negative: startOnBestPath's own estimate.
    double m_callingLimitMs = -1;
    // Runs handed to the pool, each of which releases m_workerExits once.
    int m_poolRuns = 0;
    std::shared_ptr<QSemaphore> m_workerExits = std::make_shared<QSemaphore>();
};
