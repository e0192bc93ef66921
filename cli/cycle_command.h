#pragma once
// "r717-props cycle": one refrigeration cycle from the command line.
#include <cstdio>

#include "cli/options.h"
#include "thermo/property_model.h"

namespace cli {

// The cycle of options.assignments on the model, written to out as tables,
// or as one JSON line with options.json; status kExitSuccess. On a bad or
// missing input, or inputs the cycle refuses, one line to err, nothing to
// out, and kExitUsage.
int RunCycle(
    const Options& options, const thermo::PropertyModel& model, std::FILE* out, std::FILE* err);

} // namespace cli
