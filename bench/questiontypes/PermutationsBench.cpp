// Wall time of a set of 30 questions of permutations for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each. Easy lists the arrangements of
// (2, 2), (3, 2) or (3, 3) items of three family codes: its set holds the
// nine questions that exist.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Permutations

#include "SequenceBenchSupport.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"
#include "questiontypes/counting/MPermutationsZPCOptions.h"

namespace {

using PermutationsSet = MPermutationsZPCGenerator;

constexpr int kPermutationsQuestions = 30;
constexpr int kPermutationsEasyQuestions = 9;

void BM_PermutationsSet(benchmark::State& state)
{
    ensureApplication();
    PermutationsSet prototype;
    const int preset = int(state.range(0));
    sequencebench::applyPreset(prototype, preset);
    sequencebench::runCopies(state, prototype, preset == 0 ? kPermutationsEasyQuestions : kPermutationsQuestions,
                             state.range(1) != 0);
}

BENCHMARK(BM_PermutationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PermutationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PermutationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PermutationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
