// Viscosity of ammonia, Monogenidou, Assael and Huber, J. Phys. Chem. Ref.
// Data 47, 023102 (2018), valid from the triple point to 725 K and 50 MPa:
//
//   eta(T, rho) = eta0(T) [1 + B_eta(T) rho] + delta_eta(Tr, rhor)
//
// with the dilute-gas term eta0, the Rainwater-Friend second viscosity virial
// coefficient B_eta and the residual term delta_eta; no critical enhancement.
// The paper's units are kept inside: eta in micro-Pa s, rho in mol/L for the
// virial term. Coefficients as published in the paper and as transcribed in
// pychemqt (lib/mEoS/NH3.py, "visco0").
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "reference/transport.h"

namespace reference {
namespace {

constexpr double kMolarMassG = 17.03052;      // g/mol
constexpr double kEnergyScale = 386.0;        // epsilon/k_B [K]
constexpr double kLengthScale = 0.2957;       // sigma [nm]
constexpr double kAvogadroScaled = 0.6022137; // N_A in mol^-1 times nm^3 -> L
constexpr double kMicroPascalSecond = 1e-6;   // Pa s

// Reducing constants of the residual term: the critical point of ammonia,
// Tc = 405.56 K, rhoc = 13.696 mol/L = 233.25 kg/m3.
constexpr double kTcFit = 405.56;   // K
constexpr double kRhocFit = 233.25; // kg/m3

// Dilute gas, Chapman-Enskog: eta0 = 0.021357 sqrt(M T) / (sigma^2 S*(T*)),
// T* = T / (epsilon/k_B), ln S*(T*) = sum_i a_i (ln T*)^i; the paper's
// dilute-gas section, coefficients a_0..a_4.
constexpr double kChapmanEnskog = 0.021357;
constexpr std::array<double, 5> kCollisionIntegral
    = {0.39175, -0.59918, -0.00022, 0.19871, -0.06942};

// Initial density dependence (Rainwater-Friend): B_eta = N_A sigma^3 B*(T*),
//   B* = sum_{i=0..6} b_i T*^(-i/4) + b_7 T*^(-2.5) + b_8 T*^(-5.5)
// the paper's initial-density section, b_0..b_8. Every exponent is a multiple
// of -1/4, so one root gives all the powers.
constexpr std::array<double, 7> kVirialQuarterPowers
    = {-19.572881, 219.73999, -1015.3226, 2471.01251, -3375.1717, 2491.6597, -787.26086};
constexpr double kVirialB7 = 14.085455;   // T*^(-2.5)
constexpr double kVirialB8 = -0.34664158; // T*^(-5.5)

// Residual term, Tr = T/Tc, rhor = rho/rhoc:
//   delta_eta = rhor^(2/3) Tr^(1/2) (c1 + c2 rhor + c3 rhor^4
//               + c4 rhor^8 / Tr^4 + c5 rhor^2 Tr)   [micro-Pa s]
// the paper's residual-term equation and its coefficients c1..c5.
constexpr std::array<double, 5> kResidual
    = {0.0393308, 16.724735, 1.1975934, 0.0016995, -4.2399794};

std::string StateText(double T, double rho)
{
    std::ostringstream text;
    text << "Viscosity at T = " << T << " K, rho = " << rho << " kg/m3";
    return text.str();
}

// Sum of c_i x^i by Horner's scheme.
template <std::size_t N> double Polynomial(const std::array<double, N>& c, double x)
{
    double sum = 0.0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        sum = sum * x + *it;
    return sum;
}

double DiluteGas(double T_star, double T)
{
    return kChapmanEnskog * std::sqrt(kMolarMassG * T)
        / (kLengthScale * kLengthScale
            * std::exp(Polynomial(kCollisionIntegral, std::log(T_star))));
}

// B_eta [L/mol].
double SecondVirial(double T_star)
{
    const double q = 1.0 / std::sqrt(std::sqrt(T_star)); // T*^(-1/4)
    const double q2 = q * q;
    const double q10 = q2 * q2 * q2 * q2 * q2;
    const double b_star
        = Polynomial(kVirialQuarterPowers, q) + kVirialB7 * q10 + kVirialB8 * q10 * q10 * q2;
    return kAvogadroScaled * kLengthScale * kLengthScale * kLengthScale * b_star;
}

double Residual(double T, double rho)
{
    const double tr = T / kTcFit;
    const double dr = rho / kRhocFit;
    const double dr2 = dr * dr;
    const double dr4 = dr2 * dr2;
    const double tr2 = tr * tr;
    const double bracket = kResidual[0] + kResidual[1] * dr + kResidual[2] * dr4
        + kResidual[3] * dr4 * dr4 / (tr2 * tr2) + kResidual[4] * dr2 * tr;
    const double cube_root = std::cbrt(dr);
    return cube_root * cube_root * std::sqrt(tr) * bracket;
}

} // namespace

double Viscosity(double T, double rho)
{
    if (!std::isfinite(T) || T <= 0.0 || !std::isfinite(rho) || rho < 0.0)
        throw std::domain_error(StateText(T, rho) + ": T must be positive and rho non-negative");
    const double T_star = T / kEnergyScale;
    const double molar_density = rho / kMolarMassG; // mol/L
    const double eta0 = DiluteGas(T_star, T);
    const double eta = eta0 * (1.0 + SecondVirial(T_star) * molar_density) + Residual(T, rho);
    // Inside the two-phase region at low temperatures the virial term drives
    // the sum below zero; far below the triple point the terms overflow.
    if (!std::isfinite(eta) || eta <= 0.0)
        throw std::domain_error(StateText(T, rho)
            + ": no positive value, the state is outside the correlation's range");
    return eta * kMicroPascalSecond;
}

} // namespace reference
