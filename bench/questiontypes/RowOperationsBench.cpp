// Wall time of a set of 30 questions of row operations for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RowOperations

#include "SequenceBenchSupport.h"
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsGenerator.h"
#include "questiontypes/matrices/MMultiVarSystemsRowOperationsOptions.h"

namespace {

using RowOperationsSet = MMultiVarSystemsRowOperationsGenerator;

constexpr int kRowOperationsQuestions = 30;

void BM_RowOperationsSet(benchmark::State& state)
{
    sequencebench::runSet<RowOperationsSet>(state, kRowOperationsQuestions);
}

BENCHMARK(BM_RowOperationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RowOperationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RowOperationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RowOperationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
