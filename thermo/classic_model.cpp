#include "thermo/classic_model.h"

#include <string>

#include "model/liquid.h"
#include "model/saturation.h"
#include "model/vapor.h"
#include "thermo/classic_errors.h"
#include "thermo/classic_ranges.h"
#include "thermo/state_checks.h"

namespace thermo {

namespace {

using namespace classic;

// The model gives enthalpy in kJ/kg and entropy in kJ/(kg K).
constexpr double kJoulePerKilojoule = 1000;

constexpr const char* kCoverage
    = "the classic model covers saturation by p (0.5-100 bar) or t (-46.51-124.95 degC) and "
      "superheated vapour by p and t (up to 226.85 degC); use the reference model for other states";

[[noreturn]] void Refuse(InputPair pair, double first, double second, const char* reason)
{
    throw StateError(DescribeInputs(pair, first, second) + ": " + reason + "; " + kCoverage);
}

bool InPressureRange(double p)
{
    return p >= kMinPressure && p <= kMaxPressure;
}

bool InSaturationTemperatureRange(double T)
{
    return T >= kMinTemperature && T <= kMaxSaturationTemperature;
}

// The saturated liquid at (p, T) on the curve: the liquid correlations are
// functions of T alone and give no entropy, internal energy or caloric
// derivatives.
State SaturatedLiquid(double p, double T)
{
    State state;
    state.phase = Phase::Liquid;
    state.p = p;
    state.T = T;
    state.rho = LiquidDensity(T);
    state.v = 1 / *state.rho;
    state.h = LiquidEnthalpy(T) * kJoulePerKilojoule;
    state.eta = LiquidViscosity(T);
    state.lambda = LiquidConductivity(T);
    state.x = 0.0;
    return state;
}

// The vapour at (p, T), saturated or superheated; u = h - p v.
State Vapour(double p, double T)
{
    State state;
    state.phase = Phase::Vapour;
    state.p = p;
    state.T = T;
    state.v = VaporSpecificVolume(p, T);
    state.rho = 1 / *state.v;
    state.h = VaporEnthalpy(p, T) * kJoulePerKilojoule;
    state.s = VaporEntropy(p, T) * kJoulePerKilojoule;
    state.u = *state.h - p * *state.v;
    state.eta = VaporViscosity(p, T);
    state.lambda = VaporConductivity(p, T);
    return state;
}

State Saturated(double p, double T, double x)
{
    if (x == 0)
        return SaturatedLiquid(p, T);
    State state = Vapour(p, T);
    state.x = 1.0;
    return state;
}

bool IsSaturationQuality(double x)
{
    return x == 0 || x == 1;
}

State ByPressureAndQuality(double p, double x)
{
    if (!IsSaturationQuality(x))
        Refuse(InputPair::PX, p, x, "x must be 0 or 1");
    if (!InPressureRange(p))
        Refuse(InputPair::PX, p, x, "p is out of range");
    return Saturated(p, SaturationTemperature(p), x);
}

State ByTemperatureAndQuality(double T, double x)
{
    if (!IsSaturationQuality(x))
        Refuse(InputPair::TX, T, x, "x must be 0 or 1");
    if (!InSaturationTemperatureRange(T))
        Refuse(InputPair::TX, T, x, "t is out of range");
    return Saturated(SaturationPressure(T), T, x);
}

// The window's vapour rule: p not above the saturation pressure at T, and T
// not below the saturation temperature at p. Above 124.95 degC only the
// pressure range bounds p.
State ByPressureAndTemperature(double p, double T)
{
    if (!InPressureRange(p))
        Refuse(InputPair::PT, p, T, "p is out of range");
    if (T < kMinTemperature || T > kMaxVapourTemperature)
        Refuse(InputPair::PT, p, T, "t is out of range");
    if (T <= kMaxSaturationTemperature && p > SaturationPressure(T))
        Refuse(InputPair::PT, p, T, "p is above the saturation pressure at t (a liquid state)");
    if (T < SaturationTemperature(p))
        Refuse(InputPair::PT, p, T, "t is below the saturation temperature at p (a liquid state)");
    return Vapour(p, T);
}

State Compute(InputPair pair, double first, double second)
{
    switch (pair) {
    case InputPair::PX:
        return ByPressureAndQuality(first, second);
    case InputPair::TX:
        return ByTemperatureAndQuality(first, second);
    case InputPair::PT:
        return ByPressureAndTemperature(first, second);
    case InputPair::PH:
        Refuse(pair, first, second, "states by p and h are not covered");
    case InputPair::PS:
        Refuse(pair, first, second, "states by p and s are not covered");
    }
    Refuse(pair, first, second, "unknown input pair");
}

} // namespace

State ClassicModel::Update(InputPair pair, double first, double second) const
{
    RequireFiniteInputs(pair, first, second);
    State state
        = classic::RunGuarded(pair, first, second, [&] { return Compute(pair, first, second); });
    RequireFiniteState(state, pair, first, second);
    return state;
}

} // namespace thermo
