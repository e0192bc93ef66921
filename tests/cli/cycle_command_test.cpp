// "r717-props cycle" on the real cycle library: a good command line gives
// one JSON object whose figures keep the plant's balances, in the units they
// are shown in; a bad one gives one line on standard error and status 2.
#include "cli/cycle_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command.h"
#include "tests/cli/cli_stream.h"

namespace {

using thermo::ModelKind;

struct CycleRun {
    int status;
    std::string out;
    std::string err;
};

CycleRun RunCycleWith(ModelKind model, std::vector<std::string_view> args, bool json)
{
    cli::Options options;
    options.cycle = true;
    options.model = model;
    options.json = json;
    options.assignments = std::move(args);
    cli_test::TempStream out;
    cli_test::TempStream err;
    const int status = cli::RunCycle(options, thermo::Model(model), out.File(), err.File());
    return {status, out.Contents(), err.Contents()};
}

// The number after "key": at or after the position from.
double Number(const std::string& json, const std::string& key, std::size_t from = 0)
{
    const std::size_t at = json.find("\"" + key + "\":", from);
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    if (at == std::string::npos)
        return 0;
    return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// Ten significant digits on each side of a relation; temperatures near
// 0 degC to 1e-8 K.
void ExpectClose(double actual, double expected, const char* relation)
{
    EXPECT_NEAR(actual, expected, 1e-8 * std::max(std::abs(expected), 1.0)) << relation;
}

struct GoodCase {
    const char* name;
    ModelKind model;
    std::vector<std::string_view> args;
    double t0, superheat; // degC, K
};

class GoodCycles : public testing::TestWithParam<GoodCase> { };

TEST_P(GoodCycles, GiveOneJsonLineWhoseFiguresBalance)
{
    const GoodCase& c = GetParam();
    const CycleRun run = RunCycleWith(c.model, c.args, true);
    ASSERT_EQ(run.status, cli::kExitSuccess) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.out.find('\n'), run.out.size() - 1);
    const std::string& json = run.out;
    const std::size_t figures = json.find("\"figures\":");
    const auto figure = [&](const char* key) { return Number(json, key, figures); };
    const double q0 = figure("q0"), power = figure("power"), qk = figure("qk");
    ExpectClose(q0, 100, "the capacity as given, in kW");
    ExpectClose(qk, q0 + power, "Qk = Q0 + P");
    ExpectClose(figure("cop"), q0 / power, "cop = Q0 / P");
    ExpectClose(figure("mass_flow") * figure("q0_specific"), q0, "m q0 = Q0");
    ExpectClose(figure("mass_flow") * figure("w"), power, "m w = P");
    ExpectClose(figure("q0_specific") + figure("w"), figure("qk_specific"), "q0 + w = qk");
    // State 1 is the suction, t0 + superheat; the evaporator inlet is last, at t0.
    ExpectClose(Number(json, "t", json.find("\"number\":\"1\"")), c.t0 + c.superheat, "t1");
    ExpectClose(Number(json, "t", json.rfind("\"number\":")), c.t0, "t at the evaporator inlet");
    ExpectClose(Number(json, "x", json.rfind("\"number\":")), figure("x4"), "x4");
    const std::size_t low = json.find("\"low_stage\":");
    if (low == std::string::npos) {
        EXPECT_EQ(json.find("\"pm\":"), std::string::npos);
        ExpectClose(Number(json, "t", json.find("\"number\":\"2\"")), figure("discharge_t"),
            "the discharge temperature is state 2's");
        return;
    }
    const std::size_t high = json.find("\"high_stage\":");
    ASSERT_NE(high, std::string::npos);
    ExpectClose(Number(json, "power", low) + Number(json, "power", high), power, "P = PL + PH");
    ExpectClose(Number(json, "mass_flow", low), figure("mass_flow"), "the evaporator's flow");
    ExpectClose(Number(json, "suction_volume", low), figure("suction_volume"), "low-stage suction");
    ExpectClose(Number(json, "pressure_ratio", low) * Number(json, "pressure_ratio", high),
        figure("pressure_ratio"), "pm/p0 pk/pm = pk/p0");
    ExpectClose(Number(json, "discharge_t", high), figure("discharge_t"), "the last discharge");
    ExpectClose(Number(json, "p", json.find("\"number\":\"3\"")), figure("pm"), "pm at state 3");
}

INSTANTIATE_TEST_SUITE_P(Table, GoodCycles,
    testing::Values(
        GoodCase {"classic_one_stage", ModelKind::Classic,
            {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100"}, -10, 5},
        GoodCase {"reference_one_stage", ModelKind::Reference,
            {"q0=100", "eta=0.8", "subcooling=0", "superheat=0", "tk=30", "t0=0"}, 0, 0},
        GoodCase {"classic_two_stages", ModelKind::Classic,
            {"t0=-35", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100", "stages=2"},
            -35, 5},
        GoodCase {"reference_two_stages_at_tm", ModelKind::Reference,
            {"t0=-40", "tk=40", "superheat=10", "subcooling=2", "eta=0.7", "q0=100", "stages=2",
                "tm=-5"},
            -40, 10}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

TEST(CycleCommand, WritesTheTablesWithoutJson)
{
    const CycleRun run = RunCycleWith(ModelKind::Classic,
        {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100"}, false);
    EXPECT_EQ(run.status, cli::kExitSuccess);
    EXPECT_EQ(run.out.rfind("single-stage cycle (classic model)\nstate ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\ncop "), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* err_start;
};

class BadCycles : public testing::TestWithParam<BadCase> { };

TEST_P(BadCycles, GiveOneLineOnStandardErrorAndStatusTwo)
{
    const BadCase& c = GetParam();
    for (const bool json : {true, false}) {
        const CycleRun run = RunCycleWith(ModelKind::Classic, c.args, json);
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.err_start, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// The cycle's own refusals pass through as its messages name them.
INSTANTIATE_TEST_SUITE_P(Table, BadCycles,
    testing::Values(
        BadCase {"missing_input", {"t0=-10", "tk=35"}, "r717-props: missing superheat, "},
        BadCase {"efficiency_above_one",
            {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=1.5", "q0=100"},
            "r717-props: isentropic efficiency eta = 1.5 "},
        BadCase {"condensing_below_evaporating",
            {"t0=20", "tk=10", "superheat=5", "subcooling=3", "eta=0.75", "q0=100"},
            "r717-props: evaporation temperature t0 = 20 degC "},
        BadCase {"tm_outside_the_two_levels",
            {"t0=-30", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100", "stages=2",
                "tm=40"},
            "r717-props: intermediate temperature tm = 40 degC "},
        BadCase {"beyond_the_classic_vapour",
            {"t0=-10", "tk=35", "superheat=300", "subcooling=3", "eta=0.75", "q0=100"},
            "r717-props: superheat = 300 K "}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
