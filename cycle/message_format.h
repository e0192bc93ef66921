#pragma once
// Numbers in the cycle's error messages, in the units people type: up to 10
// significant digits with a full stop as separator, whatever the locale.
#include <string>

namespace cycle {

std::string FormatNumber(double value);

// A temperature [K] as "-40 degC".
std::string DegC(double T);

// A pressure [Pa] as "1.02 bar".
std::string Bar(double p);

} // namespace cycle
