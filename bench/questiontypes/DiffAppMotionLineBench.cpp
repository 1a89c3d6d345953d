// Wall time of a set of 30 motion questions for each preset
// (quadratic and cubic velocity functions, cubic velocities at a time), on
// the controller's workers (two threads) or on the calling thread, with the
// graph options off and with both on; and one refresh of the panel's
// samples.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=DiffAppMotionLine

#include "SequenceBenchSupport.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCGenerator.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptions.h"

namespace {

constexpr int kMotionQuestions = 30;

void BM_DiffAppMotionLineSet(benchmark::State& state)
{
    sequencebench::runSet<MDiffAppMotionLineZPCGenerator>(state, kMotionQuestions);
}

BENCHMARK(BM_DiffAppMotionLineSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same sets with the blank planes and the graph of s on: every
// question draws s on the student's plane and v on the key's.
void BM_DiffAppMotionLineGraphsSet(benchmark::State& state)
{
    ensureApplication();
    MDiffAppMotionLineZPCGenerator prototype;
    sequencebench::applyPreset(prototype, int(state.range(0)));
    prototype.options()->m_bBlankGraphs = 1;
    prototype.options()->m_bGraphOfFunction = 1;
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kMotionQuestions, state.range(1) != 0);
}

BENCHMARK(BM_DiffAppMotionLineGraphsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DiffAppMotionLineSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDiffAppMotionLineZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_DiffAppMotionLineSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
