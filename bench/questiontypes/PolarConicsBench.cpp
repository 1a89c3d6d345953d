// Wall time of a set of 30 polar-conic questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolarConics

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MPolarConicsGenerator.h"
#include "questiontypes/polar/MPolarConicsOptions.h"

namespace {

constexpr int kPolarConicsQuestions = 30;

void BM_PolarConicsSet(benchmark::State& state)
{
    sequencebench::runSet<MPolarConicsGenerator>(state, kPolarConicsQuestions);
}

BENCHMARK(BM_PolarConicsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PolarConicsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolarConicsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolarConicsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
