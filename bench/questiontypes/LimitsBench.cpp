// Wall time of a set of 30 questions of each limit type for each preset,
// with a blank plane and its key's curve (easy, hard) or the function's
// graph (medium), on the controller's workers (two threads) or on the
// calling thread; and one refresh of each panel's samples. The hard preset
// of the removable-discontinuity type signs its questions by form and
// holds two of them; its run signs them by hash and adds the scaled and
// product forms (options no control sets) to make thirty.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Limits

#include "SequenceBenchSupport.h"
#include "questiontypes/limits/MLimitsAtHolesZPCGenerator.h"
#include "questiontypes/limits/MLimitsBasicZPCGenerator.h"

namespace {

constexpr int kLimitQuestions = 30;

template <class Set>
void runLimitsSet(benchmark::State& state)
{
    ensureApplication();
    Set prototype;
    const int preset = int(state.range(0));
    sequencebench::applyPreset(prototype, preset);
    auto* panel = prototype.options();
    panel->m_bBlankGraph = 1;
    panel->m_bFunctionGraph = preset == 1 ? 1 : 0;
    if constexpr (requires { panel->m_bTrigHashSignature; }) {
        if (preset == 2) {
            panel->m_bTrigHashSignature = 1;
            panel->m_bTrigMedium = 1;
            panel->m_bTrigHard = 1;
        }
    }
    prototype.pullOptions();
    sequencebench::runCopies(state, prototype, kLimitQuestions, state.range(1) != 0);
}

void BM_LimitsBasicSet(benchmark::State& state)
{
    runLimitsSet<MLimitsBasicZPCGenerator>(state);
}

BENCHMARK(BM_LimitsBasicSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LimitsAtHolesSet(benchmark::State& state)
{
    runLimitsSet<MLimitsAtHolesZPCGenerator>(state);
}

BENCHMARK(BM_LimitsAtHolesSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LimitsBasicSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLimitsBasicZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_LimitsBasicSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LimitsAtHolesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MLimitsAtHolesZPCGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_LimitsAtHolesSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
