// r717-props: ammonia properties at a state given on the command line, or at
// each state read from standard input, or a refrigeration cycle (see
// help_text.cpp).
#include <unistd.h>

#include <cstdio>
#include <span>

#include "cli/batch.h"
#include "cli/command.h"
#include "cli/cycle_command.h"
#include "cli/help_text.h"
#include "cli/input_error.h"
#include "cli/options.h"
#include "thermo/property_model.h"

int main(int argc, char** argv)
{
    cli::Options options;
    try {
        options = cli::ParseOptions(std::span<const char* const>(argv + 1, argc - 1));
    } catch (const cli::InputError& error) {
        cli::ReportError(stderr, std::string(error.what()) + " (see --help)");
        return cli::kExitUsage;
    }
    if (options.help) {
        const std::string_view help = cli::HelpText();
        std::fwrite(help.data(), 1, help.size(), stdout);
        return cli::kExitSuccess;
    }
    const thermo::PropertyModel& model = thermo::Model(options.model);
    if (options.cycle)
        return cli::RunCycle(options, model, stdout, stderr);
    if (!options.assignments.empty())
        return cli::RunSingle(options, model, stdout, stderr);
    const bool allDone = cli::RunBatch(STDIN_FILENO, stdout, model, options.json);
    return allDone ? cli::kExitSuccess : cli::kExitLineFailed;
}
