// Wall time of a set of 30 rational-equations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RationalEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MRationalEquationsZPCGenerator.h"
#include "questiontypes/polynomials/MRationalEquationsZPCOptions.h"

namespace {

using RationalEquationsSet = MRationalEquationsZPCGenerator;

constexpr int kRationalEquationsQuestions = 30;

void BM_RationalEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<RationalEquationsSet>(state, kRationalEquationsQuestions);
}

BENCHMARK(BM_RationalEquationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RationalEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RationalEquationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RationalEquationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
