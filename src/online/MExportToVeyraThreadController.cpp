#include "online/MExportToVeyraThreadController.h"

#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MGeneratorThreadController.h"
#include "online/MExportToVeyraThread.h"
#include "online/MVeyraQuestionExport.h"
#include "online/MVeyraQuestionSetExport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>

namespace {

// Above the pool's default, so that export workers go before background
// work queued meanwhile.
constexpr int kWorkerPriority = 1;

} // namespace

MExportToVeyraThreadController::MExportToVeyraThreadController(QObject* parent)
    : QObject(parent)
    , m_exporter([](const MExpQuestion& question) { return question.toVeyraQuestion(); })
{
}

MExportToVeyraThreadController::~MExportToVeyraThreadController()
{
    // A worker still holding a job would write into records about to go.
    std::unique_lock lock(m_mutex);
    m_retired.wait(lock, [this] { return m_activeWorkers <= 0; });
}

void MExportToVeyraThreadController::addJobs(MGenerator* generator, MVeyraQuestionSetExport* setRecord)
{
    if (!generator || !setRecord)
        return;
    const bool custom = generator->isCustomQuestionSet();
    std::unique_lock lock(m_mutex);
    for (int i = 0; i < generator->questionCount(); ++i) {
        const MExpQuestion* question = generator->questionAt(i);
        if (!question)
            continue;
        auto job = std::make_unique<MVeyraExportJob>();
        job->setRecord = setRecord;
        job->question = std::make_unique<MExpQuestion>(*question);
        job->order = int(m_jobs.size());
        job->questionNumber = question->number();
        job->customSet = custom;
        m_pending.push_back(job.get());
        m_jobs.push_back(std::move(job));
    }
}

void MExportToVeyraThreadController::setExporter(Exporter exporter)
{
    std::unique_lock lock(m_mutex);
    if (exporter)
        m_exporter = std::move(exporter);
}

void MExportToVeyraThreadController::start()
{
    std::unique_lock lock(m_mutex);
    if (m_finished)
        return;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int workers = std::min(int(m_pending.size()), pool->maxThreadCount());
    if (workers <= 0) {
        // Nothing to export: no worker would ever report the end.
        finishLocked();
        return;
    }
    startWorkersLocked(workers);
}

void MExportToVeyraThreadController::startWorkersLocked(int workers)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 0; i < workers; ++i) {
        ++m_activeWorkers;
        pool->start(new MExportToVeyraThread(this), kWorkerPriority);
    }
}

void MExportToVeyraThreadController::startOnBestPath()
{
    int workers = 0;
    {
        std::unique_lock lock(m_mutex);
        if (m_finished || m_activeWorkers > 0)
            return;
        workers = std::min(int(m_pending.size()), QThreadPool::globalInstance()->maxThreadCount());
        if (workers <= 0) {
            finishLocked();
            return;
        }
        m_activeWorkers = 1;
    }
    QElapsedTimer clock;
    clock.start();
    double lastMs = 0;
    int exported = 0;
    MVeyraExportJob* job = takeJob(nullptr);
    while (job) {
        exportJob(*job);
        // As for a generation run: the first job pays for what is set up
        // once, so it decides nothing unless it alone took the budget.
        const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
        const double perJobMs = elapsedMs - lastMs;
        lastMs = elapsedMs;
        ++exported;
        if (exported > 1 || elapsedMs >= MGeneratorThreadController::kCallingThreadBudgetMs) {
            std::unique_lock lock(m_mutex);
            // The jobs are copies made at addJobs: a worker costs no copy.
            const int k = MGeneratorThreadController::workersForRest(elapsedMs, perJobMs, int(m_pending.size()), 0,
                                                                     workers, -1);
            if (k > 0) {
                // This thread files its job and retires; the workers go on.
                m_completed.push_back(job);
                --m_activeWorkers;
                startWorkersLocked(k);
                Q_EMIT progress(int(m_completed.size()),
                                int(m_pending.size() + m_completed.size()) + m_activeWorkers);
                return;
            }
        }
        job = takeJob(job);
    }
}

void MExportToVeyraThreadController::startSync()
{
    {
        std::unique_lock lock(m_mutex);
        if (m_finished || m_activeWorkers > 0)
            return;
        m_activeWorkers = 1;
    }
    runJobs(true);
}

void MExportToVeyraThreadController::runJobs(bool processEvents)
{
    MVeyraExportJob* job = takeJob(nullptr);
    while (job) {
        exportJob(*job);
        if (processEvents)
            QCoreApplication::processEvents();
        job = takeJob(job);
    }
}

void MExportToVeyraThreadController::exportJob(MVeyraExportJob& job) const
{
    // The exporter is set before the start and only read from here on.
    std::unique_ptr<MVeyraQuestionExport> result = m_exporter(*job.question);
    if (result && job.customSet)
        result->setFlag(true);
    job.result = std::move(result);
}

MVeyraExportJob* MExportToVeyraThreadController::takeJob(MVeyraExportJob* previous)
{
    std::unique_lock lock(m_mutex);
    if (previous)
        m_completed.push_back(previous);
    MVeyraExportJob* next = nullptr;
    if (!m_pending.empty()) {
        next = m_pending.front();
        m_pending.pop_front();
    } else {
        --m_activeWorkers;
    }

    // A job in hand counts once per active worker until every worker holds
    // one; from then on the total is the number of jobs.
    const int total = int(m_pending.size() + m_completed.size()) + std::max(0, m_activeWorkers);
    if (m_activeWorkers <= 0) {
        if (!m_finished)
            finishLocked();
        m_retired.notify_all();
    } else {
        Q_EMIT progress(int(m_completed.size()), total);
    }
    return next;
}

void MExportToVeyraThreadController::finishLocked()
{
    handOutResultsLocked();
    m_finished = true;
    const int total = int(m_completed.size());
    Q_EMIT finished(total, total);
}

void MExportToVeyraThreadController::handOutResultsLocked()
{
    // Workers finish in any order; each set takes its questions in the
    // order they stand in the document. Ordering by position rather than by
    // question number keeps every record even where numbers repeat.
    std::vector<MVeyraExportJob*> done = m_completed;
    std::stable_sort(done.begin(), done.end(),
                     [](const MVeyraExportJob* a, const MVeyraExportJob* b) { return a->order < b->order; });
    for (MVeyraExportJob* job : done) {
        if (!job->result || !job->result->isComplete()) {
            m_failed.append(job->questionNumber);
            job->result.reset();
            continue;
        }
        job->setRecord->appendQuestion(std::move(job->result));
    }
}

bool MExportToVeyraThreadController::isFinished() const
{
    std::unique_lock lock(m_mutex);
    return m_finished;
}

int MExportToVeyraThreadController::jobCount() const
{
    std::unique_lock lock(m_mutex);
    return int(m_jobs.size());
}

int MExportToVeyraThreadController::activeWorkers() const
{
    std::unique_lock lock(m_mutex);
    return m_activeWorkers;
}

QList<int> MExportToVeyraThreadController::failedQuestions() const
{
    std::unique_lock lock(m_mutex);
    return m_failed;
}
