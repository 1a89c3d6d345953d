// Wall time of a set of 30 fundamental-identity questions for each preset,
// on the controller's workers (two threads) or on the calling thread; the
// cofunction and proofs topics with the options they open with; the
// Pythagorean kind, which no preset reaches; one refresh of the panel's
// samples for each preset. A worker's copy starts without an identity
// engine, so every proof set's time holds the copies' cold engines.
// For the proof kinds also the time of one question: cold (a new set: its
// engine, rules, first pool and one proof) and warm (a set whose pool has
// reached its size), the warm one with two sets building at once on two
// threads, as the workers do.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=FundamentalIdentities

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesOptions.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesVariants.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kFundamentalQuestions = 30;

void BM_FundamentalIdentitiesSet(benchmark::State& state)
{
    sequencebench::runSet<MFundmentalIdentitiesGenerator>(state, kFundamentalQuestions);
}

BENCHMARK(BM_FundamentalIdentitiesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Pythagorean kind: the options a new set of the type starts with.
void BM_FundamentalIdentitiesOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MFundmentalIdentitiesGenerator>(state, kFundamentalQuestions);
}

void BM_FundamentalIdentitiesCofunctionOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MCofunctionOddEvenIdentitiesGenerator>(state, kFundamentalQuestions);
}

void BM_FundamentalIdentitiesProofsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MFundamentalIdentitiesProofsGenerator>(state, kFundamentalQuestions);
}

BENCHMARK(BM_FundamentalIdentitiesOwnOptionsSet)->Apply(sequencebench::poolArg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FundamentalIdentitiesCofunctionOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FundamentalIdentitiesProofsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::unique_ptr<MFundmentalIdentitiesGenerator> fundamentalProofSet(int kind)
{
    auto set = std::make_unique<MFundmentalIdentitiesGenerator>();
    set->complexity = kind;
    set->pushOptions();
    return set;
}

// range(0): 2 proof, 3 harder proof. The first question of a new set.
void BM_FundamentalIdentitiesProofCold(benchmark::State& state)
{
    ensureApplication();
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MFundmentalIdentitiesGenerator> set = fundamentalProofSet(int(state.range(0)));
        threadSrand(seed++);
        state.ResumeTiming();
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (!question)
            state.SkipWithError("no question");
        benchmark::DoNotOptimize(question.get());
    }
}

BENCHMARK(BM_FundamentalIdentitiesProofCold)
    ->ArgName("kind")
    ->DenseRange(2, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One question on each of two sets at once, on two threads, once each set's
// pool has reached its size (the questions before are not timed); the time
// is that of the slower of the two.
void BM_FundamentalIdentitiesProofWarmTwoWorkers(benchmark::State& state)
{
    ensureApplication();
    constexpr int kWorkers = 2;
    std::array<std::unique_ptr<MFundmentalIdentitiesGenerator>, kWorkers> sets;
    std::array<std::unique_ptr<QThread>, kWorkers> warming;
    for (int w = 0; w < kWorkers; ++w) {
        sets[size_t(w)] = fundamentalProofSet(int(state.range(0)));
        MFundmentalIdentitiesGenerator* set = sets[size_t(w)].get();
        warming[size_t(w)].reset(QThread::create([set, w] {
            threadSrand(uint32_t(100 + w));
            for (int i = 0; i < 40; ++i) {
                std::unique_ptr<MExpQuestion> question = set->makeQuestion();
                const MTrigIdentityEngine* engine = set->identityEngine();
                if (engine && engine->pairCount() >= identityproofs::kPoolPairTarget)
                    break;
            }
        }));
        warming[size_t(w)]->start();
    }
    for (auto& thread : warming)
        thread->wait();
    int64_t questions = 0;
    std::array<int64_t, kWorkers> attempts = {};
    std::array<int64_t, kWorkers> dropped = {};
    std::array<int64_t, kWorkers> most = {};
    uint32_t seed = 1000;
    for (auto _ : state) {
        std::array<std::unique_ptr<QThread>, kWorkers> workers;
        for (int w = 0; w < kWorkers; ++w) {
            MFundmentalIdentitiesGenerator* set = sets[size_t(w)].get();
            int64_t* tried = &attempts[size_t(w)];
            int64_t* lost = &dropped[size_t(w)];
            int64_t* longest = &most[size_t(w)];
            // Each thread is new: seeded afresh, or every iteration would
            // draw the same question.
            const uint32_t threadSeed = seed++;
            workers[size_t(w)].reset(QThread::create([set, tried, lost, longest, threadSeed] {
                threadSrand(threadSeed);
                std::unique_ptr<MExpQuestion> question = set->makeQuestion();
                benchmark::DoNotOptimize(question.get());
                const int64_t used = set->identityEngine() ? set->identityEngine()->attemptCounter() : 0;
                *tried += used;
                *longest = std::max(*longest, used);
                *lost += question ? 0 : 1;
            }));
            workers[size_t(w)]->start();
        }
        for (auto& thread : workers)
            thread->wait();
        questions += kWorkers;
    }
    state.counters["questions"] = double(questions);
    // Attempts (choice and proof of an identity) a question took, and the
    // questions dropped because the engine found no proof within the budget.
    state.counters["attempts"] = questions ? double(attempts[0] + attempts[1]) / double(questions) : 0.0;
    state.counters["dropped"] = double(dropped[0] + dropped[1]);
    state.counters["mostAttempts"] = double(std::max(most[0], most[1]));
}

BENCHMARK(BM_FundamentalIdentitiesProofWarmTwoWorkers)
    ->ArgName("kind")
    ->DenseRange(2, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);

void BM_FundamentalIdentitiesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MFundmentalIdentitiesGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_FundamentalIdentitiesSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The growth of a proof set with its length: 30 and 300 proofs of the
// proofs topic on the calling thread. A set whose cost grew only with its
// length would take ten times as long for the 300. The topic has fewer than
// 300 distinct proofs at a seed (some two hundred), so the longer set ends
// short, after the stall limit: its row says how many it made.
void BM_FundamentalIdentitiesProofsGrowth(benchmark::State& state)
{
    state.counters["made"] = sequencebench::runOwnOptionsSet<MFundamentalIdentitiesProofsGenerator>(
        state, int(state.range(0)), false, false);
}

BENCHMARK(BM_FundamentalIdentitiesProofsGrowth)
    ->ArgName("questions")
    ->Arg(30)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
