#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class MExpQuestion;
class MGenerator;
class MGeneratorThreadController;

// One worker of a generation run. It parks on its own semaphore between
// questions: every permit lets it ask its controller for one more question.
class MGeneratorThread : public QRunnable
{
public:
    static constexpr int kRunning = 17;
    static constexpr int kParked = 13;

    MGeneratorThread(MGeneratorThreadController* controller, uint32_t seed);
    ~MGeneratorThread() override;

    void run() override;

    QSemaphore semaphore;
    uint32_t seed = 0;
    std::atomic<bool> quit = false;
    MGeneratorThreadController* controller = nullptr;
};

// One set and the number of questions wanted for it, with the copies of the
// set the workers build on. A clone serves one worker at a time.
class MGeneratorJob
{
public:
    MGeneratorJob(MGenerator* generator, int wanted, int workerLimit);
    ~MGeneratorJob();
    MGeneratorJob(const MGeneratorJob&) = delete;
    MGeneratorJob& operator=(const MGeneratorJob&) = delete;

    // Questions still to be handed out; none while the job is set aside.
    int remaining() const;
    // A free clone, now marked in use; null when every clone is busy.
    MGenerator* takeClone();
    bool returnClone(MGenerator* clone);
    int cloneCount() const { return int(clones.size()); }

    MGenerator* generator = nullptr;
    int wanted = 0;
    int inProgress = 0;
    int accepted = 0;
    int setAside = 0;
    bool stalled = false;
    int64_t lastAcceptedMs = 0;
    std::vector<std::pair<std::unique_ptr<MGenerator>, bool>> clones;
};

// Runs question builders until every job holds its questions, on workers of
// a thread pool of its own or step by step on the calling thread. Workers
// build on clones; the accept step (acceptQuestion, under the controller's
// mutex) decides what enters the real sets.
//
// Signals are emitted with the mutex held: receivers must connect with
// queued connections (or do nothing but record what they receive).
class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t kInitialStallLimitMs = 2000;
    static constexpr int64_t kStallLimitStepMs = 1000;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    // Stops the workers and waits for those still building.
    ~MGeneratorThreadController() override;

    // On the GUI thread, before the run.
    void addJob(MGenerator* set, int count);

    MGenerator* nextJob(MGeneratorThread* worker);
    // The result of a build on `clone`; null when the builder gave up.
    void reportQuestion(MGeneratorThread* worker, MGenerator* clone, std::unique_ptr<MExpQuestion> question);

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

public Q_SLOTS:
    int start();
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
    MGenerator* nextJobLocked(MGeneratorThread* worker);
    void wakeParked(int n);

    int m_total = 0;
    int m_completed = 0;
    int m_setAside = 0;
    int m_maxWorkers = 0;
    int m_activeWorkers = 0;
    bool m_cancelled = false;
    bool m_stopped = false;
    std::vector<MGeneratorThread*> m_workers;
    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<MGeneratorJob>> m_jobs;
    std::map<MGeneratorThread*, int> m_workerStates;
    QElapsedTimer m_timer;
    int64_t m_stallLimitMs = kInitialStallLimitMs;
    std::map<MGenerator*, MGeneratorJob*> m_cloneJobs;
    std::unique_ptr<MGeneratorThread> m_syncWorker;
    // Workers of one run never wait for pool threads held by anybody else.
    QThreadPool m_pool;
};
