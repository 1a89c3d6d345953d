// Opening a long assignment in the main window, offscreen, as a user opens
// it: the time from the open to the first painted page, the resident memory
// after opening and after scrolling to the end, the peak, and one undo
// snapshot and one save of it. The file is the one ZPC_BENCH_LONG_FILE
// names (make one with `zpc-probe doc-new OUT --sets CLASS:25 ...`); the
// zoom is ZPC_BENCH_ZOOM (100 unless given). Without a file it is skipped.
// The peak is the process's own: run it alone, one zoom per process:
//   ZPC_BENCH_LONG_FILE=long.ov-zpc zpc_bench --benchmark_filter=LongFile
// Targets for a long file: first page under 1 s, resident memory under
// 400 MB after opening and after scrolling, peak under 600 MB.

#include "BenchSupport.h"

#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindow.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWaitLimitMs = 60000;
constexpr int kSettleMs = 200;
constexpr double kKibPerMib = 1024.0;

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when absent.
double statusMib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / kKibPerMib;
    }
    return 0;
}

// Notes when a widget has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until `done` or the limit; whether `done` came.
template <typename Done>
bool processUntil(const QElapsedTimer& clock, Done done)
{
    while (!done() && clock.elapsed() < kWaitLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void BM_LongFileOpenToFirstPaintedPage(benchmark::State& state)
{
    const QString path = qEnvironmentVariable("ZPC_BENCH_LONG_FILE");
    if (path.isEmpty() || !QFile::exists(path)) {
        state.SkipWithError("ZPC_BENCH_LONG_FILE names no file");
        return;
    }
    const int zoom = qEnvironmentVariableIsSet("ZPC_BENCH_ZOOM") ? qEnvironmentVariableIntValue("ZPC_BENCH_ZOOM") : 100;
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    ensureApplication();
    globalObject.initialize();
    for (auto _ : state) {
        MainWindow window;
        window.resize(1200, 900);
        window.show();
        auto* view = window.findChild<MScreenAssignment*>();
        auto* scrollArea = window.findChild<QScrollArea*>();
        if (!view || !scrollArea) {
            state.SkipWithError("no assignment view");
            break;
        }
        // The window restores its stored zoom once its event loop runs; the
        // zoom asked for comes after it.
        QElapsedTimer settle;
        settle.start();
        processUntil(settle, [&] { return settle.elapsed() > kSettleMs; });
        view->setZoom(zoom);
        settle.restart();
        processUntil(settle, [&] { return settle.elapsed() > kSettleMs; });
        if (view->zoom() != zoom) {
            state.SkipWithError("the zoom was not taken");
            break;
        }
        const double rssBefore = statusMib("VmRSS");

        QElapsedTimer clock;
        clock.start();
        if (!window.openFile(path)) {
            state.SkipWithError("the file did not open");
            break;
        }
        const double openedMs = double(clock.nsecsElapsed()) / 1e6;
        MScreenPage* first = view->pageWidget(1);
        PaintWatch watch;
        if (first)
            first->installEventFilter(&watch);
        const bool painted = first && processUntil(clock, [&] { return watch.painted && first->holdsImage(); });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!painted) {
            state.SkipWithError("the first page was not painted");
            break;
        }
        int rendered = 0;
        for (int page = 1; page <= view->pageWidgetCount(); ++page)
            rendered += view->pageWidget(page)->renderCount() > 0 ? 1 : 0;
        const double rssOpened = statusMib("VmRSS");
        const double peakOpened = statusMib("VmHWM");

        QScrollBar* bar = scrollArea->verticalScrollBar();
        for (int value = 0; value < bar->maximum(); value += bar->pageStep()) {
            bar->setValue(value);
            QCoreApplication::processEvents();
        }
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        const double rssScrolled = statusMib("VmRSS");

        QElapsedTimer step;
        step.start();
        const auto snapshot = window.takeDocumentSnapshot();
        const double snapshotMs = double(step.nsecsElapsed()) / 1e6;
        QByteArray saved;
        step.restart();
        globalObject.ensureDocument().saveToBytes(saved);
        const double saveMs = double(step.nsecsElapsed()) / 1e6;

        state.counters["pages"] = view->pageWidgetCount();
        state.counters["pages_rendered_at_open"] = rendered;
        state.counters["open_call_ms"] = openedMs;
        state.counters["rss_before_MiB"] = rssBefore;
        state.counters["rss_opened_MiB"] = rssOpened;
        state.counters["rss_scrolled_MiB"] = rssScrolled;
        state.counters["peak_opened_MiB"] = peakOpened;
        state.counters["peak_end_MiB"] = statusMib("VmHWM");
        state.counters["snapshot_ms"] = snapshotMs;
        state.counters["save_ms"] = saveMs;
        window.close();
    }
    globalObject.shutdown();
}
BENCHMARK(BM_LongFileOpenToFirstPaintedPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
