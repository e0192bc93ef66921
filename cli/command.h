#pragma once
// The ways r717-props ends, and its one-state mode.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "thermo/property_model.h"

namespace cli {

inline constexpr int kExitSuccess = 0;
// Batch mode: at least one input line gave an error line.
inline constexpr int kExitLineFailed = 1;
// A bad command line, or the one state it gives cannot be computed.
inline constexpr int kExitUsage = 2;

// Writes "r717-props: <message>" on one line to err.
void ReportError(std::FILE* err, std::string_view message);

// Runs produce, which appends a whole result to a text, and writes the text
// to out; an exception from it becomes one line on err and kExitUsage.
int PrintOrReport(std::FILE* out, std::FILE* err, const std::function<void(std::string&)>& produce);

// The state of options.assignments (two of them) written to out as a table,
// or as one JSON line with options.json. On a bad assignment or a state the
// model refuses, one line to err and kExitUsage.
int RunSingle(
    const Options& options, const thermo::PropertyModel& model, std::FILE* out, std::FILE* err);

} // namespace cli
