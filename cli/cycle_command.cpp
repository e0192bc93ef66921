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
    std::string text;
    try {
        const cycle::CycleInputs inputs = ParseCycleRequest(options.assignments);
        const cycle::CycleResult result = cycle::ComputeCycle(model, inputs);
        if (options.json) {
            AppendCycleJson(text, model.Name(), result);
            text += '\n';
        } else {
            AppendCycleTable(text, model.Name(), result);
        }
    } catch (const std::exception& error) {
        ReportError(err, error.what());
        return kExitUsage;
    }
    std::fwrite(text.data(), 1, text.size(), out);
    return kExitSuccess;
}

} // namespace cli
