// Thermal conductivity of ammonia, Monogenidou, Assael and Huber, J. Phys.
// Chem. Ref. Data 47, 043101 (2018), valid from the triple point to 680 K and
// 80 MPa:
//
//   lambda(T, rho) = lambda0(T) + delta_lambda(T, rho) + delta_lambda_c(T, rho)
//
// dilute gas, residual (background) and critical enhancement. Coefficients as
// published in the paper and as transcribed in pychemqt (lib/mEoS/NH3.py,
// "thermo0").
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

#include "reference/transport.h"

namespace reference {
namespace {

// Reducing constants: the critical point of ammonia the correlation was fitted
// with, Tc = 405.56 K, rhoc = 13.696 mol/L = 233.25 kg/m3, pc = 11.3634 MPa.
constexpr double kTcFit = 405.56;    // K
constexpr double kRhocFit = 233.25;  // kg/m3
constexpr double kPcFit = 11.3634e6; // Pa
constexpr double kMilliWatt = 1e-3;  // W

// Dilute gas, a ratio of polynomials in Tr = T/Tc [mW/(m K)]:
//   lambda0 = sum_{i=0..4} L_i Tr^i / sum_{i=0..3} L'_i Tr^i
// the paper's dilute-gas equation and its coefficients.
constexpr std::array<double, 5> kDiluteNumerator
    = {86.9294, -170.5502, 608.0287, -100.9764, 85.1986};
constexpr std::array<double, 4> kDiluteDenominator = {4.68994, 9.21307, -1.53637, 1.0};

// Residual, rhor = rho/rhoc [W/(m K)]:
//   delta_lambda = sum_{i=1..5} (B1_i + B2_i Tr) rhor^i
// coefficients of the paper's Table 2. Its column heading reads mW/(m K), but
// only W/(m K) reproduces the paper's own check value at 390 K and 415 kg/m3.
constexpr std::array<double, 5> kResidualB1
    = {0.103432, -0.112597, 0.233301, -0.112536, 0.141129e-1};
constexpr std::array<double, 5> kResidualB2
    = {-0.283976e-1, 0.482520e-1, -0.644124e-1, 0.529376e-2, 0.891203e-2};

// Critical enhancement, the simplified crossover model of Olchowy and Sengers
// with the paper's parameters: universal exponents nu and gamma, amplitude
// R_D, correlation-length amplitude xi0, susceptibility amplitude Gamma0,
// cut-off wave number qD and reference temperature Tref = 1.5 Tc.
constexpr double kNu = 0.63;
constexpr double kGamma = 1.239;
constexpr double kRD = 1.02;
constexpr double kXi0 = 0.14e-9; // m
constexpr double kGamma0 = 0.053;
constexpr double kQD = 1.0 / 0.40e-9;            // 1/m (qD^-1 = 0.40 nm)
constexpr double kReferenceTemperature = 608.34; // K
constexpr double kBoltzmann = 1.380649e-23;      // J/K

// Below this relative size the difference of the two susceptibilities is
// rounding noise (it is exactly zero for an ideal gas).
constexpr double kSusceptibilityNoise = 64.0 * std::numeric_limits<double>::epsilon();

std::string StateText(const char* what, double T, double rho)
{
    std::ostringstream text;
    text << what << " at T = " << T << " K, rho = " << rho << " kg/m3";
    return text.str();
}

void RequireState(const char* what, double T, double rho)
{
    if (!std::isfinite(T) || T <= 0.0 || !std::isfinite(rho) || rho < 0.0)
        throw std::domain_error(
            StateText(what, T, rho) + ": T must be positive and rho non-negative");
}

void RequireEnhancementInputs(const ConductivityInputs& in)
{
    RequireState("Critical enhancement", in.T, in.rho);
    const bool positive = std::isfinite(in.cp) && in.cp > 0.0 && std::isfinite(in.cv) && in.cv > 0.0
        && std::isfinite(in.eta) && in.eta > 0.0;
    if (!positive || !std::isfinite(in.drho_dp) || !std::isfinite(in.drho_dp_at_Tref))
        throw std::domain_error(StateText("Critical enhancement", in.T, in.rho)
            + ": cp, cv and eta must be positive, (d rho/d p)_T finite");
}

double Checked(const char* what, double T, double rho, double value)
{
    if (!std::isfinite(value))
        throw std::domain_error(StateText(what, T, rho) + ": the correlation overflows");
    return value;
}

// Sum of c_i x^i by Horner's scheme.
template <std::size_t N> double Polynomial(const std::array<double, N>& c, double x)
{
    double sum = 0.0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        sum = sum * x + *it;
    return sum;
}

// The crossover functions Omega - Omega0 of y = qD xi:
//   Omega  = 2/pi [((cp - cv)/cp) arctan(y) + (cv/cp) y]
//   Omega0 = 2/pi [1 - exp(-1 / (1/y + y^2 / (3 rhor^2)))]
double CrossoverDifference(double y, double cv_over_cp, double rhor)
{
    const double omega = (1.0 - cv_over_cp) * std::atan(y) + cv_over_cp * y;
    const double omega0 = -std::expm1(-1.0 / (1.0 / y + y * y / (3.0 * rhor * rhor)));
    return 2.0 / std::numbers::pi * (omega - omega0);
}

} // namespace

double ConductivityReferenceTemperature()
{
    return kReferenceTemperature;
}

double DiluteConductivity(double T)
{
    RequireState("Dilute-gas conductivity", T, 0.0);
    const double tr = T / kTcFit;
    const double value
        = Polynomial(kDiluteNumerator, tr) / Polynomial(kDiluteDenominator, tr) * kMilliWatt;
    return Checked("Dilute-gas conductivity", T, 0.0, value);
}

double ResidualConductivity(double T, double rho)
{
    RequireState("Residual conductivity", T, rho);
    const double tr = T / kTcFit;
    const double dr = rho / kRhocFit;
    double sum = 0.0;
    for (std::size_t i = kResidualB1.size(); i-- > 0;)
        sum = (sum + kResidualB1[i] + kResidualB2[i] * tr) * dr;
    return Checked("Residual conductivity", T, rho, sum);
}

// Delta_chi = pc rho / rhoc^2 [(d rho/d p)_T - (Tref/T) (d rho/d p)_T at Tref],
// xi = xi0 (Delta_chi / Gamma0)^(nu/gamma) and
// delta_lambda_c = rho cp R_D k_B T / (6 pi eta xi) (Omega - Omega0),
// zero where Delta_chi <= 0 (far from the critical point).
double CriticalEnhancement(const ConductivityInputs& in)
{
    RequireEnhancementInputs(in);
    if (in.rho == 0.0)
        return 0.0;
    const double scale = kPcFit * in.rho / (kRhocFit * kRhocFit);
    const double chi = scale * in.drho_dp;
    const double chi_reference = scale * in.drho_dp_at_Tref * kReferenceTemperature / in.T;
    const double delta_chi = chi - chi_reference;
    if (delta_chi <= kSusceptibilityNoise * std::fabs(chi))
        return 0.0;
    const double xi = kXi0 * std::pow(delta_chi / kGamma0, kNu / kGamma);
    const double crossover = CrossoverDifference(kQD * xi, in.cv / in.cp, in.rho / kRhocFit);
    const double value = in.rho * in.cp * kRD * kBoltzmann * in.T
        / (6.0 * std::numbers::pi * in.eta * xi) * crossover;
    return Checked("Critical enhancement", in.T, in.rho, value);
}

double ThermalConductivity(const ConductivityInputs& in)
{
    const double value
        = DiluteConductivity(in.T) + ResidualConductivity(in.T, in.rho) + CriticalEnhancement(in);
    if (!(value > 0.0))
        throw std::domain_error(StateText("Thermal conductivity", in.T, in.rho)
            + ": no positive value, the state is outside the correlation's range");
    return value;
}

} // namespace reference
