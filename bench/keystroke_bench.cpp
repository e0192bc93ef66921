// Keystroke to repainted chart for the heaviest entry: the last digit of 100
// typed into the saturation pressure field. "10" stands in the field; one
// iteration delivers the key "0" (the command runs once: 125 degC in the
// temperature field is out of range) and processes events until the chart has
// rendered its new marks. The Backspace that restores "10", and its render,
// are not timed.
#include "bench/window_bench_main.h"
#include "chart/chart.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// Waiting for a render gives up after this long, so that a chart that never
// paints ends the benchmark with an error instead of hanging it.
constexpr qint64 kRenderPatienceMs = 5000;

// Delivers one key to the field and processes events until the chart has
// rendered once more; false when it never does.
bool TypeAndRender(QWidget& field, const TChart& chart, Qt::Key key, const QString& text)
{
    const int before = chart.RenderCount();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &release);

    QElapsedTimer patience;
    patience.start();
    while (chart.RenderCount() == before) {
        if (patience.elapsed() > kRenderPatienceMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

bool WaitUntilActive(QWidget& window)
{
    QElapsedTimer patience;
    patience.start();
    while (!window.isActiveWindow()) {
        if (patience.elapsed() > kRenderPatienceMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void BM_KeystrokeToRepaintedChart(benchmark::State& state)
{
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!WaitUntilActive(form)) {
        state.SkipWithError("the main window never became active");
        return;
    }
    NumberEdit& field = *form.Edit1;
    const TChart& chart = *form.Chart1;
    field.setFocus();
    if (!TypeAndRender(field, chart, Qt::Key_1, u"1"_s)
        || !TypeAndRender(field, chart, Qt::Key_0, u"0"_s) || field.text() != u"10"_s) {
        state.SkipWithError("the field did not take \"10\" or the chart never rendered");
        return;
    }

    for (auto _ : state) {
        if (!TypeAndRender(field, chart, Qt::Key_0, u"0"_s)) {
            state.SkipWithError("the chart never rendered the new marks");
            break;
        }
        state.PauseTiming();
        const bool restored = TypeAndRender(field, chart, Qt::Key_Backspace, u"\b"_s);
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("the chart never rendered after Backspace");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_KeystrokeToRepaintedChart)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
