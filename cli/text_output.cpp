#include "cli/text_output.h"

#include "cli/shown_state.h"

namespace cli {

namespace {

// Widest value: a sign, 10 digits, the point and "e-308".
constexpr std::size_t kValueWidth = 17;
constexpr std::size_t kNameWidth = 7;
constexpr std::string_view kUndefined = "-";

void AppendPadded(std::string& out, std::string_view text, std::size_t width, bool right)
{
    const std::size_t padding = text.size() < width ? width - text.size() : 0;
    if (!right)
        out += text;
    out.append(padding, ' ');
    if (right)
        out += text;
}

} // namespace

void AppendStateTable(std::string& out, std::string_view model, const thermo::State& state)
{
    out += PhaseName(state.phase);
    out += " (";
    out += model;
    out += " model)\n";
    std::string value;
    for (const ShownQuantity& quantity : ShownQuantities(state)) {
        value.clear();
        if (quantity.value)
            AppendNumber(value, *quantity.value);
        else
            value += kUndefined;
        AppendPadded(out, quantity.name, kNameWidth, false);
        AppendPadded(out, value, kValueWidth, true);
        out += "  ";
        out += quantity.unit;
        out += '\n';
    }
}

void AppendStateLine(std::string& out, const thermo::State& state)
{
    out += "phase=";
    out += PhaseName(state.phase);
    for (const ShownQuantity& quantity : ShownQuantities(state)) {
        out += ' ';
        out += quantity.name;
        out += '=';
        if (quantity.value)
            AppendNumber(out, *quantity.value);
        else
            out += kUndefined;
    }
}

std::string SingleLine(std::string_view message)
{
    std::string line(message);
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

void AppendErrorLine(std::string& out, std::string_view message)
{
    out += "error: ";
    out += SingleLine(message);
}

} // namespace cli
