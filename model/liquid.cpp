#include "model/liquid.h"

#include <cmath>

#include "model/fpu_guard.h"
#include "model/power_of.h"
#include "model/saturation.h"
#include "model/transport_units.h"
#include "model/units.h"
#include "model/vapor.h"

namespace {

// Saturated-liquid density, ln(rho' / 235 kg/m3) = S / theta with
// theta = T / 405.55 (extended, not rounded as on the vapour-pressure curve),
// tau = 1 - theta and
// S = c0 tau^0.33 + (c1 tau + c2) + c3 tau^0.5 + c4 tau^1.5 + c5 tau^2,
// summed in that order. Rows: exponent of tau, coefficient.
constexpr long double kDensityScale = 235.0L; // kg/m3
struct DensityTerm {
    long double exponent;
    long double coefficient;
};
constexpr DensityTerm kLeadingTerm = {0.33L, 1.10484655069672L};
constexpr long double kLinearCoefficient = -2.23194134650021L;
constexpr long double kDensityConstant = 0.00472440970494858L;
constexpr DensityTerm kDensityTerms[]
    = {{0.5L, 1.050511963688L}, {1.5L, 0.312964751070467L}, {2.0L, -0.229050856224262L}};

double LiquidDensityOf(double T)
{
    const long double theta = T / kClassicCriticalTemperature;
    const long double tau = 1.0L - theta;
    long double sum = kLeadingTerm.coefficient * PowerOfUnchecked(tau, kLeadingTerm.exponent)
        + (kLinearCoefficient * tau + kDensityConstant);
    for (const DensityTerm& term : kDensityTerms)
        sum += term.coefficient * PowerOfUnchecked(tau, term.exponent);
    const double e = static_cast<double>(std::exp(sum / theta));
    return static_cast<double>(e * kDensityScale);
}

// Quintics in T [K] for the viscosity [1e-8 Pa s] and the conductivity
// [1e-4 W/(m K)] (transport_units.h), coefficients d0..d5:
// S = d2 T^2 + (d1 T + d0), then + d3 T^3, + d4 T^4, + d5 T^5, rounded to
// double. The terms reach 10^7 and cancel to about 10^4, so the order and
// the extended precision matter.
using Quintic = long double[6];
constexpr Quintic kViscosityQuintic = {1798047.65324211L, -25736.3860865682L, 150.701333415491L,
    -0.44505489642404L, 0.00065941556602267L, -3.91526748339368e-7L};
constexpr Quintic kConductivityQuintic = {112767.331043L, -1677.73661754L, 10.6024376487L,
    -0.0335754796108L, 5.28635377649e-5L, -3.32186529683e-8L};

double QuinticOf(double T, const Quintic& d)
{
    long double sum = d[2] * IntegralPower(T, 2) + (d[1] * T + d[0]);
    for (unsigned long i = 3; i <= 5; ++i)
        sum += d[i] * IntegralPower(T, i);
    return static_cast<double>(sum);
}

// Half-width of the central difference of the vapour-pressure curve [K] and
// the full width as the double nearest to 0.0005.
constexpr long double kHalfWidth = 0.00025L;
constexpr double kFullWidth = 0.0005;
constexpr long double kPascalPerKilopascal = 1000.0L;

} // namespace

double LiquidDensity(double T)
{
    const FpuGuard guard;
    return guard.Checked(LiquidDensityOf(T));
}

// Clausius-Clapeyron: h' = h'' - T (dp/dT) (v'' - v'), with dp/dT in kPa/K
// by a central difference over +-0.00025 K, v in m3/kg, h in kJ/kg.
double LiquidEnthalpy(double T)
{
    const FpuGuard guard;
    const double ps = SaturationPressure(T);
    const double h_vapour = VaporEnthalpy(ps, T);
    const double p_above = SaturationPressure(static_cast<double>(T + kHalfWidth));
    const double p_below = SaturationPressure(static_cast<double>(T - kHalfWidth));
    double difference = static_cast<double>(static_cast<long double>(p_above) - p_below);
    difference = static_cast<double>(difference / kPascalPerKilopascal);
    const double v_liquid = static_cast<double>(1.0L / LiquidDensityOf(T));
    const double v_vapour = VaporSpecificVolume(ps, T);
    const long double slope_term = (difference / static_cast<long double>(kFullWidth)) * T;
    return guard.Checked(static_cast<double>(
        h_vapour - slope_term * (static_cast<long double>(v_vapour) - v_liquid)));
}

double LiquidViscosity(double T)
{
    const FpuGuard guard;
    return guard.Checked(static_cast<double>(QuinticOf(T, kViscosityQuintic) / kViscosityDivisor));
}

double LiquidConductivity(double T)
{
    const FpuGuard guard;
    return guard.Checked(
        static_cast<double>(QuinticOf(T, kConductivityQuintic) / kConductivityDivisor));
}
