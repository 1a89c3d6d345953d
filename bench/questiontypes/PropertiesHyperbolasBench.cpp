// Wall time of a set of 30 hyperbola-properties questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PropertiesHyperbolas

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCGenerator.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCOptions.h"

namespace {

using PropertiesHyperbolasSet = MPropertiesHyperbolasZPCGenerator;

constexpr int kPropertiesHyperbolasQuestions = 30;

void BM_PropertiesHyperbolasSet(benchmark::State& state)
{
    sequencebench::runSet<PropertiesHyperbolasSet>(state, kPropertiesHyperbolasQuestions);
}

BENCHMARK(BM_PropertiesHyperbolasSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PropertiesHyperbolasSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PropertiesHyperbolasSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PropertiesHyperbolasSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
