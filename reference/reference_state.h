#pragma once
// States of ammonia on the reference equations: the Helmholtz-energy equation
// of state of Gao, Wu, Bell, Harvey and Lemmon (2023), the viscosity of
// Monogenidou, Assael and Huber (2018) and their thermal conductivity (2018).
//
// SI units throughout: T [K], p [Pa], rho [kg/m3], h and u [J/kg], s, cp and
// cv [J/(kg K)], w [m/s], eta [Pa s], lambda [W/(m K)]. Enthalpy and entropy
// are on the IIR basis: the saturated liquid at 0 degC has h = 200 kJ/kg and
// s = 1 kJ/(kg K).
//
// Every function returns a finite, stable state or throws StateError with a
// message naming the state; none returns NaN or infinity, none loops without
// bound, and metastable roots are never returned.
#include <optional>
#include <stdexcept>
#include <string>

namespace reference {

enum class Phase { Liquid, Vapour, TwoPhase, Supercritical };

struct State {
    Phase phase = Phase::Vapour;
    double T = 0;   // K
    double p = 0;   // Pa
    double rho = 0; // kg/m3; inside the dome the mixture's density
    double h = 0;   // J/kg
    double s = 0;   // J/(kg K)
    double u = 0;   // J/kg
    // Vapour quality: 0 for the saturated liquid, 1 for the saturated
    // vapour, between them inside the dome; empty in single phase.
    std::optional<double> x;
    // Undefined inside the dome (0 < x < 1), defined everywhere else.
    std::optional<double> cp;     // J/(kg K)
    std::optional<double> cv;     // J/(kg K)
    std::optional<double> w;      // m/s
    std::optional<double> eta;    // Pa s
    std::optional<double> lambda; // W/(m K)
};

// Both saturated phases at one temperature: liquid.x == 0, vapour.x == 1,
// liquid.phase == Phase::Liquid, vapour.phase == Phase::Vapour.
struct SaturationPair {
    State liquid;
    State vapour;
};

// A state outside the equations' range, or one the solvers cannot reach; the
// message names the state and the admissible range.
class StateError : public std::runtime_error {
public:
    explicit StateError(const std::string& message)
        : std::runtime_error(message)
    { }
};

// The range of the equations.
inline constexpr double kTripleTemperature = 195.49;    // K
inline constexpr double kCriticalTemperature = 405.56;  // K
inline constexpr double kCriticalPressure = 11363400.0; // Pa
inline constexpr double kCriticalDensity = 233.25;      // kg/m3 (13696 mol/m3)
inline constexpr double kMaximumTemperature = 725.0;    // K
inline constexpr double kMaximumPressure = 1000.0e6;    // Pa

// Saturation from the triple point to the critical point.
SaturationPair SaturationByT(double T);
SaturationPair SaturationByP(double p);

// Single phase by pressure and temperature: liquid, vapour or supercritical.
// A (p, T) on the saturation line (p equal to the saturation pressure of T
// as SaturationByT computes it) gives the saturated vapour.
State StateTP(double T, double p);

// States from pressure and enthalpy, pressure and entropy, pressure and
// quality, temperature and quality; inside the dome as well as outside it.
// Quality 0 and 1 give the saturated liquid and vapour.
State StatePH(double p, double h);
State StatePS(double p, double s);
State StatePX(double p, double x);
State StateTX(double T, double x);

} // namespace reference
