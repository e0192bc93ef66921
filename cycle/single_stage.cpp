// The single-stage vapour-compression cycle. States (cycle_result.h):
//   1 suction, 2s isentropic discharge, 2 discharge, 3 condenser outlet,
//   4 evaporator inlet.
// Per kg of refrigerant: q0 = h1 - h4, w = h2 - h1, qk = h2 - h3, so that
// q0 + w = qk since the valve keeps h4 = h3. With the capacity Q0 the mass
// flow is m = Q0 / q0, the power P = m w and the heat rejected Qk = m qk.
#include "cycle/compression.h"
#include "cycle/input_checks.h"
#include "cycle/plant_states.h"
#include "cycle/stages.h"
#include "cycle/state_solver.h"

namespace cycle {

namespace {

using thermo::PropertyModel;
using thermo::State;

State CondenserOutlet(const PropertyModel& model, const CycleInputs& in, double pk)
{
    return SolveState(model, "the condenser outlet (state 3)", [&] {
        if (in.subcooling == 0)
            return SaturatedAtT(model, in.condensation_temperature, 0);
        return LiquidAt(model, pk, in.condensation_temperature - in.subcooling);
    });
}

} // namespace

CycleResult ComputeSingleStage(const PropertyModel& model, const CycleInputs& in)
{
    CheckSubcooledLiquid(model, in, in.condensation_temperature);
    const double p0 = EvaporationPressure(model, in);
    const double pk = CondensationPressure(model, in);
    const State s1 = Suction(model, in, p0, "the compressor suction (state 1)");
    const Compression compression = Compress(model, s1, pk, in.isentropic_efficiency, "compressor");
    const State s3 = CondenserOutlet(model, in, pk);
    const State s4 = SolveState(
        model, "the evaporator inlet (state 4)", [&] { return StateAtPH(model, p0, *s3.h); });

    CycleResult r;
    r.stages = 1;
    r.states = {MakeCycleState("1", "compressor suction", s1),
        MakeCycleState("2s", "isentropic discharge", compression.isentropic),
        MakeCycleState("2", "compressor discharge", compression.discharge),
        MakeCycleState("3", "condenser outlet", s3), MakeCycleState("4", "evaporator inlet", s4)};
    r.evaporation_pressure = p0;
    r.condensation_pressure = pk;
    r.q0 = *s1.h - *s4.h;
    r.w = *compression.discharge.h - *s1.h;
    r.qk = *compression.discharge.h - *s3.h;
    r.cop = r.q0 / r.w;
    const double mass_flow = in.capacity / r.q0;
    r.compressors = {CompressorFigures("compressor", s1, compression, mass_flow)};
    r.capacity = in.capacity;
    r.power = mass_flow * r.w;
    r.heat_rejected = mass_flow * r.qk;
    r.pressure_ratio = pk / p0;
    r.discharge_temperature = compression.discharge.T;
    r.evaporator_inlet_quality = s4.x.value_or(0);
    return r;
}

} // namespace cycle
