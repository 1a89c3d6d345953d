// Wall time of a set of 30 power-functions questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and of
// one refresh of the panel's samples for each preset. Each question draws
// four small answer graphs for its wrong choices when a sketch is asked.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PowerFunctions

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MPowerFunctionsGenerator.h"
#include "questiontypes/functions/MPowerFunctionsOptions.h"

namespace {

constexpr int kPowerFunctionsQuestions = 30;

void BM_PowerFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<MPowerFunctionsGenerator>(state, kPowerFunctionsQuestions);
}

BENCHMARK(BM_PowerFunctionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PowerFunctionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPowerFunctionsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PowerFunctionsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
