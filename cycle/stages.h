#pragma once
// The two plants behind ComputeCycle, for inputs that passed CheckInputs.
#include "cycle/cycle_inputs.h"
#include "cycle/cycle_result.h"
#include "thermo/property_model.h"

namespace cycle {

CycleResult ComputeSingleStage(const thermo::PropertyModel& model, const CycleInputs& inputs);
CycleResult ComputeTwoStage(const thermo::PropertyModel& model, const CycleInputs& inputs);

} // namespace cycle
