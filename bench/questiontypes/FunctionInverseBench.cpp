// Wall time of a set of 30 inverse-functions questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=FunctionInverse

#include "SequenceBenchSupport.h"
#include "questiontypes/functions/MFunctionInverseZPCGenerator.h"
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"

namespace {

using FunctionInverseSet = MFunctionInverseZPCGenerator;

constexpr int kFunctionInverseQuestions = 30;

void BM_FunctionInverseSet(benchmark::State& state)
{
    sequencebench::runSet<FunctionInverseSet>(state, kFunctionInverseQuestions);
}

BENCHMARK(BM_FunctionInverseSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FunctionInverseSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<FunctionInverseSet>(state, int(state.range(0)));
}

BENCHMARK(BM_FunctionInverseSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
