// Wall time of a set of 30 questions for each preset of the
// derivative-by-the-definition and indefinite-integral types, on the
// controller's workers (two threads) or on the calling thread; one refresh
// of each panel's samples; and the effort behind each question: the
// distractor codes tried per accepted question and, for integrals whose
// integrand is always rewritten, the build attempts per question.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter='DifferentiationDefinition|IntegrationIndefinite'

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptions.h"

namespace {

constexpr int kCalculusQuestions = 30;

void BM_DifferentiationDefinitionSet(benchmark::State& state)
{
    sequencebench::runSet<MDifferentiationDefinitionZPCGenerator>(state, kCalculusQuestions);
}

BENCHMARK(BM_DifferentiationDefinitionSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DifferentiationDefinitionSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDifferentiationDefinitionZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_DifferentiationDefinitionSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Every kind allowed: the codes each accepted question took.
void BM_DifferentiationDefinitionCodesPerQuestion(benchmark::State& state)
{
    MDifferentiationDefinitionZPCGenerator set;
    MDifferentiationDefinitionZPCOptionValues values;
    values.m_nNotationFormat = MDifferentiationDefinitionZPCOptionValues::Either;
    values.m_bSquare = values.m_bFullQuadratic = values.m_bRoot = values.m_bQuotient = 1;
    set.setOptionValues(values);
    set.pushOptions();
    threadSrand(1);
    double codes = 0;
    double questions = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalculusQuestions; ++i) {
            if (set.generateQuestion()) {
                codes += set.lastCodesTried();
                ++questions;
            }
        }
    }
    state.counters["codes_per_question"] = questions > 0 ? codes / questions : 0;
}

BENCHMARK(BM_DifferentiationDefinitionCodesPerQuestion)->Unit(benchmark::kMillisecond);

void BM_IntegrationIndefiniteSet(benchmark::State& state)
{
    sequencebench::runSet<MIntegrationIndefiniteZPCGenerator>(state, kCalculusQuestions);
}

BENCHMARK(BM_IntegrationIndefiniteSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_IntegrationIndefiniteSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MIntegrationIndefiniteZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_IntegrationIndefiniteSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The integrand always rewritten, with two terms (0), three (1) or any
// number (2) of integer and negative-exponent terms: build attempts and
// codes per accepted question.
void BM_IntegrationIndefiniteRewrittenEffort(benchmark::State& state)
{
    using Values = MIntegrationIndefiniteZPCOptionValues;
    MIntegrationIndefiniteZPCGenerator set;
    Values values;
    values.m_nComplexity = state.range(0) == 0 ? Values::TwoTerms
                           : state.range(0) == 1 ? Values::ThreeTerms
                                                 : Values::AnyTerms;
    values.m_bNegativeExponents = 1;
    values.m_nRewriteIntegrand = Values::RewriteAlways;
    set.setOptionValues(values);
    set.pushOptions();
    threadSrand(1);
    double attempts = 0;
    double codes = 0;
    double questions = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalculusQuestions; ++i) {
            if (set.generateQuestion()) {
                attempts += set.lastEffort().buildAttempts;
                codes += set.lastEffort().codesTried;
                ++questions;
            }
        }
    }
    state.counters["attempts_per_question"] = questions > 0 ? attempts / questions : 0;
    state.counters["codes_per_question"] = questions > 0 ? codes / questions : 0;
}

BENCHMARK(BM_IntegrationIndefiniteRewrittenEffort)->ArgName("terms")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
