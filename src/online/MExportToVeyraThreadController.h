#pragma once

#include <QList>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <memory>
#include <vector>

class MExpQuestion;
class MGenerator;
class MVeyraQuestionExport;
class MVeyraQuestionSetExport;

// One question to turn into its record for the online service.
struct MVeyraExportJob
{
    // Where the result goes; not owned.
    MVeyraQuestionSetExport* setRecord = nullptr;
    // A copy of the document's question, made on the GUI thread when the
    // job is added: workers never touch a question the window may be
    // drawing at the same moment.
    std::unique_ptr<MExpQuestion> question;
    // The position of the question among all jobs, in document order.
    int order = 0;
    int questionNumber = 0;
    bool customSet = false;
    std::unique_ptr<MVeyraQuestionExport> result;
};

// Holds the export jobs of one post and hands them out, one at a time, to
// workers on the application's thread pool (or runs them one after another
// on the calling thread). When the last worker retires it appends every
// result to its set record in document order, whatever order the workers
// finished in.
//
// progress and finished are emitted with the lock held, from whichever
// thread finished the job: receivers connect queued, or only record what
// they get.
class MExportToVeyraThreadController : public QObject
{
    Q_OBJECT

public:
    // Turns a question into its record. The default asks the question.
    using Exporter = std::function<std::unique_ptr<MVeyraQuestionExport>(const MExpQuestion&)>;

    explicit MExportToVeyraThreadController(QObject* parent = nullptr);
    // Waits for workers still running.
    ~MExportToVeyraThreadController() override;

    // On the GUI thread, before the start: one job per question of the set,
    // in the set's order.
    void addJobs(MGenerator* generator, MVeyraQuestionSetExport* setRecord);
    void setExporter(Exporter exporter);

    // The next job, after filing `previous` (the job just done) as
    // completed; null when none is left, which retires the calling worker.
    MVeyraExportJob* takeJob(MVeyraExportJob* previous);
    // Runs jobs until none is left; `processEvents` after each job keeps the
    // window painted when this is the GUI thread.
    void runJobs(bool processEvents);

    bool isFinished() const;
    int jobCount() const;
    int activeWorkers() const;
    // Numbers of the questions that could not be exported (an image that
    // could not be compressed); their records are dropped, so the
    // assignment must not be posted. Read after the finish.
    QList<int> failedQuestions() const;

public Q_SLOTS:
    // Starts as many workers as there are jobs, at most the pool's size.
    // With no job at all the export is over at once.
    void start();
    // Runs every job on the calling thread.
    void startSync();
    // The first jobs are exported on the calling thread, and the export
    // stays there while the whole of it, at the pace so far, is sooner
    // there than on workers and within the calling thread's budget (as a
    // generation run decides); otherwise workers take the rest, as many as
    // it repays. With no job at all the export is over at once.
    void startOnBestPath();

Q_SIGNALS:
    void progress(int done, int total);
    void finished(int done, int total);

private:
    void exportJob(MVeyraExportJob& job) const;
    void handOutResultsLocked();
    void finishLocked();
    // Starts `workers` pool workers; each counts as active from now.
    void startWorkersLocked(int workers);

    // Standard locks rather than Qt's: thread checkers see every hand-over
    // through them, the waits of the destructor included.
    mutable std::mutex m_mutex;
    std::condition_variable m_retired;
    std::vector<std::unique_ptr<MVeyraExportJob>> m_jobs;
    std::deque<MVeyraExportJob*> m_pending;
    std::vector<MVeyraExportJob*> m_completed;
    QList<int> m_failed;
    bool m_finished = false;
    int m_activeWorkers = 0;
    Exporter m_exporter;
};
