// Wall time of a set of 30 questions of matrix equations for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=MatrixEquations

#include "SequenceBenchSupport.h"
#include "questiontypes/matrices/MMatrixEquationsZPCGenerator.h"
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"

namespace {

using MatrixEquationsSet = MMatrixEquationsZPCGenerator;

constexpr int kMatrixEquationsQuestions = 30;

void BM_MatrixEquationsSet(benchmark::State& state)
{
    sequencebench::runSet<MatrixEquationsSet>(state, kMatrixEquationsQuestions);
}

BENCHMARK(BM_MatrixEquationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MatrixEquationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MatrixEquationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_MatrixEquationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
