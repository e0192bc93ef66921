#pragma once
// The NAME=VALUE arguments of "r717-props cycle" as the cycle's inputs.
//
// Names and units: t0 evaporation, tk condensation and tm intermediate
// saturation temperature [degC]; superheat and subcooling [K]; eta the
// compressors' isentropic efficiency [-]; q0 the refrigerating capacity
// [kW]; stages 1 or 2. All but stages and tm are required; tm only with
// stages=2. The values become SI units (cycle_inputs.h); their ranges are
// checked by the cycle itself, against the model.
#include <span>
#include <string_view>

#include "cycle/cycle_inputs.h"

namespace cli {

// Throws InputError for a name that is not one of the above, a name given
// twice, an argument that is not NAME=VALUE, a value that is not a finite
// number, a required name missing, stages other than 1 or 2, or tm without
// stages=2.
cycle::CycleInputs ParseCycleRequest(std::span<const std::string_view> assignments);

} // namespace cli
