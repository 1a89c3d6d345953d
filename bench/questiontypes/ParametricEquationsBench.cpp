// Wall time of a set of 30 parametric-equations questions for each preset,
// on the controller's workers (two threads) or on the calling thread, and
// one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Parametric

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MParametricEquationsGenerator.h"
#include "questiontypes/polar/MParametricEquationsOptions.h"

namespace {

constexpr int kParametricQuestions = 30;

void BM_ParametricEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MParametricEquationsGenerator>(state, kParametricQuestions);
}

BENCHMARK(BM_ParametricEquationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParametricEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MParametricEquationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ParametricEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
