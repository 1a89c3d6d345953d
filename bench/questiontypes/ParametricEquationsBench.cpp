// Wall time of a set of 30 parametric-equations questions for each preset
// (20 for Easy, all it has),
// on the controller's workers (two threads) or on the calling thread, and
// one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Parametric

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MParametricEquationsGenerator.h"
#include "questiontypes/polar/MParametricEquationsOptions.h"

namespace {

constexpr int kParametricQuestions = 30;
// The Easy preset asks centred parabolas of the easy parameter only: a = ±1,
// b = 2..6 and either orientation are twenty different questions, all a set
// of them can hold.
constexpr int kEasyPresetQuestions = 20;

void BM_ParametricEquationsSet(benchmark::State& state)
{
    const int questions = state.range(0) == 0 ? kEasyPresetQuestions : kParametricQuestions;
    sequencebench::runSet<MParametricEquationsGenerator>(state, questions);
}

BENCHMARK(BM_ParametricEquationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParametricEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MParametricEquationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ParametricEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
