#pragma once
// Density of one phase from temperature and pressure. T [K], p [Pa],
// densities [kg/m3].

#include "reference/helmholtz.h"

namespace reference {

// Densities above this are outside the equation's range at every temperature
// it covers: p(kMaximumDensity, T) exceeds kMaximumPressure from the triple
// point to 725 K.
inline constexpr double kMaximumDensity = 1100.0;

// The root of p(T, rho) = p in (lo, hi), where p(T, lo) <= p <= p(T, hi) and
// the pressure rises through the interval: Newton's method from `guess`,
// falling back to bisection whenever a step leaves the bracket or the slope
// is not positive. Throws StateError if the bracket does not hold.
double DensityInBracket(
    const TauFactors& factors, double T, double p, double lo, double hi, double guess);

// The stable density at (T, p) for the branch the caller has decided:
//   vapour: 0 < rho <= rho_limit, rho_limit the saturated vapour density or,
//           above Tc, kMaximumDensity;
//   liquid: rho_limit <= rho, rho_limit the saturated liquid density.
// A pressure beyond the limit's own (rounding at the saturation line, or the
// critical band of SaturationAtT) gives the limit density.
// A positive `guess` (a nearby state's density) replaces the built-in start.
double VapourDensity(
    const TauFactors& factors, double T, double p, double rho_limit, double guess = 0);
double LiquidDensity(
    const TauFactors& factors, double T, double p, double rho_limit, double guess = 0);

} // namespace reference
