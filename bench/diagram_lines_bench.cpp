// The cost of the diagram's data when the window switches model: each family
// of lines of constant property and the seventeen curves, per model. The
// chart's box of each model is computed once before timing (it is kept for
// the life of the program).
#include <benchmark/benchmark.h>

#include "diagram/property_lines.h"
#include "diagram/reference_diagram.h"

namespace {

using thermo::ModelKind;

void BM_PropertyLines(benchmark::State& state, ModelKind model, LineFamily family)
{
    DiagramExtentOf(model);
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<PropertyLine> lines = PropertyLines(model, family);
        points = 0;
        for (const PropertyLine& line : lines)
            points += line.h.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK_CAPTURE(BM_PropertyLines, classic_isentropes, ModelKind::Classic, LineFamily::Isentrope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PropertyLines, classic_isochores, ModelKind::Classic, LineFamily::Isochore)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PropertyLines, classic_quality, ModelKind::Classic, LineFamily::Quality)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_PropertyLines, reference_isentropes, ModelKind::Reference, LineFamily::Isentrope)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PropertyLines, reference_isochores, ModelKind::Reference, LineFamily::Isochore)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PropertyLines, reference_quality, ModelKind::Reference, LineFamily::Quality)
    ->Unit(benchmark::kMillisecond);

void BM_DiagramCurves(benchmark::State& state, ModelKind model)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DiagramCurves(model));
}
BENCHMARK_CAPTURE(BM_DiagramCurves, classic, ModelKind::Classic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DiagramCurves, reference, ModelKind::Reference)->Unit(benchmark::kMillisecond);

} // namespace
