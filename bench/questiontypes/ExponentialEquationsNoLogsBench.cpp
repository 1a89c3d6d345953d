// Wall time of a set of 30 questions of exponential equations without
// logarithms for each preset, on the controller's workers (two threads) or on
// the calling thread; and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=ExponentialEquationsNoLogs

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCGenerator.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCOptions.h"

#include <algorithm>

namespace {

using NoLogsSet = MExponentialEquationsNoLogsZPCGenerator;

constexpr int kNoLogsQuestions = 30;
constexpr uint32_t kNoLogsDrawSeeds = 10000;

void BM_ExponentialEquationsNoLogsSet(benchmark::State& state)
{
    sequencebench::runSet<NoLogsSet>(state, kNoLogsQuestions);
}

BENCHMARK(BM_ExponentialEquationsNoLogsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExponentialEquationsNoLogsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<NoLogsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_ExponentialEquationsNoLogsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// The longest runs of one equation over 10 000 seeds, with bases always
// changed and negative exponents off (where bases 8 and 9 cannot give two
// sizes of powers): the most tries, and the most bases drawn after the
// first. Reported as counters; the time is that of the 10 000 draws.
void BM_ExponentialEquationsNoLogsLongestDraw(benchmark::State& state)
{
    NoLogsSet set;
    // Saved order: multiple choice, change bases, combine exponents,
    // negative exponents, special cases.
    set.setOptionValues({0, 2, int(state.range(0)), 0, 1});
    set.pushOptions();
    int longestTries = 0;
    int mostRedraws = 0;
    int failed = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= kNoLogsDrawSeeds; ++seed) {
            threadSrand(seed);
            if (!set.drawEquation())
                ++failed;
            longestTries = std::max(longestTries, set.lastEquationTries());
            mostRedraws = std::max(mostRedraws, set.lastBaseRedraws());
        }
    }
    state.counters["longest_tries"] = longestTries;
    state.counters["most_base_redraws"] = mostRedraws;
    state.counters["failed"] = failed;
}

BENCHMARK(BM_ExponentialEquationsNoLogsLongestDraw)
    ->ArgName("combine")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
