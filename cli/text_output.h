#pragma once
// Plain-text output of r717-props: an aligned table for one state, one
// compact line per state in the batch mode, and error lines. Undefined
// quantities are shown as "-" in both.
#include <string>
#include <string_view>

#include "thermo/property_model.h"

namespace cli {

// A heading "<phase> (<model> model)" and one row per quantity: name, value
// right-aligned, unit; each line ends with a newline.
void AppendStateTable(std::string& out, std::string_view model, const thermo::State& state);

// "phase=vapour p=8 t=20 rho=... x=-" in the table's units; no newline.
void AppendStateLine(std::string& out, const thermo::State& state);

// "error: <message>" with any line break in the message turned into a space;
// no newline.
void AppendErrorLine(std::string& out, std::string_view message);

// message on one line: carriage returns and line feeds become spaces.
std::string SingleLine(std::string_view message);

} // namespace cli
