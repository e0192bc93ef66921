#pragma once
// States on an isobar from enthalpy or entropy: the two-phase split by the
// lever rule below the critical pressure, and the single-phase temperature by
// a safeguarded Newton iteration otherwise. The public entry points are
// StatePH and StatePS (reference_state.h); this is their common solver.

#include "reference/reference_state.h"

namespace reference {

enum class IsobarProperty { Enthalpy, Entropy };

State StateOnIsobar(double p, double value, IsobarProperty property);

} // namespace reference
