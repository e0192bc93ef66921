#pragma once
// What both adapters check at their edges: inputs and results are finite
// numbers, and every refusal names the state in the units people type.
#include <string>

#include "thermo/property_model.h"

namespace thermo {

// The inputs of a state in bar, degC, kJ/kg and kJ/(kg K) with up to 10
// significant digits and a full stop as separator: "p = 8 bar, t = 20 degC".
std::string DescribeInputs(InputPair pair, double first, double second);

// Throws StateError when either input is NaN or infinite.
void RequireFiniteInputs(InputPair pair, double first, double second);

// Throws StateError naming the inputs when a result of the state is NaN or
// infinite; the models promise finite results, this keeps the promise
// whatever a later change to them does.
void RequireFiniteState(const State& state, InputPair pair, double first, double second);

} // namespace thermo
