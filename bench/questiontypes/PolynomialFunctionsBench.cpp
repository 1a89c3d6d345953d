// Wall time of a set of 30 polynomial-functions questions for each preset,
// and of 30 questions of each of its five catalogue topics for each preset
// and with the options each topic opens with, on the controller's workers
// (two threads) or on the calling thread; one refresh of the panel's
// samples for each preset; and the tail of the retries of the wrong
// factored forms into linear factors (counters retries_p50, retries_p99,
// retries_max and out_of_budget, per wrong factored form built).
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=PolynomialFunctions

#include "SequenceBenchSupport.h"
#include "questiontypes/polynomials/MPolynomialFunctionsVariants.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCOptions.h"

#include <array>
#include <memory>

namespace {

constexpr int kPolynomialQuestions = 30;

template <class Set>
void BM_PolynomialFunctionsSet(benchmark::State& state)
{
    sequencebench::runSet<Set>(state, kPolynomialQuestions);
}

template <class Topic>
void BM_PolynomialFunctionsOwnOptionsSet(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<Topic>(state, kPolynomialQuestions);
}

#define POLYNOMIAL_FUNCTIONS_SETS(Class)                                                                              \
    BENCHMARK_TEMPLATE(BM_PolynomialFunctionsSet, Class)                                                             \
        ->Apply(sequencebench::presetAndPoolArgs)                                                                     \
        ->Unit(benchmark::kMillisecond)                                                                               \
        ->UseRealTime();

POLYNOMIAL_FUNCTIONS_SETS(MPolynomialFunctionsZPCGenerator)
POLYNOMIAL_FUNCTIONS_SETS(MConjugateRootTheoremZPCGenerator)
POLYNOMIAL_FUNCTIONS_SETS(MDescartesRuleOfSignsZPCGenerator)
POLYNOMIAL_FUNCTIONS_SETS(MFundamentalTheoremAlgebraZPCGenerator)
POLYNOMIAL_FUNCTIONS_SETS(MPolynomialEquationsZPCGenerator)
POLYNOMIAL_FUNCTIONS_SETS(MRationalRootTheoremZPCGenerator)

#define POLYNOMIAL_FUNCTIONS_TOPIC(Class)                                                                             \
    BENCHMARK_TEMPLATE(BM_PolynomialFunctionsOwnOptionsSet, Class)                                                   \
        ->Apply(sequencebench::poolArg)                                                                               \
        ->Unit(benchmark::kMillisecond)                                                                               \
        ->UseRealTime();

POLYNOMIAL_FUNCTIONS_TOPIC(MConjugateRootTheoremZPCGenerator)
POLYNOMIAL_FUNCTIONS_TOPIC(MDescartesRuleOfSignsZPCGenerator)
POLYNOMIAL_FUNCTIONS_TOPIC(MFundamentalTheoremAlgebraZPCGenerator)
POLYNOMIAL_FUNCTIONS_TOPIC(MPolynomialEquationsZPCGenerator)
POLYNOMIAL_FUNCTIONS_TOPIC(MRationalRootTheoremZPCGenerator)

void BM_PolynomialFunctionsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MPolynomialFunctionsZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_PolynomialFunctionsSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Multiple-choice questions asking the factoring into linear factors (every
// skill, Hard, degrees 2 to 10, one irrational or imaginary zero given)
// built on the calling thread: how many perturbed polynomials each wrong
// factored form took before one split, and how often none did.
void BM_PolynomialFunctionsLinearFactorRetries(benchmark::State& state)
{
    ensureApplication();
    using Set = MPolynomialFunctionsZPCGenerator;
    std::array<uint64_t, Set::kFactorRetrySlots> counts = {};
    for (auto _ : state) {
        Set set;
        for (auto member : Set::Fields::skillMembers())
            set.*member = 1;
        set.m_factoringDifficulty = 2;
        set.m_minDegreeText = CString("2");
        set.m_maxDegreeText = CString("10");
        set.m_provideOne = 1;
        set.m_givenNumberText = CString("irrational or imaginary");
        set.m_findZeros = 0;
        set.m_factorCompletely = 1;
        set.m_factorToLinearOnly = 1;
        set.pushOptions();
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        for (int i = 0; i < kPolynomialQuestions; ++i) {
            if (!set.generateQuestion()) {
                state.SkipWithError("a question failed");
                return;
            }
        }
        for (size_t k = 0; k < counts.size(); ++k)
            counts[k] += set.factorRetryCounts()[k];
        flushDeferredDeletions();
    }
    uint64_t total = 0;
    for (uint64_t c : counts)
        total += c;
    const auto quantile = [&](double q) {
        uint64_t seen = 0;
        for (size_t k = 0; k < counts.size(); ++k) {
            seen += counts[k];
            if (total && double(seen) >= q * double(total))
                return double(k);
        }
        return 0.0;
    };
    double longest = 0;
    for (size_t k = 0; k + 1 < counts.size(); ++k) {
        if (counts[k])
            longest = double(k);
    }
    state.counters["retries_p50"] = quantile(0.5);
    state.counters["retries_p99"] = quantile(0.99);
    state.counters["retries_max"] = longest;
    state.counters["out_of_budget"] = total ? double(counts.back()) / double(total) : 0.0;
    state.counters["wrong_forms"] = double(total);
}

BENCHMARK(BM_PolynomialFunctionsLinearFactorRetries)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
