// Wall time of a set of 30 questions of Cramer's rule for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=CramersRule

#include "SequenceBenchSupport.h"
#include "questiontypes/matrices/MCramersRuleZPCGenerator.h"
#include "questiontypes/matrices/MCramersRuleZPCOptions.h"

namespace {

using CramersRuleSet = MCramersRuleZPCGenerator;

constexpr int kCramersRuleQuestions = 30;

void BM_CramersRuleSet(benchmark::State& state)
{
    sequencebench::runSet<CramersRuleSet>(state, kCramersRuleQuestions);
}

BENCHMARK(BM_CramersRuleSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CramersRuleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<CramersRuleSet>(state, int(state.range(0)));
}

BENCHMARK(BM_CramersRuleSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
