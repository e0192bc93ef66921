#include "cli/cycle_request.h"

#include <cmath>
#include <string>

#include "cli/input_error.h"
#include "cli/state_request.h"
#include "model/units.h"

namespace cli {

namespace {

constexpr double kWattPerKilowatt = 1000;

enum class Input { T0, Tk, Superheat, Subcooling, Eta, Q0, Stages, Tm };

struct Name {
    std::string_view text;
    Input input;
    bool required;
};

constexpr Name kNames[] = {
    {"t0", Input::T0, true},
    {"tk", Input::Tk, true},
    {"superheat", Input::Superheat, true},
    {"subcooling", Input::Subcooling, true},
    {"eta", Input::Eta, true},
    {"q0", Input::Q0, true},
    {"stages", Input::Stages, false},
    {"tm", Input::Tm, false},
};

constexpr std::size_t kNameCount = std::size(kNames);

const Name& FindName(std::string_view name)
{
    for (const Name& candidate : kNames) {
        if (candidate.text == name)
            return candidate;
    }
    throw InputError("unknown name '" + std::string(name)
        + "' for a cycle (use t0, tk, superheat, subcooling, eta, q0, stages or tm)");
}

std::size_t IndexOf(Input input)
{
    return static_cast<std::size_t>(input);
}

int StageCount(std::string_view text, double value)
{
    if (value != 1 && value != 2)
        throw InputError("stages=" + std::string(text) + ": the number of stages is 1 or 2");
    return static_cast<int>(value);
}

// Names in the table's order, for the message about missing ones.
std::string MissingNames(const bool (&given)[kNameCount])
{
    std::string missing;
    for (const Name& name : kNames) {
        if (!name.required || given[IndexOf(name.input)])
            continue;
        if (!missing.empty())
            missing += ", ";
        missing += name.text;
    }
    return missing;
}

void Store(cycle::CycleInputs& inputs, Input input, std::string_view text, double value)
{
    switch (input) {
    case Input::T0:
        inputs.evaporation_temperature = value + kKelvinOffset;
        return;
    case Input::Tk:
        inputs.condensation_temperature = value + kKelvinOffset;
        return;
    case Input::Superheat:
        inputs.superheat = value;
        return;
    case Input::Subcooling:
        inputs.subcooling = value;
        return;
    case Input::Eta:
        inputs.isentropic_efficiency = value;
        return;
    case Input::Q0:
        // Past 1.8e305 kW the capacity in W is no longer a finite double.
        inputs.capacity = value * kWattPerKilowatt;
        if (!std::isfinite(inputs.capacity))
            throw InputError("q0=" + std::string(text) + ": '" + std::string(text)
                + "' is out of the range of numbers");
        return;
    case Input::Stages:
        inputs.stages = StageCount(text, value);
        return;
    case Input::Tm:
        inputs.intermediate_temperature = value + kKelvinOffset;
        return;
    }
}

} // namespace

cycle::CycleInputs ParseCycleRequest(std::span<const std::string_view> assignments)
{
    if (assignments.empty()) {
        throw InputError(
            "give the cycle's inputs, e.g. r717-props cycle t0=-10 tk=35 superheat=5 subcooling=3 "
            "eta=0.75 q0=100 (a cycle reads nothing from standard input)");
    }
    cycle::CycleInputs inputs;
    bool given[kNameCount] = {};
    for (const std::string_view text : assignments) {
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            throw InputError("'" + std::string(text) + "' is not NAME=VALUE, e.g. t0=-10");
        const std::string_view name = text.substr(0, equals);
        const std::string_view value = text.substr(equals + 1);
        const Name& found = FindName(name);
        bool& seen = given[IndexOf(found.input)];
        if (seen)
            throw InputError(std::string(name) + " is given twice");
        if (value.empty())
            throw InputError(std::string(name) + " has no value");
        Store(inputs, found.input, value, ParseValue(name, value));
        seen = true;
    }
    const std::string missing = MissingNames(given);
    if (!missing.empty()) {
        throw InputError(
            "missing " + missing + ": a cycle needs t0, tk, superheat, subcooling, eta and q0");
    }
    if (inputs.intermediate_temperature && inputs.stages != 2)
        throw InputError("tm is the intermediate temperature of two stages: give it with stages=2");
    return inputs;
}

} // namespace cli
