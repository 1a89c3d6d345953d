// Wall time of a set of 30 right-triangle ratio questions for
// each preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RightTriRatios

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosGeneratorZPC.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosOptionsZPC.h"

namespace {

using RightTriRatiosSet = MRightTriTrigRatiosGeneratorZPC;

constexpr int kRightTriRatiosQuestions = 30;

void BM_RightTriRatiosSet(benchmark::State& state)
{
    sequencebench::runSet<RightTriRatiosSet>(state, kRightTriRatiosQuestions);
}

BENCHMARK(BM_RightTriRatiosSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RightTriRatiosSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RightTriRatiosSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RightTriRatiosSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
