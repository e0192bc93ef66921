#pragma once
// JSON texts of r717-props: one object per state or error, on one line.
#include <string>
#include <string_view>

#include "thermo/property_model.h"

namespace cli {

// text as a JSON string with its quotes: ", \ and control characters escaped,
// bytes that are not UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// {"model":..., "phase":..., "p":..., ..., "x":...} in the units of
// shown_state.h, null where a quantity is undefined; no newline.
void AppendStateJson(std::string& out, std::string_view model, const thermo::State& state);

// {"error":"..."}; no newline.
void AppendErrorJson(std::string& out, std::string_view message);

} // namespace cli
