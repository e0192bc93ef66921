#pragma once
// The density search of the vapour equation of state: the specific volume of
// vapour at a pressure on one isotherm.
#include "model/vapor_eos.h"

// Specific volume [m3/kg] at pressure p [Pa] on the isotherm, bit for bit the
// volume of the literal step-halving scan (see density_search.cpp). No
// floating-point guard of its own; it tests the flags of the caller's guard at
// checkpoints. Throws ESearchError for p <= 0, for a temperature that is not
// positive, and for a state outside the vapour region, where the literal scan
// would never end.
double SearchSpecificVolume(const EosIsotherm& isotherm, double p);

// The end of the isotherm's vapour branch [kg/m3]: the lowest density at
// which dp/drho of the equation of state falls to 0 (the spinodal), or
// kLargestVapourDensity if there is none below it. Up to there the pressure
// rises with the density.
double VaporBranchEnd(const EosIsotherm& isotherm);
inline constexpr double kLargestVapourDensity = 1000.0;  // kg/m3, above any vapour of the model
