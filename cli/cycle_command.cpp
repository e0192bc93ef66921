#include "cli/cycle_command.h"

#include <exception>
#include <string>

#include "cli/command.h"
#include "cli/cycle_output.h"
#include "cli/cycle_request.h"
#include "cycle/cycle.h"

namespace cli {

int RunCycle(
    const Options& options, const thermo::PropertyModel& model, std::FILE* out, std::FILE* err)
{
    return PrintOrReport(out, err, [&](std::string& text) {
        const cycle::CycleInputs inputs = ParseCycleRequest(options.assignments);
        const cycle::CycleResult result = cycle::ComputeCycle(model, inputs);
        if (options.json) {
            AppendCycleJson(text, model.Name(), result);
            text += '\n';
        } else {
            AppendCycleTable(text, model.Name(), result);
        }
    });
}

} // namespace cli
