// Wall time of a set of 30 questions of vector basics in space for each
// preset, on the controller's workers (two threads) or on the calling
// thread, and one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Vector3DBasics

#include "SequenceBenchSupport.h"
#include "questiontypes/vectors/MVector3DBasicsGenerator.h"
#include "questiontypes/vectors/MVector3DBasicsOptions.h"

namespace {

constexpr int kVector3DBasicsQuestions = 30;

void BM_Vector3DBasicsSet(benchmark::State& state)
{
    sequencebench::runSet<MVector3DBasicsGenerator>(state, kVector3DBasicsQuestions);
}

BENCHMARK(BM_Vector3DBasicsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Vector3DBasicsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVector3DBasicsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_Vector3DBasicsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
