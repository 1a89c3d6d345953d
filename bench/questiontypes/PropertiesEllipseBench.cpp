// Wall time of a set of 30 ellipse-properties questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PropertiesEllipse

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MPropertiesEllipseZPCGenerator.h"
#include "questiontypes/conics/MPropertiesEllipseZPCOptions.h"

namespace {

using PropertiesEllipseSet = MPropertiesEllipseZPCGenerator;

constexpr int kPropertiesEllipseQuestions = 30;

void BM_PropertiesEllipseSet(benchmark::State& state)
{
    sequencebench::runSet<PropertiesEllipseSet>(state, kPropertiesEllipseQuestions);
}

BENCHMARK(BM_PropertiesEllipseSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PropertiesEllipseSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<PropertiesEllipseSet>(state, int(state.range(0)));
}

BENCHMARK(BM_PropertiesEllipseSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
