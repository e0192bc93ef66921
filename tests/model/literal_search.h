#pragma once
// The model's two searches exactly as its algorithms state them: the vapour
// density search one step of 0.1 kg/m3 at a time from 0.0001 kg/m3, dividing
// the step by ten after each overshoot, with the equation of state
// recomputing E = exp(-k T / Tc) for every term; the saturation-temperature
// search evaluating the curve for every test. Slow and obviously right; the
// tests compare the fast searches with them bit for bit and the benchmarks
// time both.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "model/power_of.h"
#include "model/saturation.h"
#include "model/vapor_eos.h"

inline double LiteralVaporEosPressure(double v, double T)
{
    const auto term = [T, v](int i) {
        const EosTerm& c = kEosTerms[i - kEosFirstPower];
        const long double e = std::exp((-kEosExponent * T) / kClassicCriticalTemperature);
        return (e * c.c + (c.b * T + c.a)) / PowerOfUnchecked(v, i);
    };
    long double sum = term(2) + (kEosGasConstant * T) / v;
    for (int i = 3; i <= 5; ++i)
        sum = term(i) + sum;
    return static_cast<double>(sum);
}

// Throws std::runtime_error after max_steps steps instead of running on:
// the literal scan never ends for a state outside the vapour region.
inline double LiteralVaporSpecificVolume(double p, double T, std::uint64_t max_steps = 1000000)
{
    const auto volume = [](double rho) { return static_cast<double>(1.0L / rho); };
    double rho = 0.0001;
    double step = 0.1;
    for (std::uint64_t steps = 0; steps < max_steps; ++steps) {
        const long double pressure = LiteralVaporEosPressure(volume(rho), T);
        if (std::fabs((p - pressure) / p) <= 1e-7L)
            return volume(rho);
        rho = rho + step;
        if (LiteralVaporEosPressure(volume(rho), T) > p) {
            rho = rho - step;
            step = step / 10;
        }
    }
    throw std::runtime_error("literal density scan did not end");
}

// The saturation-temperature search as stated: from 405.55 K by 70 K steps,
// undoing an overshoot and dividing the step by 3, with the stop test
// |p - Psat(T)| <= 1e-7 Pa before every step.
inline double LiteralSaturationTemperature(double p, std::uint64_t max_steps = 100000)
{
    double T = 405.55;
    double step = 70.0;
    for (std::uint64_t steps = 0; steps < max_steps; ++steps) {
        if (std::fabs(p - static_cast<long double>(SaturationPressure(T))) <= 1e-7L)
            return T;
        T = T - step;
        if (SaturationPressure(T) < p) {
            T = T + step;
            step = step / 3;
        }
    }
    throw std::runtime_error("literal saturation search did not end");
}
