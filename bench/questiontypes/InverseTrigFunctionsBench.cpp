// Wall time of a set of up to 30 questions of the inverse trigonometric functions
// for each preset, on the controller's workers (two threads) or on the
// calling thread, and one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=InverseTrig

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"

namespace {

constexpr int kInverseTrigQuestions = 30;
// A set holds one question per signature: Easy has 25 distinct values of
// arcsin, arccos and arctan, Hard 22 (outer, inner) pairs to rewrite, so
// their sets stop there.
constexpr int kInverseTrigQuestionsOfPreset[] = {25, kInverseTrigQuestions, 22};

void BM_InverseTrigFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<MInverseTrigFunctionsGenerator>(state,
                                                          kInverseTrigQuestionsOfPreset[size_t(state.range(0))]);
}

BENCHMARK(BM_InverseTrigFunctionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InverseTrigFunctionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MInverseTrigFunctionsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_InverseTrigFunctionsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
