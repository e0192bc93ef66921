#include "cli/command.h"

#include <exception>
#include <string>

#include "cli/json_output.h"
#include "cli/state_request.h"
#include "cli/text_output.h"

namespace cli {

void ReportError(std::FILE* err, std::string_view message)
{
    const std::string line = "r717-props: " + SingleLine(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), err);
}

int RunSingle(
    const Options& options, const thermo::PropertyModel& model, std::FILE* out, std::FILE* err)
{
    return PrintOrReport(out, err, [&](std::string& text) {
        const StateRequest request = ParseRequest(options.assignments);
        const thermo::State state = model.Update(request.pair, request.first, request.second);
        if (options.json) {
            AppendStateJson(text, model.Name(), state);
            text += '\n';
        } else {
            AppendStateTable(text, model.Name(), state);
        }
    });
}

int PrintOrReport(std::FILE* out, std::FILE* err, const std::function<void(std::string&)>& produce)
{
    std::string text;
    try {
        produce(text);
    } catch (const std::exception& error) {
        ReportError(err, error.what());
        return kExitUsage;
    }
    std::fwrite(text.data(), 1, text.size(), out);
    return kExitSuccess;
}

} // namespace cli
