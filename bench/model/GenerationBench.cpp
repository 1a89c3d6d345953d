// Wall time of generating a set of questions of a type whose every build
// costs a fixed time, on the controller's workers (two threads) or on the
// calling thread. The time includes making the clones and ending the run.

#include "BenchSupport.h"
#include "model/MRegenerateThreadController.h"
#include "types/FixedCostTestGenerator.h"

#include <QSemaphore>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBuildCostMicros = 1000;

void BM_GenerateSet(benchmark::State& state)
{
    ensureApplication();
    const int count = int(state.range(0));
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        FixedCostTestGenerator set(1 << 20, kBuildCostMicros);
        MRegenerateThreadController controller(0);
        QSemaphore done;
        // Direct: the run is waited for here, not in an event loop.
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, count);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != count)
            state.SkipWithError("the run ended short");
        flushDeferredDeletions();
    }
    state.counters["questions"] = count;
}

BENCHMARK(BM_GenerateSet)
    ->ArgNames({"questions", "pool"})
    ->ArgsProduct({{10, 30, 99}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
