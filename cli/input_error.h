#pragma once
// A command line or an input line that cannot be read as a state: an unknown
// option or name, a missing or repeated value, text that is not a number.
// what() is one line for the person who typed it.
#include <stdexcept>
#include <string>

namespace cli {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message)
        : std::runtime_error(message)
    { }
};

} // namespace cli
