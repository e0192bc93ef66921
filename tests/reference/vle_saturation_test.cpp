// Saturation on the equation of state: both phases at equal pressure and
// equal Gibbs energy along the whole line, the inverse by pressure, the IIR
// reference point and the approach to the critical point.
#include <gtest/gtest.h>

#include <cmath>

#include "reference/ancillary.h"
#include "reference/eos_properties.h"
#include "reference/reference_state.h"

namespace reference {
namespace {

class SaturationLine : public ::testing::TestWithParam<double> { };

// The phases' own pressures from the equation at their densities agree to
// what one rounding of the liquid density allows: a relative density error
// of 1e-15 moves the liquid's pressure by K * 1e-15, K = rho (dp/drho)_T.
TEST_P(SaturationLine, PhasesHaveEqualPressureAndGibbsEnergy)
{
    const double T = GetParam();
    const SaturationPair pair = SaturationByT(T);
    const EosProperties l = PropertiesAt(T, pair.liquid.rho);
    const EosProperties v = PropertiesAt(T, pair.vapour.rho);
    const double liquid_rounding = 4e-15 * l.rho * l.dp_drho;
    EXPECT_NEAR(l.p, v.p, 1e-12 * v.p + liquid_rounding);
    EXPECT_NEAR(l.g, v.g, 1e-9 * (std::abs(l.h) + T * std::abs(l.s)));
    EXPECT_GT(pair.liquid.rho, kCriticalDensity);
    EXPECT_LT(pair.vapour.rho, kCriticalDensity);
    EXPECT_EQ(pair.liquid.p, pair.vapour.p);
    EXPECT_EQ(pair.liquid.phase, Phase::Liquid);
    EXPECT_EQ(pair.vapour.phase, Phase::Vapour);
    EXPECT_EQ(pair.liquid.x, 0.0);
    EXPECT_EQ(pair.vapour.x, 1.0);
}

TEST_P(SaturationLine, ByPressureInvertsByTemperature)
{
    const double T = GetParam();
    const SaturationPair by_t = SaturationByT(T);
    const SaturationPair by_p = SaturationByP(by_t.vapour.p);
    EXPECT_NEAR(by_p.liquid.T, T, 1e-10 * T);
    EXPECT_NEAR(by_p.liquid.rho, by_t.liquid.rho, 1e-9 * by_t.liquid.rho);
    EXPECT_NEAR(by_p.vapour.rho, by_t.vapour.rho, 1e-9 * by_t.vapour.rho);
    EXPECT_EQ(by_p.vapour.p, by_t.vapour.p);
}

// Clausius-Clapeyron: dp/dT along the line equals (s'' - s') / (v'' - v').
TEST_P(SaturationLine, SlopeFollowsClausiusClapeyron)
{
    const double T = GetParam();
    const double dT = 1e-4;
    const double slope
        = (SaturationByT(T + dT).vapour.p - SaturationByT(T - dT).vapour.p) / (2 * dT);
    const SaturationPair pair = SaturationByT(T);
    const double clapeyron
        = (pair.vapour.s - pair.liquid.s) / (1 / pair.vapour.rho - 1 / pair.liquid.rho);
    EXPECT_NEAR(slope, clapeyron, 1e-6 * clapeyron);
}

// The single-phase solver decides the side of the saturation line from the
// ancillary pressure when p is more than 1e-3 away from it, relying on the
// ancillary's error staying below 2e-4 all along the line.
TEST_P(SaturationLine, AncillaryPressureStaysWithinTheSolversMargin)
{
    const double T = GetParam();
    EXPECT_NEAR(AncillarySaturationPressure(T) / SaturationByT(T).vapour.p, 1.0, 2e-4);
}

INSTANTIATE_TEST_SUITE_P(TriplePointToCritical, SaturationLine,
    ::testing::Values(195.5, 200.0, 215.0, 239.8, 260.0, 273.15, 300.0, 330.0, 360.0, 390.0, 400.0,
        404.0, 405.3, 405.5));

// International Institute of Refrigeration basis: the saturated liquid at
// 0 degC has h = 200 kJ/kg and s = 1 kJ/(kg K).
TEST(SaturationReference, IirPointIsTheSaturatedLiquidAtZeroCelsius)
{
    const SaturationPair pair = SaturationByT(273.15);
    EXPECT_NEAR(pair.liquid.h, 200e3, 1e-6);
    EXPECT_NEAR(pair.liquid.s, 1e3, 1e-9);
}

// The paper's triple-point pressure, 6.05339 kPa (Gao et al. 2023, as
// transcribed in Clapeyron.jl's Ammonia2023 model), to its printed digits.
TEST(SaturationReference, TriplePointPressureMatchesThePaper)
{
    EXPECT_NEAR(SaturationByT(kTripleTemperature).vapour.p, 6053.39, 0.005);
}

// Towards Tc the phases approach each other and the critical density, with
// the iteration converging all the way.
// kCriticalDensity is 13.696 mol/dm3 rounded to 0.01 kg/m3.
constexpr double kDensityRounding = 5e-3;

class NearCritical : public ::testing::TestWithParam<double> { };

TEST_P(NearCritical, PhasesConvergeOnBothSidesOfTheCriticalDensity)
{
    const double below = GetParam();
    const SaturationPair pair = SaturationByT(kCriticalTemperature - below);
    const SaturationPair closer = SaturationByT(kCriticalTemperature - below / 10);
    EXPECT_GT(pair.liquid.rho, closer.liquid.rho);
    EXPECT_LT(pair.vapour.rho, closer.vapour.rho);
    EXPECT_GE(closer.liquid.rho, kCriticalDensity - kDensityRounding);
    EXPECT_LE(closer.vapour.rho, kCriticalDensity + kDensityRounding);
    const SaturationPair by_p = SaturationByP(pair.vapour.p);
    EXPECT_NEAR(by_p.vapour.T, pair.vapour.T, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    MillikelvinToMicrokelvin, NearCritical, ::testing::Values(0.1, 0.01, 1e-3, 1e-4));

TEST(SaturationCritical, CriticalTemperatureAndPressureGiveTheCriticalPoint)
{
    for (const SaturationPair& pair :
        {SaturationByT(kCriticalTemperature), SaturationByP(kCriticalPressure)}) {
        EXPECT_NEAR(pair.liquid.rho, kCriticalDensity, kDensityRounding);
        EXPECT_NEAR(pair.vapour.rho, kCriticalDensity, kDensityRounding);
        EXPECT_NEAR(pair.liquid.p, kCriticalPressure, 10.0);
        EXPECT_TRUE(std::isfinite(pair.vapour.h) && std::isfinite(pair.vapour.s));
    }
}

} // namespace
} // namespace reference
