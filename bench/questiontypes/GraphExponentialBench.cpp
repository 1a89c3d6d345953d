// Wall time of a set of exponential-graphs questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
//
// A set holds each function once, and the presets allow few functions: the
// Easy and Hard presets 23 (positive multipliers other than 1, growth, no
// shifts), the Medium preset 30 (base e too). So 30 questions are measured
// for the Medium preset, and 23 for every preset: for the Easy and Hard
// presets every function there is.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=GraphExponential

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MGraphExponentialZPCGenerator.h"
#include "questiontypes/explog/MGraphExponentialZPCOptions.h"

namespace {

using GraphExponentialSet = MGraphExponentialZPCGenerator;

constexpr int kGraphExponentialQuestions = 30;
constexpr int kGraphExponentialFewQuestions = 23;
constexpr int kGraphExponentialMediumPreset = 1;

void BM_GraphExponentialSet(benchmark::State& state)
{
    sequencebench::runSet<GraphExponentialSet>(state, kGraphExponentialQuestions);
}

BENCHMARK(BM_GraphExponentialSet)
    ->ArgNames({"preset", "pool"})
    ->ArgsProduct({{kGraphExponentialMediumPreset}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GraphExponentialTwentyThreeQuestions(benchmark::State& state)
{
    sequencebench::runSet<GraphExponentialSet>(state, kGraphExponentialFewQuestions);
}

BENCHMARK(BM_GraphExponentialTwentyThreeQuestions)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GraphExponentialSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<GraphExponentialSet>(state, int(state.range(0)));
}

BENCHMARK(BM_GraphExponentialSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
