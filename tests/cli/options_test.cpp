// The command line of r717-props: options in any order, the assignments left
// for the state, and one clear message for each bad invocation.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/input_error.h"

namespace {

using thermo::ModelKind;

struct GoodCase {
    const char* name;
    std::vector<const char*> args;
    ModelKind model;
    bool json;
    bool help;
    std::vector<std::string> assignments;
};

class GoodOptions : public testing::TestWithParam<GoodCase> { };

TEST_P(GoodOptions, GiveTheModelTheFormatAndTheAssignments)
{
    const GoodCase& c = GetParam();
    const cli::Options options = cli::ParseOptions(c.args);
    EXPECT_EQ(options.model, c.model);
    EXPECT_EQ(options.json, c.json);
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(std::vector<std::string>(options.assignments.begin(), options.assignments.end()),
        c.assignments);
}

INSTANTIATE_TEST_SUITE_P(Table, GoodOptions,
    testing::Values(
        GoodCase {"nothing_reads_standard_input", {}, ModelKind::Reference, false, false, {}},
        GoodCase {
            "two_values", {"p=8", "t=20"}, ModelKind::Reference, false, false, {"p=8", "t=20"}},
        GoodCase {"classic_model", {"--model", "classic", "t=-5", "x=1"}, ModelKind::Classic, false,
            false, {"t=-5", "x=1"}},
        GoodCase {"model_with_equals_sign_after_values", {"x=0", "p=2", "--model=reference"},
            ModelKind::Reference, false, false, {"x=0", "p=2"}},
        GoodCase {"json_between_values", {"p=8", "--json", "h=1500"}, ModelKind::Reference, true,
            false, {"p=8", "h=1500"}},
        GoodCase {
            "json_batch", {"--json", "--model", "classic"}, ModelKind::Classic, true, false, {}},
        GoodCase {"help_wins_over_a_single_value", {"p=8", "--help"}, ModelKind::Reference, false,
            true, {"p=8"}},
        GoodCase {"short_help", {"-h"}, ModelKind::Reference, false, true, {}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct CycleCase {
    const char* name;
    std::vector<const char*> args;
    bool cycle;
    ModelKind model;
    bool json;
    std::vector<std::string> assignments;
};

class CycleOptions : public testing::TestWithParam<CycleCase> { };

TEST_P(CycleOptions, TakeAnyNumberOfAssignmentsAfterCycleComesFirst)
{
    const CycleCase& c = GetParam();
    const cli::Options options = cli::ParseOptions(c.args);
    EXPECT_EQ(options.cycle, c.cycle);
    EXPECT_EQ(options.model, c.model);
    EXPECT_EQ(options.json, c.json);
    EXPECT_EQ(std::vector<std::string>(options.assignments.begin(), options.assignments.end()),
        c.assignments);
}

INSTANTIATE_TEST_SUITE_P(Table, CycleOptions,
    testing::Values(CycleCase {"cycle_alone", {"cycle"}, true, ModelKind::Reference, false, {}},
        CycleCase {"one_value", {"cycle", "t0=-10"}, true, ModelKind::Reference, false, {"t0=-10"}},
        CycleCase {"options_between_values",
            {"cycle", "t0=-10", "--json", "tk=35", "--model=classic", "q0=1"}, true,
            ModelKind::Classic, true, {"t0=-10", "tk=35", "q0=1"}},
        CycleCase {"a_state_is_no_cycle", {"--model", "classic", "p=8", "t=20"}, false,
            ModelKind::Classic, false, {"p=8", "t=20"}}),
    [](const testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

class BadOptions : public testing::TestWithParam<BadCase> { };

TEST_P(BadOptions, AreRefusedWithAOneLineMessage)
{
    const BadCase& c = GetParam();
    try {
        cli::ParseOptions(c.args);
        FAIL() << "accepted";
    } catch (const cli::InputError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadOptions,
    testing::Values(
        BadCase {"unknown_option", {"--verbose", "p=8", "t=20"}, "unknown option '--verbose'"},
        BadCase {"a_negative_number_alone", {"-5"}, "unknown option '-5'"},
        BadCase {"unknown_model", {"--model", "ideal", "p=8", "t=20"},
            "unknown model 'ideal' (use classic or reference)"},
        BadCase {"empty_model", {"--model=", "p=8", "t=20"},
            "unknown model '' (use classic or reference)"},
        BadCase {"model_without_value", {"p=8", "t=20", "--model"},
            "--model needs a value: classic or reference"},
        BadCase {
            "model_twice", {"--model", "classic", "--model=reference"}, "--model is given twice"},
        BadCase {"json_twice", {"--json", "--json"}, "--json is given twice"},
        BadCase {"cycle_after_an_option", {"--json", "cycle", "t0=-10"},
            "cycle comes first: r717-props cycle [options] NAME=VALUE..."},
        BadCase {"cycle_twice", {"cycle", "t0=-10", "cycle"},
            "cycle comes first: r717-props cycle [options] NAME=VALUE..."},
        BadCase {
            "unknown_option_of_a_cycle", {"cycle", "--stages=2"}, "unknown option '--stages=2'"},
        BadCase {"one_value", {"p=8"},
            "give two values, e.g. p=8 t=20, or none to read states from standard input "
            "(got 1)"},
        BadCase {"three_values", {"p=8", "t=20", "x=1"},
            "give two values, e.g. p=8 t=20, or none to read states from standard input "
            "(got 3)"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
