// Wall time of a set of 30 multiple-angle questions for each preset, on the
// controller's workers (two threads) or on the calling thread; the three
// topics with the options they open with; 30 proofs of each level (every
// set a fresh copy, so each worker builds its engine: cold); one proof on a
// set whose engine is already built (warm) and on a new set (cold); and one
// refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=MultipleAngle

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesOptions.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesVariants.h"

namespace {

constexpr int kMultipleAngleQuestions = 30;
using MultipleAngleFields = MMultipleAngleIdentitiesOptionFields;

void BM_MultipleAngleSet(benchmark::State& state)
{
    sequencebench::runSet<MMultipleAngleIdentitiesGenerator>(state, kMultipleAngleQuestions);
}

BENCHMARK(BM_MultipleAngleSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MultipleAngleDoubleAngleOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MDoubleAngleIdentitiesGenerator>(state, kMultipleAngleQuestions);
}

void BM_MultipleAngleHalfAngleOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MHalfAngleIdentitiesGenerator>(state, kMultipleAngleQuestions);
}

void BM_MultipleAngleTrigProofsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MMultipleAngleIdentitiesTrigProofsGenerator>(state, kMultipleAngleQuestions);
}

BENCHMARK(BM_MultipleAngleDoubleAngleOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MultipleAngleHalfAngleOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MultipleAngleTrigProofsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 30 proofs of the level range(0) (2 easy, 3 medium, 4 hard) on fresh
// copies, on the workers when range(1) is not 0.
void BM_MultipleAngleProofSet(benchmark::State& state)
{
    ensureApplication();
    MMultipleAngleIdentitiesGenerator prototype;
    prototype.complexity = int(state.range(0));
    prototype.pushOptions();
    sequencebench::runCopies(state, prototype, kMultipleAngleQuestions, state.range(1) != 0);
}

BENCHMARK(BM_MultipleAngleProofSet)
    ->ArgNames({"complexity", "pool"})
    ->ArgsProduct({{2, 3, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One proof question of the level range(0) on a set that has built one
// before: the engine and its pool are there.
void BM_MultipleAngleWarmProof(benchmark::State& state)
{
    ensureApplication();
    threadSrand(1);
    MMultipleAngleIdentitiesGenerator set;
    set.complexity = int(state.range(0));
    set.pushOptions();
    // The pool grows by a batch a question until it is full: past that.
    for (int i = 0; i < 4; ++i)
        set.generateQuestion();
    for (auto _ : state) {
        if (!set.generateQuestion())
            state.SkipWithError("no proof");
    }
}

// The first proof question of a new set: the engine made and its first
// batch of expressions grown.
void BM_MultipleAngleColdProof(benchmark::State& state)
{
    ensureApplication();
    threadSrand(1);
    for (auto _ : state) {
        MMultipleAngleIdentitiesGenerator set;
        set.complexity = int(state.range(0));
        set.pushOptions();
        if (!set.generateQuestion())
            state.SkipWithError("no proof");
    }
}

BENCHMARK(BM_MultipleAngleWarmProof)->ArgName("complexity")->DenseRange(2, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MultipleAngleColdProof)->ArgName("complexity")->DenseRange(2, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MultipleAngleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MMultipleAngleIdentitiesGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_MultipleAngleSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
