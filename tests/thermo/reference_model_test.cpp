// The reference equations behind the state interface: the same states as the
// direct calls with v = 1/rho, every input pair, the phases, errors as
// StateError; and the physics that ties the pairs together: the saturated
// phases are the limits of the single-phase states beside the line, the
// inverse pairs give back their state, the dome follows the lever rule.
#include "thermo/reference_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "reference/reference_state.h"
#include "thermo/classic_model.h"

namespace {

using thermo::InputPair;
using thermo::Phase;
using thermo::State;

const thermo::PropertyModel& Reference()
{
    return thermo::Model(thermo::ModelKind::Reference);
}

reference::State Direct(InputPair pair, double first, double second)
{
    switch (pair) {
    case InputPair::PT:
        return reference::StateTP(second, first);
    case InputPair::PH:
        return reference::StatePH(first, second);
    case InputPair::PS:
        return reference::StatePS(first, second);
    case InputPair::PX:
        return reference::StatePX(first, second);
    case InputPair::TX:
        return reference::StateTX(first, second);
    }
    return {};
}

struct DirectCase {
    const char* name;
    InputPair pair;
    double first;
    double second;
    Phase phase;
};

class ThroughTheInterface : public testing::TestWithParam<DirectCase> { };

TEST_P(ThroughTheInterface, IsTheDirectStateWithItsSpecificVolume)
{
    const DirectCase& c = GetParam();
    const reference::State direct = Direct(c.pair, c.first, c.second);
    const State state = Reference().Update(c.pair, c.first, c.second);
    EXPECT_EQ(state.phase, c.phase);
    EXPECT_EQ(state.T, direct.T);
    EXPECT_EQ(state.p, direct.p);
    EXPECT_EQ(state.rho, direct.rho);
    EXPECT_EQ(state.v, 1 / direct.rho);
    EXPECT_EQ(state.h, direct.h);
    EXPECT_EQ(state.s, direct.s);
    EXPECT_EQ(state.u, direct.u);
    EXPECT_EQ(state.cp, direct.cp);
    EXPECT_EQ(state.cv, direct.cv);
    EXPECT_EQ(state.w, direct.w);
    EXPECT_EQ(state.eta, direct.eta);
    EXPECT_EQ(state.lambda, direct.lambda);
    EXPECT_EQ(state.x, direct.x);
}

INSTANTIATE_TEST_SUITE_P(Table, ThroughTheInterface,
    testing::Values(DirectCase {"vapour_by_pt", InputPair::PT, 8e5, 323.15, Phase::Vapour},
        DirectCase {"liquid_by_pt", InputPair::PT, 20e5, 273.15, Phase::Liquid},
        DirectCase {"supercritical_by_pt", InputPair::PT, 200e5, 473.15, Phase::Supercritical},
        DirectCase {"vapour_by_ph", InputPair::PH, 8e5, 1.6e6, Phase::Vapour},
        DirectCase {"two_phase_by_ph", InputPair::PH, 3e5, 9e5, Phase::TwoPhase},
        DirectCase {"liquid_by_ps", InputPair::PS, 10e5, 1.2e3, Phase::Liquid},
        DirectCase {"saturated_liquid_by_px", InputPair::PX, 8e5, 0, Phase::Liquid},
        DirectCase {"saturated_vapour_by_px", InputPair::PX, 8e5, 1, Phase::Vapour},
        DirectCase {"two_phase_by_tx", InputPair::TX, 263.15, 0.5, Phase::TwoPhase}),
    [](const testing::TestParamInfo<DirectCase>& info) { return std::string(info.param.name); });

TEST(ReferenceDome, HasNoCaloricDerivativesOrTransportAndFollowsTheLeverRule)
{
    const double T = 263.15;
    const State liquid = Reference().Update(InputPair::TX, T, 0);
    const State vapour = Reference().Update(InputPair::TX, T, 1);
    for (const double x : {0.1, 0.5, 0.9}) {
        const State mixture = Reference().Update(InputPair::TX, T, x);
        EXPECT_EQ(mixture.phase, Phase::TwoPhase);
        for (const auto& empty : {mixture.cp, mixture.cv, mixture.w, mixture.eta, mixture.lambda})
            EXPECT_FALSE(empty.has_value()) << x;
        EXPECT_NEAR(*mixture.h, *liquid.h + x * (*vapour.h - *liquid.h), 1e-6 * *vapour.h) << x;
        EXPECT_NEAR(*mixture.v, *liquid.v + x * (*vapour.v - *liquid.v), 1e-9 * *vapour.v) << x;
    }
}

// Just off the saturation line in pressure, the single-phase states by (p, T)
// approach the saturated phases: the vapour below, the liquid above.
TEST(ReferenceSaturation, PhasesAreTheLimitsOfTheStatesBesideTheLine)
{
    for (const double T : {220.0, 273.15, 330.0, 390.0}) {
        const State liquid = Reference().Update(InputPair::TX, T, 0);
        const State vapour = Reference().Update(InputPair::TX, T, 1);
        EXPECT_EQ(liquid.p, vapour.p) << T;
        const State below = Reference().Update(InputPair::PT, vapour.p * (1 - 1e-7), T);
        const State above = Reference().Update(InputPair::PT, vapour.p * (1 + 1e-7), T);
        EXPECT_EQ(below.phase, Phase::Vapour) << T;
        EXPECT_EQ(above.phase, Phase::Liquid) << T;
        EXPECT_NEAR(*below.h, *vapour.h, 1e-5 * *vapour.h) << T;
        EXPECT_NEAR(*below.rho, *vapour.rho, 1e-5 * *vapour.rho) << T;
        EXPECT_NEAR(*above.h, *liquid.h, 1e-5 * *vapour.h) << T;
        EXPECT_NEAR(*above.rho, *liquid.rho, 1e-5 * *liquid.rho) << T;
        // By pressure the same two phases at the same temperature.
        const State byP = Reference().Update(InputPair::PX, vapour.p, 1);
        EXPECT_NEAR(byP.T, T, 1e-6) << T;
    }
}

// The enthalpy and entropy of a (p, T) state lead back to its temperature.
TEST(ReferenceInverse, PressureWithEnthalpyOrEntropyGivesBackTheTemperature)
{
    for (const auto& [p, T] : {std::pair {1e5, 300.0}, std::pair {8e5, 330.0},
             std::pair {30e5, 250.0}, std::pair {200e5, 500.0}}) {
        const State state = Reference().Update(InputPair::PT, p, T);
        EXPECT_NEAR(Reference().Update(InputPair::PH, p, *state.h).T, T, 1e-6) << p << " " << T;
        EXPECT_NEAR(Reference().Update(InputPair::PS, p, *state.s).T, T, 1e-6) << p << " " << T;
    }
}

// Both models put the vapour at nearly the same specific volume and, on the
// same enthalpy basis, nearly the same enthalpy; a unit or quantity mixed up
// in either adapter would show as a factor.
TEST(ReferenceAndClassic, AgreeOnTheVapoursVolumeAndEnthalpy)
{
    const thermo::ClassicModel classic;
    for (const auto& [p, T] : {std::pair {1e5, 273.15}, std::pair {8e5, 323.15},
             std::pair {20e5, 400.0}, std::pair {50e5, 473.15}}) {
        const State r = Reference().Update(InputPair::PT, p, T);
        const State c = classic.Update(InputPair::PT, p, T);
        EXPECT_NEAR(*c.v, *r.v, 0.01 * *r.v) << p << " " << T;
        EXPECT_NEAR(*c.h, *r.h, 10e3) << p << " " << T;
        EXPECT_NEAR(*c.eta, *r.eta, 0.05 * *r.eta) << p << " " << T;
        EXPECT_NEAR(*c.lambda, *r.lambda, 0.1 * *r.lambda) << p << " " << T;
    }
}

struct ErrorCase {
    const char* name;
    InputPair pair;
    double first;
    double second;
};

class ReferenceErrors : public testing::TestWithParam<ErrorCase> { };

TEST_P(ReferenceErrors, BecomeStateErrors)
{
    const ErrorCase& c = GetParam();
    EXPECT_THROW(Reference().Update(c.pair, c.first, c.second), thermo::StateError);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, ReferenceErrors,
    testing::Values(ErrorCase {"above_highest_temperature", InputPair::PT, 1e5, 800},
        // The conductivity's critical enhancement overflows at this
        // density of about 1e-320 kg/m3.
        ErrorCase {"vanishing_pressure", InputPair::PT, 1e-315, 250},
        ErrorCase {"negative_pressure", InputPair::PT, -1e5, 300},
        ErrorCase {"above_critical_temperature_by_tx", InputPair::TX, 420, 1},
        ErrorCase {"quality_above_one", InputPair::PX, 8e5, 1.5},
        ErrorCase {"nan_temperature", InputPair::PT, 1e5, kNaN},
        ErrorCase {
            "infinite_enthalpy", InputPair::PH, 1e5, std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(ModelRegistry, GivesOneObjectOfEachKind)
{
    for (const thermo::ModelKind kind :
        {thermo::ModelKind::Classic, thermo::ModelKind::Reference}) {
        EXPECT_EQ(thermo::Model(kind).Kind(), kind);
        EXPECT_EQ(&thermo::Model(kind), &thermo::Model(kind));
    }
    EXPECT_EQ(thermo::Model(thermo::ModelKind::Classic).Name(), "classic");
    EXPECT_EQ(thermo::Model(thermo::ModelKind::Reference).Name(), "reference");
}

} // namespace
