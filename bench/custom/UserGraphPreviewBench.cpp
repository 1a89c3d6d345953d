// The insert-graph dialog's preview follows every keystroke in a command
// row: the plane is built, every command drawn, the stacked preview laid
// out and painted (target: median under 30 ms a keystroke on two cores).
// One benchmark per command; the counters give the median and the slowest
// keystroke in milliseconds.

#include "BenchSupport.h"

#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "view/MPrintableWidget.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace usergraphpreviewbench {

struct UserGraphPreviewCase
{
    const char* command;
    bool radians; // x from -12 to 12 radians, y from -1 to 3
};

const UserGraphPreviewCase kUserGraphPreviewCases[] = {
    {"circle(2, 1, 3)", false},
    {"system(y < x+1, y >= -2x)", false},
    {"sin(2x)/x", true},
    {"xx - 2", false},
    {"x = (y+2)(y-1)(y-3)/2", false},
    {"y < -x/2 + 1", false},
    {"triangle(4, 4, 5, -5, -3, 3)", false},
    {"line(-5, -4, 7, 3)", false},
    {"ellipse(2, 2, 4, 2)", false},
    {"arc(2, 2, 5, 180, 270)", false},
    {"shadebetween(e^-xx, 0, -3, 0)", false},
    {"system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", false},
    {"1/(1+e^-2.0x)", false},
};

// Takes back the field's last character and types it again, in turn: each
// redraw is of a text the user has just typed, painted as the screen
// would paint it.
void measureUserGraphKeystrokes(benchmark::State& state, QLineEdit* field, MPrintableWidget* preview)
{
    preview->resize(397, 408);
    QImage painted(preview->size(), QImage::Format_ARGB32_Premultiplied);
    const QString full = field->text();
    const QString shorter = full.left(full.size() - 1);
    std::vector<double> times;
    bool complete = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        complete = !complete;
        field->setText(complete ? full : shorter);
        preview->render(&painted);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(painted.constBits());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["worst_ms"] = times.back();
    }
}

void BM_UserGraphPreviewKeystroke(benchmark::State& state)
{
    ensureApplication();
    const UserGraphPreviewCase& c = kUserGraphPreviewCases[state.range(0)];
    state.SetLabel(c.command);
    MAddGraphToQuestionDlg dialog;
    if (c.radians) {
        dialog.findChild<QComboBox*>(QStringLiteral("xUnits"))->setCurrentIndex(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("xMin"))->setValue(-12);
        dialog.findChild<QSpinBox*>(QStringLiteral("xMax"))->setValue(12);
        dialog.findChild<QSpinBox*>(QStringLiteral("yMin"))->setValue(-1);
        dialog.findChild<QSpinBox*>(QStringLiteral("yMax"))->setValue(3);
    }
    QLineEdit* field = dialog.questionElements()->rowAt(0)->textField();
    MPrintableWidget* preview = dialog.questionPartPreview();
    field->setText(QString::fromUtf8(c.command));
    measureUserGraphKeystrokes(state, field, preview);
}
BENCHMARK(BM_UserGraphPreviewKeystroke)
    ->DenseRange(0, int(std::size(kUserGraphPreviewCases)) - 1)
    ->Unit(benchmark::kMillisecond);

// The same keystroke with every command of the table on one plane (the
// sine curve on the decimal axis): the redraw runs them all.
void BM_UserGraphPreviewKeystrokeAllCommands(benchmark::State& state)
{
    ensureApplication();
    MAddGraphToQuestionDlg dialog;
    MUserGraphElementListWidget* list = dialog.questionElements();
    const int count = int(std::size(kUserGraphPreviewCases));
    while (list->rowCount() < count)
        list->addElementWidget();
    for (int i = 0; i < count; ++i)
        list->rowAt(i)->textField()->setText(QString::fromUtf8(kUserGraphPreviewCases[i].command));
    QLineEdit* field = list->rowAt(0)->textField();
    MPrintableWidget* preview = dialog.questionPartPreview();
    measureUserGraphKeystrokes(state, field, preview);
}
BENCHMARK(BM_UserGraphPreviewKeystrokeAllCommands)->Unit(benchmark::kMillisecond);

} // namespace usergraphpreviewbench
