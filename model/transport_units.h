#pragma once
// Final divisors of the transport correlations (vapour surfaces and liquid
// quintics): the correlations give the dynamic viscosity in 1e-8 Pa s and
// the thermal conductivity in 1e-4 W/(m K).
//
// Divisors of 10^9 and 10^5 would put both properties an order of magnitude
// below ammonia's measured values. Reference
// correlations (viscosity: Fenghour et al. 1995, Monogenidou et al. 2018;
// conductivity: Tufeu et al. 1984, Monogenidou et al. 2018) give the
// saturated liquid at 0 degC about 1.65-1.70e-4 Pa s and 0.52-0.56 W/(m K),
// and the vapour at 1 bar and 0 degC about 9.2e-6 Pa s and
// 0.0226-0.0229 W/(m K); with these divisors the model gives 1.740e-4 Pa s,
// 0.5053 W/(m K), 9.309e-6 Pa s and 0.02187 W/(m K).

inline constexpr long double kViscosityDivisor = 100000000.0L; // 10^8, to Pa s
inline constexpr long double kConductivityDivisor = 10000.0L;  // 10^4, to W/(m K)
