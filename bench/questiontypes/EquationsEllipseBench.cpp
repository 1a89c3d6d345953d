// Wall time of a set of 30 ellipse-equations questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EquationsEllipse

#include "SequenceBenchSupport.h"
#include "questiontypes/conics/MEquationsEllipseZPCGenerator.h"
#include "questiontypes/conics/MEquationsEllipseZPCOptions.h"

namespace {

using EquationsEllipseSet = MEquationsEllipseZPCGenerator;

constexpr int kEquationsEllipseQuestions = 30;

void BM_EquationsEllipseSet(benchmark::State& state)
{
    sequencebench::runSet<EquationsEllipseSet>(state, kEquationsEllipseQuestions);
}

BENCHMARK(BM_EquationsEllipseSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EquationsEllipseSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<EquationsEllipseSet>(state, int(state.range(0)));
}

BENCHMARK(BM_EquationsEllipseSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
