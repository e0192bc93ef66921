#pragma once
// Reduced Helmholtz energy of ammonia, alpha(delta, tau) = alpha0 + alphar, of
// Gao, Wu, Bell, Harvey and Lemmon, J. Phys. Chem. Ref. Data 52, 013102
// (2023), with delta = rho / rhoc and tau = Tc / T. Molar units inside this
// file; the callers convert with kMolarMass.
//
// The derivatives are returned multiplied by the matching powers of delta and
// tau (delta * d alphar / d delta, ...): these are what the properties need,
// and they stay finite at zero density. Evaluation is pure: no allocation, no
// global state.

namespace reference {

// R as in the paper's check values (CODATA 2018); 8.3144598 leaves them off
// by 3.4e-7 relative.
inline constexpr double kGasConstant = 8.314462618;      // J/(mol K)
inline constexpr double kMolarMass = 17.03052e-3;        // kg/mol
inline constexpr double kReducingTemperature = 405.56;   // K
inline constexpr double kReducingMolarDensity = 13696.0; // mol/m3
inline constexpr int kResidualTermCount = 20;

// The temperature-dependent factors of the residual terms at one tau; the
// solvers that hold T fixed build it once and reuse it for every density.
struct TauFactors {
    explicit TauFactors(double tau);

    double tau;
    double value[kResidualTermCount]; // n_i tau^t_i exp(k_i(tau))
    double d1[kResidualTermCount];    // tau d ln(value) / d tau
    double d2[kResidualTermCount];    // tau^2 (d2 value / d tau2) / value
};

struct Residual {
    double a = 0;  // alphar
    double d = 0;  // delta * alphar_delta
    double dd = 0; // delta^2 * alphar_delta_delta
    double t = 0;  // tau * alphar_tau
    double tt = 0; // tau^2 * alphar_tau_tau
    double dt = 0; // delta * tau * alphar_delta_tau
};

struct Ideal {
    double a = 0;  // alpha0 without ln(delta)
    double t = 0;  // tau * alpha0_tau
    double tt = 0; // tau^2 * alpha0_tau_tau
};

// Residual part and its derivatives at delta >= 0.
Residual ResidualAt(double delta, const TauFactors& factors);

// Only delta * alphar_delta and delta^2 * alphar_delta_delta, for the density
// and saturation iterations (the other members are left zero).
Residual ResidualDeltaAt(double delta, const TauFactors& factors);

// Ideal part; the ln(delta) term is left to the caller, since it is infinite
// at zero density and cancels in every difference at one temperature.
Ideal IdealAt(double tau);

} // namespace reference
