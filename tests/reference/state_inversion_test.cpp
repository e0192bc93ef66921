// Self-consistency of the state functions over a grid of the equation's
// range: (p, h) and (p, s) give back the temperature of (p, T); the phase is
// the stable one; (p, x) and (T, x) lie on the saturation pair; h and s run
// continuously across the saturation line with the quality.
#include <gtest/gtest.h>

#include <cmath>

#include "reference/eos_properties.h"
#include "reference/reference_state.h"

namespace reference {
namespace {

struct TP {
    double T;
    double p;
};

class IsobarInversion : public ::testing::TestWithParam<TP> { };

// The inverse is exact to a temperature step of 1e-12 T; h, s and rho follow
// that step with their derivatives along the isobar, which grow without bound
// at the critical point (cp and the compressibility diverge there).
TEST_P(IsobarInversion, EnthalpyAndEntropyGiveBackTheTemperature)
{
    const auto [T, p] = GetParam();
    const State direct = StateTP(T, p);
    const EosProperties e = PropertiesAt(T, direct.rho);
    const double dT = 2e-12 * T;
    const double drho_dT = e.dp_dT / e.dp_drho; // -(d rho / d T)_p
    for (const State& back : {StatePH(p, direct.h), StatePS(p, direct.s)}) {
        EXPECT_EQ(back.phase, direct.phase);
        EXPECT_NEAR(back.T, T, 1e-9 * T);
        EXPECT_NEAR(back.rho, direct.rho, 1e-8 * direct.rho + drho_dT * dT);
        EXPECT_NEAR(back.h, direct.h, 1e-9 * std::abs(direct.h) + 1e-6 + e.cp * dT);
        EXPECT_NEAR(back.s, direct.s, 1e-9 * std::abs(direct.s) + 1e-9 + e.cp * dT / T);
        EXPECT_EQ(back.p, p);
        EXPECT_FALSE(back.x.has_value());
    }
}

std::vector<TP> Grid()
{
    std::vector<TP> grid;
    for (double T : {195.49, 200.0, 240.0, 280.0, 320.0, 360.0, 400.0, 405.0, 405.56, 406.0, 420.0,
             500.0, 600.0, 725.0}) {
        // 11363394 Pa lies between the last saturation pressure told apart from
        // the critical point and the critical pressure.
        for (double p : {1e-2, 1e3, 5e4, 1e5, 1e6, 5e6, 1.1e7, 1.1363e7, 1.1363394e7, 1.1364e7,
                 1.2e7, 3e7, 1e8, 5e8, 1e9}) {
            grid.push_back({T, p});
        }
    }
    return grid;
}

INSTANTIATE_TEST_SUITE_P(RangeGrid, IsobarInversion, ::testing::ValuesIn(Grid()));

// The phase of (T, p): the rule for each region.
struct PhaseCase {
    double T;
    double p;
    Phase phase;
};

class PhaseRule : public ::testing::TestWithParam<PhaseCase> { };

TEST_P(PhaseRule, StateTakesThePhaseOfItsRegion)
{
    const PhaseCase c = GetParam();
    EXPECT_EQ(StateTP(c.T, c.p).phase, c.phase);
}

INSTANTIATE_TEST_SUITE_P(Regions, PhaseRule,
    ::testing::Values(PhaseCase {300, 1e5, Phase::Vapour}, PhaseCase {300, 2e6, Phase::Liquid},
        PhaseCase {500, 2e7, Phase::Supercritical},
        PhaseCase {500, 1e6, Phase::Vapour}, // T > Tc, p < pc
        PhaseCase {300, 2e7, Phase::Liquid}, // T < Tc, p > pc
        PhaseCase {405.6, 1.2e7, Phase::Supercritical}, PhaseCase {195.49, 1e9, Phase::Liquid},
        PhaseCase {725, 1e3, Phase::Vapour}, PhaseCase {kCriticalTemperature, 1e8, Phase::Liquid},
        PhaseCase {kCriticalTemperature, 1e6, Phase::Vapour}));

// Just off the saturation line the stable phase is taken, never the
// metastable root next to it; on it, the saturated vapour.
class SaturationSides : public ::testing::TestWithParam<double> { };

TEST_P(SaturationSides, StablePhaseOnEachSideAndVapourOnTheLine)
{
    const double T = GetParam();
    const SaturationPair pair = SaturationByT(T);
    const double p_sat = pair.vapour.p;
    const State above = StateTP(T, p_sat * (1 + 1e-9));
    const State below = StateTP(T, p_sat * (1 - 1e-9));
    const State on = StateTP(T, p_sat);
    EXPECT_EQ(above.phase, Phase::Liquid);
    EXPECT_NEAR(above.rho, pair.liquid.rho, 1e-6 * pair.liquid.rho);
    EXPECT_EQ(below.phase, Phase::Vapour);
    EXPECT_NEAR(below.rho, pair.vapour.rho, 1e-6 * pair.vapour.rho);
    EXPECT_EQ(on.phase, Phase::Vapour);
    EXPECT_EQ(on.rho, pair.vapour.rho);
}

INSTANTIATE_TEST_SUITE_P(AlongTheLine, SaturationSides,
    ::testing::Values(195.5, 230.0, 273.15, 320.0, 370.0, 400.0, 405.0));

// Quality states lie on the saturation pair, by pressure and by temperature.
class QualityStates : public ::testing::TestWithParam<double> { };

TEST_P(QualityStates, MixturesFollowTheLeverRule)
{
    const double T = GetParam();
    const SaturationPair pair = SaturationByT(T);
    for (double x : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        const State by_t = StateTX(T, x);
        const State by_p = StatePX(pair.vapour.p, x);
        for (const State& s : {by_t, by_p}) {
            EXPECT_NEAR(s.T, T, 1e-9 * T);
            EXPECT_EQ(s.p, pair.vapour.p);
            EXPECT_NEAR(s.h, (1 - x) * pair.liquid.h + x * pair.vapour.h, 1e-6);
            EXPECT_NEAR(s.s, (1 - x) * pair.liquid.s + x * pair.vapour.s, 1e-8);
            EXPECT_NEAR(
                1 / s.rho, (1 - x) / pair.liquid.rho + x / pair.vapour.rho, 1e-9 / pair.vapour.rho);
            ASSERT_TRUE(s.x.has_value());
            EXPECT_EQ(*s.x, x);
            EXPECT_EQ(s.cp.has_value(), x == 0.0 || x == 1.0);
            EXPECT_EQ(s.phase,
                x == 0.0       ? Phase::Liquid
                    : x == 1.0 ? Phase::Vapour
                               : Phase::TwoPhase);
        }
        // At x = 0 and 1 the saturation by pressure may round to either side of
        // the line: the state is then the single phase at Tsat.
        for (const State& back : {StatePH(pair.vapour.p, by_t.h), StatePS(pair.vapour.p, by_t.s)}) {
            EXPECT_NEAR(back.T, T, 1e-9 * T);
            EXPECT_NEAR(back.h, by_t.h, 1e-6);
            if (x > 0 && x < 1) {
                EXPECT_NEAR(back.x.value_or(-1), x, 1e-9);
            }
        }
    }
}

// Approaching the line from either side at constant pressure, h and s tend
// to the saturated phase's values: the single-phase state at Tsat -/+ dT
// differs from them by cp dT and cp dT / T to first order.
TEST_P(QualityStates, EnthalpyAndEntropyAreContinuousAcrossTheLine)
{
    const double T = GetParam();
    const SaturationPair pair = SaturationByT(T);
    const double p = pair.vapour.p;
    const double dT = 1e-6;
    const State liquid = StateTP(T - dT, p);
    const State vapour = StateTP(T + dT, p);
    EXPECT_NEAR(liquid.h, pair.liquid.h, 2 * *pair.liquid.cp * dT);
    EXPECT_NEAR(liquid.s, pair.liquid.s, 2 * *pair.liquid.cp * dT / T);
    EXPECT_NEAR(vapour.h, pair.vapour.h, 2 * *pair.vapour.cp * dT);
    EXPECT_NEAR(vapour.s, pair.vapour.s, 2 * *pair.vapour.cp * dT / T);
    EXPECT_NEAR(StatePH(p, pair.liquid.h).T, T, 1e-9 * T);
    EXPECT_NEAR(StatePH(p, pair.vapour.h).T, T, 1e-9 * T);
}

INSTANTIATE_TEST_SUITE_P(AlongTheLine, QualityStates,
    ::testing::Values(195.5, 220.0, 273.15, 310.0, 350.0, 390.0, 404.0));

// Transport properties are present for every single-phase state and both
// saturated phases, absent inside the dome.
TEST(StateTransport, ViscosityAndConductivityFollowThePhase)
{
    const SaturationPair pair = SaturationByT(300.0);
    for (const State& s : {pair.liquid, pair.vapour, StateTP(300, 1e5), StateTP(500, 2e7)}) {
        ASSERT_TRUE(s.eta && s.lambda);
        EXPECT_GT(*s.eta, 0);
        EXPECT_GT(*s.lambda, 0);
    }
    const State mixture = StateTX(300.0, 0.5);
    EXPECT_FALSE(mixture.eta || mixture.lambda || mixture.cp || mixture.cv || mixture.w);
}

} // namespace
} // namespace reference
