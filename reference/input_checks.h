#pragma once
// Range checks of the inputs of the public functions (reference_state.h):
// each throws StateError with a message naming the value, its unit and the
// admissible range.

#include <string>

namespace reference {

// "2e+09" style text of a number for messages (six significant digits).
std::string FormatValue(double value);

// Finite and within the triple point and kMaximumTemperature.
void CheckTemperature(double T);
// Finite, positive and at most kMaximumPressure.
void CheckPressure(double p);
// Finite and within [0, 1].
void CheckQuality(double x);
// Finite; `name` and `unit` label the message (enthalpy, entropy).
void CheckFinite(const char* name, double value, const char* unit);

// For the saturation functions: T at most kCriticalTemperature; p between
// the triple-point pressure and kCriticalPressure.
void CheckSaturationTemperature(double T);
void CheckSaturationPressure(double p, double triple_pressure);

} // namespace reference
