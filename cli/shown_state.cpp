#include "cli/shown_state.h"

#include <charconv>
#include <cmath>

#include "model/units.h"

namespace cli {

namespace {

constexpr double kKilo = 1000;
constexpr int kSignificantDigits = 10;

std::optional<double> Scaled(const std::optional<double>& value, double divisor)
{
    if (!value)
        return std::nullopt;
    return *value / divisor;
}

} // namespace

std::array<ShownQuantity, kShownQuantityCount> ShownQuantities(const thermo::State& state)
{
    std::array<ShownQuantity, kShownQuantityCount> shown = {{
        {"p", "bar", state.p / kPascalPerBar},
        {"t", "degC", state.T - kKelvinOffset},
        {"rho", "kg/m3", state.rho},
        {"v", "m3/kg", state.v},
        {"h", "kJ/kg", Scaled(state.h, kKilo)},
        {"s", "kJ/(kg K)", Scaled(state.s, kKilo)},
        {"u", "kJ/kg", Scaled(state.u, kKilo)},
        {"cp", "kJ/(kg K)", Scaled(state.cp, kKilo)},
        {"cv", "kJ/(kg K)", Scaled(state.cv, kKilo)},
        {"w", "m/s", state.w},
        {"eta", "Pa s", state.eta},
        {"lambda", "W/(m K)", state.lambda},
        {"x", "-", state.x},
    }};
    // A value that is not a number has no place in the output.
    for (ShownQuantity& quantity : shown) {
        if (quantity.value && !std::isfinite(*quantity.value))
            quantity.value.reset();
    }
    return shown;
}

std::string_view PhaseName(thermo::Phase phase)
{
    switch (phase) {
    case thermo::Phase::Liquid:
        return "liquid";
    case thermo::Phase::Vapour:
        return "vapour";
    case thermo::Phase::TwoPhase:
        return "two-phase";
    case thermo::Phase::Supercritical:
        return "supercritical";
    }
    return "vapour";
}

void AppendNumber(std::string& out, double value)
{
    if (value == 0)
        value = 0;
    char digits[32];
    const auto result = std::to_chars(
        digits, digits + sizeof digits, value, std::chars_format::general, kSignificantDigits);
    out.append(digits, result.ptr);
}

} // namespace cli
