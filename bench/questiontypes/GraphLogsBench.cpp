// Wall time of a set of 30 logarithmic-graphs questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=GraphLogs

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MGraphLogsZPCGenerator.h"
#include "questiontypes/explog/MGraphLogsZPCOptions.h"

namespace {

using GraphLogsSet = MGraphLogsZPCGenerator;

constexpr int kGraphLogsQuestions = 30;

void BM_GraphLogsSet(benchmark::State& state)
{
    sequencebench::runSet<GraphLogsSet>(state, kGraphLogsQuestions);
}

BENCHMARK(BM_GraphLogsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GraphLogsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<GraphLogsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_GraphLogsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
