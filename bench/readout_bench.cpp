// One pointer move over the chart up to the repainted chart: the state
// under the pointer evaluated on the model, the crosshair and the readout
// box moved, and the chart's paint from its cached image. The pointer moves
// back and forth along a line through the vapour region and the dome; each
// move waits for the next paint of a widget.
#include "bench/window_bench_main.h"
#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "ui/main_window.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QMouseEvent>

namespace {

constexpr qint64 kPaintPatienceMs = 5000;

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

bool MoveAndPaint(TChart& chart, const PaintCounter& counter, QPoint position)
{
    const int before = counter.paints;
    QMouseEvent move(QEvent::MouseMove, position, chart.mapToGlobal(position), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    QElapsedTimer patience;
    patience.start();
    while (counter.paints == before) {
        if (patience.elapsed() > kPaintPatienceMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void BM_PointerMoveToRepaintedChart(benchmark::State& state, thermo::ModelKind kind)
{
    TForm1 form;
    form.SetActiveModel(kind);
    form.show();
    QApplication::setActiveWindow(&form);
    TChart& chart = *form.Chart1;
    QElapsedTimer patience;
    patience.start();
    while (chart.RenderCount() == 0 && patience.elapsed() < kPaintPatienceMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The chart's own paint and those of the crosshair and the box count.
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    const int y = chart.LeftAxis()->ValueToPixel(3.0);
    const int left = chart.BottomAxis()->ValueToPixel(700.0);
    const int right = chart.BottomAxis()->ValueToPixel(1700.0);
    int x = left;
    int step = 3;
    for (auto _ : state) {
        if (!MoveAndPaint(chart, counter, QPoint(x, y))) {
            state.SkipWithError("the chart was never repainted");
            break;
        }
        x += step;
        if (x < left || x > right)
            step = -step;
    }
    qApp->removeEventFilter(&counter);
    form.SetActiveModel(thermo::ModelKind::Classic);
}

} // namespace

BENCHMARK_CAPTURE(BM_PointerMoveToRepaintedChart, classic, thermo::ModelKind::Classic)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PointerMoveToRepaintedChart, reference, thermo::ModelKind::Reference)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
