// Wall time of a set of 30 arithmetic sequence questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and of one
// refresh of the options panel's samples.

#include "BenchSupport.h"
#include "model/MRegenerateThreadController.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"

#include <QSemaphore>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 30;

void applyPreset(MArithmeticSequencesZPCGenerator& set, int preset)
{
    set.pushOptions();
    MArithmeticSequencesZPCOptions* panel = set.options();
    if (preset == 0)
        panel->setEasyOptions();
    else if (preset == 1)
        panel->setMediumOptions();
    else
        panel->setHardOptions();
    set.pullOptions();
}

void BM_ArithmeticSequencesSet(benchmark::State& state)
{
    ensureApplication();
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        MArithmeticSequencesZPCGenerator set;
        applyPreset(set, int(state.range(0)));
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, kQuestions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != kQuestions)
            state.SkipWithError("the run ended short");
    }
}

BENCHMARK(BM_ArithmeticSequencesSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ArithmeticSequencesSampleRefresh(benchmark::State& state)
{
    ensureApplication();
    MArithmeticSequencesZPCGenerator set;
    applyPreset(set, 1);
    MArithmeticSequencesZPCOptions* panel = set.options();
    panel->updateData(false);
    for (auto _ : state)
        panel->optionsChanged();
}

BENCHMARK(BM_ArithmeticSequencesSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
