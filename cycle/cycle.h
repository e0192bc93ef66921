#pragma once
// Refrigeration cycles of ammonia on a property model: the single-stage
// vapour-compression cycle and the two-stage cycle with an open flash
// intercooler. The inputs, states and figures are in SI units
// (cycle_inputs.h, cycle_result.h); the state numbering is in cycle_result.h.
#include "cycle/cycle_inputs.h"
#include "cycle/cycle_result.h"
#include "thermo/property_model.h"

namespace cycle {

// Throws CycleError naming the input when an input is out of range, or the
// state when the cycle leaves the model's range (a discharge above the
// model's highest temperature). Never returns a non-finite figure.
CycleResult ComputeCycle(const thermo::PropertyModel& model, const CycleInputs& inputs);

} // namespace cycle
