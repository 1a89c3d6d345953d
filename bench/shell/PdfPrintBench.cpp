// A PDF of a 20-page assignment through the print command's device path
// (target: under 1 s on 2 cores): page counts, layout and drawing of every
// page, and the file written. The argument is the answer mode: 3 prints the
// assignment alone, 0 adds its answer sheet. The main window works in a
// settings, data and home folder of its own.

#include "BenchSupport.h"

#include "model/DocumentTestSupport.h"
#include "model/MDocument.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindow.h"
#include "view/MPrintOptionsDlg.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kAssignmentPages = 20;

// Sets of the test type until the questions fill the pages.
void fillAssignment(MDocument& document, int pages)
{
    constexpr int kSetSize = 60;
    constexpr int kMaxOperand = 999;
    constexpr int kMaxSets = 40;
    for (int i = 0; i < kMaxSets && std::ceil(document.measureLength(false, false)) < pages; ++i) {
        document.appendSet(testSetOf(kSetSize, kMaxOperand));
        document.renumber();
    }
    // One set too many can spill onto another page: take questions off the
    // last set until the length is right.
    while (document.setCount() > 0 && std::ceil(document.measureLength(false, false)) > pages) {
        MGenerator* last = document.setAt(document.setCount() - 1);
        if (last->questionCount() <= 1)
            break;
        last->removeLastQuestion();
        document.renumber();
    }
}

void BM_PdfOfTwentyPageAssignment(benchmark::State& state)
{
    const int answerMode = int(state.range(0));
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    ensureApplication();
    useTwoPoolWorkers();
    globalObject.initialize();
    {
        MainWindow window;
        MDocument& document = globalObject.ensureDocument();
        document.reset();
        fillAssignment(document, kAssignmentPages);
        document.markChanged(false);
        const int assignmentPages = document.printPageCount(MPrintOptionsDlg::NoAnswers, true);
        if (assignmentPages != kAssignmentPages) {
            state.SkipWithError("the assignment is not 20 pages long");
            return;
        }

        MPrintOptionsDlg options(&window);
        auto* toPrint = options.findChild<QComboBox*>(QStringLiteral("toPrint"));
        auto* ansFormat = options.findChild<QComboBox*>(QStringLiteral("ansFormat"));
        toPrint->setCurrentIndex(answerMode == MPrintOptionsDlg::NoAnswers ? 1 : 0);
        ansFormat->setCurrentIndex(answerMode == MPrintOptionsDlg::NoAnswers ? 0 : answerMode);
        const QString pdf = home.filePath(QStringLiteral("bench.pdf"));

        for (auto _ : state) {
            QFile::remove(pdf);
            QElapsedTimer clock;
            clock.start();
            {
                QPdfWriter writer(pdf);
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                window.printToDevice(&writer, options, 1, 0);
            }
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            if (QFileInfo(pdf).size() <= 0) {
                state.SkipWithError("no PDF was written");
                break;
            }
        }
        state.counters["pages"] = document.printPageCount(options.answerMode(), true);
        state.counters["questions"] = document.questionCount();
        document.reset();
        document.markChanged(false);
    }
}

} // namespace

BENCHMARK(BM_PdfOfTwentyPageAssignment)->Arg(3)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
