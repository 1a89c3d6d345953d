// Wall time of a set of 30 combinatorics word problems for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=CombinatoricsWords

#include "SequenceBenchSupport.h"
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCGenerator.h"
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCOptions.h"

namespace {

using CombinatoricsWordsSet = MCombinatoricsWordProblemsZPCGenerator;

constexpr int kCombinatoricsWordsQuestions = 30;

void BM_CombinatoricsWordsSet(benchmark::State& state)
{
    ensureApplication();
    CombinatoricsWordsSet prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    sequencebench::runCopies(state, prototype, kCombinatoricsWordsQuestions, state.range(1) != 0);
}

BENCHMARK(BM_CombinatoricsWordsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CombinatoricsWordsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<CombinatoricsWordsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_CombinatoricsWordsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
