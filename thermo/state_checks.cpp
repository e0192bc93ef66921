#include "thermo/state_checks.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "model/units.h"

namespace thermo {

namespace {

constexpr double kJoulePerKilojoule = 1000;

struct InputName {
    const char* name;
    const char* unit;
    double (*to_shown)(double);
};

constexpr InputName kPressure {"p", "bar", [](double p) { return p / kPascalPerBar; }};
constexpr InputName kTemperature {"t", "degC", [](double T) { return T - kKelvinOffset; }};
constexpr InputName kEnthalpy {"h", "kJ/kg", [](double h) { return h / kJoulePerKilojoule; }};
constexpr InputName kEntropy {"s", "kJ/(kg K)", [](double s) { return s / kJoulePerKilojoule; }};
constexpr InputName kQuality {"x", "", [](double x) { return x; }};

struct PairNames {
    InputName first;
    InputName second;
};

PairNames NamesOf(InputPair pair)
{
    switch (pair) {
    case InputPair::PT:
        return {kPressure, kTemperature};
    case InputPair::PH:
        return {kPressure, kEnthalpy};
    case InputPair::PS:
        return {kPressure, kEntropy};
    case InputPair::PX:
        return {kPressure, kQuality};
    case InputPair::TX:
        return {kTemperature, kQuality};
    }
    return {kPressure, kTemperature};
}

void AppendInput(std::string& text, const InputName& input, double value)
{
    text += input.name;
    text += " = ";
    if (!std::isfinite(value)) {
        text += "(not a finite number)";
        return;
    }
    char digits[32];
    const auto result = std::to_chars(
        digits, digits + sizeof digits, input.to_shown(value), std::chars_format::general, 10);
    text.append(digits, result.ptr);
    if (*input.unit != '\0') {
        text += ' ';
        text += input.unit;
    }
}

} // namespace

std::string DescribeInputs(InputPair pair, double first, double second)
{
    const PairNames names = NamesOf(pair);
    std::string text;
    AppendInput(text, names.first, first);
    text += ", ";
    AppendInput(text, names.second, second);
    return text;
}

void RequireFiniteInputs(InputPair pair, double first, double second)
{
    if (!std::isfinite(first) || !std::isfinite(second))
        throw StateError(DescribeInputs(pair, first, second) + ": inputs must be finite numbers");
}

void RequireFiniteState(const State& state, InputPair pair, double first, double second)
{
    bool finite = std::isfinite(state.T) && std::isfinite(state.p);
    for (const std::optional<double>& value : {state.rho, state.v, state.h, state.s, state.u,
             state.cp, state.cv, state.w, state.eta, state.lambda, state.x}) {
        if (value && !std::isfinite(*value))
            finite = false;
    }
    if (!finite)
        throw StateError(DescribeInputs(pair, first, second)
            + ": the model gave a non-finite result for this state");
}

} // namespace thermo
