// Wall time of a set of 30 rectangle-approximation questions for each
// preset, without planes and with every graph option on (the student's
// plane with the key's curve and bars, or the function and its bars on
// the student's plane, and the exact area), on the controller's workers
// (two threads) or on the calling thread; one refresh of the panel's
// samples; and the interval draws refused per accepted question.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Riemann

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCGenerator.h"

namespace {

constexpr int kRiemannQuestions = 30;

// graphs: 0 none, 1 the blank plane with the key's overlay, 2 the
// function and its bars on the student's plane.
void runRiemannSet(benchmark::State& state, int graphs)
{
    ensureApplication();
    MIntegrationRiemannZPCGenerator prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    auto* panel = prototype.options();
    panel->m_bBlankGraph = graphs > 0 ? 1 : 0;
    panel->m_bGraphOfFunction = graphs == 2 ? 1 : 0;
    panel->m_bAlsoIntegral = graphs > 0 ? 1 : 0;
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kRiemannQuestions, state.range(1) != 0);
}

void BM_RiemannSumsSet(benchmark::State& state)
{
    runRiemannSet(state, 0);
}

BENCHMARK(BM_RiemannSumsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RiemannSumsKeyOverlaySet(benchmark::State& state)
{
    runRiemannSet(state, 1);
}

BENCHMARK(BM_RiemannSumsKeyOverlaySet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RiemannSumsFunctionGraphSet(benchmark::State& state)
{
    runRiemannSet(state, 2);
}

BENCHMARK(BM_RiemannSumsFunctionGraphSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RiemannSumsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MIntegrationRiemannZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_RiemannSumsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The interval draws refused (an end off the plane or f not positive
// there) per accepted interval, over every function kind and number of
// rectangles.
void BM_RiemannSumsIntervalDraws(benchmark::State& state)
{
    ensureApplication();
    MIntegrationRiemannZPCGenerator set;
    threadSrand(3);
    long long accepted = 0;
    long long rejected = 0;
    for (auto _ : state) {
        for (int kind : {MIntegrationRiemannZPCGenerator::KindQuadratic, MIntegrationRiemannZPCGenerator::KindLinear,
                         MIntegrationRiemannZPCGenerator::KindRational}) {
            for (int n : {3, 4, 5}) {
                MIntegrationRiemannZPCGenerator::Problem problem;
                problem.x = MExpression("x");
                problem.n = n;
                MIntegrationRiemannZPCGenerator::drawFunction(kind, problem);
                int refused = 0;
                accepted += set.drawInterval(problem, &refused) ? 1 : 0;
                rejected += refused;
            }
        }
    }
    state.counters["rejected_per_accepted"] = accepted ? double(rejected) / double(accepted) : 0.0;
}

BENCHMARK(BM_RiemannSumsIntervalDraws)->Unit(benchmark::kMicrosecond);

} // namespace
