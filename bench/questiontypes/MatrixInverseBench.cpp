// Wall time of a set of 30 questions of matrix inverses for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=MatrixInverse

#include "SequenceBenchSupport.h"
#include "questiontypes/matrices/MMatrixInverseZPCGenerator.h"
#include "questiontypes/matrices/MMatrixInverseZPCOptions.h"

namespace {

using MatrixInverseSet = MMatrixInverseZPCGenerator;

constexpr int kMatrixInverseQuestions = 30;

void BM_MatrixInverseSet(benchmark::State& state)
{
    sequencebench::runSet<MatrixInverseSet>(state, kMatrixInverseQuestions);
}

BENCHMARK(BM_MatrixInverseSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MatrixInverseSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MatrixInverseSet>(state, int(state.range(0)));
}

BENCHMARK(BM_MatrixInverseSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
