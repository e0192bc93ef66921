// The program's start-up as main() performs it, up to the first painted
// frame: the diagram's curves started on their second thread, the main window
// created, taking them, shown, and the event loop run until the chart has
// rendered. The two information windows are made after that frame, as main()
// makes them, outside the timed part. The application object exists already
// (one per process), as it does before main() creates the windows. Reports
// the process's peak resident memory after the runs as max_rss_MiB.
#include "bench/window_bench_main.h"
#include "ui/about_window.h"
#include "ui/app_settings.h"
#include "ui/application.h"
#include "ui/diagram_prefetch.h"
#include "ui/form2.h"
#include "ui/main_window.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <sys/resource.h>

namespace {

// A first frame that takes longer than this is a failure, not a figure.
constexpr qint64 kFirstFrameDeadlineMs = 10000;

double PeakResidentMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

void BM_ProgramStartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        {
            StartDiagramPrefetch(StoredModel());
            TForm1 form;
            form.show();
            QElapsedTimer deadline;
            deadline.start();
            while (form.Chart1->RenderCount() == 0 && deadline.elapsed() < kFirstFrameDeadlineMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (form.Chart1->RenderCount() == 0) {
                state.SkipWithError("the chart was never painted");
                break;
            }
            state.PauseTiming();
            TForm2 form2(&form);
            TAbout about(&form);
            form.SetInformationWindows(form2, about);
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["max_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
