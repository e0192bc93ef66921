#pragma once
// The command line of r717-props:
//   r717-props [--model classic|reference] [--json] [NAME=VALUE NAME=VALUE]
// Options and assignments may come in any order; "--model=NAME" is the same
// as "--model NAME". Without assignments the states come from standard input.
#include <span>
#include <string_view>
#include <vector>

#include "thermo/property_model.h"

namespace cli {

struct Options {
  thermo::ModelKind model = thermo::ModelKind::Reference;
  bool json = false;
  bool help = false;
  // The NAME=VALUE arguments as given, checked by ParseRequest.
  std::vector<std::string_view> assignments;
};

// args: the arguments after the program name. Throws InputError for an
// unknown option, a missing or unknown model, an option given twice, or a
// number of assignments other than 0 or 2.
Options ParseOptions(std::span<const char* const> args);

}  // namespace cli
