// Export of a seeded 100-question assignment for the online service, half
// of the questions with graphs: one job per question on the global pool at
// 1, 2 and 4 threads, and the same jobs on the calling thread as with the
// MultiThreaded preference 0. Wall time per export, images made per second
// and the compressed bytes of the distinct images.

#include "BenchSupport.h"

#include "online/MExportToVeyraThreadController.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraExportDocuments.h"
#include "view/svg/SvgAttributeTable.h"

#include <QSemaphore>

#include <benchmark/benchmark.h>

namespace veyraexportbench {

constexpr int kSets = 4;
constexpr int kQuestionsPerSet = 25;
constexpr uint32_t kSeed = 2026;

int imageItems(const MVeyraQuestionExport& record)
{
    int images = 0;
    const auto count = [&images](const MVeyraMathItem* item) { images += item && item->isImage() ? 1 : 0; };
    count(record.prompt());
    for (bool freeResponse : {true, false}) {
        for (bool withAnswer : {false, true})
            count(record.part(freeResponse, withAnswer));
    }
    for (int i = 0; i < MVeyraQuestionExport::kChoiceSlots; ++i)
        count(record.choice(i));
    return images;
}

// Argument 0: on the calling thread; otherwise the pool's thread count.
void BM_VeyraExportAssignment(benchmark::State& state)
{
    ensureApplication();
    initSvgAttributeTable();
    const int threads = int(state.range(0));
    const int savedThreads = QThreadPool::globalInstance()->maxThreadCount();
    if (threads > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    std::unique_ptr<MDocument> document =
        veyraexportdocs::exportDocument(std::vector<int>(kSets, kQuestionsPerSet), kSeed, true);

    int64_t images = 0;
    int64_t gzipBytes = 0;
    int distinct = 0;
    int questions = 0;
    for (auto _ : state) {
        MVeyraAssignment assignment(*document);
        MExportToVeyraThreadController& controller = assignment.exportController();
        if (threads == 0) {
            controller.startSync();
        } else {
            QSemaphore ended;
            QObject::connect(
                &controller, &MExportToVeyraThreadController::finished, &controller, [&ended] { ended.release(); },
                Qt::DirectConnection);
            controller.start();
            ended.acquire();
        }
        state.PauseTiming();
        assignment.registerImages();
        questions = 0;
        int made = 0;
        for (const auto& set : assignment.sets()) {
            for (const auto& record : set->questions()) {
                made += imageItems(*record);
                ++questions;
            }
        }
        images += made;
        distinct = int(assignment.images().size());
        gzipBytes = 0;
        for (const MVeyraImage* image : assignment.images())
            gzipBytes += image->gzip().size();
        state.ResumeTiming();
    }
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(savedThreads);
    state.counters["questions"] = double(questions);
    state.counters["images_per_s"] = benchmark::Counter(double(images), benchmark::Counter::kIsRate);
    state.counters["distinct_images"] = double(distinct);
    state.counters["gzip_bytes"] = double(gzipBytes);
}
BENCHMARK(BM_VeyraExportAssignment)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace veyraexportbench
