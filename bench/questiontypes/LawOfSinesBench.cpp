// Wall time of a set of 30 law-of-sines questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LawOfSines

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MLawOfSinesGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"

namespace {

using LawOfSinesSet = MLawOfSinesGeneratorZPC;

constexpr int kLawOfSinesQuestions = 30;

void BM_LawOfSinesSet(benchmark::State& state)
{
    sequencebench::runSet<LawOfSinesSet>(state, kLawOfSinesQuestions);
}

BENCHMARK(BM_LawOfSinesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LawOfSinesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LawOfSinesSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LawOfSinesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
