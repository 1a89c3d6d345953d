#include "model/MGeneratorThreadController.h"

#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "platform/ThreadRandom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

// --- Worker ---------------------------------------------------------------------------------

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* owner, uint32_t workerSeed)
    : seed(workerSeed), randomState(seededRandomState(workerSeed)), controller(owner)
{
    // The controller owns its workers and starts each as often as it wakes.
    setAutoDelete(false);
}

MGeneratorThread::~MGeneratorThread() = default;

void MGeneratorThread::run()
{
    // Copied first: once parked, the worker may run again elsewhere, and
    // once the exit is released, the controller may be gone.
    const std::shared_ptr<QSemaphore> exited = exits;
    // The pool's thread has run other work before: the sequence is the
    // worker's own.
    setThreadRandomState(randomState);
    while (MGenerator* clone = controller->nextJob(this)) {
        std::unique_ptr<MExpQuestion> question = clone->makeQuestion();
        if (!controller->reportQuestion(this, clone, std::move(question)))
            break;
    }
    // The thread the run was let beyond the pool's count.
    QThreadPool::globalInstance()->reserveThread();
    exited->release();
}

// --- Job ------------------------------------------------------------------------------------

MGeneratorJob::MGeneratorJob(MGenerator* set, int count)
    : generator(set), wanted(count)
{
    QElapsedTimer clock;
    clock.start();
    addClones(1);
    cloneMs = double(clock.nsecsElapsed()) / 1e6;
    // Cloning a large set takes a moment: keep the window painted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MGeneratorJob::~MGeneratorJob() = default;

void MGeneratorJob::addClones(int workers)
{
    const int needed = std::max(1, std::min(workers, wanted - accepted)) - int(clones.size());
    if (needed <= 0)
        return;
    for (auto& clone : generator->makeClones(needed))
        clones.emplace_back(std::move(clone), false);
}

int MGeneratorJob::remaining() const
{
    return stalled ? 0 : wanted - accepted - inProgress;
}

MGenerator* MGeneratorJob::takeClone()
{
    for (auto& [clone, inUse] : clones) {
        if (!inUse) {
            inUse = true;
            return clone.get();
        }
    }
    return nullptr;
}

bool MGeneratorJob::returnClone(MGenerator* clone)
{
    for (auto& [own, inUse] : clones) {
        if (own.get() == clone) {
            inUse = false;
            return true;
        }
    }
    return false;
}

// --- Controller -----------------------------------------------------------------------------

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent)
{
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    stopWorkers();
}

void MGeneratorThreadController::stopWorkers()
{
    int runs = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        // Nothing more is handed out, and a question still being built is
        // thrown away when it comes in; every worker then parks.
        m_cancelled = true;
        runs = m_poolRuns;
    }
    // The pool's threads stay, for the next run and for everybody else.
    m_workerExits->acquire(runs);
    QMutexLocker lock(&m_mutex);
    m_workers.clear();
    m_workerStates.clear();
    m_poolWorkers.clear();
    m_syncWorker.reset();
}

void MGeneratorThreadController::addJob(MGenerator* set, int count)
{
    if (count <= 0 || !set)
        return;
    auto job = std::make_unique<MGeneratorJob>(set, count);
    QMutexLocker lock(&m_mutex);
    m_jobs.push_back(std::move(job));
    m_total += count;
}

void MGeneratorThreadController::createWorkersLocked()
{
    m_maxWorkers = std::min(QThreadPool::globalInstance()->maxThreadCount(), m_total);
    for (int i = 0; i < m_maxWorkers; ++i) {
        m_poolWorkers.push_back(std::make_unique<MGeneratorThread>(this, uint32_t(drawWorkerSeed())));
        m_poolWorkers.back()->exits = m_workerExits;
        m_workers.push_back(m_poolWorkers.back().get());
    }
}

void MGeneratorThreadController::startWorkerLocked(MGeneratorThread* worker)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // Threads started from now on wait this long for the next run before
    // they end; a shorter wait set elsewhere is lengthened, a longer kept.
    if (pool->expiryTimeout() >= 0 && pool->expiryTimeout() < kIdleThreadExpiryMs)
        pool->setExpiryTimeout(kIdleThreadExpiryMs);
    ++m_poolRuns;
    // Each run is let one thread beyond the pool's count, which it gives
    // back when it ends: the pool's own threads stay free for the work that
    // waits for them (painting splits its work over them and waits).
    pool->releaseThread();
    pool->start(worker);
}

