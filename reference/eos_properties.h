#pragma once
// Thermodynamic properties from temperature and density on the equation of
// state (helmholtz.h), per unit mass: T [K], rho [kg/m3], p [Pa], h and u
// [J/kg], s, cp, cv [J/(kg K)], w [m/s], drho_dp [kg/(m3 Pa)].

#include "reference/helmholtz.h"

namespace reference {

inline constexpr double kSpecificGasConstant = kGasConstant / kMolarMass; // J/(kg K)
inline constexpr double kCriticalMassDensity = kReducingMolarDensity * kMolarMass;

// The equation's own reference state (Gao et al. 2023: u = 0 and s = 0 for
// the saturated liquid at the triple point) shifted to the IIR basis, h = 200
// kJ/kg and s = 1 kJ/(kg K) for the saturated liquid at 273.15 K. The offsets
// are that liquid's h and s on the equation's basis, computed with this
// model's saturation solver (saturation_solver.h) and subtracted from 200
// kJ/kg and 1 kJ/(kg K).
inline constexpr double kIirEnthalpyOffset = -145675.05611256; // J/kg
inline constexpr double kIirEntropyOffset = -483.4919878385;   // J/(kg K)

struct EosProperties {
    double T = 0;
    double rho = 0;
    double p = 0;
    double h = 0; // IIR basis
    double s = 0; // IIR basis
    double u = 0; // IIR basis
    double g = 0; // h - T s
    double cv = 0;
    // cp, w and drho_dp need (dp/drho)_T > 0; at the critical point, where it
    // vanishes, `compressible` is false and cp and drho_dp are not finite.
    bool compressible = true;
    double cp = 0;
    double w = 0;
    double drho_dp = 0;
    double dp_drho = 0; // (dp/drho)_T [Pa m3/kg]
    double dp_dT = 0;   // (dp/dT)_rho [Pa/K]
};

// Every property at (T, rho), rho > 0.
EosProperties PropertiesAt(double T, double rho);

// The same with the temperature factors already built (factors.tau = Tc / T).
EosProperties PropertiesAt(const TauFactors& factors, double T, double rho);

// Pressure and (dp/drho)_T at (T, rho) from prebuilt factors, for iterations.
struct PressurePoint {
    double p;
    double dp_drho;
};
PressurePoint PressureAt(const TauFactors& factors, double T, double rho);

// (d rho / d p)_T at (T, rho); infinite where (dp/drho)_T vanishes.
double DensityPressureDerivative(const TauFactors& factors, double T, double rho);

} // namespace reference
