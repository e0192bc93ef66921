#pragma once
// One compressor at constant isentropic efficiency eta: from the suction
// state to the discharge pressure,
//   h2s = h(p2, s1),  h2 = h1 + (h2s - h1) / eta,
// and the compression line through the pressures between, each point at the
// same efficiency: hi = h1 + (h(pi, s1) - h1) / eta.
//
// SI units as in thermo/property_model.h.
#include <string>
#include <vector>

#include "cycle/cycle_result.h"
#include "thermo/property_model.h"

namespace cycle {

// Points of the compression line strictly between suction and discharge,
// evenly spaced in log p.
inline constexpr int kPathInnerPoints = 12;

struct Compression {
    thermo::State isentropic; // at the discharge pressure with the suction's entropy
    thermo::State discharge;
    std::vector<PathPoint> path; // suction, the inner points, discharge
};

// Throws CycleError naming the stage when the discharge lies beyond the
// model's range. The suction state must have an entropy.
Compression Compress(const thermo::PropertyModel& model, const thermo::State& suction,
    double discharge_pressure, double efficiency, const std::string& stage);

// The compressor's figures at the mass flow [kg/s] through it.
Compressor CompressorFigures(const std::string& stage, const thermo::State& suction,
    const Compression& compression, double mass_flow);

} // namespace cycle
