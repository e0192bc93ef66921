// The diagram's costs: the start-up of the main window up to its first
// painted frame, the diagram's point lists alone, and one full render of the
// filled chart at the design size of the chart area.
#include "bench/window_bench_main.h"
#include "diagram/diagram_points.h"
#include "diagram/series_set.h"
#include "ui/application.h"
#include "ui/main_window.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>

#include <memory>

namespace {

// Design size of the chart area, Chart1 (758 x 616).
constexpr int kChartWidth = 758;
constexpr int kChartHeight = 616;
// A first frame that takes longer than this is a failure, not a figure.
constexpr qint64 kFirstFrameDeadlineMs = 10000;

// Construct the window (its creation runs the diagram), show it, and let the
// event loop run until the chart has rendered once.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        form->show();
        QElapsedTimer deadline;
        deadline.start();
        while (form->Chart1->RenderCount() == 0 && deadline.elapsed() < kFirstFrameDeadlineMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (form->Chart1->RenderCount() == 0) {
            state.SkipWithError("the chart was never painted");
            break;
        }
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DiagramCurves(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DiagramCurves());
}
BENCHMARK(BM_DiagramCurves)->Unit(benchmark::kMillisecond);

// The configured chart with the diagram, rendered into an image through the
// panel's rendering entry.
void BM_FullChartRender(benchmark::State& state)
{
    TChart chart;
    const DiagramSeriesSet set = ConfigureDiagramChart(chart);
    GenerateDiagramPoints([&set](int curve, double x, double y) {
        DiagramSeries(set, kDiagramCurveNames[static_cast<std::size_t>(curve)])
            ->AddPoint(x, y, QString(), clDefault);
    });
    chart.resize(kChartWidth, kChartHeight);
    QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        chart.RenderTo(&image, {0, 0, kChartWidth, kChartHeight});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullChartRender)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
