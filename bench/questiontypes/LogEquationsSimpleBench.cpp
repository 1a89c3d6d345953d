// Wall time of a set of 30 simple logarithmic equations for each preset, on
// the controller's workers (two threads) or on the calling thread; one
// refresh of the panel's samples for each; and how many draws a problem with
// an extraneous candidate takes.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=LogEquationsSimple

#include "SequenceBenchSupport.h"

#include <algorithm>
#include <array>

#include "math/display/MMathList.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCGenerator.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCOptions.h"

namespace {

using LogEquationsSimpleSet = MLogEquationsSimpleZPCGenerator;

constexpr int kLogEquationsSimpleQuestions = 30;

void BM_LogEquationsSimpleSet(benchmark::State& state)
{
    sequencebench::runSet<LogEquationsSimpleSet>(state, kLogEquationsSimpleQuestions);
}

BENCHMARK(BM_LogEquationsSimpleSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogEquationsSimpleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<LogEquationsSimpleSet>(state, int(state.range(0)));
}

BENCHMARK(BM_LogEquationsSimpleSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Problems of one complexity (0 linear, 1 quadratic) with extraneous
// solutions asked: the draws each problem took, for those with an
// extraneous candidate and for the others. A rejected draw is every draw
// but the last.
void BM_LogEquationsSimpleExtraneousDraws(benchmark::State& state)
{
    LogEquationsSimpleSet set;
    set.setOptionValues({0, 3, 1, int(state.range(0)), 1, 1, 1, 1});
    set.pushOptions();
    threadSrand(11);
    double extraneousDraws = 0;
    double extraneousProblems = 0;
    double otherDraws = 0;
    double otherProblems = 0;
    double longest = 0;
    for (auto _ : state) {
        MMathList prompt;
        MMathList answer;
        std::array<int, 3> signature{};
        if (!set.buildProblem(prompt, answer, signature)) {
            state.SkipWithError("a problem ran past its bound");
            break;
        }
        const double draws = set.lastProblemDraws();
        longest = std::max(longest, draws);
        if (set.wantExtraneous()) {
            extraneousDraws += draws;
            ++extraneousProblems;
        } else {
            otherDraws += draws;
            ++otherProblems;
        }
    }
    if (extraneousProblems > 0)
        state.counters["rejected_per_extraneous"] = (extraneousDraws - extraneousProblems) / extraneousProblems;
    if (otherProblems > 0)
        state.counters["rejected_per_other"] = (otherDraws - otherProblems) / otherProblems;
    state.counters["most_draws"] = longest;
}

BENCHMARK(BM_LogEquationsSimpleExtraneousDraws)->ArgName("complexity")->DenseRange(0, 1)->Iterations(3000);

} // namespace
