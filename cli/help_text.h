#pragma once
// The text of r717-props --help.
#include <string_view>

namespace cli {

std::string_view HelpText();

} // namespace cli
