#pragma once
// The admissible inputs of a cycle on a property model. Each check throws
// CycleError with a message naming the input, its value and its range.
#include "cycle/cycle_inputs.h"
#include "thermo/property_model.h"

namespace cycle {

// Every input on its own and against the others: finite numbers, one or two
// stages, 0 < eta <= 1, superheat and subcooling not negative, Q0 > 0, t0
// and tk in the model's saturation range with t0 < tk, the suction vapour
// not above the model's highest temperature, tm (two stages) between t0
// and tk.
void CheckInputs(const thermo::PropertyModel& model, const CycleInputs& inputs);

// The liquid fed to the evaporator's valve at T_saturation - subcooling:
// within the model's range and above t0, so that it flashes in the valve.
void CheckSubcooledLiquid(
    const thermo::PropertyModel& model, const CycleInputs& inputs, double T_saturation);

} // namespace cycle