int MGeneratorThreadController::start()
{
    QMutexLocker lock(&m_mutex);
    createWorkersLocked();
    for (auto& job : m_jobs)
        job->addClones(m_maxWorkers);
    for (MGeneratorThread* worker : m_workers) {
        m_workerStates[worker] = MGeneratorThread::kRunning;
        ++m_activeWorkers;
        startWorkerLocked(worker);
    }
    m_timer.start();
    return m_total;
}

int MGeneratorThreadController::workersForRest(double elapsedMs, double perQuestionMs, int remaining,
                                               double cloneMs, int workers, double limitMs)
{
    if (remaining <= 0 || workers <= 0)
        return 0;
    const double rest = perQuestionMs * double(remaining);
    // k workers: the copies for all but the first are made before they
    // start, then they build side by side.
    const auto onWorkers = [&](int k) { return double(k - 1) * cloneMs + kWorkerHandOverMs + rest / double(k); };
    int best = 1;
    for (int k = 2; k <= workers; ++k) {
        if (onWorkers(k) < onWorkers(best))
            best = k;
    }
    const bool withinLimit = elapsedMs + rest <= (limitMs >= 0 ? limitMs : kCallingThreadBudgetMs);
    if (limitMs >= 0)
        return withinLimit ? 0 : best;
    return withinLimit && rest <= onWorkers(best) ? 0 : best;
}

int MGeneratorThreadController::startOnBestPath()
{
    MGeneratorThread* first = nullptr;
    int workers = 0;
    {
        QMutexLocker lock(&m_mutex);
        createWorkersLocked();
        if (m_workers.empty())
            return m_total;
        workers = m_maxWorkers;
        first = m_workers.front();
        // Until the workers take over, the run is the first worker's, made
        // here; the others are not counted.
        m_maxWorkers = 1;
        m_activeWorkers = 1;
        m_workerStates[first] = MGeneratorThread::kRunning;
        m_callingWorker = first;
        m_timer.start();
        // A set known to be slow would hold the window for its first
        // question before the pace could say so: it goes to the workers at
        // once, the first of them from its seed as under start.
        const int k = knownCostWorkersLocked(workers);
        if (k > 0) {
            handOverLocked(first, k);
            return m_total;
        }
    }
    ThreadRandomScope random(first->randomState);
    QElapsedTimer clock;
    clock.start();
    double lastMs = 0;
    int built = 0;
    while (stepOnCallingThread(first)) {
        // The pace is the last question's: the first of a run pays for what
        // its type sets up once, so it decides nothing unless it alone took
        // the calling thread's budget.
        const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
        const double perQuestionMs = elapsedMs - lastMs;
        lastMs = elapsedMs;
        ++built;
        QMutexLocker lock(&m_mutex);
        if (m_activeWorkers == 0)
            break;
        if (built == 1 && m_callingLimitMs < 0 && elapsedMs < kCallingThreadBudgetMs)
            continue;
        const int remaining = m_total - m_setAside - m_completed;
        const int k =
            workersForRest(elapsedMs, perQuestionMs, remaining, pendingCloneMsLocked(), workers, m_callingLimitMs);
        if (k == 0)
            continue;
        // The workers take over; the first goes on with its sequence where
        // the calling thread left it.
        first->randomState = threadRandomState();
        handOverLocked(first, k);
        return m_total;
    }
    // Done here (or set aside): the first worker parked with its sequence,
    // which a retry goes on with on a pool thread.
    QMutexLocker lock(&m_mutex);
    m_callingWorker = nullptr;
    return m_total;
}

double MGeneratorThreadController::pendingCloneMsLocked() const
{
    double cloneMs = 0;
    for (const auto& job : m_jobs)
        cloneMs += job->remaining() > 0 ? job->cloneMs : 0;
    return cloneMs;
}

int MGeneratorThreadController::knownCostWorkersLocked(int workers) const
{
    // Only the sets that know their cost count: they alone may already be
    // too much for the calling thread; a set that has never built keeps the
    // run to its pace.
    double knownMs = 0;
    int known = 0;
    for (const auto& job : m_jobs) {
        const double costMs = job->generator->questionCostMs();
        if (costMs < 0 || job->remaining() <= 0)
            continue;
        knownMs += costMs * double(job->remaining());
        known += job->remaining();
    }
    if (known == 0)
        return 0;
    return workersForRest(0, knownMs / double(known), known, pendingCloneMsLocked(), workers, m_callingLimitMs);
}

