#pragma once
// States of the cycle asked of either property model in the same way: the
// model is asked first; the classic model, which refuses (p, s), (p, h) and
// the liquid by (p, T), is answered from the states it does cover. The
// reference model's refusals stand.
//
// SI units as in thermo/property_model.h. Each function throws
// thermo::StateError naming the state when the model cannot give it.
#include "thermo/property_model.h"

namespace cycle {

// The saturated liquid (x = 0) or vapour (x = 1) at T or at p.
thermo::State SaturatedAtT(const thermo::PropertyModel& model, double T, double x);
thermo::State SaturatedAtP(const thermo::PropertyModel& model, double p, double x);

// The vapour at (p, T), T at or above the saturation temperature at p. A T
// within round-off of that temperature gives the saturated vapour.
thermo::State VapourAt(const thermo::PropertyModel& model, double p, double T);

// The liquid at (p, T), T at or below the saturation temperature at p. The
// classic model has no compressed liquid: it gives the saturated liquid at T
// (h = h'(T)), the usual approximation, with p kept as given.
thermo::State LiquidAt(const thermo::PropertyModel& model, double p, double T);

// The states at (p, s) and at (p, h) keep the s or h asked for; the model's
// own value at the state it found differs from it by the round-off of the
// inverse (below 1e-6 J/kg in h).
//
// The state at (p, s). Classic: the superheated vapour, found in T along the
// isobar between the saturation temperature and the highest vapour
// temperature; s below the saturated vapour's is refused (the classic model
// has no two-phase entropy).
thermo::State StateAtPS(const thermo::PropertyModel& model, double p, double s);

// The state at (p, h). Classic: inside the dome the mixture of the
// saturated phases at p by the lever rule, above it the superheated vapour
// found in T along the isobar; below the saturated liquid it is refused.
thermo::State StateAtPH(const thermo::PropertyModel& model, double p, double h);

} // namespace cycle
