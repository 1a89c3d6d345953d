// Wall time of a set of 30 trigonometric-graphs questions for each preset,
// on the controller's workers (two threads) or on the calling thread, for
// the type and its two variants; and one refresh of the panel's samples for
// each preset. The variants run as the catalogue makes them, with their own
// presets (a panel preset would set their transformations as the type's).
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=GraphTrig

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"
#include "questiontypes/trigangles/MGraphTrigVariants.h"

namespace {

constexpr int kGraphTrigQuestions = 30;

void BM_GraphTrigSet(benchmark::State& state)
{
    sequencebench::runSet<MGraphTrigGeneratorZPC>(state, kGraphTrigQuestions);
}

BENCHMARK(BM_GraphTrigSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GraphTrigDilationsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MGraphTrigDilationsGenerator>(state, kGraphTrigQuestions);
}

BENCHMARK(BM_GraphTrigDilationsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GraphTrigTranslationsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MGraphTrigTranslationsGenerator>(state, kGraphTrigQuestions);
}

BENCHMARK(BM_GraphTrigTranslationsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GraphTrigSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MGraphTrigGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_GraphTrigSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
