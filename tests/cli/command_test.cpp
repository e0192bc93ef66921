// The one-state mode: the state to standard output and status 0, or one line
// on standard error and status 2, never both.
#include "cli/command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_stream.h"
#include "thermo/classic_model.h"

namespace {

const thermo::ClassicModel kClassic;

struct CommandCase {
    const char* name;
    std::vector<std::string_view> assignments;
    bool json;
    int status;
    const char* out_start; // what standard output begins with
    const char* err;       // all of standard error
};

class SingleState : public testing::TestWithParam<CommandCase> { };

TEST_P(SingleState, WritesTheStateOrOneErrorLineWithItsStatus)
{
    const CommandCase& c = GetParam();
    cli::Options options;
    options.model = thermo::ModelKind::Classic;
    options.json = c.json;
    options.assignments = c.assignments;
    cli_test::TempStream out;
    cli_test::TempStream err;
    EXPECT_EQ(cli::RunSingle(options, kClassic, out.File(), err.File()), c.status);
    EXPECT_EQ(out.Contents().rfind(c.out_start, 0), 0u) << out.Contents();
    EXPECT_EQ(err.Contents(), c.err);
    if (c.status == cli::kExitSuccess)
        EXPECT_EQ(out.Contents().back(), '\n');
    else
        EXPECT_EQ(out.Contents(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SingleState,
    testing::Values(CommandCase {"json", {"p=8", "x=1"}, true, 0,
                        "{\"model\":\"classic\",\"phase\":\"vapour\",\"p\":8,", ""},
        CommandCase {"table", {"t=20", "p=1"}, false, 0, "vapour (classic model)\np ", ""},
        CommandCase {"liquid", {"x=0", "t=-10"}, false, 0, "liquid (classic model)\n", ""},
        CommandCase {"not_covered", {"p=8", "h=1500"}, true, 2, "",
            "r717-props: p = 8 bar, h = 1500 kJ/kg: states by p and h are not covered; "
            "the classic model covers saturation by p (0.5-100 bar) or t "
            "(-46.51-124.95 degC) and superheated vapour by p and t (up to 226.85 degC); "
            "use the reference model for other states\n"},
        CommandCase {"two_phase", {"p=8", "x=0.5"}, false, 2, "",
            "r717-props: p = 8 bar, x = 0.5: x must be 0 or 1; the classic model covers "
            "saturation by p (0.5-100 bar) or t (-46.51-124.95 degC) and superheated "
            "vapour by p and t (up to 226.85 degC); use the reference model for other "
            "states\n"},
        CommandCase {"not_a_number", {"p=abc", "t=1"}, true, 2, "",
            "r717-props: p=abc: 'abc' is not a number\n"},
        CommandCase {"unsupported_pair", {"t=20", "h=1500"}, false, 2, "",
            "r717-props: the pair t+h is not supported (use p+t, p+h, p+s, p+x or t+x)\n"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(ErrorReport, PutsAMultiLineMessageOnOneLine)
{
    cli_test::TempStream err;
    cli::ReportError(err.File(), "no root\nat 5 bar");
    EXPECT_EQ(err.Contents(), "r717-props: no root at 5 bar\n");
}

} // namespace
