// Wall time of a set of up to 30 questions of the harder trigonometric
// equations for each preset, on the controller's workers (two threads) or
// on the calling thread, and one refresh of the panel's samples for each
// preset. Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TrigEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"

namespace {

constexpr int kTrigEquationsQuestions = 30;
// A set holds one question per signature: Easy takes square roots of the
// eleven squared forms of sine, cosine and tangent only, and Hard squares
// ten cotangent-and-cosecant equations (two of them drawn one time in
// sixteen), so their sets stop there.
constexpr int kTrigEquationsQuestionsOfPreset[] = {11, kTrigEquationsQuestions, 10};

void BM_TrigEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MTrigEquationsGenerator>(state, kTrigEquationsQuestionsOfPreset[size_t(state.range(0))]);
}

BENCHMARK(BM_TrigEquationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrigEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MTrigEquationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_TrigEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
