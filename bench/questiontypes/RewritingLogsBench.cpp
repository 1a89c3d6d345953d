// Wall time of a set of 30 rewriting-logarithms questions for each preset, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=RewritingLogs

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MRewritingLogsZPCGenerator.h"
#include "questiontypes/explog/MRewritingLogsZPCOptions.h"

namespace {

using RewritingLogsSet = MRewritingLogsZPCGenerator;

constexpr int kRewritingLogsQuestions = 30;

void BM_RewritingLogsSet(benchmark::State& state)
{
    sequencebench::runSet<RewritingLogsSet>(state, kRewritingLogsQuestions);
}

BENCHMARK(BM_RewritingLogsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RewritingLogsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<RewritingLogsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_RewritingLogsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
