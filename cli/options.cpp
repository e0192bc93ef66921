#include "cli/options.h"

#include <string>

#include "cli/input_error.h"

namespace cli {

namespace {

constexpr std::string_view kModelOption = "--model";
constexpr std::string_view kCycleCommand = "cycle";

thermo::ModelKind ModelNamed(std::string_view name)
{
    if (name == "classic")
        return thermo::ModelKind::Classic;
    if (name == "reference")
        return thermo::ModelKind::Reference;
    throw InputError("unknown model '" + std::string(name) + "' (use classic or reference)");
}

void SetOnce(bool& seen, std::string_view option)
{
    if (seen)
        throw InputError(std::string(option) + " is given twice");
    seen = true;
}

} // namespace

Options ParseOptions(std::span<const char* const> args)
{
    Options options;
    bool modelSeen = false;
    bool jsonSeen = false;
    options.cycle = !args.empty() && std::string_view(args[0]) == kCycleCommand;
    for (std::size_t i = options.cycle ? 1 : 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--json") {
            SetOnce(jsonSeen, arg);
            options.json = true;
        } else if (arg == kModelOption) {
            SetOnce(modelSeen, kModelOption);
            if (i + 1 == args.size())
                throw InputError("--model needs a value: classic or reference");
            options.model = ModelNamed(args[++i]);
        } else if (arg.starts_with("--model=")) {
            SetOnce(modelSeen, kModelOption);
            options.model = ModelNamed(arg.substr(kModelOption.size() + 1));
        } else if (arg.starts_with("-")) {
            throw InputError("unknown option '" + std::string(arg) + "'");
        } else if (arg == kCycleCommand) {
            throw InputError("cycle comes first: r717-props cycle [options] NAME=VALUE...");
        } else {
            options.assignments.push_back(arg);
        }
    }
    if (!options.help && !options.cycle && options.assignments.size() != 0
        && options.assignments.size() != 2)
        throw InputError(
            "give two values, e.g. p=8 t=20, or none to read states from standard input"
            " (got "
            + std::to_string(options.assignments.size()) + ")");
    return options;
}

} // namespace cli
