#pragma once
// The vapour density search exactly as the model's algorithm states it: one
// step of 0.1 kg/m3 at a time from 0.0001 kg/m3, dividing the step by ten
// after each overshoot, and the equation of state recomputing
// E = exp(-k T / Tc) for every term. Slow and obviously right; the tests
// compare the fast search with it bit for bit and the benchmarks time both.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "model/power_of.h"
#include "model/vapor_eos.h"

inline double LiteralVaporEosPressure(double v, double T) {
  const auto term = [T, v](int i) {
    const EosTerm& c = kEosTerms[i - kEosFirstPower];
    const long double e = std::exp((-kEosExponent * T) / kEosCriticalTemperature);
    return (e * c.c + (c.b * T + c.a)) / PowerOfUnchecked(v, i);
  };
  long double sum = term(2) + (kEosGasConstant * T) / v;
  for (int i = 3; i <= 5; ++i) sum = term(i) + sum;
  return static_cast<double>(sum);
}

// Throws std::runtime_error after max_steps steps instead of running on:
// the literal scan never ends for a state outside the vapour region.
inline double LiteralVaporSpecificVolume(double p, double T, std::uint64_t max_steps = 1000000) {
  const auto volume = [](double rho) { return static_cast<double>(1.0L / rho); };
  double rho = 0.0001;
  double step = 0.1;
  for (std::uint64_t steps = 0; steps < max_steps; ++steps) {
    const long double pressure = LiteralVaporEosPressure(volume(rho), T);
    if (std::fabs((p - pressure) / p) <= 1e-7L) return volume(rho);
    rho = rho + step;
    if (LiteralVaporEosPressure(volume(rho), T) > p) {
      rho = rho - step;
      step = step / 10;
    }
  }
  throw std::runtime_error("literal density scan did not end");
}
