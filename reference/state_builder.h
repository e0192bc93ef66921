#pragma once
// Public states (reference_state.h) from the equation's properties: the
// phase rule, the transport properties and the two-phase mixture.

#include "reference/eos_properties.h"
#include "reference/reference_state.h"
#include "reference/saturation_solver.h"

namespace reference {

// Phase of a single-phase state: above Tc it is supercritical when p exceeds
// the critical pressure and vapour otherwise (a gas that no compression at
// that temperature condenses, named by the lower pressure); at and below Tc
// the branch decides, so that a liquid compressed past the critical pressure
// stays a liquid.
Phase SinglePhase(double T, double p, bool liquid_branch);

// The state at (T, rho) with every single-phase property, viscosity and
// thermal conductivity, and the pressure p that it was solved for (the
// equation reproduces p only to its rounding, large in a stiff liquid).
// Where (dp/drho)_T vanishes cp and the thermal conductivity diverge and are
// left empty. A state the transport correlations refuse is a StateError.
State SinglePhaseState(const EosProperties& properties, Phase phase, double p);

// Both saturated phases of a saturation point.
SaturationPair SaturatedPair(const SaturationPoint& point);

// The state of quality x on a saturation pair: the saturated liquid for
// x = 0, the saturated vapour for x = 1, the mixture in between, whose
// volume, h, s and u are the mass-weighted means of the phases'.
State MixtureState(const SaturationPair& pair, double x);

} // namespace reference
