// Wall time of a set of 30 polynomial-inequality questions and of 30
// rational-inequality questions for each preset, on the controller's
// workers (two threads) or on the calling thread; and one refresh of each
// panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Inequalities

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesGenerator.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesOptions.h"
#include "questiontypes/polynomials/MRationalInequalitiesGenerator.h"
#include "questiontypes/polynomials/MRationalInequalitiesOptions.h"

namespace {

constexpr int kInequalityQuestions = 30;

void BM_PolynomialInequalitiesSet(benchmark::State& state)
{
    sequencebench::runSet<MPolynomialInequalitiesGenerator>(state, kInequalityQuestions);
}

void BM_RationalInequalitiesSet(benchmark::State& state)
{
    sequencebench::runSet<MRationalInequalitiesGenerator>(state, kInequalityQuestions);
}

BENCHMARK(BM_PolynomialInequalitiesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_RationalInequalitiesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolynomialInequalitiesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolynomialInequalitiesGenerator>(state, int(state.range(0)));
}

void BM_RationalInequalitiesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MRationalInequalitiesGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolynomialInequalitiesSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_RationalInequalitiesSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
