// Wall time of a set of 30 probability word problems of each type and
// preset (decide the kind; decide and find the probability; more than two
// events), on the controller's workers (two threads) or on the calling
// thread; and one refresh of each panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=WordProblems

#include "SequenceBenchSupport.h"
#include "questiontypes/probability/MProbabilityIndependenceWordProblemsZPCGenerator.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveWordProblemsZPCGenerator.h"

namespace {

constexpr int kWordProblemQuestions = 30;
// Asked only whether the events are mutually exclusive, a set tells its
// questions apart by the kind of problem alone: 11 exclusive and 18
// overlapping kinds, so the Easy set holds 29.
constexpr int kExclusiveDecisions = 29;

void BM_IndependenceWordProblemsSet(benchmark::State& state)
{
    sequencebench::runSet<MProbabilityIndependenceWordProblemsZPCGenerator>(state, kWordProblemQuestions);
}

BENCHMARK(BM_IndependenceWordProblemsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExclusiveWordProblemsSet(benchmark::State& state)
{
    sequencebench::runSet<MProbabilityMutuallyExclusiveWordProblemsZPCGenerator>(
        state, state.range(0) == 0 ? kExclusiveDecisions : kWordProblemQuestions);
}

BENCHMARK(BM_ExclusiveWordProblemsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_IndependenceWordProblemsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MProbabilityIndependenceWordProblemsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_IndependenceWordProblemsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ExclusiveWordProblemsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MProbabilityMutuallyExclusiveWordProblemsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ExclusiveWordProblemsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
