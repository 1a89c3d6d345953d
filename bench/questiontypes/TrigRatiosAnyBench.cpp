// Wall time of a set of 30 questions of the ratios of any angle for each
// preset, on the controller's workers (two threads) or on the calling
// thread; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TrigRatiosAny

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MTrigRatiosAnyGeneratorZPC.h"
#include "questiontypes/trigangles/MTrigRatiosAnyOptionsZPC.h"

namespace {

constexpr int kTrigRatiosAnyQuestions = 30;

void BM_TrigRatiosAnySet(benchmark::State& state)
{
    sequencebench::runSet<MTrigRatiosAnyGeneratorZPC>(state, kTrigRatiosAnyQuestions);
}

BENCHMARK(BM_TrigRatiosAnySet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrigRatiosAnySampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MTrigRatiosAnyGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_TrigRatiosAnySampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
