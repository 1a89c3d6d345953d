// Wall time of a set of 30 questions on transformations of figures for each
// preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TransformationsZPC

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MTransformationsZPCGenerator.h"
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"

namespace {

using TransformationsSet = MTransformationsZPCGenerator;

constexpr int kTransformationsZPCQuestions = 30;

void BM_TransformationsZPCSet(benchmark::State& state)
{
    sequencebench::runSet<TransformationsSet>(state, kTransformationsZPCQuestions);
}

BENCHMARK(BM_TransformationsZPCSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TransformationsZPCSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<TransformationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_TransformationsZPCSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
