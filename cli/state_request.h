#pragma once
// Two NAME=VALUE assignments as an input pair of the state interface.
//
// Names and units: p pressure [bar, absolute], t temperature [degC],
// h specific enthalpy [kJ/kg], s specific entropy [kJ/(kg K)], x vapour
// quality [-, 0..1]. The pairs p+t, p+h, p+s, p+x and t+x are read in either
// order; values become SI units (Pa, K, J/kg, J/(kg K)).
#include <cstddef>
#include <span>
#include <string_view>

#include "cli/input_error.h"
#include "thermo/property_model.h"

namespace cli {

struct StateRequest {
    thermo::InputPair pair = thermo::InputPair::PT;
    double first = 0; // SI, in the order of the pair's name
    double second = 0;
};

// Throws InputError for anything but exactly two well-formed assignments of
// two different names forming a supported pair with finite values.
StateRequest ParseRequest(std::span<const std::string_view> assignments);

// The error for a number of assignments other than two.
InputError WrongCount(std::size_t count);

// A finite decimal number ("8", "-3.5", "+2", ".5", "1e5"); throws InputError
// naming the quantity otherwise (text, nan, inf, out of range).
double ParseValue(std::string_view name, std::string_view text);

} // namespace cli
