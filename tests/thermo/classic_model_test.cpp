// The classic model behind the state interface: its results are the model's
// own functions to the bit, converted to SI units; the states outside the
// window's ranges are refused with a message naming the state and what the
// classic model covers.
#include "thermo/classic_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/liquid.h"
#include "model/model_error.h"
#include "model/saturation.h"
#include "model/units.h"
#include "model/vapor.h"
#include "thermo/classic_errors.h"

namespace {

using thermo::InputPair;
using thermo::Phase;
using thermo::State;
using thermo::StateError;

const thermo::ClassicModel kModel;

double Pa(double bar)
{
    return bar * kPascalPerBar;
}
double K(double degC)
{
    return degC + kKelvinOffset;
}

// The model's functions at (p, T) in its own units next to the interface's
// state: enthalpy and entropy are kJ in the model and J in the interface.
void ExpectSaturatedLiquid(const State& state, double p, double T)
{
    EXPECT_EQ(state.phase, Phase::Liquid);
    EXPECT_EQ(state.p, p);
    EXPECT_EQ(state.T, T);
    EXPECT_EQ(state.rho, LiquidDensity(T));
    EXPECT_EQ(state.v, 1 / LiquidDensity(T));
    EXPECT_EQ(state.h, LiquidEnthalpy(T) * 1000);
    EXPECT_EQ(state.eta, LiquidViscosity(T));
    EXPECT_EQ(state.lambda, LiquidConductivity(T));
    EXPECT_EQ(state.x, 0.0);
    for (const auto& empty : {state.s, state.u, state.cp, state.cv, state.w})
        EXPECT_FALSE(empty.has_value());
}

void ExpectVapour(const State& state, double p, double T)
{
    EXPECT_EQ(state.phase, Phase::Vapour);
    EXPECT_EQ(state.p, p);
    EXPECT_EQ(state.T, T);
    EXPECT_EQ(state.v, VaporSpecificVolume(p, T));
    EXPECT_EQ(state.rho, 1 / VaporSpecificVolume(p, T));
    EXPECT_EQ(state.h, VaporEnthalpy(p, T) * 1000);
    EXPECT_EQ(state.s, VaporEntropy(p, T) * 1000);
    EXPECT_EQ(state.eta, VaporViscosity(p, T));
    EXPECT_EQ(state.lambda, VaporConductivity(p, T));
    // Internal energy from its definition, in J/kg: h - p v.
    EXPECT_EQ(state.u, VaporEnthalpy(p, T) * 1000 - p * VaporSpecificVolume(p, T));
    for (const auto& empty : {state.cp, state.cv, state.w})
        EXPECT_FALSE(empty.has_value());
}

// Saturation by pressure [bar]: the window's range ends and points between.
class SaturationByPressure : public testing::TestWithParam<double> { };

TEST_P(SaturationByPressure, LiquidAndVapourAreTheModelFunctionsAtTheSaturationTemperature)
{
    const double p = Pa(GetParam());
    const double T = SaturationTemperature(p);
    ExpectSaturatedLiquid(kModel.Update(InputPair::PX, p, 0), p, T);
    const State vapour = kModel.Update(InputPair::PX, p, 1);
    ExpectVapour(vapour, p, T);
    EXPECT_EQ(vapour.x, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaturationByPressure, testing::Values(0.5, 1.0, 4.2, 8.0, 25.0, 61.5, 100.0));

// Saturation by temperature [degC].
class SaturationByTemperature : public testing::TestWithParam<double> { };

TEST_P(SaturationByTemperature, LiquidAndVapourAreTheModelFunctionsAtTheSaturationPressure)
{
    const double T = K(GetParam());
    const double p = SaturationPressure(T);
    ExpectSaturatedLiquid(kModel.Update(InputPair::TX, T, 0), p, T);
    const State vapour = kModel.Update(InputPair::TX, T, 1);
    ExpectVapour(vapour, p, T);
    EXPECT_EQ(vapour.x, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, SaturationByTemperature,
    testing::Values(-46.51, -33.3, -10.0, 0.0, 20.0, 75.25, 124.95));

// Superheated vapour by pressure [bar] and temperature [degC].
struct VapourCase {
    double bar;
    double degC;
};

class SuperheatedVapour : public testing::TestWithParam<VapourCase> { };

TEST_P(SuperheatedVapour, IsTheModelsVapourAtPressureAndTemperature)
{
    const double p = Pa(GetParam().bar);
    const double T = K(GetParam().degC);
    const State state = kModel.Update(InputPair::PT, p, T);
    ExpectVapour(state, p, T);
    EXPECT_FALSE(state.x.has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, SuperheatedVapour,
    testing::Values(VapourCase {0.5, -46.51}, VapourCase {0.5, 226.85}, VapourCase {1, 20},
        VapourCase {8, 100}, VapourCase {15.5, 60}, VapourCase {50, 200}, VapourCase {100, 125},
        VapourCase {100, 226.85}));

// On the saturation line the three ways to the saturated vapour meet: by
// (p, T) with T the saturation temperature, by p and by T. The temperature
// search ends a few 1e-12 K above the curve, so (p, T) from the temperature
// side is a liquid state by the vapour rule and only the pressure side
// reaches the line by (p, T).
TEST(ClassicSaturatedVapour, IsTheSameStateByPressureTemperatureOrQuality)
{
    for (const double bar : {0.72, 4.0, 13.5, 80.0}) {
        const double p = Pa(bar);
        const double T = SaturationTemperature(p);
        const State byP = kModel.Update(InputPair::PX, p, 1);
        const State byPT = kModel.Update(InputPair::PT, p, T);
        EXPECT_EQ(byPT.h, byP.h) << bar;
        EXPECT_EQ(byPT.v, byP.v) << bar;
        const State byT = kModel.Update(InputPair::TX, T, 1);
        EXPECT_NEAR(byT.p, p, 1e-9 * p) << bar;
        EXPECT_NEAR(*byT.h, *byP.h, 1e-9 * *byP.h) << bar;
        EXPECT_NEAR(*byT.v, *byP.v, 1e-9 * *byP.v) << bar;
    }
}

// Physics of the two saturated phases: the vapour is lighter and holds the
// heat of vaporisation, which shrinks towards the critical point.
TEST(ClassicSaturation, VapourIsLighterAndHoldsAHeatOfVaporisationThatShrinksWithT)
{
    double previousLatent = std::numeric_limits<double>::infinity();
    for (const double degC : {-40.0, 0.0, 40.0, 80.0, 120.0}) {
        const State liquid = kModel.Update(InputPair::TX, K(degC), 0);
        const State vapour = kModel.Update(InputPair::TX, K(degC), 1);
        EXPECT_GT(*liquid.rho, *vapour.rho) << degC;
        const double latent = *vapour.h - *liquid.h;
        EXPECT_GT(latent, 0) << degC;
        EXPECT_LT(latent, previousLatent) << degC;
        previousLatent = latent;
    }
}

// The edges of the ranges and the states the classic model has no answer
// for. reason: a part of the message, empty for an accepted state.
struct EdgeCase {
    const char* name;
    InputPair pair;
    double first;
    double second;
    const char* reason;
};

class ClassicRanges : public testing::TestWithParam<EdgeCase> { };

TEST_P(ClassicRanges, AcceptOrRefuseWithTheStateAndTheCoverage)
{
    const EdgeCase& c = GetParam();
    if (*c.reason == '\0') {
        EXPECT_NO_THROW(kModel.Update(c.pair, c.first, c.second));
        return;
    }
    try {
        kModel.Update(c.pair, c.first, c.second);
        FAIL() << "accepted";
    } catch (const StateError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(
            message.find(thermo::DescribeInputs(c.pair, c.first, c.second)), std::string::npos)
            << message;
        if (std::isfinite(c.first) && std::isfinite(c.second)) {
            EXPECT_NE(message.find("the classic model covers saturation by p (0.5-100 bar)"),
                std::string::npos)
                << message;
        }
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Table, ClassicRanges,
    testing::Values(EdgeCase {"lowest_pressure", InputPair::PX, Pa(0.5), 0, ""},
        EdgeCase {"below_lowest_pressure", InputPair::PX, Pa(0.4999), 1, "p is out of range"},
        EdgeCase {"highest_pressure", InputPair::PX, Pa(100), 1, ""},
        EdgeCase {"above_highest_pressure", InputPair::PX, Pa(100.001), 0, "p is out of range"},
        EdgeCase {"pressure_beyond_curve", InputPair::PX, Pa(200), 1, "p is out of range"},
        EdgeCase {"lowest_temperature", InputPair::TX, K(-46.51), 1, ""},
        EdgeCase {"below_lowest_temperature", InputPair::TX, K(-46.52), 0, "t is out of range"},
        EdgeCase {"highest_saturation_temperature", InputPair::TX, K(124.95), 0, ""},
        EdgeCase {"above_highest_saturation_temperature", InputPair::TX, K(124.96), 1,
            "t is out of range"},
        EdgeCase {"two_phase_by_pressure", InputPair::PX, Pa(8), 0.5, "x must be 0 or 1"},
        EdgeCase {"two_phase_by_temperature", InputPair::TX, K(20), 0.25, "x must be 0 or 1"},
        EdgeCase {"quality_above_one", InputPair::PX, Pa(8), 1.5, "x must be 0 or 1"},
        EdgeCase {"vapour_at_highest_temperature", InputPair::PT, Pa(1), K(226.85), ""},
        EdgeCase {"vapour_above_highest_temperature", InputPair::PT, Pa(1), K(226.86),
            "t is out of range"},
        EdgeCase {"vapour_below_lowest_temperature", InputPair::PT, Pa(0.5), K(-46.52),
            "t is out of range"},
        EdgeCase {
            "vapour_below_lowest_pressure", InputPair::PT, Pa(0.49), K(20), "p is out of range"},
        EdgeCase {
            "vapour_above_highest_pressure", InputPair::PT, Pa(101), K(200), "p is out of range"},
        EdgeCase {"compressed_liquid", InputPair::PT, Pa(8), K(0), "a liquid state"},
        // 100 bar lies just above the saturation pressure at 124.95 degC
        // (99.997 bar) and just below the one at 125 degC.
        EdgeCase {"liquid_at_highest_saturation_temperature", InputPair::PT, Pa(100), K(124.95),
            "p is above the saturation pressure at t"},
        EdgeCase {"supercooled_at_100_bar", InputPair::PT, Pa(100), K(124.951),
            "t is below the saturation temperature at p"},
        EdgeCase {"by_enthalpy", InputPair::PH, Pa(8), 1.5e6, "by p and h are not covered"},
        EdgeCase {"by_entropy", InputPair::PS, Pa(8), 5.5e3, "by p and s are not covered"},
        EdgeCase {"nan_pressure", InputPair::PT, kNaN, K(20), "finite"},
        EdgeCase {"infinite_temperature", InputPair::PT, Pa(8), kInf, "finite"},
        EdgeCase {"nan_quality", InputPair::TX, K(20), kNaN, "finite"}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(ClassicRefusal, NamesTheStateInTheUnitsPeopleType)
{
    try {
        kModel.Update(InputPair::PT, Pa(10), K(20));
        FAIL() << "10 bar at 20 degC is a liquid";
    } catch (const StateError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("p = 10 bar, t = 20 degC: ", 0), 0u)
            << error.what();
    }
}

// The model's own errors carry its message and the state into a StateError.
TEST(ClassicModelErrors, BecomeStateErrorsNamingTheState)
{
    const auto search = []() -> State { throw ESearchError("no root above 10 bar"); };
    const auto overflow = []() -> State { throw EOverflow(); };
    try {
        thermo::classic::RunGuarded(InputPair::PT, Pa(12), K(30), search);
        FAIL();
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(),
            "p = 12 bar, t = 30 degC: the classic model cannot reach this state: "
            "no root above 10 bar");
    }
    try {
        thermo::classic::RunGuarded(InputPair::TX, K(-5), 1, overflow);
        FAIL();
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(),
            "t = -5 degC, x = 1: the classic model failed at this state: "
            "Floating point overflow");
    }
}

TEST(ClassicModelIdentity, IsTheClassicKind)
{
    EXPECT_EQ(kModel.Kind(), thermo::ModelKind::Classic);
    EXPECT_EQ(kModel.Name(), "classic");
}

} // namespace
