// Wall time of a set of 30 rotated-conics questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RotatedConics

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MRotatedConicsGenerator.h"
#include "questiontypes/conics/MRotatedConicsOptions.h"

namespace {

using RotatedConicsSet = MRotatedConicsGenerator;

constexpr int kRotatedConicsQuestions = 30;

void BM_RotatedConicsSet(benchmark::State& state)
{
    sequencebench::runSet<RotatedConicsSet>(state, kRotatedConicsQuestions);
}

BENCHMARK(BM_RotatedConicsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RotatedConicsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RotatedConicsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RotatedConicsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
