#pragma once
// The output of "r717-props cycle": one JSON object, or tables for a person.
// Quantities, units and names as in cycle_figures.h.
#include <string>
#include <string_view>

#include "cycle/cycle_result.h"

namespace cli {

// {"model":..., "stages":1|2, "states":[{"number":"1", "label":...,
// "p":..., "t":..., "h":..., "s":..., "x":...}, ...], "figures":{"cop":...,
// ..., and for two stages "pm", "tm", "low_stage":{...}, "high_stage":{...}}}
// on one line, null where a value is undefined; no newline.
void AppendCycleJson(std::string& out, std::string_view model, const cycle::CycleResult& result);

// A heading, the states as a table (number, p, t, h, s, x, label; "-" where
// undefined), then the figures with their units and, for two stages, a table
// of the compressors' figures side by side. Columns are as wide as their
// widest cell; each line ends with a newline.
void AppendCycleTable(std::string& out, std::string_view model, const cycle::CycleResult& result);

} // namespace cli
