#pragma once
// The pressure-explicit equation of state of ammonia vapour,
//   p = R T / v + sum over i = 2..5 of (A_i + B_i T + C_i E) / v^i,
//   E = exp(-k T / Tc),
// with p in Pa, v in m3/kg, T in K. Coefficients as the model states them,
// held in extended precision.
#include "model/units.h"

// Gas constant of the equation of state [J/(kg K)].
inline constexpr long double kEosGasConstant = 488.0093224155870094L;
// Gas constant of the compressibility factor Z = p v / (R' T) [J/(kg K)]:
// the model's own, not the equation of state's.
inline constexpr long double kCompressibilityGasConstant = 488.1617L;
// Exponent coefficient k [-] of E; its Tc is kClassicCriticalTemperature.
inline constexpr long double kEosExponent = 6.195L;

// Term i = 2..5: A_i [Pa m^(3i)/kg^i], B_i [Pa m^(3i)/(kg^i K)], C_i as A_i.
struct EosTerm {
    long double a;
    long double b;
    long double c;
};
inline constexpr EosTerm kEosTerms[] = {
    {-2353.99915973988L, 3.01910080167158L, -69974.4157618582L},
    {15.8954879696721L, -0.028311190505498L, -528.159632904921L},
    {-0.193586886457581L, 0.000402029514624314L, 13.9542053519945L},
    {0.00115455230278627L, -2.44757253544791e-6L, -0.0805123638443774L},
};
inline constexpr int kEosFirstPower = 2;

// One isotherm of the equation of state. Everything that depends on T alone
// is formed once: E = exp((-k * T) / Tc), the coefficient of term i,
// E*C_i + (B_i*T + A_i), and R*T. The literal formula recomputes E for each
// term from the same operands; the value is the same every time, so the
// pressures are the same bit for bit.
class EosIsotherm {
public:
    explicit EosIsotherm(double T);

    double Temperature() const { return temperature_; }
    // Coefficient of rho^i in p(rho), i = 1..5 (R*T for i = 1) [Pa m^(3i)/kg^i].
    long double Coefficient(int i) const
    {
        return i == 1 ? gas_term_ : virial_[i - kEosFirstPower];
    }

    // p(v) [Pa] summed as (c2 / v^2 + R*T / v), then + c3 / v^3, + c4 / v^4,
    // + c5 / v^5, with v^i by PowerOf's repeated squaring; rounded to double.
    // No floating-point guard.
    double Pressure(double v) const;

private:
    double temperature_;
    long double gas_term_;
    long double virial_[4];
};
