// From start-up to the first painted page of the assignment (target: under
// 1 s): the global set-up, the main window and its start-up step, then the
// event loop until the first page widget has its page image. What the
// process needs before main (loading the program and Qt) is not counted.
// Runs once per process, in a settings, data and home folder of its own.

#include "BenchSupport.h"

#include "shell/MGlobalObject.h"
#include "shell/MainWindow.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StartupToFirstPaintedPage(benchmark::State& state)
{
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    ensureApplication();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        globalObject.initialize();
        MainWindow window;
        window.applicationStartup();
        auto* view = window.findChild<MScreenAssignment*>();
        MScreenPage* page = view ? view->pageWidget(1) : nullptr;
        while (page && page->pageImage().isNull() && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!page || page->pageImage().isNull())
            state.SkipWithError("no page was painted");
        window.close();
    }
    globalObject.shutdown();
}
BENCHMARK(BM_StartupToFirstPaintedPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
