#pragma once
// The computed cycle: its states in order, one entry per compressor, and the
// figures of the whole plant.
//
// SI units: p [Pa], T [K], h [J/kg], s [J/(kg K)], v [m3/kg], mass flow
// [kg/s], power and heat flows [W], volume flow [m3/s] (and [m3/h] where the
// name says so).
//
// Single stage:
//   1   compressor suction (p0, t0 + superheat)
//   2s  isentropic discharge (pk, s1)
//   2   discharge (pk, h1 + (h2s - h1) / eta)
//   3   condenser outlet (pk, tk - subcooling)
//   4   evaporator inlet, after the expansion valve (p0, h3)
// Two stages with an open flash intercooler at pm:
//   1   low-stage suction (p0, t0 + superheat)
//   2s  low-stage isentropic discharge (pm, s1)
//   2   low-stage discharge into the intercooler (pm)
//   3   high-stage suction: saturated vapour leaving the intercooler (pm, x = 1)
//   4s  high-stage isentropic discharge (pk, s3)
//   4   high-stage discharge (pk)
//   5   condenser outlet: saturated liquid (pk, x = 0)
//   6   intercooler inlet, after the high-side valve (pm, h5)
//   7   liquid leaving the intercooler (pm, tm - subcooling)
//   8   evaporator inlet, after the low-side valve (p0, h7)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thermo/property_model.h"

namespace cycle {

struct CycleState {
    std::string number; // "1", "2s", ... as in the table above
    std::string label;  // "compressor suction", ...
    thermo::Phase phase = thermo::Phase::Vapour;
    double p = 0; // Pa
    double T = 0; // K
    double h = 0; // J/kg
    // Empty where the model has no value: the classic model gives no entropy
    // for a liquid or a two-phase state.
    std::optional<double> s; // J/(kg K)
    std::optional<double> v; // m3/kg
    std::optional<double> x; // vapour quality, on and inside the saturation line
};

// A point of the compression line, for drawing it in the p-h diagram.
struct PathPoint {
    double p = 0; // Pa
    double h = 0; // J/kg
};

struct Compressor {
    std::string name;                      // "compressor", "low stage" or "high stage"
    double mass_flow = 0;                  // kg/s
    double power = 0;                      // W, mass_flow (h_out - h_in)
    double suction_volume_flow = 0;        // m3/s, mass_flow v at the suction
    double suction_volume_flow_hourly = 0; // m3/h, the same flow per hour
    double pressure_ratio = 0;             // discharge over suction pressure
    double discharge_temperature = 0;      // K
    // From the suction state to the discharge state at rising pressure, at
    // the compressor's isentropic efficiency all along.
    std::vector<PathPoint> path;
};

struct CycleResult {
    int stages = 1;
    std::vector<CycleState> states;
    std::vector<Compressor> compressors; // the low stage first
    double evaporation_pressure = 0;     // p0 [Pa]
    double condensation_pressure = 0;    // pk [Pa]
    // Two stages: the intermediate pressure pm [Pa] and its saturation
    // temperature [K]; empty for one stage.
    std::optional<double> intermediate_pressure;
    std::optional<double> intermediate_temperature;
    // Per kg of refrigerant through the evaporator [J/kg]: refrigerating
    // effect q0, compression work w (all stages) and heat rejected qk.
    double q0 = 0;
    double w = 0;
    double qk = 0;
    double cop = 0;                      // Q0 / P
    double capacity = 0;                 // Q0 [W]
    double power = 0;                    // P [W], all compressors
    double heat_rejected = 0;            // Qk [W]
    double pressure_ratio = 0;           // pk / p0
    double discharge_temperature = 0;    // K, of the last stage
    double evaporator_inlet_quality = 0; // x at the evaporator inlet

    // The state of that number; throws std::out_of_range for another.
    const CycleState& State(std::string_view number) const;
};

// The state `number` of the cycle, labelled, from the model's state.
CycleState MakeCycleState(
    const std::string& number, const std::string& label, const thermo::State& state);

} // namespace cycle
