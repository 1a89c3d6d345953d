// Wall time of a set of 30 triangle-area questions for each preset, on the
// controller's workers (two threads) or on the calling thread, for the type
// and its Heron's-formula topic; the topic as the catalogue opens it; and
// one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LawOfSinesArea

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaVariants.h"

namespace {

constexpr int kLawOfSinesAreaQuestions = 30;

void BM_LawOfSinesAreaSet(benchmark::State& state)
{
    sequencebench::runSet<MLawOfSinesAreaGeneratorZPC>(state, kLawOfSinesAreaQuestions);
}

BENCHMARK(BM_LawOfSinesAreaSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LawOfSinesAreaHeronsSet(benchmark::State& state)
{
    sequencebench::runSet<MHeronsFormulaGeneratorZPC>(state, kLawOfSinesAreaQuestions);
}

BENCHMARK(BM_LawOfSinesAreaHeronsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LawOfSinesAreaHeronsTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MHeronsFormulaGeneratorZPC>(state, kLawOfSinesAreaQuestions);
}

BENCHMARK(BM_LawOfSinesAreaHeronsTopic)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LawOfSinesAreaSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLawOfSinesAreaGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_LawOfSinesAreaSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
