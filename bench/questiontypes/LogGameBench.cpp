// Wall time of a set of 30 questions of logarithms from given values for
// each preset, on the controller's workers (two threads) or on the calling
// thread; one refresh of the panel's samples for each; and what the tests
// of the givens cost: draws of the givens refused, and single numbers drawn
// again, per question, as counters.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LogGame

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogGameZPCGenerator.h"
#include "questiontypes/explog/MLogGameZPCOptions.h"

namespace {

using LogGameSet = MLogGameZPCGenerator;

constexpr int kLogGameQuestions = 30;
// The easy preset (common base, tenths, one operation, no base as a
// factor) admits the givens 7, 8 and 12 only, and so eighteen questions:
// a set of it holds no more.
constexpr int kLogGameEasyQuestions = 18;

void BM_LogGameSet(benchmark::State& state)
{
    sequencebench::runSet<LogGameSet>(state, state.range(0) == 0 ? kLogGameEasyQuestions : kLogGameQuestions);
}

BENCHMARK(BM_LogGameSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LogGameSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LogGameSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LogGameSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Questions built on the calling thread, with the counts of the draws the
// tests of the givens refused.
void BM_LogGameGivenDraws(benchmark::State& state)
{
    ensureApplication();
    LogGameSet set;
    sequencebench::applyPreset(set, int(state.range(0)));
    threadSrand(1);
    int64_t questions = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.generateQuestion());
        ++questions;
    }
    const LogGameSet::DrawCounts& counts = set.drawCounts();
    // Every question draws its givens once; its wrong choices draw none.
    state.counters["rejected/question"] = double(counts.rejectedGivens) / double(counts.acceptedGivens);
    state.counters["redrawnNumbers/question"] = double(counts.redrawnNumbers) / double(counts.acceptedGivens);
    state.counters["questions"] = double(questions);
}

BENCHMARK(BM_LogGameGivenDraws)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
