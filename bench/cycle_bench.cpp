// Timing of a whole refrigeration cycle: ComputeCycle for one stage and for
// two stages with an open flash intercooler, on each property model. The
// classic model answers (p, s) and (p, h) by searches along its isobars, the
// reference model directly; each compressor's line adds 12 states at (p, s)
// to the cycle's own. The counters carry the cycle's COP and
// its discharge temperature [degC], so a run shows what was timed.
#include <benchmark/benchmark.h>

#include "cycle/cycle.h"
#include "model/units.h"

namespace {

cycle::CycleInputs Inputs(int stages)
{
    cycle::CycleInputs in;
    in.evaporation_temperature = (stages == 1 ? -15 : -40) + kKelvinOffset;
    in.condensation_temperature = 35 + kKelvinOffset;
    in.superheat = 5;
    in.subcooling = 2;
    in.isentropic_efficiency = 0.8;
    in.capacity = 100e3;
    in.stages = stages;
    return in;
}

void ComputeCycle(benchmark::State& state, thermo::ModelKind kind, int stages)
{
    const thermo::PropertyModel& model = thermo::Model(kind);
    const cycle::CycleInputs in = Inputs(stages);
    cycle::CycleResult result;
    for (auto _ : state) {
        result = cycle::ComputeCycle(model, in);
        benchmark::DoNotOptimize(result.cop);
    }
    state.counters["COP"] = result.cop;
    state.counters["t2_degC"] = result.discharge_temperature - kKelvinOffset;
}

BENCHMARK_CAPTURE(ComputeCycle, Classic_OneStage, thermo::ModelKind::Classic, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputeCycle, Classic_TwoStages, thermo::ModelKind::Classic, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputeCycle, Reference_OneStage, thermo::ModelKind::Reference, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputeCycle, Reference_TwoStages, thermo::ModelKind::Reference, 2)
    ->Unit(benchmark::kMicrosecond);

} // namespace
