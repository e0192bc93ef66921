// The two-stage cycle with an open flash intercooler at the intermediate
// pressure pm = sqrt(p0 pk), or the saturation pressure of a given tm.
// States (cycle_result.h):
//   1 low-stage suction, 2s/2 low-stage discharge into the intercooler,
//   3 saturated vapour leaving the intercooler (high-stage suction),
//   4s/4 high-stage discharge, 5 saturated liquid leaving the condenser,
//   6 that liquid expanded to pm (into the intercooler), 7 liquid leaving
//   the intercooler (subcooled by the given subcooling, if any), 8 that
//   liquid expanded to p0 (evaporator inlet).
//
// The intercooler, adiabatic, with the low-stage flow mL and the high-stage
// flow mH. In: mL at h2 (low-stage discharge) and mH at h6 (from the
// condenser). Out: mH at h3 (vapour to the high stage) and mL at h7 (liquid
// to the evaporator). The mass balance mL + mH = mH + mL holds by
// construction; the energy balance
//   mL h2 + mH h6 = mH h3 + mL h7   gives   mH = mL (h2 - h7) / (h3 - h6).
// With mL = Q0 / (h1 - h8) and h8 = h7, h6 = h5 the whole plant balances:
//   Q0 + PL + PH = mL (h2 - h7) + mH (h4 - h3) = mH (h4 - h5) = Qk.
#include <cmath>

#include "cycle/compression.h"
#include "cycle/input_checks.h"
#include "cycle/plant_states.h"
#include "cycle/stages.h"
#include "cycle/state_solver.h"

namespace cycle {

namespace {

using thermo::PropertyModel;
using thermo::State;

struct Pressures {
    double p0 = 0, pm = 0, pk = 0;
    State intercooler_vapour; // state 3, the saturated vapour at pm
};

Pressures FindPressures(const PropertyModel& model, const CycleInputs& in)
{
    Pressures p;
    p.p0 = EvaporationPressure(model, in);
    p.pk = CondensationPressure(model, in);
    p.intercooler_vapour = SolveState(model, "the intercooler vapour (state 3)", [&] {
        if (in.intermediate_temperature)
            return SaturatedAtT(model, *in.intermediate_temperature, 1);
        return SaturatedAtP(model, std::sqrt(p.p0 * p.pk), 1);
    });
    p.pm = p.intercooler_vapour.p;
    return p;
}

State IntercoolerLiquid(const PropertyModel& model, const CycleInputs& in, const Pressures& p)
{
    return SolveState(model, "the intercooler liquid (state 7)", [&] {
        if (in.subcooling == 0)
            return SaturatedAtP(model, p.pm, 0);
        return LiquidAt(model, p.pm, p.intercooler_vapour.T - in.subcooling);
    });
}

} // namespace

CycleResult ComputeTwoStage(const PropertyModel& model, const CycleInputs& in)
{
    const Pressures p = FindPressures(model, in);
    CheckSubcooledLiquid(model, in, p.intercooler_vapour.T);
    const double eta = in.isentropic_efficiency;

    const State s1 = Suction(model, in, p.p0, "the low-stage suction (state 1)");
    const Compression low = Compress(model, s1, p.pm, eta, "low stage");
    const State& s3 = p.intercooler_vapour;
    const Compression high = Compress(model, s3, p.pk, eta, "high stage");
    const State s5 = SolveState(model, "the condenser outlet (state 5)",
        [&] { return SaturatedAtT(model, in.condensation_temperature, 0); });
    const State s6 = SolveState(
        model, "the intercooler inlet (state 6)", [&] { return StateAtPH(model, p.pm, *s5.h); });
    const State s7 = IntercoolerLiquid(model, in, p);
    const State s8 = SolveState(
        model, "the evaporator inlet (state 8)", [&] { return StateAtPH(model, p.p0, *s7.h); });

    const double h1 = *s1.h, h2 = *low.discharge.h, h3 = *s3.h, h4 = *high.discharge.h;
    const double h5 = *s5.h, h6 = *s6.h, h7 = *s7.h, h8 = *s8.h;
    const double m_low = in.capacity / (h1 - h8);
    const double m_high = m_low * (h2 - h7) / (h3 - h6);

    CycleResult r;
    r.stages = 2;
    r.states = {MakeCycleState("1", "low-stage suction", s1),
        MakeCycleState("2s", "low-stage isentropic discharge", low.isentropic),
        MakeCycleState("2", "low-stage discharge", low.discharge),
        MakeCycleState("3", "high-stage suction", s3),
        MakeCycleState("4s", "high-stage isentropic discharge", high.isentropic),
        MakeCycleState("4", "high-stage discharge", high.discharge),
        MakeCycleState("5", "condenser outlet", s5), MakeCycleState("6", "intercooler inlet", s6),
        MakeCycleState("7", "intercooler liquid outlet", s7),
        MakeCycleState("8", "evaporator inlet", s8)};
    r.compressors = {CompressorFigures("low stage", s1, low, m_low),
        CompressorFigures("high stage", s3, high, m_high)};
    r.evaporation_pressure = p.p0;
    r.condensation_pressure = p.pk;
    r.intermediate_pressure = p.pm;
    r.intermediate_temperature = s3.T;
    r.capacity = in.capacity;
    r.power = r.compressors[0].power + r.compressors[1].power;
    r.heat_rejected = m_high * (h4 - h5);
    r.q0 = h1 - h8;
    r.w = r.power / m_low;
    r.qk = r.heat_rejected / m_low;
    r.cop = in.capacity / r.power;
    r.pressure_ratio = p.pk / p.p0;
    r.discharge_temperature = high.discharge.T;
    r.evaporator_inlet_quality = s8.x.value_or(0);
    return r;
}

} // namespace cycle
