#pragma once
// The main() of the benchmarks that need the window: one application object
// living in main() (a static one would be destroyed at exit after Qt's own
// globals, and crash there), on Qt's offscreen platform unless a display is
// asked for, so that the figures do not depend on a display server.
#include "ui/application.h"

#include <benchmark/benchmark.h>

inline int RunWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
