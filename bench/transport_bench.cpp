// Timing of the reference transport correlations at a liquid, a vapour and a
// near-critical state: the viscosity, the conductivity from prepared inputs,
// and the conductivity with the equation-of-state inputs it needs (cp, cv,
// (d rho/d p)_T at T and at Tref, the viscosity) as the state code pays for it.
// Run the Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "reference/eos_properties.h"
#include "reference/transport.h"

namespace {

struct BenchState {
    const char* name;
    double T;   // K
    double rho; // kg/m3
};
constexpr BenchState kStates[] = {
    {"liquid_300K", 300.0, 600.0},
    {"vapour_300K", 300.0, 1.0},
    {"critical_406K", 406.0, 233.25},
};

reference::ConductivityInputs InputsAt(double T, double rho)
{
    const reference::EosProperties at = reference::PropertiesAt(T, rho);
    const reference::EosProperties at_reference
        = reference::PropertiesAt(reference::ConductivityReferenceTemperature(), rho);
    return {T, rho, at.cp, at.cv, at.drho_dp, at_reference.drho_dp, reference::Viscosity(T, rho)};
}

void Viscosity(benchmark::State& bench, BenchState at)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(at);
        benchmark::DoNotOptimize(reference::Viscosity(at.T, at.rho));
    }
}

void Conductivity(benchmark::State& bench, BenchState at)
{
    reference::ConductivityInputs in = InputsAt(at.T, at.rho);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(reference::ThermalConductivity(in));
    }
}

void ConductivityWithEosInputs(benchmark::State& bench, BenchState at)
{
    for (auto _ : bench) {
        benchmark::DoNotOptimize(at);
        benchmark::DoNotOptimize(reference::ThermalConductivity(InputsAt(at.T, at.rho)));
    }
}

const bool kRegistered = [] {
    for (const BenchState& at : kStates) {
        benchmark::RegisterBenchmark((std::string("Viscosity/") + at.name).c_str(), Viscosity, at);
        benchmark::RegisterBenchmark(
            (std::string("ThermalConductivity/") + at.name).c_str(), Conductivity, at);
        benchmark::RegisterBenchmark(
            (std::string("ThermalConductivity_with_eos_inputs/") + at.name).c_str(),
            ConductivityWithEosInputs, at);
    }
    return true;
}();

} // namespace
