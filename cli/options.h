#pragma once
// The command line of r717-props:
//   r717-props [--model classic|reference] [--json] [NAME=VALUE NAME=VALUE]
//   r717-props cycle [--model classic|reference] [--json] NAME=VALUE...
// Options and assignments may come in any order after "cycle", which comes
// first; "--model=NAME" is the same as "--model NAME". Without assignments
// the states come from standard input; a cycle has no such mode.
#include <span>
#include <string_view>
#include <vector>

#include "thermo/property_model.h"

namespace cli {

struct Options {
    thermo::ModelKind model = thermo::ModelKind::Reference;
    bool json = false;
    bool help = false;
    // The first argument was "cycle": the assignments are a cycle's inputs.
    bool cycle = false;
    // The NAME=VALUE arguments as given, checked by ParseRequest (or by
    // ParseCycleRequest for a cycle).
    std::vector<std::string_view> assignments;
};

// args: the arguments after the program name. Throws InputError for an
// unknown option, a missing or unknown model, an option given twice, "cycle"
// after the first argument, or, for a state, a number of assignments other
// than 0 or 2.
Options ParseOptions(std::span<const char* const> args);

} // namespace cli
