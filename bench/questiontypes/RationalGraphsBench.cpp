// Wall time of a set of 30 rational-graph questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RationalGraphs

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MGraphRationalZPCGenerator.h"
#include "questiontypes/polynomials/MGraphRationalZPCOptions.h"

namespace {

constexpr int kRationalGraphQuestions = 30;

void BM_RationalGraphsSet(benchmark::State& state)
{
    sequencebench::runSet<MGraphRationalZPCGenerator>(state, kRationalGraphQuestions);
}

BENCHMARK(BM_RationalGraphsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RationalGraphsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MGraphRationalZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_RationalGraphsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
