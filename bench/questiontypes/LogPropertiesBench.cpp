// Wall time of a set of 30 properties-of-logarithms questions for each
// preset, and of the condensing topic as the catalogue opens it, on the
// controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LogProperties

#include "SequenceBenchSupport.h"
#include "questiontypes/explog/MLogPropertiesZPCGenerator.h"
#include "questiontypes/explog/MLogPropertiesZPCOptions.h"

namespace {

using LogPropertiesSet = MLogPropertiesZPCGenerator;

constexpr int kLogPropertiesQuestions = 30;
// Easy (the simplest level, base 10, letters) has 27 different questions in
// all: four forms over three sets of letters, five exponents and two root
// indices. A set of 30 runs out of them and ends short after the
// controller's stall limit, so easy is measured with all 27.
constexpr int kLogPropertiesEasyQuestions = 27;

void BM_LogPropertiesSet(benchmark::State& state)
{
    sequencebench::runSet<LogPropertiesSet>(
        state, state.range(0) == 0 ? kLogPropertiesEasyQuestions : kLogPropertiesQuestions);
}

BENCHMARK(BM_LogPropertiesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogPropertiesCondenseTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MCondenseLogsZPCGenerator>(state, kLogPropertiesQuestions);
}

BENCHMARK(BM_LogPropertiesCondenseTopic)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogPropertiesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LogPropertiesSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LogPropertiesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
