// Time of one generate() of the trigonometric identity engine, with its
// pool already grown (warm, as an owning question type calls it for every
// question after the first; the owner's growth of the pool between calls
// is left out), for both rule sets at four pairs of step
// bounds; the nodes and attempts per call as counters. And the cold cost of
// the first proof: engine, rule set, the first growth of the pool and one
// proof.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=TrigIdentity

#include "BenchSupport.h"

#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kIdentityBounds[][2] = {{3, 3}, {3, 6}, {4, 5}, {5, 6}};

void loadIdentityRules(MTrigIdentityEngine& engine, bool multiple)
{
    if (multiple)
        engine.loadMultipleAngleRules();
    else
        engine.loadFundamentalRules();
}

void BM_TrigIdentityGenerateWarm(benchmark::State& state)
{
    ensureApplication();
    const bool multiple = state.range(0) != 0;
    const int* bounds = kIdentityBounds[state.range(1)];
    threadSrand(7);
    MTrigIdentityEngine engine;
    loadIdentityRules(engine, multiple);
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    engine.setStepBounds(bounds[0], bounds[1]);
    int64_t calls = 0;
    int64_t nodes = 0;
    int64_t attempts = 0;
    int64_t failures = 0;
    for (auto _ : state) {
        // The owner's upkeep of the pool between questions is not the call.
        state.PauseTiming();
        if (engine.pairCount() < 2000) {
            engine.grow(MTrigIdentityEngine::kPoolGrowth);
            if (engine.pairCount() >= 2000)
                engine.prunePool();
        }
        state.ResumeTiming();
        engine.resetAttemptCounter();
        MIdentityProof proof;
        if (!engine.generate(proof, 0))
            ++failures;
        benchmark::DoNotOptimize(proof.stepCount());
        ++calls;
        nodes += engine.nodeCount();
        attempts += engine.attemptCounter();
    }
    state.counters["nodes"] = benchmark::Counter(double(nodes) / double(calls));
    state.counters["attempts"] = benchmark::Counter(double(attempts) / double(calls));
    state.counters["failures"] = benchmark::Counter(double(failures));
    state.SetLabel(QStringLiteral("%1 (%2, %3)")
                       .arg(multiple ? "multiple" : "fundamental")
                       .arg(bounds[0])
                       .arg(bounds[1])
                       .toStdString());
}

BENCHMARK(BM_TrigIdentityGenerateWarm)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

void BM_TrigIdentityFirstProofCold(benchmark::State& state)
{
    ensureApplication();
    const bool multiple = state.range(0) != 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        threadSrand(seed++);
        MTrigIdentityEngine engine;
        loadIdentityRules(engine, multiple);
        engine.grow(MTrigIdentityEngine::kPoolGrowth);
        MIdentityProof proof;
        engine.generate(proof, 0);
        benchmark::DoNotOptimize(proof.stepCount());
    }
    state.SetLabel(multiple ? "multiple (3, 6)" : "fundamental (3, 6)");
}

BENCHMARK(BM_TrigIdentityFirstProofCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace
