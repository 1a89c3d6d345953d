#pragma once

#include "model/MGeneratorThreadController.h"
#include "model/MPreferences.h"
#include "support/PreferencesTestSupport.h"

#include <QObject>
#include <QThreadPool>
#include <QtTest/QTest>

#include <vector>

// What a controller signalled, in order, as a receiver on the GUI thread
// gets it: through queued connections, like the progress dialog.
class SignalLog : public QObject
{
public:
    struct Entry
    {
        bool finished = false;
        int completed = 0;
        int total = 0;
    };

    explicit SignalLog(MGeneratorThreadController& controller)
    {
        connect(&controller, &MGeneratorThreadController::progress, this,
                [this](int c, int t) { entries.push_back({false, c, t}); }, Qt::QueuedConnection);
        connect(&controller, &MGeneratorThreadController::finished, this,
                [this](int c, int t) { entries.push_back({true, c, t}); }, Qt::QueuedConnection);
    }

    int finishedCount() const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.finished ? 1 : 0;
        return n;
    }
    // Waits (processing events) until `n` finished signals have come.
    bool waitForFinished(int n = 1, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return finishedCount() >= n; }, timeoutMs);
    }
    const Entry& last() const { return entries.back(); }

    std::vector<Entry> entries;
};

// Sets the global pool's thread count, from which a controller takes its
// number of workers, for one test.
class PoolThreadsScope
{
public:
    explicit PoolThreadsScope(int threads) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~PoolThreadsScope() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }
    PoolThreadsScope(const PoolThreadsScope&) = delete;
    PoolThreadsScope& operator=(const PoolThreadsScope&) = delete;

private:
    int m_saved;
};

// Switches the "MultiThreaded" preference for one test.
class MultiThreadedScope
{
public:
    explicit MultiThreadedScope(bool on) { livePreferencesForTesting().multiThreaded = on ? 1 : 0; }

private:
    PreferencesGuard m_guard;
};
