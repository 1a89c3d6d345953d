// Additional questions for a seeded three-set assignment of 10 questions a
// set at factor 4 (different questions and additional questions both on):
// wall time of one run on workers (argument: the pool's thread count) and on
// the calling thread (0), with the counts accepted and wanted.

#include "BenchSupport.h"

#include "online/MVeyraAssignment.h"
#include "online/MVeyraGenerateAdditionalQuestionsThreadController.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraExportDocuments.h"
#include "view/svg/SvgAttributeTable.h"

#include <QSemaphore>

#include <benchmark/benchmark.h>

namespace veyraadditionalquestionsbench {

void BM_VeyraAdditionalQuestionsFactor4(benchmark::State& state)
{
    ensureApplication();
    initSvgAttributeTable();
    const int threads = int(state.range(0));
    const int savedThreads = QThreadPool::globalInstance()->maxThreadCount();
    if (threads > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({10, 10, 10}, 2027, true);

    int accepted = 0;
    int wanted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MVeyraAssignment assignment(*document);
        assignment.exportController().startSync();
        assignment.findIdenticalQuestions();
        auto identities = assignment.identities();
        state.ResumeTiming();

        MVeyraGenerateAdditionalQuestionsThreadController controller(&identities, true, true);
        for (const auto& set : assignment.sets())
            controller.addSet(set.get());
        QSemaphore done;
        QObject::connect(&controller, &MGeneratorThreadController::finished, &controller,
                         [&done](int, int) { done.release(); }, Qt::DirectConnection);
        if (threads == 0)
            controller.startSync();
        else
            controller.start();
        done.acquire();
        accepted = controller.completed();
        wanted = controller.total();
    }
    state.counters["accepted"] = accepted;
    state.counters["wanted"] = wanted;
    QThreadPool::globalInstance()->setMaxThreadCount(savedThreads);
}
BENCHMARK(BM_VeyraAdditionalQuestionsFactor4)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace veyraadditionalquestionsbench
