// Wall time of a set of 30 vector basics questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and of each
// catalogue topic as it opens; and one refresh of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=VectorBasics

#include "SequenceBenchSupport.h"
#include "questiontypes/vectors/MVectorBasicsGenerator.h"
#include "questiontypes/vectors/MVectorBasicsOptions.h"
#include "questiontypes/vectors/MVectorBasicsVariants.h"

namespace {

constexpr int kVectorBasicsQuestions = 30;

void BM_VectorBasicsSet(benchmark::State& state)
{
    sequencebench::runSet<MVectorBasicsGenerator>(state, kVectorBasicsQuestions);
}

BENCHMARK(BM_VectorBasicsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Variant>
void BM_VectorBasicsTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<Variant>(state, kVectorBasicsQuestions);
}

BENCHMARK_TEMPLATE(BM_VectorBasicsTopic, MVectorBasicsAngleGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorBasicsTopic, MVectorBasicsComponentGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorBasicsTopic, MVectorBasicsCoordinateGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorBasicsTopic, MVectorBasicsGraphGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorBasicsTopic, MVectorBasicsMagGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VectorBasicsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVectorBasicsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_VectorBasicsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
