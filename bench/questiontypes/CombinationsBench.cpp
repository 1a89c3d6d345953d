// Wall time of a set of 30 questions of combinations for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each. Easy lists the selections of
// four items taken two at a time, of three family codes: its set holds the
// three questions that exist.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Combinations

#include "SequenceBenchSupport.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"
#include "questiontypes/counting/MCombinationsZPCOptions.h"

namespace {

using CombinationsSet = MCombinationsZPCGenerator;

constexpr int kCombinationsQuestions = 30;
constexpr int kCombinationsEasyQuestions = 3;

void BM_CombinationsSet(benchmark::State& state)
{
    ensureApplication();
    CombinationsSet prototype;
    const int preset = int(state.range(0));
    sequencebench::applyPreset(prototype, preset);
    sequencebench::runCopies(state, prototype, preset == 0 ? kCombinationsEasyQuestions : kCombinationsQuestions,
                             state.range(1) != 0);
}

BENCHMARK(BM_CombinationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CombinationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<CombinationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_CombinationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
