// Wall time of a set of 30 geometric sequence and 30 geometric series
// questions for each preset, on the controller's workers (two threads) or on
// the calling thread; and, for every kind of series question, the series
// drawn and refused (size and long-decimal tests) per accepted question.

#include "BenchSupport.h"
#include "model/MRegenerateThreadController.h"
#include "questiontypes/sequences/MGeometricSequencesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "questiontypes/sequences/MGeometricSeriesZPCGenerator.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"
#include "platform/ThreadRandom.h"

#include <QSemaphore>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGeometricQuestions = 30;

template <class Set>
void applyGeometricPreset(Set& set, int preset)
{
    set.pushOptions();
    auto* panel = set.options();
    if (preset == 0)
        panel->setEasyOptions();
    else if (preset == 1)
        panel->setMediumOptions();
    else
        panel->setHardOptions();
    set.pullOptions();
}

template <class Set>
void runGeometricSet(benchmark::State& state)
{
    ensureApplication();
    const bool pool = state.range(1) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        Set set;
        applyGeometricPreset(set, int(state.range(0)));
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, kGeometricQuestions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != kGeometricQuestions)
            state.SkipWithError("the run ended short");
    }
}

void BM_GeometricSequencesSet(benchmark::State& state)
{
    runGeometricSet<MGeometricSequencesZPCGenerator>(state);
}

void BM_GeometricSeriesSet(benchmark::State& state)
{
    runGeometricSet<MGeometricSeriesZPCGenerator>(state);
}

BENCHMARK(BM_GeometricSequencesSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_GeometricSeriesSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 30 questions of one kind (with its most refusing presentation) built on
// the calling thread; the counter is the refused draws per accepted one.
void BM_GeometricSeriesKindRejections(benchmark::State& state)
{
    ensureApplication();
    const int kind = int(state.range(0));
    // Kinds 0 and 1 without integers only; the infinite kinds given first
    // term and ratio.
    const std::array<int, MGeometricSeriesZPCGenerator::kOptionCount> options = {0, kind, 4, 0, 0, 0, 0};
    threadSrand(20261214);
    double rejected = 0;
    double accepted = 0;
    for (auto _ : state) {
        MGeometricSeriesZPCGenerator set;
        set.setOptionValues(options);
        set.pushOptions();
        for (int i = 0; i < kGeometricQuestions; ++i) {
            if (!set.generateQuestion())
                state.SkipWithError("a question failed");
        }
        rejected += set.rejectedDraws();
        accepted += set.acceptedDraws();
    }
    state.counters["rejected_per_accepted"] = accepted > 0 ? rejected / accepted : 0;
}

BENCHMARK(BM_GeometricSeriesKindRejections)
    ->ArgName("kind")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
