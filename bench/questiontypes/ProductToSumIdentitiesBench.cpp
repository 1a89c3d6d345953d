// Wall time of a set of 30 product-to-sum questions and of 30 sum-to-product
// questions for each preset, on the controller's workers (two threads) or on
// the calling thread; the sum-to-product topic also with the options it
// opens with; and one refresh of the panel's samples for each preset.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=ProductToSum

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesOptions.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesVariants.h"

namespace {

constexpr int kProductToSumQuestions = 30;

void BM_ProductToSumSet(benchmark::State& state)
{
    sequencebench::runSet<MProductToSumIdentitiesGenerator>(state, kProductToSumQuestions);
}

void BM_ProductToSumSumToProductSet(benchmark::State& state)
{
    sequencebench::runSet<MSumToProductIdentitiesGenerator>(state, kProductToSumQuestions);
}

BENCHMARK(BM_ProductToSumSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProductToSumSumToProductSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The sum-to-product topic as the catalogue makes it, before any preset.
void BM_ProductToSumSumToProductOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MSumToProductIdentitiesGenerator>(state, kProductToSumQuestions);
}

BENCHMARK(BM_ProductToSumSumToProductOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ProductToSumSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MProductToSumIdentitiesGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_ProductToSumSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