void MGeneratorThreadController::handOverLocked(MGeneratorThread* first, int workers)
{
    m_callingWorker = nullptr;
    m_maxWorkers = workers;
    for (auto& job : m_jobs)
        job->addClones(workers);
    for (int i = 0; i < workers; ++i) {
        MGeneratorThread* worker = m_workers[size_t(i)];
        if (worker != first) {
            m_workerStates[worker] = MGeneratorThread::kRunning;
            ++m_activeWorkers;
        }
        startWorkerLocked(worker);
    }
}

bool MGeneratorThreadController::stepOnCallingThread(MGeneratorThread* worker)
{
    MGenerator* clone = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (m_activeWorkers == 0)
            return false;
        clone = nextJobLocked(worker);
    }
    if (!clone)
        return false;
    std::unique_ptr<MExpQuestion> question = clone->makeQuestion();
    reportQuestion(worker, clone, std::move(question));
    return true;
}

bool MGeneratorThreadController::isCallingWorker(const MGeneratorThread* worker) const
{
    return worker == m_syncWorker.get() || worker == m_callingWorker;
}

void MGeneratorThreadController::setCallingLimitMs(double ms)
{
    QMutexLocker lock(&m_mutex);
    m_callingLimitMs = ms;
}

void MGeneratorThreadController::wakeLocked(MGeneratorThread* worker)
{
    // The synchronous worker has no thread to wake: the loop of retrySync
    // runs it.
    m_workerStates[worker] = MGeneratorThread::kRunning;
    ++m_activeWorkers;
    if (!isCallingWorker(worker))
        startWorkerLocked(worker);
}

void MGeneratorThreadController::beginSync()
{
    QMutexLocker lock(&m_mutex);
    m_maxWorkers = 1;
    m_activeWorkers = 1;
    m_timer.start();
    m_syncWorker = std::make_unique<MGeneratorThread>(this, uint32_t(drawWorkerSeed()));
    m_syncWorker->setAutoDelete(false);
    m_workers.push_back(m_syncWorker.get());
    m_workerStates[m_syncWorker.get()] = MGeneratorThread::kRunning;
}

int MGeneratorThreadController::startSync()
{
    beginSync();
    runSync();
    return total();
}

bool MGeneratorThreadController::stepSync()
{
    MGeneratorThread* worker = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        worker = m_syncWorker.get();
    }
    return worker && stepOnCallingThread(worker);
}

void MGeneratorThreadController::runSync()
{
    while (stepSync())
        QCoreApplication::processEvents();
}

void MGeneratorThreadController::retry()
{
    QMutexLocker lock(&m_mutex);
    if (m_cancelled)
        return;
    m_stallLimitMs += kStallLimitStepMs;
    for (auto& job : m_jobs) {
        if (!job->stalled)
            continue;
        job->lastAcceptedMs = 0;
        job->setAside = 0;
        job->stalled = false;
    }
    m_setAside = 0;
    int n = std::min(m_maxWorkers, m_total - m_completed - m_activeWorkers);
    // Only parked workers are woken: a running one given a second permit
    // would be counted twice.
    for (MGeneratorThread* worker : m_workers) {
        if (n <= 0)
            break;
        if (m_workerStates[worker] != MGeneratorThread::kParked)
            continue;
        wakeLocked(worker);
        --n;
    }
}

void MGeneratorThreadController::retrySync()
{
    retry();
    runSync();
}

void MGeneratorThreadController::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancelled = true;
}

MGenerator* MGeneratorThreadController::nextJob(MGeneratorThread* worker)
{
    QMutexLocker lock(&m_mutex);
    return nextJobLocked(worker);
}

MGenerator* MGeneratorThreadController::nextJobLocked(MGeneratorThread* worker)
{
    if (!m_cancelled) {
        for (auto& job : m_jobs) {
            if (job->remaining() <= 0)
                continue;
            MGenerator* clone = job->takeClone();
            // Every clone busy: the job has no more hands to give out now.
            if (!clone)
                continue;
            ++job->inProgress;
            if (job->lastAcceptedMs == 0)
                job->lastAcceptedMs = std::max<int64_t>(1, m_timer.elapsed());
            m_cloneJobs[clone] = job.get();
            return clone;
        }
    }
    parkLocked(worker);
    if (m_activeWorkers == 0)
        Q_EMIT finished(m_completed, m_total);
    return nullptr;
}

