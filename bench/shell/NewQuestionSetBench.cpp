// From OK in the options panel of a new set to the set painted (target: under
// 300 ms for 30 questions on 2 cores): the generation under its progress
// dialog, the set appended, the undo snapshot, the window's lists and counts,
// and the pages drawn again and painted. Opening the panel is not counted.
// The main window works in a settings, data and home folder of its own.

#include "BenchSupport.h"

#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowUi.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_OptionsPanelOkToNewSetPainted(benchmark::State& state)
{
    const int quantity = int(state.range(0));
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    ensureApplication();
    globalObject.initialize();
    {
        MainWindow window;
        window.show();
        Ui::MainWindow& form = window.form();
        form.searchFilter->setText(QStringLiteral("arithmetic sequences"));
        QListWidgetItem* entry = form.listWidget->item(0);
        MDocument& document = globalObject.ensureDocument();

        for (auto _ : state) {
            document.reset();
            document.markChanged(false);
            QCoreApplication::processEvents();

            QElapsedTimer clock;
            bool pressed = false;
            // The panel is modal: it is answered from the event loop it runs,
            // once it is up.
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, &window, [&] {
                QWidget* panel = QApplication::activeModalWidget();
                auto* edit = panel ? panel->findChild<QLineEdit*>(QStringLiteral("quantity")) : nullptr;
                auto* ok = panel ? panel->findChild<QPushButton*>(QStringLiteral("ok")) : nullptr;
                if (!edit || !ok)
                    return;
                poll.stop();
                edit->setText(QString::number(quantity));
                pressed = true;
                clock.start();
                ok->click();
            });
            poll.start();
            window.on_listWidget_itemActivated(entry);
            QCoreApplication::processEvents();
            const qint64 elapsed = pressed ? clock.nsecsElapsed() : 0;
            state.SetIterationTime(double(elapsed) / 1e9);

            MScreenPage* page = form.scrollAreaWidgetContents->pageWidget(1);
            if (!pressed || document.questionCount() != quantity || !page || page->pageImage().isNull()) {
                state.SkipWithError("the panel was not answered or the set was not made");
                break;
            }
        }
        state.counters["questions"] = document.questionCount();
        document.reset();
        document.markChanged(false);
    }
    globalObject.shutdown();
}
BENCHMARK(BM_OptionsPanelOkToNewSetPainted)
    ->Arg(30)
    ->ArgNames({"questions"})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
