#pragma once
// The classic model's own errors as the interface's StateError. The model
// raises ESearchError when a search cannot end and EMathError for a
// floating-point fault (model/model_error.h); both leave its results unset.
#include <string>

#include "model/model_error.h"
#include "thermo/property_model.h"
#include "thermo/state_checks.h"

namespace thermo::classic {

// Runs compute() and returns its state; a model error becomes a StateError
// that names the inputs and keeps the model's own message.
template <class Compute>
State RunGuarded(InputPair pair, double first, double second, Compute compute)
{
    try {
        return compute();
    } catch (const ESearchError& error) {
        throw StateError(DescribeInputs(pair, first, second)
            + ": the classic model cannot reach this state: " + error.what());
    } catch (const EMathError& error) {
        throw StateError(DescribeInputs(pair, first, second)
            + ": the classic model failed at this state: " + error.what());
    }
}

} // namespace thermo::classic
