// Wall time of a set of 30 arithmetic series questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and of one
// refresh of the options panel's samples; and, for the number-of-terms forms,
// how many draws are refused for each question made (a number of terms the
// prompt would not fix).

#include "BenchSupport.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"

#include <QSemaphore>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSeriesQuestions = 30;

void applySeriesPreset(MArithmeticSeriesZPCGenerator& set, int preset)
{
    set.pushOptions();
    MArithmeticSeriesZPCOptions* panel = set.options();
    if (preset == 0)
        panel->setEasyOptions();
    else if (preset == 1)
        panel->setMediumOptions();
    else
        panel->setHardOptions();
    set.pullOptions();
}

void BM_ArithmeticSeriesSet(benchmark::State& state)
{
    ensureApplication();
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        MArithmeticSeriesZPCGenerator set;
        applySeriesPreset(set, int(state.range(0)));
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, kSeriesQuestions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != kSeriesQuestions)
            state.SkipWithError("the run ended short");
    }
}

BENCHMARK(BM_ArithmeticSeriesSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ArithmeticSeriesSampleRefresh(benchmark::State& state)
{
    ensureApplication();
    MArithmeticSeriesZPCGenerator set;
    applySeriesPreset(set, 2);
    MArithmeticSeriesZPCOptions* panel = set.options();
    panel->updateData(false);
    for (auto _ : state)
        panel->optionsChanged();
}

BENCHMARK(BM_ArithmeticSeriesSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

// 30 number-of-terms questions of one form; the counter is the refused
// draws per question made.
void BM_ArithmeticSeriesLengthRefusals(benchmark::State& state)
{
    ensureApplication();
    MArithmeticSeriesZPCGenerator set;
    set.setOptionValues({1, 1, 0, int(state.range(0)), int(state.range(1)), 1});
    set.pushOptions();
    threadSrand(20261214);
    int64_t made = 0;
    int64_t refused = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSeriesQuestions; ++i) {
            if (set.generateQuestion()) {
                ++made;
                refused += set.lastBuildAttempts() - 1;
            }
        }
    }
    state.counters["refusedPerQuestion"] = made ? double(refused) / double(made) : -1.0;
}

BENCHMARK(BM_ArithmeticSeriesLengthRefusals)
    ->ArgNames({"form", "integers"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
