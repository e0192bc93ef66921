#pragma once
// The two plants behind ComputeCycle, for inputs that passed CheckInputs.
#include <string>

#include "cycle/cycle_inputs.h"
#include "cycle/cycle_result.h"
#include "thermo/property_model.h"

namespace cycle {

CycleResult ComputeSingleStage(const thermo::PropertyModel& model, const CycleInputs& inputs);
CycleResult ComputeTwoStage(const thermo::PropertyModel& model, const CycleInputs& inputs);

// compute() for the state `what`; the model's StateError becomes a
// CycleError naming that state.
template <class Compute>
thermo::State SolveState(const thermo::PropertyModel& model, const std::string& what,
                         Compute compute) {
  try {
    return compute();
  } catch (const thermo::StateError& error) {
    throw CycleError(what + " is beyond the " + std::string(model.Name()) +
                     " model's range: " + error.what());
  }
}

}  // namespace cycle
