// Wall time of a set of 30 counting-probability questions of each preset
// (one correct selection; fair trials; items of a type), on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=CombinatoricsProbability

#include "SequenceBenchSupport.h"
#include "questiontypes/probability/MCombinatoricsProbabilityZPCGenerator.h"

namespace {

constexpr int kCombinatoricsProbabilityQuestions = 30;

void BM_CombinatoricsProbabilitySet(benchmark::State& state)
{
    sequencebench::runSet<MCombinatoricsProbabilityZPCGenerator>(state, kCombinatoricsProbabilityQuestions);
}

BENCHMARK(BM_CombinatoricsProbabilitySet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CombinatoricsProbabilitySampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MCombinatoricsProbabilityZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_CombinatoricsProbabilitySampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
