// Wall time of a set of 30 power-rule questions for each preset (one
// integer power or a constant, two integer powers, two rational powers),
// on the controller's workers (two threads) or on the calling thread; one
// refresh of the panel's samples; and the distractor codes a multiple-
// choice question tries before its four wrong choices are found.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=DifferentiationPowerRule

#include "SequenceBenchSupport.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptions.h"

namespace {

constexpr int kPowerRuleQuestions = 30;

void BM_DifferentiationPowerRuleSet(benchmark::State& state)
{
    sequencebench::runSet<MDifferentiationPowerRuleZPCGenerator>(state, kPowerRuleQuestions);
}

BENCHMARK(BM_DifferentiationPowerRuleSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DifferentiationPowerRuleSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MDifferentiationPowerRuleZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_DifferentiationPowerRuleSampleRefresh)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// 30 multiple-choice questions of the preset on the calling thread; the
// counters give the distractor codes tried per accepted question (four of
// them are the wrong choices kept) and the most any question tried.
void BM_DifferentiationPowerRuleCodesTried(benchmark::State& state)
{
    MDifferentiationPowerRuleZPCGenerator set;
    sequencebench::applyPreset(set, int(state.range(0)));
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    long long codes = 0;
    long long questions = 0;
    int most = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPowerRuleQuestions; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            benchmark::DoNotOptimize(question.get());
            if (!question)
                continue;
            codes += set.lastCodesTried();
            most = std::max(most, set.lastCodesTried());
            ++questions;
        }
    }
    state.counters["codesPerQuestion"] = questions ? double(codes) / double(questions) : 0.0;
    state.counters["mostCodes"] = most;
}

BENCHMARK(BM_DifferentiationPowerRuleCodesTried)
    ->ArgName("preset")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
