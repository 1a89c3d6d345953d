// Wall time of a set of 30 projectile-motion questions for each preset, on
// the controller's workers (two threads) or on the calling thread; and one
// refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=ProjectileMotion

#include "SequenceBenchSupport.h"
#include "questiontypes/polar/MParametricWordProblemsGenerator.h"
#include "questiontypes/polar/MParametricWordProblemsOptions.h"

namespace {

using ProjectileMotionSet = MParametricWordProblemsGenerator;

constexpr int kProjectileMotionQuestions = 30;

void BM_ProjectileMotionSet(benchmark::State& state)
{
    sequencebench::runSet<ProjectileMotionSet>(state, kProjectileMotionQuestions);
}

BENCHMARK(BM_ProjectileMotionSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ProjectileMotionSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<ProjectileMotionSet>(state, int(state.range(0)));
}

BENCHMARK(BM_ProjectileMotionSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
