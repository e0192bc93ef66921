// Timing of the property model: each property function at three states, the
// fast density search beside the literal scan, and the model calls of the
// diagram's construction made both ways. Run the Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "model/liquid.h"
#include "model/property_surface.h"
#include "model/saturation.h"
#include "model/vapor.h"
#include "model/vapor_eos.h"
#include "tests/model/literal_search.h"

namespace {

// p [Pa], T [K]: vapour at 1 bar and 0 degC, at 10 bar and 100 degC, and the
// saturated vapour at 100 bar (about 1 350 literal steps). The liquid and
// saturation functions take the state's T or p.
struct BenchState {
    const char* name;
    double p;
    double T;
};
constexpr BenchState kStates[] = {
    {"1bar_0C", 100000.0, 273.15},
    {"10bar_100C", 1000000.0, 373.15},
    {"saturated_100bar", 10000000.0, 398.101615044},
};

struct PropertyCall {
    const char* name;
    double (*call)(double p, double T);
};
constexpr PropertyCall kCalls[] = {
    {"VaporEosPressure", [](double, double T) { return VaporEosPressure(0.0075, T); }},
    {"VaporSpecificVolume", VaporSpecificVolume},
    {"VaporSpecificVolume_literal",
        [](double p, double T) { return LiteralVaporSpecificVolume(p, T); }},
    {"VaporCompressibility", VaporCompressibility},
    {"VaporEnthalpy", VaporEnthalpy},
    {"VaporEntropy", VaporEntropy},
    {"VaporViscosity", VaporViscosity},
    {"VaporConductivity", VaporConductivity},
    {"SaturationTemperature", [](double p, double) { return SaturationTemperature(p); }},
    {"SaturationTemperature_literal",
        [](double p, double) { return LiteralSaturationTemperature(p); }},
    {"SaturationPressure", [](double, double T) { return SaturationPressure(T); }},
    {"LiquidDensity", [](double, double T) { return LiquidDensity(T); }},
    {"LiquidEnthalpy", [](double, double T) { return LiquidEnthalpy(T); }},
    {"LiquidViscosity", [](double, double T) { return LiquidViscosity(T); }},
    {"LiquidConductivity", [](double, double T) { return LiquidConductivity(T); }},
};

void PropertyAtState(benchmark::State& bench, PropertyCall property, BenchState at)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(property.call(at.p, at.T));
}

const bool kPropertiesRegistered = [] {
    for (const PropertyCall& property : kCalls)
        for (const BenchState& at : kStates)
            benchmark::RegisterBenchmark(
                (std::string(property.name) + "/" + at.name).c_str(), PropertyAtState, property, at)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

// The vapour and liquid enthalpies with the literal density scan in place of
// the fast search, step for step as the model forms them (the liquid
// enthalpy's saturation pressures and density are single evaluations, the
// same either way).
double LiteralVaporEnthalpy(double p, double T)
{
    const double v = LiteralVaporSpecificVolume(p, T);
    const double z = static_cast<double>(
        (p * static_cast<long double>(v)) / (kCompressibilityGasConstant * T));
    return static_cast<double>(PropertySurface(T, p, z, kEnthalpySurface) - kEnthalpyOffset);
}

double LiteralLiquidEnthalpy(double T)
{
    const double ps = SaturationPressure(T);
    const double h_vapour = LiteralVaporEnthalpy(ps, T);
    const double p_above = SaturationPressure(static_cast<double>(T + 0.00025L));
    const double p_below = SaturationPressure(static_cast<double>(T - 0.00025L));
    double difference = static_cast<double>(static_cast<long double>(p_above) - p_below);
    difference = static_cast<double>(difference / 1000.0L);
    const double v_liquid = static_cast<double>(1.0L / LiquidDensity(T));
    const double v_vapour = LiteralVaporSpecificVolume(ps, T);
    const long double slope_term = (difference / static_cast<long double>(0.0005)) * T;
    return static_cast<double>(
        h_vapour - slope_term * (static_cast<long double>(v_vapour) - v_liquid));
}

struct DiagramModel {
    double (*saturation_temperature)(double p);
    double (*vapor)(double p, double T);
    double (*liquid)(double T);
};

// The model calls of the diagram's construction in their order: the
// saturation grid of 101 pressures from 0.5 to 100 bar, the nine isotherms
// through the dome (-40, -20, 0, 20, 120, 80, 60, 40, 100 degC) from their
// saturation pressure down to 0.5 bar in 51 steps, and the five isotherms
// above it (140..220 degC) from 100 bar down in 52 steps. Returns the sum of
// all enthalpies so that nothing is optimised away.
double DiagramCalls(const DiagramModel& h)
{
    double sum = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double p = static_cast<double>(0.995L * i + 0.5L);
        const double T = h.saturation_temperature(p * 100000.0);
        sum += h.liquid(T);
        sum += h.vapor(p * 100000.0, T);
    }
    for (const double t : {-40.0, -20.0, 0.0, 20.0, 120.0, 80.0, 60.0, 40.0, 100.0}) {
        const double T = t + 273.15;
        const double ps = SaturationPressure(T);
        sum += h.liquid(T);
        sum += h.vapor(ps, T);
        const double step = static_cast<double>((ps - 50000.0) / 51.0);
        double p = ps;
        for (int k = 0; k < 51; ++k)
            sum += h.vapor(p -= step, T);
    }
    for (const double t : {140.0, 160.0, 180.0, 200.0, 220.0}) {
        const double T = t + 273.15;
        const double step = 195098.03921568627;
        double p = 10000000.0 + step;
        for (int k = 0; k < 52; ++k)
            sum += h.vapor(p -= step, T);
    }
    return sum;
}

void DiagramModelCalls(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DiagramCalls({SaturationTemperature, VaporEnthalpy, LiquidEnthalpy}));
}
BENCHMARK(DiagramModelCalls)->Unit(benchmark::kMillisecond);

void DiagramModelCallsLiteral(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DiagramCalls({[](double p) { return LiteralSaturationTemperature(p); },
                LiteralVaporEnthalpy, LiteralLiquidEnthalpy}));
}
BENCHMARK(DiagramModelCallsLiteral)->Unit(benchmark::kMillisecond);

} // namespace
