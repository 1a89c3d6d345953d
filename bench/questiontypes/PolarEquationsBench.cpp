// Wall time of a set of 30 polar-equations questions for the medium and
// hard presets (16 for the easy one, whose lines through the origin have no
// more different questions), on the controller's workers (two threads) or
// on the calling thread, and one refresh of the panel's samples for each
// preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolarEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MPolarEquationsGenerator.h"
#include "questiontypes/polar/MPolarEquationsOptions.h"

namespace {

constexpr int kPolarEquationsQuestions = 30;
// Five cotangents, five tangents and six angles.
constexpr int kPolarEquationsEasyQuestions = 16;

void BM_PolarEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MPolarEquationsGenerator>(
        state, state.range(0) == 0 ? kPolarEquationsEasyQuestions : kPolarEquationsQuestions);
}

BENCHMARK(BM_PolarEquationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolarEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolarEquationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolarEquationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
