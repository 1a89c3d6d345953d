// Wall time of a set of 30 polynomial-graph questions, and of 30 questions
// of each of its two catalogue topics (end behaviour, real zeros), for each
// preset and with the options each topic opens with, on the controller's
// workers (two threads) or on the calling thread; one refresh of the
// panel's samples for each preset; and the factored polynomials refused per
// question built (counter rejected_per_question).
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolynomialGraphs

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCOptions.h"
#include "questiontypes/polynomials/MPolynomialGraphVariants.h"

#include <memory>

namespace {

constexpr int kGraphQuestions = 30;

void BM_PolynomialGraphsSet(benchmark::State& state)
{
    sequencebench::runSet<MGraphPolyFunctionsZPCGenerator>(state, kGraphQuestions);
}

void BM_PolynomialGraphsEndBehaviorSet(benchmark::State& state)
{
    sequencebench::runSet<MPolynomialEndBehaviorZPCGenerator>(state, kGraphQuestions);
}

void BM_PolynomialGraphsRealZerosSet(benchmark::State& state)
{
    sequencebench::runSet<MPolynomialRealZerosZPCGenerator>(state, kGraphQuestions);
}

BENCHMARK(BM_PolynomialGraphsSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PolynomialGraphsEndBehaviorSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PolynomialGraphsRealZerosSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolynomialGraphsEndBehaviorOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MPolynomialEndBehaviorZPCGenerator>(state, kGraphQuestions);
}

void BM_PolynomialGraphsRealZerosOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<MPolynomialRealZerosZPCGenerator>(state, kGraphQuestions);
}

BENCHMARK(BM_PolynomialGraphsEndBehaviorOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PolynomialGraphsRealZerosOwnOptionsSet)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolynomialGraphsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MGraphPolyFunctionsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolynomialGraphsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The factored family's refusals: 30 hard questions (zeros and both kinds
// of intercepts, degrees 4 and 5) and 30 of the real-zeros topic (every
// degree) built on the calling thread, counting the polynomials refused
// for each question kept, wrong choices' polynomials included.
void BM_PolynomialGraphsRejectedDraws(benchmark::State& state)
{
    ensureApplication();
    const bool hard = state.range(0) != 0;
    uint64_t rejected = 0;
    uint64_t questions = 0;
    for (auto _ : state) {
        std::unique_ptr<MGraphPolyFunctionsZPCGenerator> set;
        if (hard) {
            set = std::make_unique<MGraphPolyFunctionsZPCGenerator>();
            sequencebench::applyPreset(*set, 2);
        } else {
            set.reset(static_cast<MGraphPolyFunctionsZPCGenerator*>(MPolynomialRealZerosZPCGenerator::createObject()));
        }
        for (int i = 0; i < kGraphQuestions; ++i) {
            if (!set->generateQuestion()) {
                state.SkipWithError("a question failed");
                return;
            }
        }
        rejected += set->rejectedDraws();
        questions += kGraphQuestions;
        flushDeferredDeletions();
    }
    state.counters["rejected_per_question"] = double(rejected) / double(questions ? questions : 1);
}

BENCHMARK(BM_PolynomialGraphsRejectedDraws)->ArgName("hard")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
