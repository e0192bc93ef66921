// Viscosity and thermal conductivity of ammonia: the published check values,
// the limits of the critical enhancement, the whole single-phase range of the
// equation of state, and the rejection of inputs outside the correlations.
#include "reference/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference/eos_properties.h"
#include "reference/saturation_solver.h"

namespace {

using reference::ConductivityInputs;

constexpr double kMicro = 1e-6;
constexpr double kMilli = 1e-3;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The parameters of the conductivity paper that the tests below build their
// inputs from: the critical point it was fitted with and the crossover
// constants (Gamma0, nu, gamma, R_D, xi0, qD).
constexpr double kTc = 405.56;    // K
constexpr double kRhoc = 233.25;  // kg/m3
constexpr double kPc = 11.3634e6; // Pa
constexpr double kGamma0 = 0.053;
constexpr double kNu = 0.63;
constexpr double kGamma = 1.239;
constexpr double kRD = 1.02;
constexpr double kXi0 = 0.14e-9;            // m
constexpr double kBoltzmann = 1.380649e-23; // J/K

// The inputs of the conductivity at (T, rho) from the equation of state.
ConductivityInputs InputsAt(double T, double rho)
{
    const reference::EosProperties at = reference::PropertiesAt(T, rho);
    const reference::EosProperties at_reference
        = reference::PropertiesAt(reference::ConductivityReferenceTemperature(), rho);
    return {T, rho, at.cp, at.cv, at.drho_dp, at_reference.drho_dp, reference::Viscosity(T, rho)};
}

// An ideal gas, rho = p / (R T): (d rho/d p)_T = 1 / (R T) at every temperature.
ConductivityInputs IdealGasInputs(double T, double rho)
{
    const double R = reference::kSpecificGasConstant;
    const double Tref = reference::ConductivityReferenceTemperature();
    return {T, rho, 2200.0, 1700.0, 1.0 / (R * T), 1.0 / (R * Tref), 1e-5};
}

enum class Phase { Liquid, Vapour };

double SaturatedViscosity(double T, Phase phase)
{
    const reference::SaturationPoint point = reference::SaturationAtT(T);
    return reference::Viscosity(T, phase == Phase::Liquid ? point.rho_liquid : point.rho_vapour);
}

struct CheckValue {
    const char* name;
    const char* source;
    std::function<double()> call;
    double expected;  // SI
    double tolerance; // SI: half a unit of the last digit, 0.1 % for the saturation table
};

class TransportCheckValue : public testing::TestWithParam<CheckValue> { };

TEST_P(TransportCheckValue, MatchesItsSource)
{
    const CheckValue& c = GetParam();
    EXPECT_NEAR(c.call(), c.expected, c.tolerance) << c.source;
}

constexpr const char* kViscosityPaper
    = "Monogenidou, Assael, Huber, J. Phys. Chem. Ref. Data 47, 023102 (2018), values for "
      "checking computer implementations";
// The saturation table was computed on a preliminary version of the equation
// of state; its last digit is not reproduced everywhere (14.02 instead of
// 14.03 micro-Pa s for the vapour at 380 K), hence 0.1 %.
constexpr const char* kViscositySaturationTable
    = "Monogenidou, Assael, Huber (2018), viscosity along the saturation line, as transcribed in "
      "CoolProp's transport validation data";
constexpr const char* kConductivityPaper
    = "Monogenidou, Assael, Huber, J. Phys. Chem. Ref. Data 47, 043101 (2018), values for "
      "checking computer implementations";
constexpr const char* kIndependentEvaluation
    = "pychemqt lib/mEoS/NH3.py, the same correlation on the 2023 equation of state of Gao et al.: "
      "264.129743 mW/(m K)";

INSTANTIATE_TEST_SUITE_P(Published, TransportCheckValue,
    testing::Values(
        CheckValue {"viscosity_300K_dilute", kViscosityPaper,
            [] { return reference::Viscosity(300.0, 0.0); }, 10.1812 * kMicro, 1e-4 * kMicro},
        CheckValue {"viscosity_300K_8", kViscosityPaper,
            [] { return reference::Viscosity(300.0, 8.0); }, 9.9219 * kMicro, 1e-4 * kMicro},
        CheckValue {"viscosity_300K_609", kViscosityPaper,
            [] { return reference::Viscosity(300.0, 609.0); }, 133.3937 * kMicro, 1e-4 * kMicro},
        CheckValue {"viscosity_200K_saturated_liquid", kViscositySaturationTable,
            [] { return SaturatedViscosity(200.0, Phase::Liquid); }, 516.02 * kMicro,
            516.02e-3 * kMicro},
        CheckValue {"viscosity_200K_saturated_vapour", kViscositySaturationTable,
            [] { return SaturatedViscosity(200.0, Phase::Vapour); }, 6.95 * kMicro,
            6.95e-3 * kMicro},
        CheckValue {"viscosity_380K_saturated_liquid", kViscositySaturationTable,
            [] { return SaturatedViscosity(380.0, Phase::Liquid); }, 53.95 * kMicro,
            53.95e-3 * kMicro},
        CheckValue {"viscosity_380K_saturated_vapour", kViscositySaturationTable,
            [] { return SaturatedViscosity(380.0, Phase::Vapour); }, 14.03 * kMicro,
            14.03e-3 * kMicro},
        CheckValue {"conductivity_390K_dilute", kConductivityPaper,
            [] { return reference::DiluteConductivity(390.0); }, 35.9695 * kMilli, 5e-5 * kMilli},
        CheckValue {"conductivity_390K_415", kIndependentEvaluation,
            [] { return reference::ThermalConductivity(InputsAt(390.0, 415.0)); },
            264.1297 * kMilli, 1e-4 * kMilli}),
    [](const testing::TestParamInfo<CheckValue>& info) { return std::string(info.param.name); });

// Wherever the susceptibility at T does not exceed the one scaled from Tref,
// the enhancement is exactly zero.
struct VanishingCase {
    const char* name;
    ConductivityInputs inputs;
};

class EnhancementVanishes : public testing::TestWithParam<VanishingCase> { };

TEST_P(EnhancementVanishes, ToZero)
{
    EXPECT_EQ(reference::CriticalEnhancement(GetParam().inputs), 0.0);
}

ConductivityInputs WithSusceptibilityBelowReference()
{
    ConductivityInputs in = IdealGasInputs(400.0, 300.0);
    in.drho_dp = 0.5 * in.drho_dp_at_Tref * reference::ConductivityReferenceTemperature() / in.T;
    return in;
}

ConductivityInputs AtZeroDensity()
{
    ConductivityInputs in = IdealGasInputs(405.56, 0.0);
    in.drho_dp = 1.0;
    return in;
}

INSTANTIATE_TEST_SUITE_P(Limits, EnhancementVanishes,
    testing::Values(VanishingCase {"ideal_gas_250K", IdealGasInputs(250.0, 1.0)},
        VanishingCase {"ideal_gas_critical", IdealGasInputs(405.56, 233.25)},
        VanishingCase {"ideal_gas_700K_dense", IdealGasInputs(700.0, 600.0)},
        VanishingCase {"susceptibility_below_reference", WithSusceptibilityBelowReference()},
        VanishingCase {"zero_density", AtZeroDensity()}),
    [](const testing::TestParamInfo<VanishingCase>& info) { return std::string(info.param.name); });

// (d rho/d p)_T = Gamma0 rhoc / pc at rho = rhoc with nothing to subtract at
// Tref gives Delta_chi = Gamma0, so xi = xi0 = 0.14 nm and y = qD xi = 0.35.
// With cv/cp = 1/2: Omega = (2/pi)(atan(0.35)/2 + 0.35/2) = 0.2185754,
// Omega0 = (2/pi)(1 - exp(-1/(1/0.35 + 0.35^2/3))) = 0.1857835, and
// rho cp R_D k_B T / (6 pi eta xi) = 0.04978929 W/(m K) at T = 400 K,
// cp = 5000 J/(kg K), eta = 50 micro-Pa s: 1.632683 mW/(m K).
TEST(CriticalEnhancement, MatchesAHandComputedCase)
{
    const ConductivityInputs in {400.0, kRhoc, 5000.0, 2500.0, kGamma0 * kRhoc / kPc, 0.0, 5e-5};
    EXPECT_NEAR(reference::CriticalEnhancement(in), 1.632683 * kMilli, 1e-6 * kMilli);
}

// Deep in the critical region (qD xi >> 1, cv/cp -> 0) the crossover
// functions tend to Omega = 1 and Omega0 = 0, leaving the mode-coupling form
// R_D k_B T rho cp / (6 pi eta xi).
TEST(CriticalEnhancement, ApproachesTheModeCouplingFormDeepInTheCriticalRegion)
{
    const double length_ratio = 1e4; // xi / xi0
    const double delta_chi = kGamma0 * std::pow(length_ratio, kGamma / kNu);
    const ConductivityInputs in {406.0, kRhoc, 1e9, 1.0, delta_chi * kRhoc / kPc, 0.0, 3e-5};
    const double xi = kXi0 * length_ratio;
    const double mode_coupling
        = kRD * kBoltzmann * in.T * in.rho * in.cp / (6.0 * std::numbers::pi * in.eta * xi);
    EXPECT_NEAR(reference::CriticalEnhancement(in) / mode_coupling, 1.0, 1e-3);
}

// With the equation of state: far from the critical point the enhancement is
// a small correction; approaching it along the critical isochore it grows and
// finally outweighs the rest.
struct StateCase {
    const char* name;
    double T;
    double rho;
};

class EnhancementFarFromCritical : public testing::TestWithParam<StateCase> { };

TEST_P(EnhancementFarFromCritical, StaysBelowHalfAPercent)
{
    const ConductivityInputs in = InputsAt(GetParam().T, GetParam().rho);
    const double enhancement = reference::CriticalEnhancement(in);
    EXPECT_GE(enhancement, 0.0);
    EXPECT_LT(enhancement, 0.005 * reference::ThermalConductivity(in));
}

INSTANTIATE_TEST_SUITE_P(States, EnhancementFarFromCritical,
    testing::Values(StateCase {"liquid_250K", 250.0, 680.0},
        StateCase {"liquid_300K", 300.0, 600.0}, StateCase {"vapour_300K", 300.0, 1.0},
        StateCase {"gas_600K", 600.0, 1.0}, StateCase {"dense_700K", 700.0, 500.0},
        StateCase {"gas_725K", 725.0, 5.0}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(ThermalConductivity, EnhancementGrowsTowardsTheCriticalPoint)
{
    double previous = 0.0;
    for (const double T : {480.0, 420.0, 410.0, 406.0, 405.6}) {
        const ConductivityInputs in = InputsAt(T, kRhoc);
        const double enhancement = reference::CriticalEnhancement(in);
        EXPECT_GT(enhancement, previous) << "T = " << T;
        previous = enhancement;
    }
    const double background
        = reference::DiluteConductivity(405.6) + reference::ResidualConductivity(405.6, kRhoc);
    EXPECT_GT(previous, background);
}

TEST(ThermalConductivity, AtZeroDensityIsTheDiluteGas)
{
    for (const double T : {195.49, 300.0, 405.56, 680.0}) {
        EXPECT_EQ(reference::ThermalConductivity(IdealGasInputs(T, 0.0)),
            reference::DiluteConductivity(T))
            << "T = " << T;
    }
}

// Single-phase states across the equation's range, triple point to 725 K and
// up to 1000 MPa, from the dilute gas to just off the saturation line: finite
// positive values.
std::vector<double> SinglePhaseDensities(double T)
{
    std::vector<double> densities;
    const bool subcritical = T < kTc - 0.5;
    const reference::SaturationPoint saturation = subcritical
        ? reference::SaturationAtT(T)
        : reference::SaturationPoint {T, 0.0, 100.0, 100.0};
    for (double rho = 1e-3; rho < 0.999 * saturation.rho_vapour; rho *= 1.8)
        densities.push_back(rho);
    for (double rho = 1.001 * saturation.rho_liquid; reference::PropertiesAt(T, rho).p < 1000e6;
         rho += 5.0)
        densities.push_back(rho);
    return densities;
}

TEST(TransportRange, FiniteAndPositiveOverTheSinglePhaseRange)
{
    for (const double T : {195.49, 200.0, 250.0, 300.0, 350.0, 400.0, 404.0, 406.0, 420.0, 500.0,
             600.0, 680.0, 725.0}) {
        const std::vector<double> densities = SinglePhaseDensities(T);
        ASSERT_FALSE(densities.empty()) << "T = " << T;
        for (const double rho : densities) {
            const double eta = reference::Viscosity(T, rho);
            const double lambda = reference::ThermalConductivity(InputsAt(T, rho));
            ASSERT_TRUE(std::isfinite(eta) && eta > 0.0) << "T = " << T << ", rho = " << rho;
            ASSERT_TRUE(std::isfinite(lambda) && lambda > 0.0) << "T = " << T << ", rho = " << rho;
        }
    }
}

// Inputs outside the correlations give a domain_error naming the state.
struct RejectedCase {
    const char* name;
    std::function<double()> call;
};

class TransportRejects : public testing::TestWithParam<RejectedCase> { };

TEST_P(TransportRejects, WithADomainErrorNamingTheState)
{
    try {
        const double value = GetParam().call();
        ADD_FAILURE() << "returned " << value;
    } catch (const std::domain_error& error) {
        EXPECT_NE(std::string(error.what()).find("T = "), std::string::npos) << error.what();
    }
}

ConductivityInputs Changed(double ConductivityInputs::*member, double value)
{
    ConductivityInputs in = IdealGasInputs(400.0, 200.0);
    in.*member = value;
    return in;
}

INSTANTIATE_TEST_SUITE_P(Inputs, TransportRejects,
    testing::Values(
        RejectedCase {"viscosity_zero_T", [] { return reference::Viscosity(0.0, 1.0); }},
        RejectedCase {"viscosity_negative_T", [] { return reference::Viscosity(-300.0, 1.0); }},
        RejectedCase {"viscosity_nan_T", [] { return reference::Viscosity(kNaN, 1.0); }},
        RejectedCase {"viscosity_negative_rho", [] { return reference::Viscosity(300.0, -1.0); }},
        RejectedCase {
            "viscosity_infinite_rho", [] { return reference::Viscosity(300.0, kInfinity); }},
        RejectedCase {"viscosity_overflowing_T", [] { return reference::Viscosity(1e-300, 0.0); }},
        RejectedCase {
            "viscosity_inside_the_dome", [] { return reference::Viscosity(195.49, 100.0); }},
        RejectedCase {"dilute_zero_T", [] { return reference::DiluteConductivity(0.0); }},
        RejectedCase {"dilute_infinite_T", [] { return reference::DiluteConductivity(kInfinity); }},
        RejectedCase {
            "residual_negative_rho", [] { return reference::ResidualConductivity(300.0, -1.0); }},
        RejectedCase {"residual_overflowing_rho",
            [] { return reference::ResidualConductivity(300.0, 1e300); }},
        RejectedCase {"enhancement_zero_viscosity",
            [] { return reference::CriticalEnhancement(Changed(&ConductivityInputs::eta, 0)); }},
        RejectedCase {"enhancement_zero_cp",
            [] { return reference::CriticalEnhancement(Changed(&ConductivityInputs::cp, 0)); }},
        RejectedCase {"enhancement_nan_cv",
            [] { return reference::CriticalEnhancement(Changed(&ConductivityInputs::cv, kNaN)); }},
        RejectedCase {"enhancement_infinite_derivative",
            [] {
                return reference::CriticalEnhancement(
                    Changed(&ConductivityInputs::drho_dp, kInfinity));
            }},
        RejectedCase {"conductivity_nan_T",
            [] { return reference::ThermalConductivity(Changed(&ConductivityInputs::T, kNaN)); }}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

} // namespace
