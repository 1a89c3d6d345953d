// Wall time of a set of 30 vector operations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; each of
// the four one-operation topics with the options it opens with; and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=VectorOperations

#include "SequenceBenchSupport.h"
#include "questiontypes/vectors/MVectorOperationsGenerator.h"
#include "questiontypes/vectors/MVectorOperationsOptions.h"
#include "questiontypes/vectors/MVectorOperationsVariants.h"

namespace {

constexpr int kVectorOperationsQuestions = 30;

void BM_VectorOperationsSet(benchmark::State& state)
{
    sequencebench::runSet<MVectorOperationsGenerator>(state, kVectorOperationsQuestions);
}

BENCHMARK(BM_VectorOperationsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The topics as the catalogue makes them, before any preset.
template <class Variant>
void BM_VectorOperationsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<Variant>(state, kVectorOperationsQuestions);
}

BENCHMARK_TEMPLATE(BM_VectorOperationsOwnOptionsSet, MVectorOperationsAddGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorOperationsOwnOptionsSet, MVectorOperationsOppositeGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorOperationsOwnOptionsSet, MVectorOperationsScalarGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorOperationsOwnOptionsSet, MVectorOperationsUnitGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VectorOperationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVectorOperationsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_VectorOperationsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
