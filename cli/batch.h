#pragma once
// The batch mode of r717-props: states read one per line ("p=8 t=20"), one
// result written per line, in the input's order. A line that fails gives an
// error line and the run goes on.
#include <cstdio>
#include <string>
#include <string_view>

#include "thermo/property_model.h"

namespace cli {

enum class LineOutcome { Blank, Done, Failed };

// One input line without its line break. Appends the state (a JSON object
// with json, else the compact text line) or the error, and a newline, to out;
// a line of blanks appends nothing.
LineOutcome ProcessLine(
    std::string_view line, const thermo::PropertyModel& model, bool json, std::string& out);

// Reads the file descriptor in to its end and writes the results to out in
// large blocks, and whenever the input pauses. Returns true when no line failed. A line longer than
// kMaxLineLength characters is one failed line.
bool RunBatch(int in, std::FILE* out, const thermo::PropertyModel& model, bool json);

inline constexpr std::size_t kMaxLineLength = 4096;

} // namespace cli
