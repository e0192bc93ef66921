#include "reference/single_phase.h"

#include "reference/ancillary.h"
#include "reference/density_solver.h"
#include "reference/eos_properties.h"
#include "reference/reference_state.h"
#include "reference/saturation_solver.h"

namespace reference {
namespace {

// The ancillary saturation pressure is within 2e-4 of the equation's from the
// triple point to Tc; a pressure more than five times that away from it is
// on a known side of the saturation line without solving for it.
constexpr double kAncillaryMargin = 1e-3;

bool UsableVapourLimit(const TauFactors& factors, double T, double p, double rho)
{
    const PressurePoint at = PressureAt(factors, T, rho);
    return at.p >= p && at.dp_drho > 0;
}

bool UsableLiquidLimit(const TauFactors& factors, double T, double p, double rho)
{
    const PressurePoint at = PressureAt(factors, T, rho);
    return at.p <= p && at.dp_drho > 0;
}

PhaseDensity FromSaturation(
    const TauFactors& factors, double T, double p, Branch branch, double guess)
{
    const SaturationPoint sat = SaturationAtT(T);
    if (branch == Branch::Stable) {
        if (p == sat.p)
            return {sat.rho_vapour, false, true};
        branch = p < sat.p ? Branch::Vapour : Branch::Liquid;
    }
    if (branch == Branch::Vapour) {
        if (p >= sat.p)
            return {sat.rho_vapour, false, false};
        return {VapourDensity(factors, T, p, sat.rho_vapour, guess), false, false};
    }
    if (p <= sat.p)
        return {sat.rho_liquid, true, false};
    return {LiquidDensity(factors, T, p, sat.rho_liquid, guess), true, false};
}

} // namespace

PhaseDensity DensityAtTP(const TauFactors& factors, double T, double p, Branch branch, double guess)
{
    if (T >= kCriticalTemperature) {
        // One branch above Tc; exactly at Tc a state above the critical pressure
        // counts as liquid, like the states below Tc at that pressure.
        const bool liquid = T == kCriticalTemperature && p > kCriticalPressure;
        return {VapourDensity(factors, T, p, kMaximumDensity, guess), liquid, false};
    }
    const double p_ancillary = AncillarySaturationPressure(T);
    const bool clearly_vapour = p < p_ancillary * (1.0 - kAncillaryMargin);
    const bool clearly_liquid = p > p_ancillary * (1.0 + kAncillaryMargin);
    if (clearly_vapour && branch != Branch::Liquid) {
        const double limit = AncillaryVapourDensity(T) * kMolarMass;
        if (UsableVapourLimit(factors, T, p, limit)) {
            return {VapourDensity(factors, T, p, limit, guess), false, false};
        }
    }
    if (clearly_liquid && branch != Branch::Vapour) {
        const double limit = AncillaryLiquidDensity(T) * kMolarMass;
        if (UsableLiquidLimit(factors, T, p, limit)) {
            return {LiquidDensity(factors, T, p, limit, guess), true, false};
        }
    }
    return FromSaturation(factors, T, p, branch, guess);
}

} // namespace reference
