#pragma once
// The stable single-phase density at (T, p), with the phase decided against
// the saturation pressure below Tc. T [K], p [Pa], rho [kg/m3].

#include "reference/helmholtz.h"

namespace reference {

enum class Branch {
    Stable, // the stable phase at (T, p)
    Liquid, // the liquid branch, for callers that know T < Tsat(p)
    Vapour, // the vapour branch, for callers that know T > Tsat(p)
};

struct PhaseDensity {
    double rho;
    bool liquid;        // on the liquid branch (below Tc)
    bool on_saturation; // Stable only: p equals the saturation pressure of T
};

// `factors` are those of tau = Tc / T. Above Tc the branch is ignored. A
// forced branch whose side of the saturation line rounding has crossed gets
// the saturated density of that branch. A positive `guess` starts the
// iteration (callers stepping along an isobar pass the last density).
PhaseDensity DensityAtTP(
    const TauFactors& factors, double T, double p, Branch branch, double guess = 0);

} // namespace reference
