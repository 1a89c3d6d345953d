// The custom-question editor (targets on 2 cores: the first editor built in
// under 150 ms; from a keystroke's text change to the preview rebuilt under
// 30 ms median and 60 ms at the 95th percentile). The keystrokes are those
// that type the ten examples into the question, answer and choice editors
// of an open editor, one character at a time (example 10 with its work
// figure attached).

#include "BenchSupport.h"

#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "model/MExpQuestion.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

void BM_CustomEditorFirstConstruction(benchmark::State& state)
{
    ensureApplication();
    double first = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        MCustomQuestionGenerator set;
        benchmark::DoNotOptimize(set.options());
        if (first < 0)
            first = double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        flushDeferredDeletions();
        state.ResumeTiming();
    }
    // The first editor of the run also builds what all editors share.
    state.counters["first_ms"] = first;
}
BENCHMARK(BM_CustomEditorFirstConstruction)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CustomEditorKeystrokeToPreview(benchmark::State& state)
{
    ensureApplication();
    const char* const editors[] = {"questionText", "answerText", "choiceAText", "choiceBText", "choiceCText",
                                   "choiceDText"};
    std::vector<double> perKey;
    for (auto _ : state) {
        MCustomQuestionGenerator set;
        MCustomQuestionOptions* panel = set.options();
        set.pushOptions();
        panel->show();
        QCoreApplication::processEvents();
        for (int k = 1; k <= MCustomQuestionOptions::kExampleCount; ++k) {
            MCustomQuestionData example;
            MCustomQuestionOptions::writeExample(k, example);
            if (example.m_bQuestionHasGraph) {
                // Example 10 is typed with its work figure attached, as the
                // Example button leaves it: every key redraws the plane.
                MCustomQuestionOptions::writeExample(k, *panel);
                panel->updateData(false);
            }
            const CString* texts[] = {&example.m_strQuestion,  &example.m_strAnswer,    &example.m_strChoices[0],
                                      &example.m_strChoices[1], &example.m_strChoices[2], &example.m_strChoices[3]};
            for (size_t e = 0; e < std::size(editors); ++e) {
                auto* edit = panel->findChild<QPlainTextEdit*>(QLatin1String(editors[e]));
                edit->clear();
                const QString text = texts[e]->toQString();
                for (QChar c : text) {
                    QElapsedTimer clock;
                    clock.start();
                    // The text change runs the live preview before it returns.
                    edit->insertPlainText(QString(c));
                    perKey.push_back(double(clock.nsecsElapsed()) / 1e6);
                }
            }
        }
        panel->hide();
    }
    std::sort(perKey.begin(), perKey.end());
    if (!perKey.empty()) {
        state.counters["keys"] = double(perKey.size());
        state.counters["median_ms"] = perKey[perKey.size() / 2];
        state.counters["p95_ms"] = perKey[std::min(perKey.size() - 1, perKey.size() * 95 / 100)];
        state.counters["max_ms"] = perKey.back();
    }
    flushDeferredDeletions();
}
BENCHMARK(BM_CustomEditorKeystrokeToPreview)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
