// Wall time of a set of 30 polar-graph questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolarGraphing

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MPolarGraphingGenerator.h"
#include "questiontypes/polar/MPolarGraphingOptions.h"

namespace {

constexpr int kPolarGraphingQuestions = 30;

void BM_PolarGraphingSet(benchmark::State& state)
{
    sequencebench::runSet<MPolarGraphingGenerator>(state, kPolarGraphingQuestions);
}

BENCHMARK(BM_PolarGraphingSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PolarGraphingSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolarGraphingGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolarGraphingSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
