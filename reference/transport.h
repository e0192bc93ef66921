#pragma once
// Transport properties of ammonia from temperature and density: the
// reference correlations of Monogenidou, Assael and Huber, J. Phys. Chem.
// Ref. Data 47, 023102 (2018) for the viscosity and 47, 043101 (2018) for the
// thermal conductivity. SI units: T [K], rho [kg/m3].
//
// The viscosity is valid from the triple point to 725 K and 50 MPa, the
// conductivity to 680 K and 80 MPa; beyond that the functions extrapolate
// without complaint (the viscosity paper finds its behaviour reasonable up
// to 100 MPa). They throw std::domain_error, with a message naming the state,
// for a non-positive or non-finite T, a negative or non-finite rho, a
// non-positive or non-finite cp, cv or eta, and wherever the sum has no
// positive finite value (the low-temperature two-phase region, where the
// state code never asks); they never return NaN or infinity.

namespace reference {

// Dynamic viscosity [Pa s]: dilute gas, initial density and residual terms.
double Viscosity(double T, double rho);

// What the critical enhancement of the conductivity needs from the equation
// of state at the state (T, rho), and the isothermal derivative at the
// reference temperature of the enhancement at the same density.
struct ConductivityInputs {
    double T;               // K
    double rho;             // kg/m3
    double cp;              // J/(kg K)
    double cv;              // J/(kg K)
    double drho_dp;         // (d rho / d p)_T at (T, rho) [kg/(m3 Pa)]
    double drho_dp_at_Tref; // (d rho / d p)_T at (Tref, rho)
    double eta;             // viscosity at (T, rho) [Pa s]
};

// The reference temperature of the critical enhancement [K], 1.5 Tc.
double ConductivityReferenceTemperature();

// Thermal conductivity [W/(m K)]: dilute gas, residual and critical
// enhancement.
double ThermalConductivity(const ConductivityInputs& in);

// Its parts, for tests against the paper's tables. The enhancement is zero
// at rho = 0 and wherever the susceptibility at T does not exceed the one
// scaled from Tref (far from the critical point, and for an ideal gas).
double DiluteConductivity(double T);
double ResidualConductivity(double T, double rho);
double CriticalEnhancement(const ConductivityInputs& in);

} // namespace reference
