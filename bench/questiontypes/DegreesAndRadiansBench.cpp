// Wall time of a set of 30 degrees-and-radians questions for each preset,
// on the controller's workers (two threads) or on the calling thread, for
// the type and its two one-direction variants as the catalogue opens them;
// and one refresh of the panel's samples for each.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=DegreesAndRadians

#include "SequenceBenchSupport.h"
#include "questiontypes/trigangles/MDegreesAndRadiansGeneratorZPC.h"
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"
#include "questiontypes/trigangles/MDegreesAndRadiansVariants.h"

namespace {

constexpr int kDegreesRadiansQuestions = 30;

void BM_DegreesAndRadiansSet(benchmark::State& state)
{
    sequencebench::runSet<MDegreesAndRadiansGeneratorZPC>(state, kDegreesRadiansQuestions);
}

BENCHMARK(BM_DegreesAndRadiansSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The variants at each preset (which sets the direction too), and as the
// catalogue opens them.
void BM_DegreesAndRadiansToRadiansSet(benchmark::State& state)
{
    sequencebench::runSet<MDegreesToRadiansGenerator>(state, kDegreesRadiansQuestions);
}

BENCHMARK(BM_DegreesAndRadiansToRadiansSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DegreesAndRadiansToDegreesSet(benchmark::State& state)
{
    sequencebench::runSet<MRadiansToDegreesGenerator>(state, kDegreesRadiansQuestions);
}

BENCHMARK(BM_DegreesAndRadiansToDegreesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DegreesAndRadiansToRadiansTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MDegreesToRadiansGenerator>(state, kDegreesRadiansQuestions);
}

BENCHMARK(BM_DegreesAndRadiansToRadiansTopic)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DegreesAndRadiansToDegreesTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MRadiansToDegreesGenerator>(state, kDegreesRadiansQuestions);
}

BENCHMARK(BM_DegreesAndRadiansToDegreesTopic)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DegreesAndRadiansSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDegreesAndRadiansGeneratorZPC>(state, int(state.range(0)));
}

BENCHMARK(BM_DegreesAndRadiansSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
