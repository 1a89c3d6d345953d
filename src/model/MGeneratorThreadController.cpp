#include "model/MGeneratorThreadController.h"

#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "platform/ThreadRandom.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>

// --- Worker ---------------------------------------------------------------------------------

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* owner, uint32_t workerSeed)
    : seed(workerSeed), controller(owner)
{
}

MGeneratorThread::~MGeneratorThread() = default;

void MGeneratorThread::run()
{
    seedWorkerThread(seed);
    for (;;) {
        semaphore.acquire();
        if (quit)
            return;
        MGenerator* clone = controller->nextJob(this);
        if (!clone)
            continue;
        std::unique_ptr<MExpQuestion> question = clone->makeQuestion();
        controller->reportQuestion(this, clone, std::move(question));
    }
}

// --- Job ------------------------------------------------------------------------------------

MGeneratorJob::MGeneratorJob(MGenerator* set, int count, int workerLimit)
    : generator(set), wanted(count)
{
    for (auto& clone : set->makeClones(std::max(1, std::min(workerLimit, count))))
        clones.emplace_back(std::move(clone), false);
    // Cloning a large set takes a moment: keep the window painted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MGeneratorJob::~MGeneratorJob() = default;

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
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        // A question still being built is thrown away when it comes in.
        m_cancelled = true;
        for (MGeneratorThread* worker : m_workers) {
            if (worker == m_syncWorker.get())
                continue;
            worker->quit = true;
            worker->semaphore.release();
        }
    }
    // A worker in the middle of a build reports it before it sees `quit`;
    // the pool deletes each worker when its run returns.
    m_pool.waitForDone();
    QMutexLocker lock(&m_mutex);
    m_workers.clear();
    m_workerStates.clear();
    m_syncWorker.reset();
}

void MGeneratorThreadController::addJob(MGenerator* set, int count)
{
    if (count <= 0 || !set)
        return;
    auto job = std::make_unique<MGeneratorJob>(set, count, QThreadPool::globalInstance()->maxThreadCount());
    QMutexLocker lock(&m_mutex);
    m_jobs.push_back(std::move(job));
    m_total += count;
}

int MGeneratorThreadController::start()
{
    QMutexLocker lock(&m_mutex);
    m_maxWorkers = std::min(QThreadPool::globalInstance()->maxThreadCount(), m_total);
    if (m_maxWorkers > 0)
        m_pool.setMaxThreadCount(m_maxWorkers);
    for (int i = 0; i < m_maxWorkers; ++i) {
        auto* worker = new MGeneratorThread(this, uint32_t(drawWorkerSeed()));
        m_workers.push_back(worker);
        m_workerStates[worker] = MGeneratorThread::kRunning;
        ++m_activeWorkers;
        // The pool is the controller's own and as large as the run needs,
        // so every worker counted here really starts.
        m_pool.start(worker, 1);
        worker->semaphore.release();
    }
    m_timer.start();
    return m_total;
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
    MGenerator* clone = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_syncWorker || m_activeWorkers == 0)
            return false;
        clone = nextJobLocked(m_syncWorker.get());
    }
    if (!clone)
        return false;
    std::unique_ptr<MExpQuestion> question = clone->makeQuestion();
    reportQuestion(m_syncWorker.get(), clone, std::move(question));
    return true;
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
        // The synchronous worker has no thread to wake: the loop of
        // retrySync runs it.
        if (worker != m_syncWorker.get())
            worker->semaphore.release();
        m_workerStates[worker] = MGeneratorThread::kRunning;
        ++m_activeWorkers;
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
    m_workerStates[worker] = MGeneratorThread::kParked;
    if (--m_activeWorkers == 0)
        Q_EMIT finished(m_completed, m_total);
    return nullptr;
}

void MGeneratorThreadController::wakeParked(int n)
{
    for (MGeneratorThread* worker : m_workers) {
        if (n <= 0)
            break;
        if (m_workerStates[worker] != MGeneratorThread::kParked || worker == m_syncWorker.get())
            continue;
        worker->semaphore.release();
        m_workerStates[worker] = MGeneratorThread::kRunning;
        ++m_activeWorkers;
        --n;
    }
}

void MGeneratorThreadController::reportQuestion(MGeneratorThread* worker, MGenerator* clone,
                                                std::unique_ptr<MExpQuestion> owned)
{
    if (owned)
        prepareQuestion(*owned);
    QMutexLocker lock(&m_mutex);
    const auto entry = m_cloneJobs.find(clone);
    if (entry == m_cloneJobs.end())
        return;
    MGeneratorJob& job = *entry->second;
    m_cloneJobs.erase(entry);
    job.returnClone(clone);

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

    if (m_total - m_setAside - m_completed - m_activeWorkers < 0) {
        m_workerStates[worker] = MGeneratorThread::kParked;
        --m_activeWorkers;
    } else if (worker != m_syncWorker.get()) {
        worker->semaphore.release();
    }

    if (accepted) {
        if (m_activeWorkers > 0)
            Q_EMIT progress(m_completed, m_total);
        else
            Q_EMIT finished(m_completed, m_total);
    } else if (m_activeWorkers == 0) {
        Q_EMIT finished(m_completed, m_total);
    }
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
