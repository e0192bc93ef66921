#pragma once
// A state's quantities as r717-props shows them, in its output units: p [bar],
// t [degC], rho [kg/m3], v [m3/kg], h and u [kJ/kg], s, cp and cv
// [kJ/(kg K)], w [m/s], eta [Pa s], lambda [W/(m K)], x [-].
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "thermo/property_model.h"

namespace cli {

struct ShownQuantity {
    std::string_view name;
    std::string_view unit;
    std::optional<double> value; // empty where the model has no value
};

inline constexpr std::size_t kShownQuantityCount = 13;

std::array<ShownQuantity, kShownQuantityCount> ShownQuantities(const thermo::State& state);

// "liquid", "vapour", "two-phase" or "supercritical".
std::string_view PhaseName(thermo::Phase phase);

// A finite number with up to 10 significant digits, shortest form, "." as the
// separator whatever the locale; -0 is written as 0.
void AppendNumber(std::string& out, double value);

} // namespace cli
