// Speed of the batch calculator: input lines to JSON lines in a memory
// buffer, parsing, model and formatting included, on the reference model and
// on the classic model at the same superheated-vapour states. Goals: at least
// 100 000 states/s on the reference model, and the reference model taking at
// most 1.5 times the classic model's time (counter time_ratio of the last
// benchmark). Run the Release build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "model/saturation.h"
#include "model/units.h"
#include "thermo/property_model.h"

namespace {

// p = 1..10 bar in steps of 1 bar, t from 5 K above the saturation
// temperature to 150 degC in steps of 5 K: about 250 vapour states that both
// models cover.
std::vector<std::string> VapourLines()
{
    std::vector<std::string> lines;
    for (int bar = 1; bar <= 10; ++bar) {
        const double tsat = SaturationTemperature(bar * kPascalPerBar) - kKelvinOffset;
        for (double t = tsat + 5; t <= 150; t += 5) {
            char line[64];
            std::snprintf(line, sizeof line, "p=%d t=%.2f", bar, t);
            lines.emplace_back(line);
        }
    }
    return lines;
}

const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = VapourLines();
    return lines;
}

// One pass over the lines into out, which keeps its capacity. Returns the
// number of failed lines, which must be 0.
int Pass(const thermo::PropertyModel& model, std::string& out)
{
    out.clear();
    int failed = 0;
    for (const std::string& line : Lines()) {
        if (cli::ProcessLine(line, model, true, out) != cli::LineOutcome::Done)
            ++failed;
    }
    return failed;
}

void StatesPerSecond(benchmark::State& bench, thermo::ModelKind kind)
{
    const thermo::PropertyModel& model = thermo::Model(kind);
    std::string out;
    out.reserve(1 << 20);
    if (Pass(model, out) != 0) {
        bench.SkipWithError("a benchmark state failed");
        return;
    }
    for (auto _ : bench) {
        Pass(model, out);
        benchmark::DoNotOptimize(out.data());
    }
    bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * Lines().size()));
}

BENCHMARK_CAPTURE(StatesPerSecond, reference, thermo::ModelKind::Reference)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StatesPerSecond, classic, thermo::ModelKind::Classic)
    ->Unit(benchmark::kMicrosecond);

// Both models in turn in each iteration, so that the ratio of their times
// comes from the same stretch of machine load.
void ReferenceOverClassic(benchmark::State& bench)
{
    using Clock = std::chrono::steady_clock;
    const thermo::PropertyModel& reference = thermo::Model(thermo::ModelKind::Reference);
    const thermo::PropertyModel& classic = thermo::Model(thermo::ModelKind::Classic);
    std::string out;
    out.reserve(1 << 20);
    if (Pass(reference, out) != 0 || Pass(classic, out) != 0) {
        bench.SkipWithError("a benchmark state failed");
        return;
    }
    Clock::duration referenceTime {};
    Clock::duration classicTime {};
    for (auto _ : bench) {
        const Clock::time_point start = Clock::now();
        Pass(reference, out);
        const Clock::time_point middle = Clock::now();
        Pass(classic, out);
        classicTime += Clock::now() - middle;
        referenceTime += middle - start;
        benchmark::DoNotOptimize(out.data());
    }
    bench.counters["time_ratio"] = std::chrono::duration<double>(referenceTime).count()
        / std::chrono::duration<double>(classicTime).count();
}

BENCHMARK(ReferenceOverClassic)->Unit(benchmark::kMillisecond);

} // namespace
