#pragma once
// The states both plants share: the evaporation and condensation pressures
// and the compressor suction, each refused with the state's name.
#include <string>

#include "cycle/cycle_inputs.h"
#include "thermo/property_model.h"

namespace cycle {

// compute() for the state `what`; the model's StateError becomes a
// CycleError naming that state.
template <class Compute>
thermo::State SolveState(
    const thermo::PropertyModel& model, const std::string& what, Compute compute)
{
    try {
        return compute();
    } catch (const thermo::StateError& error) {
        throw CycleError(what + " is beyond the " + std::string(model.Name())
            + " model's range: " + error.what());
    }
}

// p0 and pk [Pa]: the saturation pressures at t0 and at tk.
double EvaporationPressure(const thermo::PropertyModel& model, const CycleInputs& inputs);
double CondensationPressure(const thermo::PropertyModel& model, const CycleInputs& inputs);

// The (first) compressor's suction at p0: the saturated vapour at t0 without
// superheat, else the vapour at t0 + superheat.
thermo::State Suction(const thermo::PropertyModel& model, const CycleInputs& inputs, double p0,
    const std::string& what);

} // namespace cycle
