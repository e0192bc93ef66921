// The arguments of "r717-props cycle" as the cycle's inputs: the names, their
// units, the optional stages and tm, and the refusals. Ranges are the
// cycle's own checks and pass the parser untouched.
#include "cli/cycle_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/input_error.h"

namespace {

struct GoodCase {
    const char* name;
    std::vector<std::string_view> args;
    cycle::CycleInputs expected; // SI
};

class GoodCycleRequests : public testing::TestWithParam<GoodCase> { };

TEST_P(GoodCycleRequests, GiveTheInputsInSIUnits)
{
    const GoodCase& c = GetParam();
    const cycle::CycleInputs inputs = cli::ParseCycleRequest(c.args);
    const cycle::CycleInputs& e = c.expected;
    EXPECT_DOUBLE_EQ(inputs.evaporation_temperature, e.evaporation_temperature);
    EXPECT_DOUBLE_EQ(inputs.condensation_temperature, e.condensation_temperature);
    EXPECT_DOUBLE_EQ(inputs.superheat, e.superheat);
    EXPECT_DOUBLE_EQ(inputs.subcooling, e.subcooling);
    EXPECT_DOUBLE_EQ(inputs.isentropic_efficiency, e.isentropic_efficiency);
    EXPECT_DOUBLE_EQ(inputs.capacity, e.capacity);
    EXPECT_EQ(inputs.stages, e.stages);
    ASSERT_EQ(inputs.intermediate_temperature.has_value(), e.intermediate_temperature.has_value());
    if (e.intermediate_temperature) {
        EXPECT_DOUBLE_EQ(*inputs.intermediate_temperature, *e.intermediate_temperature);
    }
}

// t [degC] + 273.15 = T [K], 1 kW = 1000 W; superheat and subcooling are
// differences, the same in K and degC.
INSTANTIATE_TEST_SUITE_P(Table, GoodCycleRequests,
    testing::Values(GoodCase {"one_stage_by_default",
                        {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100"},
                        {263.15, 308.15, 5, 3, 0.75, 1e5, 1, std::nullopt}},
        GoodCase {"two_stages_with_tm_in_any_order",
            {"tm=0", "q0=250.5", "stages=2", "eta=1", "subcooling=0", "superheat=0", "tk=40",
                "t0=-40"},
            {233.15, 313.15, 0, 0, 1, 2.505e5, 2, 273.15}},
        GoodCase {"two_stages_at_the_mean_pressure",
            {"t0=-30", "tk=35", "superheat=+5", "subcooling=2.5", "eta=.8", "q0=1e3", "stages=2"},
            {243.15, 308.15, 5, 2.5, 0.8, 1e6, 2, std::nullopt}},
        GoodCase {"stages_one_given",
            {"stages=1.0", "t0=0", "tk=30", "superheat=10", "subcooling=5", "eta=0.7", "q0=1"},
            {273.15, 303.15, 10, 5, 0.7, 1000, 1, std::nullopt}},
        GoodCase {"ranges_left_to_the_cycle",
            {"t0=50", "tk=-10", "superheat=-1", "subcooling=-2", "eta=1.5", "q0=-3"},
            {323.15, 263.15, -1, -2, 1.5, -3000, 1, std::nullopt}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
};

class BadCycleRequests : public testing::TestWithParam<BadCase> { };

TEST_P(BadCycleRequests, AreRefusedWithAMessageNamingTheProblem)
{
    const BadCase& c = GetParam();
    try {
        cli::ParseCycleRequest(c.args);
        FAIL() << "accepted";
    } catch (const cli::InputError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// The six required inputs, good ones, followed by more.
std::vector<std::string_view> AllSixAnd(std::vector<std::string_view> more)
{
    std::vector<std::string_view> args
        = {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=0.75", "q0=100"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(Table, BadCycleRequests,
    testing::Values(BadCase {"nothing", {},
                        "give the cycle's inputs, e.g. r717-props cycle t0=-10 tk=35 superheat=5 "
                        "subcooling=3 eta=0.75 q0=100 (a cycle reads nothing from standard input)"},
        BadCase {"capacity_missing", {"t0=-10", "tk=35", "superheat=5", "subcooling=3", "eta=0.75"},
            "missing q0: a cycle needs t0, tk, superheat, subcooling, eta and q0"},
        BadCase {"several_missing", {"eta=0.75", "tk=35", "stages=2"},
            "missing t0, superheat, subcooling, q0: a cycle needs t0, tk, superheat, "
            "subcooling, eta and q0"},
        BadCase {"a_state_value", AllSixAnd({"p=8"}),
            "unknown name 'p' for a cycle (use t0, tk, superheat, subcooling, eta, q0, "
            "stages or tm)"},
        BadCase {"upper_case_name", {"T0=-10", "tk=35"},
            "unknown name 'T0' for a cycle (use t0, tk, superheat, subcooling, eta, q0, "
            "stages or tm)"},
        BadCase {"name_twice", AllSixAnd({"tk=40"}), "tk is given twice"},
        BadCase {"extra_word", AllSixAnd({"fast"}), "'fast' is not NAME=VALUE, e.g. t0=-10"},
        BadCase {"empty_value", {"t0=", "tk=35"}, "t0 has no value"},
        BadCase {"unit_after_number", {"q0=100kW", "tk=35"}, "q0=100kW: '100kW' is not a number"},
        BadCase {"not_finite", {"eta=nan", "tk=35"}, "eta=nan: 'nan' is not a finite number"},
        BadCase {"capacity_beyond_double_in_watts", {"q0=1e306", "tk=35"},
            "q0=1e306: '1e306' is out of the range of numbers"},
        BadCase {
            "three_stages", AllSixAnd({"stages=3"}), "stages=3: the number of stages is 1 or 2"},
        BadCase {"fractional_stages", AllSixAnd({"stages=1.5"}),
            "stages=1.5: the number of stages is 1 or 2"},
        BadCase {"tm_for_one_stage", AllSixAnd({"tm=0"}),
            "tm is the intermediate temperature of two stages: give it with stages=2"},
        BadCase {"tm_with_stages_one", AllSixAnd({"stages=1", "tm=0"}),
            "tm is the intermediate temperature of two stages: give it with stages=2"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
