// Wall time of a set of 30 right-triangle angles-and-sides questions for
// each preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RightTriAnglesSides

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesGeneratorZPC.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesOptionsZPC.h"

namespace {

using RightTriSet = MRightTriTrigAnglesSidesGeneratorZPC;

constexpr int kRightTriQuestions = 30;

void BM_RightTriAnglesSidesSet(benchmark::State& state)
{
    sequencebench::runSet<RightTriSet>(state, kRightTriQuestions);
}

BENCHMARK(BM_RightTriAnglesSidesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RightTriAnglesSidesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RightTriSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RightTriAnglesSidesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
