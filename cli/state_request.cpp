#include "cli/state_request.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "model/units.h"

namespace cli {

namespace {

constexpr double kJoulePerKilojoule = 1000;

// The five names as bits, so that a pair is the sum of two of them.
enum NameBit : unsigned { kP = 1, kT = 2, kH = 4, kS = 8, kX = 16 };

struct Name {
    char letter;
    NameBit bit;
    double (*to_si)(double);
};

constexpr Name kNames[] = {
    {'p', kP, [](double bar) { return bar * kPascalPerBar; }},
    {'t', kT, [](double degC) { return degC + kKelvinOffset; }},
    {'h', kH, [](double kJ) { return kJ * kJoulePerKilojoule; }},
    {'s', kS, [](double kJ) { return kJ * kJoulePerKilojoule; }},
    {'x', kX, [](double x) { return x; }},
};

const Name& FindName(std::string_view name)
{
    for (const Name& candidate : kNames) {
        if (name.size() == 1 && name[0] == candidate.letter)
            return candidate;
    }
    throw InputError("unknown name '" + std::string(name) + "' (use p, t, h, s or x)");
}

struct PairEntry {
    unsigned names;
    thermo::InputPair pair;
    NameBit first;
};

constexpr PairEntry kPairs[] = {
    {kP | kT, thermo::InputPair::PT, kP},
    {kP | kH, thermo::InputPair::PH, kP},
    {kP | kS, thermo::InputPair::PS, kP},
    {kP | kX, thermo::InputPair::PX, kP},
    {kT | kX, thermo::InputPair::TX, kT},
};

std::string ValueMessage(std::string_view name, std::string_view text, const char* problem)
{
    return std::string(name) + "=" + std::string(text) + ": '" + std::string(text) + "' " + problem;
}

} // namespace

InputError WrongCount(std::size_t count)
{
    return InputError("give two values, e.g. p=8 t=20 (got " + std::to_string(count) + ")");
}

double ParseValue(std::string_view name, std::string_view text)
{
    std::string_view digits = text;
    // from_chars takes no plus sign; a sign may not be followed by another.
    if (!digits.empty() && digits[0] == '+' && (digits.size() < 2 || digits[1] != '-'))
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        throw InputError(ValueMessage(name, text, "is out of the range of numbers"));
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        throw InputError(ValueMessage(name, text, "is not a number"));
    if (!std::isfinite(value))
        throw InputError(ValueMessage(name, text, "is not a finite number"));
    return value;
}

StateRequest ParseRequest(std::span<const std::string_view> assignments)
{
    if (assignments.size() != 2)
        throw WrongCount(assignments.size());
    unsigned given = 0;
    double si[2] = {0, 0};
    NameBit bits[2] = {kP, kP};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string_view text = assignments[i];
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos)
            throw InputError("'" + std::string(text) + "' is not NAME=VALUE, e.g. p=8");
        const std::string_view name = text.substr(0, equals);
        const std::string_view value = text.substr(equals + 1);
        const Name& found = FindName(name);
        if (given & found.bit)
            throw InputError(std::string(name) + " is given twice");
        if (value.empty())
            throw InputError(std::string(name) + " has no value");
        const double number = ParseValue(name, value);
        if (found.bit == kX && (number < 0 || number > 1))
            throw InputError(
                "x=" + std::string(value) + ": the vapour quality lies between 0 and 1");
        given |= found.bit;
        bits[i] = found.bit;
        si[i] = found.to_si(number);
    }
    for (const PairEntry& entry : kPairs) {
        if (entry.names == given) {
            const bool inOrder = bits[0] == entry.first;
            return {entry.pair, inOrder ? si[0] : si[1], inOrder ? si[1] : si[0]};
        }
    }
    throw InputError("the pair " + std::string(assignments[0].substr(0, 1)) + "+"
        + std::string(assignments[1].substr(0, 1))
        + " is not supported (use p+t, p+h, p+s, p+x or t+x)");
}

} // namespace cli
