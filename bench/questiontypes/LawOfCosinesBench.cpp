// Wall time of a set of 30 law-of-cosines questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LawOfCosines

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MLawOfCosinesGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"

namespace {

constexpr int kLawOfCosinesQuestions = 30;

void BM_LawOfCosinesSet(benchmark::State& state)
{
    sequencebench::runSet<MLawOfCosinesGeneratorZPC>(state, kLawOfCosinesQuestions);
}

BENCHMARK(BM_LawOfCosinesSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LawOfCosinesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLawOfCosinesGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_LawOfCosinesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