void MGeneratorThreadController::wakeParked(int n)
{
    for (MGeneratorThread* worker : m_workers) {
        if (n <= 0)
            break;
        if (m_workerStates[worker] != MGeneratorThread::kParked || isCallingWorker(worker))
            continue;
        wakeLocked(worker);
        --n;
    }
}

void MGeneratorThreadController::parkLocked(MGeneratorThread* worker)
{
    // On the worker's own thread (or the calling thread running the worker's
    // sequence): where the sequence stands is where a wake goes on.
    worker->randomState = threadRandomState();
    m_workerStates[worker] = MGeneratorThread::kParked;
    --m_activeWorkers;
}

bool MGeneratorThreadController::reportQuestion(MGeneratorThread* worker, MGenerator* clone,
                                                std::unique_ptr<MExpQuestion> owned)
{
    if (owned)
        prepareQuestion(*owned);
    QMutexLocker lock(&m_mutex);
    const auto entry = m_cloneJobs.find(clone);
    if (entry == m_cloneJobs.end())
        return true;
    MGeneratorJob& job = *entry->second;
    m_cloneJobs.erase(entry);
    job.returnClone(clone);
    // What the build took tells the set's next run where to start.
    job.generator->setQuestionCostMs(clone->questionCostMs());

    // After a cancel nothing more enters the sets.
    const bool accepted = owned && !m_cancelled && acceptQuestion(job.generator, std::move(owned));
    if (accepted) {
        --job.inProgress;
        ++job.accepted;
        ++m_completed;
        job.lastAcceptedMs = std::max<int64_t>(1, m_timer.elapsed());
        if (job.stalled) {
            // A question that was still being built when the job was set
            // aside brings it back.
            job.stalled = false;
            m_setAside -= job.setAside;
            job.setAside = 0;
            const int n = std::min(m_total - m_setAside - m_completed - m_activeWorkers,
                                   m_maxWorkers - m_activeWorkers);
            if (n > 0)
                wakeParked(n);
        }
    } else {
        --job.inProgress;
        if (job.stalled) {
            ++job.setAside;
            ++m_setAside;
        } else if (m_timer.elapsed() - job.lastAcceptedMs > m_stallLimitMs) {
            const int left = job.remaining();
            job.setAside = left;
            job.stalled = true;
            m_setAside += left;
        }
    }

    const bool goesOn = m_total - m_setAside - m_completed - m_activeWorkers >= 0;
    if (!goesOn)
        parkLocked(worker);

    if (accepted) {
        if (m_activeWorkers > 0)
            Q_EMIT progress(m_completed, m_total);
        else
            Q_EMIT finished(m_completed, m_total);
    } else if (m_activeWorkers == 0) {
        Q_EMIT finished(m_completed, m_total);
    }
    return goesOn;
}

void MGeneratorThreadController::prepareQuestion(MExpQuestion&) {}

void MGeneratorThreadController::setStallLimitMs(int64_t ms)
{
    QMutexLocker lock(&m_mutex);
    m_stallLimitMs = ms;
}

int MGeneratorThreadController::total() const
{
    QMutexLocker lock(&m_mutex);
    return m_total;
}

int MGeneratorThreadController::completed() const
{
    QMutexLocker lock(&m_mutex);
    return m_completed;
}

int MGeneratorThreadController::setAsideCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_setAside;
}

int MGeneratorThreadController::maxWorkers() const
{
    QMutexLocker lock(&m_mutex);
    return m_maxWorkers;
}

int MGeneratorThreadController::activeWorkers() const
{
    QMutexLocker lock(&m_mutex);
    return m_activeWorkers;
}

int64_t MGeneratorThreadController::stallLimitMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_stallLimitMs;
}

bool MGeneratorThreadController::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

int MGeneratorThreadController::jobCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_jobs.size());
}

int MGeneratorThreadController::jobCloneCount(int index) const
{
    QMutexLocker lock(&m_mutex);
    return index >= 0 && index < int(m_jobs.size()) ? m_jobs[size_t(index)]->cloneCount() : 0;
}
