// Wall time of a set of up to 30 questions of the inverse trigonometric functions
// for each preset, on the controller's workers (two threads) or on the
// calling thread, and one refresh of the panel's samples for each preset;
// and sets of 30 graphs of each graphing topic, with the options it opens
// with and with the reciprocal inverses, the domain and range and the blank
// plane (the graphs with the most to draw).
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=InverseTrig

#include "SequenceBenchSupport.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsVariants.h"

#include <memory>

namespace {

constexpr int kInverseTrigQuestions = 30;
// A set holds one question per signature: Easy has 25 distinct values of
// arcsin, arccos and arctan, Hard 22 (outer, inner) pairs to rewrite, so
// their sets stop there.
constexpr int kInverseTrigQuestionsOfPreset[] = {25, kInverseTrigQuestions, 22};

void BM_InverseTrigFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<MInverseTrigFunctionsGenerator>(state,
                                                          kInverseTrigQuestionsOfPreset[size_t(state.range(0))]);
}

BENCHMARK(BM_InverseTrigFunctionsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InverseTrigFunctionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MInverseTrigFunctionsGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_InverseTrigFunctionsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A composition set with its own options (inverse sine, cosine and tangent,
// never a function with its own inverse) has 30 signatures in all, so its
// set of 30 would wait for the last few; it is measured with 24.
constexpr int kOwnCompositionQuestions = 24;

void BM_InverseTrigFunctionsGraphingOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MGraphingInverseTrigFunctionsGenerator>(state, kInverseTrigQuestions);
}

void BM_InverseTrigFunctionsCompositionsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MGraphingInverseTrigCompositionsGenerator>(state, kOwnCompositionQuestions);
}

BENCHMARK(BM_InverseTrigFunctionsGraphingOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_InverseTrigFunctionsCompositionsOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// range(0): 1 the function graphs, 3 the compositions; range(1) the pool.
void BM_InverseTrigFunctionsFullGraphSet(benchmark::State& state)
{
    ensureApplication();
    MInverseTrigFunctionsGenerator prototype;
    prototype.complexity = int(state.range(0));
    prototype.includeInverseReciprocalFx = true;
    prototype.provideBlankGraph = true;
    prototype.stateDomainRangeSimple = true;
    prototype.stateDomainRangeComposition = true;
    prototype.avoidComposingInverses = false;
    prototype.setMultipleChoice(1);
    prototype.pushOptions();
    sequencebench::runCopies(state, prototype, kInverseTrigQuestions, state.range(1) != 0);
}

BENCHMARK(BM_InverseTrigFunctionsFullGraphSet)
    ->ArgNames({"complexity", "pool"})
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
