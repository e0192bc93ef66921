#pragma once
// The 22-term cubic surface in three variables that carries the vapour's
// enthalpy, entropy, viscosity and conductivity, and its four coefficient
// sets.

inline constexpr int kSurfaceTerms = 22;
struct SurfaceCoefficients {
    long double c[kSurfaceTerms];
};

// Sum of c0..c21 times the monomials 1, T, Y, T^2, T Y, Y^2, T^3, T^2 Y,
// T Y^2, Y^3, X, T X, X^2, T^2 X, T X^2, X^3, X Y, X^2 Y, X Y^2, T X Y,
// T^2 X^2 Y^2, T^3 X^3 Y^3, in extended precision, rounded to double. Each
// product is formed in a fixed order and the sum is taken as
// (c1 T + c0) + c2 Y, then + c3 T^2, then the rest one by one in order
// (property_surface.cpp).
double PropertySurface(long double T, long double Y, long double X, const SurfaceCoefficients& set);

// The four sets. T in K throughout.
// Enthalpy: Y = p [Pa], X = Z [-]; the surface minus kEnthalpyOffset is
// h [kJ/kg].
extern const SurfaceCoefficients kEnthalpySurface;
// Entropy: Y = ln v [v in m3/kg], X = Z [-]; the surface is s [kJ/(kg K)].
extern const SurfaceCoefficients kEntropySurface;
// Viscosity: Y = p [Pa], X = rho [kg/m3]; the surface is eta in 1e-8 Pa s
// (transport_units.h).
extern const SurfaceCoefficients kViscositySurface;
// Conductivity: Y = p [Pa], X = rho [kg/m3]; the surface is lambda in
// 1e-4 W/(m K).
extern const SurfaceCoefficients kConductivitySurface;

// Offset of the enthalpy surface [kJ/kg]: it puts the saturated liquid at
// 0 degC at about 200 kJ/kg.
inline constexpr long double kEnthalpyOffset = 200.398354810309L;
