// The fast density search against the literal scan, its postconditions, and
// the states for which the literal scan would never end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/model_error.h"
#include "model/saturation.h"
#include "model/vapor.h"
#include "tests/model/literal_search.h"

namespace {

using State = std::pair<double, double>; // p [Pa], T [K]

// The window's vapour states: 100 pressures from 0.5 to 100 bar
// (geometric), each at 100 temperatures from its saturation temperature
// (the saturated vapour) to 500 K (226.85 degC).
std::vector<State> WindowStates()
{
    std::vector<State> states;
    for (int i = 0; i < 100; ++i) {
        const double p = 50000.0 * std::pow(200.0, i / 99.0);
        const double saturation = SaturationTemperature(p);
        for (int j = 0; j < 100; ++j)
            states.emplace_back(p, saturation + (500.0 - saturation) * j / 99.0);
    }
    return states;
}

// The diagram's vapour states: the saturated vapour on the 0.5 to 100 bar
// grid (at the grid pressure and at the saturation pressure of its
// temperature), the isotherms -40..120 degC from their saturation pressure
// down to 0.5 bar, and those of 140..220 degC from 100 bar down.
std::vector<State> DiagramStates()
{
    std::vector<State> states;
    for (int i = 0; i <= 100; ++i) {
        const double p = static_cast<double>(0.995L * i + 0.5L) * 100000.0;
        const double T = SaturationTemperature(p);
        states.emplace_back(p, T);
        states.emplace_back(SaturationPressure(T), T);
    }
    for (double t = -40.0; t <= 120.0; t += 20.0) {
        const double T = t + 273.15;
        const double ps = SaturationPressure(T);
        const double step = static_cast<double>((ps - 50000.0) / 51.0);
        double p = ps;
        states.emplace_back(p, T);
        for (int k = 0; k < 51; ++k)
            states.emplace_back(p -= step, T);
    }
    const double step = 195098.03921568627;
    for (double t = 140.0; t <= 220.0; t += 20.0) {
        double p = 10000000.0 + step;
        for (int k = 0; k < 52; ++k)
            states.emplace_back(p -= step, t + 273.15);
    }
    return states;
}

TEST(DensitySearch, EqualsTheLiteralScanBitForBitOnTheWindowAndDiagramStates)
{
    std::vector<State> states = WindowStates();
    const std::vector<State> diagram = DiagramStates();
    states.insert(states.end(), diagram.begin(), diagram.end());
    ASSERT_GE(states.size(), 10000u);
    int differing = 0;
    for (const auto& [p, T] : states) {
        const double fast = VaporSpecificVolume(p, T);
        const double literal = LiteralVaporSpecificVolume(p, T);
        if (fast != literal && ++differing <= 5)
            ADD_FAILURE() << "p = " << p << " T = " << T << ": " << fast << " vs " << literal;
    }
    EXPECT_EQ(differing, 0);
}

// Near the critical temperature the isotherms wiggle (rise, fall, rise
// again): the saturated vapour above 101.6 bar lies above the first maximum,
// and the literal scan ends on the next rising stretch or, past the last
// one, never. The fast search ends where the literal one does and refuses
// where it cannot end.
TEST(DensitySearch, FollowsTheLiteralScanThroughTheNearCriticalWiggle)
{
    for (double T = 397.0; T <= 405.5; T += 0.5) {
        for (const double factor : {1.0, 1.05}) {
            const double p = SaturationPressure(T) * factor;
            double literal = 0.0;
            try {
                literal = LiteralVaporSpecificVolume(p, T, 50000);
            } catch (const std::runtime_error&) {
                EXPECT_THROW(VaporSpecificVolume(p, T), ESearchError) << p << " " << T;
                continue;
            }
            EXPECT_EQ(VaporSpecificVolume(p, T), literal) << p << " " << T;
        }
    }
}

TEST(DensitySearch, EquationOfStateEqualsTheLiteralFormulaBitForBit)
{
    for (double T = 200.0; T <= 520.0; T += 7.3)
        for (double v = 0.002; v < 20.0; v *= 1.37)
            ASSERT_EQ(VaporEosPressure(v, T), LiteralVaporEosPressure(v, T)) << v << " " << T;
}

// |p - P(v)| <= 1e-7 p and P(v) <= p: the search approaches from the
// low-density side and never keeps a state above the pressure.
TEST(DensitySearch, ReturnsAVolumeWithinTheToleranceBelowThePressure)
{
    for (const auto& [p, T] : WindowStates()) {
        const double v = VaporSpecificVolume(p, T);
        const double pressure = VaporEosPressure(v, T);
        EXPECT_LE(pressure, p) << p << " " << T;
        EXPECT_LE(std::fabs(p - pressure), 1e-7 * p) << p << " " << T;
    }
}

struct RefusedState {
    const char* name;
    double p;
    double T;
    const char* message_part;
};

class DensitySearchRefuses : public testing::TestWithParam<RefusedState> { };

TEST_P(DensitySearchRefuses, StatesWhereTheLiteralScanCannotEnd)
{
    const RefusedState& c = GetParam();
    try {
        VaporSpecificVolume(c.p, c.T);
        ADD_FAILURE() << "no error";
    } catch (const ESearchError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, DensitySearchRefuses,
    testing::Values(
        // p = 0 would divide by zero in the relative stop test.
        RefusedState {"zero_pressure", 0.0, 300.0, "must be positive"},
        RefusedState {"negative_pressure", -100000.0, 300.0, "must be positive"},
        RefusedState {"nan_pressure", kNaN, 300.0, "must be positive"},
        RefusedState {"zero_temperature", 100000.0, 0.0, "temperature must be positive"},
        // The scan starts at 0.0001 kg/m3, where the pressure is about 15 Pa.
        RefusedState {"below_the_lowest_density", 0.001, 300.0, "search's lowest density"},
        // Liquid at 27 degC and 50 bar: the isotherm's vapour branch ends
        // near 26 bar.
        RefusedState {"liquid_state", 5000000.0, 300.0, "highest vapour pressure"},
        // Just above the top of the vapour branch of the 100 bar saturation
        // isotherm (about 100.3 bar).
        RefusedState {"above_the_branch_near_100bar", 10040000.0, 398.1, "highest vapour pressure"},
        RefusedState {"far_above_any_vapour", 1e12, 450.0, "highest vapour pressure"}),
    [](const testing::TestParamInfo<RefusedState>& info) { return std::string(info.param.name); });

// The fixture of the fault: the literal scan at the liquid state runs on
// down the falling branch of the isotherm and never meets its stop test.
TEST(DensitySearch, LiteralScanDoesNotEndForALiquidState)
{
    EXPECT_THROW(LiteralVaporSpecificVolume(5000000.0, 300.0, 200000), std::runtime_error);
}

// Every property makes its own search and inherits the refusal.
TEST(DensitySearch, PropertiesOfALiquidStateRaiseTheSearchError)
{
    EXPECT_THROW(VaporEnthalpy(5000000.0, 300.0), ESearchError);
    EXPECT_THROW(VaporEntropy(5000000.0, 300.0), ESearchError);
    EXPECT_THROW(VaporViscosity(0.0, 300.0), ESearchError);
}

} // namespace
