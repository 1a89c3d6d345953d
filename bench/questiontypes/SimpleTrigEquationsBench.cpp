// Wall time of a set of 30 simple trigonometric equations for each preset,
// on the controller's workers (two threads) or on the calling thread, and
// one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=SimpleTrig

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsGeneratorZPC.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"

namespace {

constexpr int kSimpleTrigQuestions = 30;

void BM_SimpleTrigEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MSimpleTrigEquationsGeneratorZPC>(state, kSimpleTrigQuestions);
}

BENCHMARK(BM_SimpleTrigEquationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SimpleTrigEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MSimpleTrigEquationsGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_SimpleTrigEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
