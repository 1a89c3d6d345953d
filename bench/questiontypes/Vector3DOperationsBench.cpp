// Wall time of a set of 30 questions of vector operations in space for each
// preset, on the controller's workers (two threads) or on the calling
// thread, and one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Vector3DOperations

#include "SequenceBenchSupport.h"
#include "questiontypes/vectors/MVector3DOperationsGenerator.h"
#include "questiontypes/vectors/MVector3DOperationsOptions.h"

namespace {

constexpr int kVector3DOperationsQuestions = 30;

void BM_Vector3DOperationsSet(benchmark::State& state)
{
    sequencebench::runSet<MVector3DOperationsGenerator>(state, kVector3DOperationsQuestions);
}

BENCHMARK(BM_Vector3DOperationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Vector3DOperationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVector3DOperationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_Vector3DOperationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
