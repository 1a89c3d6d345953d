#pragma once

// Set-up the benchmarks share.

#include "math/expression/MExpression.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QThreadPool>

// Runs the deletions handed to the event loop (deleteLater): a set's
// options panel goes that way. A benchmark has no event loop, so without
// this every panel of a run stayed alive, each with its colour-scheme
// filter on the application, and every later event (and with it every
// later benchmark) went through all of them.
inline void flushDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fonts need an application object; benchmark_main provides none. It is
// never destroyed: at static destruction Qt's own globals are already gone.
// A widgets application, so that the benchmarks of panels can share it.
// Every benchmark calls it first, so it also clears what the benchmarks
// before it left for deletion.
inline void ensureApplication()
{
    if (QCoreApplication::instance()) {
        flushDeferredDeletions();
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zpc_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The speed targets are stated for two cores: generation on the global pool
// gets two workers whatever the machine has.
inline void useTwoPoolWorkers()
{
    constexpr int kTargetCores = 2;
    QThreadPool::globalInstance()->setMaxThreadCount(kTargetCores);
}

// The number of nodes of a tree, the size the growth figures report.
inline int nodeCount(const MExpression& node)
{
    int count = 1;
    for (const MExpression* child : node.childArray())
        count += nodeCount(*child);
    return count;
}
