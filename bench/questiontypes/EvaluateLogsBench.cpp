// Wall time of a set of 30 evaluating-logarithms questions for each preset,
// on the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=EvaluateLogs

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MEvaluateLogsZPCGenerator.h"
#include "questiontypes/explog/MEvaluateLogsZPCOptions.h"

namespace {

using EvaluateLogsSet = MEvaluateLogsZPCGenerator;

constexpr int kEvaluateLogsQuestions = 30;

void BM_EvaluateLogsSet(benchmark::State& state)
{
    sequencebench::runSet<EvaluateLogsSet>(state, kEvaluateLogsQuestions);
}

BENCHMARK(BM_EvaluateLogsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EvaluateLogsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<EvaluateLogsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_EvaluateLogsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
