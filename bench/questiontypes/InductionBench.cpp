// Wall time of a set of 30 induction questions for each preset (which leave
// the options as a new set has them: summation proofs), for each kind of
// conjecture with the whole proof and with all three statements, on the
// controller's workers (two threads) or on the calling thread; one refresh
// of the panel's samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Induction

#include "SequenceBenchSupport.h"
#include "questiontypes/counting/MInductionGenerator.h"

namespace {

constexpr int kInductionQuestions = 30;

void BM_InductionSet(benchmark::State& state)
{
    sequencebench::runSet<MInductionGenerator>(state, kInductionQuestions);
}

BENCHMARK(BM_InductionSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): the kind; range(1): 1 the proof, 0 the three statements;
// range(2): the workers.
void BM_InductionKindSet(benchmark::State& state)
{
    ensureApplication();
    MInductionGenerator prototype;
    prototype.statementKind = int(state.range(0));
    const bool proof = state.range(1) != 0;
    prototype.writeProof = proof;
    prototype.writeAnchor = prototype.writeHypothesis = prototype.writeStep = !proof;
    prototype.pushOptions();
    sequencebench::runCopies(state, prototype, kInductionQuestions, state.range(2) != 0);
}

BENCHMARK(BM_InductionKindSet)
    ->ArgNames({"kind", "proof", "pool"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InductionSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MInductionGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_InductionSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
