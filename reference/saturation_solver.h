#pragma once
// Vapour-liquid equilibrium on the equation of state: equal pressure and equal
// Gibbs energy of both phases. T [K], p [Pa], densities [kg/m3].

#include "reference/helmholtz.h"

namespace reference {

struct SaturationPoint {
    double T;
    double p;
    double rho_liquid;
    double rho_vapour;
};

// The equation's critical point, where the two phases meet: (Tc, rhoc) of
// the paper and the pressure of the equation there (a few Pa below the
// paper's rounded pc).
SaturationPoint CriticalPoint();

// The saturation pressure at kTripleTemperature [Pa], computed once.
double TriplePointPressure();

// Saturation at kTripleTemperature <= T <= kCriticalTemperature. Closer to Tc
// than kCriticalBand the phases are no longer told apart in double precision
// and the critical point is returned with the temperature T.
SaturationPoint SaturationAtT(double T);

// Saturation at the triple-point pressure <= p <= the critical pressure;
// above the equation's critical pressure the critical point is returned.
SaturationPoint SaturationAtP(double p);

// Temperature distance from Tc inside which SaturationAtT gives the critical
// point [K], and the last temperature below it that is solved.
inline constexpr double kCriticalBand = 1e-5;
inline constexpr double kCriticalBandStart = kReducingTemperature - kCriticalBand;

} // namespace reference
