#include "reference/state_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "reference/input_checks.h"
#include "reference/transport.h"

namespace reference {
namespace {

void AddTransport(State& state, const EosProperties& properties)
{
    const double eta = Viscosity(properties.T, properties.rho);
    if (!std::isfinite(eta))
        return;
    state.eta = eta;
    if (!properties.compressible)
        return;
    // The enhancement's reference temperature is fixed: its factors are built
    // once and only read afterwards.
    static const double t_ref = ConductivityReferenceTemperature();
    static const TauFactors ref_factors(kReducingTemperature / t_ref);
    ConductivityInputs in;
    in.T = properties.T;
    in.rho = properties.rho;
    in.cp = properties.cp;
    in.cv = properties.cv;
    in.drho_dp = properties.drho_dp;
    in.drho_dp_at_Tref = DensityPressureDerivative(ref_factors, t_ref, properties.rho);
    in.eta = eta;
    const double lambda = ThermalConductivity(in);
    if (std::isfinite(lambda))
        state.lambda = lambda;
}

} // namespace

Phase SinglePhase(double T, double p, bool liquid_branch)
{
    if (T > kCriticalTemperature) {
        return p > kCriticalPressure ? Phase::Supercritical : Phase::Vapour;
    }
    return liquid_branch ? Phase::Liquid : Phase::Vapour;
}

State SinglePhaseState(const EosProperties& properties, Phase phase, double p)
{
    State state;
    state.phase = phase;
    state.T = properties.T;
    state.p = p;
    state.rho = properties.rho;
    state.h = properties.h;
    state.s = properties.s;
    state.u = properties.u;
    state.cv = properties.cv;
    state.w = properties.w;
    if (properties.compressible && std::isfinite(properties.cp))
        state.cp = properties.cp;
    // The transport correlations refuse states outside their own range (a
    // vanishing density, where the critical enhancement overflows): the state
    // is then an error like any other outside the model's range.
    try {
        AddTransport(state, properties);
    } catch (const std::domain_error& e) {
        throw StateError(
            "T = " + FormatValue(properties.T) + " K, p = " + FormatValue(p) + " Pa: " + e.what());
    }
    return state;
}

SaturationPair SaturatedPair(const SaturationPoint& point)
{
    const TauFactors factors(kReducingTemperature / point.T);
    SaturationPair pair;
    pair.liquid = SinglePhaseState(
        PropertiesAt(factors, point.T, point.rho_liquid), Phase::Liquid, point.p);
    pair.vapour = SinglePhaseState(
        PropertiesAt(factors, point.T, point.rho_vapour), Phase::Vapour, point.p);
    pair.liquid.x = 0.0;
    pair.vapour.x = 1.0;
    return pair;
}

State MixtureState(const SaturationPair& pair, double x)
{
    if (x == 0.0)
        return pair.liquid;
    if (x == 1.0)
        return pair.vapour;
    const State& l = pair.liquid;
    const State& v = pair.vapour;
    State state;
    state.phase = Phase::TwoPhase;
    state.T = l.T;
    state.p = l.p;
    state.rho = 1.0 / ((1.0 - x) / l.rho + x / v.rho);
    state.h = (1.0 - x) * l.h + x * v.h;
    state.s = (1.0 - x) * l.s + x * v.s;
    state.u = (1.0 - x) * l.u + x * v.u;
    state.x = x;
    return state;
}

} // namespace reference
