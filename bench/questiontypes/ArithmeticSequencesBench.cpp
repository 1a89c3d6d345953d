// Wall time of a set of 30 arithmetic sequence questions for each preset, on
// the controller's workers (two threads) or on the calling thread, and of one
// refresh of the options panel's samples.

#include "SequenceBenchSupport.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCGenerator.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"

namespace {

constexpr int kQuestions = 30;

void BM_ArithmeticSequencesSet(benchmark::State& state)
{
    sequencebench::runSet<MArithmeticSequencesZPCGenerator>(state, kQuestions);
}

BENCHMARK(BM_ArithmeticSequencesSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ArithmeticSequencesSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MArithmeticSequencesZPCGenerator>(state, 1);
}

BENCHMARK(BM_ArithmeticSequencesSampleRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
