#pragma once
// The density search of the vapour equation of state: the specific volume of
// vapour at a pressure on one isotherm.
#include "model/vapor_eos.h"

// Specific volume [m3/kg] at pressure p [Pa] on the isotherm, bit for bit the
// volume of the literal scan that steps the density up by 0.1 kg/m3 and
// divides the step by ten after every overshoot (density_search.cpp). No
// floating-point guard of its own; it tests the flags of the caller's guard
// at checkpoints. Throws ESearchError where the literal scan would never end
// (p <= 0, a pressure above every rising stretch of the isotherm below
// 1000 kg/m3 -- a liquid state --, a tolerance finer than the spacing of
// doubles) and for a temperature that is not positive.
double SearchSpecificVolume(const EosIsotherm& isotherm, double p);
