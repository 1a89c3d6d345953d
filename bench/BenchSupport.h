#pragma once

// Set-up the benchmarks share.

#include "math/expression/MExpression.h"

#include <QApplication>
#include <QByteArray>
#include <QThreadPool>

// Fonts need an application object; benchmark_main provides none. It is
// never destroyed: at static destruction Qt's own globals are already gone.
// A widgets application, so that the benchmarks of panels can share it.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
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
