// Wall time of a set of 30 function operations questions for each preset
// and for decomposition (not a preset: its own options), on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=FunctionOperations

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MFunctionOperationsZPCGenerator.h"
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"

namespace {

using FunctionOperationsSet = MFunctionOperationsZPCGenerator;

constexpr int kFunctionOperationsQuestions = 30;
// Decomposition in multiple choice, where the table gives every wrong choice.
constexpr std::array<int, FunctionOperationsSet::kOptionCount> kDecompositionOptions = {1, 0, 3, 0, 0, 0, 0, 0, 1, 0};

void BM_FunctionOperationsSet(benchmark::State& state)
{
    sequencebench::runSet<FunctionOperationsSet>(state, kFunctionOperationsQuestions);
}

BENCHMARK(BM_FunctionOperationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FunctionOperationsDecompositionSet(benchmark::State& state)
{
    ensureApplication();
    const bool pool = state.range(0) != 0;
    useTwoPoolWorkers();
    for (auto _ : state) {
        FunctionOperationsSet set;
        set.setOptionValues(kDecompositionOptions);
        set.pushOptions();
        MRegenerateThreadController controller(0);
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, [&done](int, int) { done.release(); });
        controller.addJob(&set, kFunctionOperationsQuestions);
        if (pool)
            controller.start();
        else
            controller.startSync();
        done.acquire();
        if (set.questionCount() != kFunctionOperationsQuestions)
            state.SkipWithError("the run ended short");
        flushDeferredDeletions();
    }
}

BENCHMARK(BM_FunctionOperationsDecompositionSet)
    ->ArgName("pool")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FunctionOperationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<FunctionOperationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_FunctionOperationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
