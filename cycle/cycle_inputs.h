#pragma once
// What a refrigeration cycle is computed from, and the error for inputs the
// cycle or its property model cannot take.
//
// SI units: temperatures in K, temperature differences in K, capacity in W.
#include <optional>
#include <stdexcept>
#include <string>

namespace cycle {

struct CycleInputs {
    double evaporation_temperature = 0;  // t0 [K]
    double condensation_temperature = 0; // tk [K], above t0
    double superheat = 0;                // suction superheat [K], >= 0
    // Liquid subcooling [K], >= 0, of the liquid fed to the evaporator's
    // valve: the condenser outlet for one stage, the liquid leaving the
    // intercooler for two (the condenser then delivers saturated liquid).
    double subcooling = 0;
    double isentropic_efficiency = 1; // eta, 0 < eta <= 1, of every compressor
    double capacity = 0;              // refrigerating capacity Q0 [W], > 0
    int stages = 1;                   // 1, or 2 with an open flash intercooler
    // Two stages only: the saturation temperature of the intermediate pressure
    // [K], between t0 and tk; empty for pm = sqrt(p0 pk).
    std::optional<double> intermediate_temperature;
};

// An input out of range, or a state of the cycle its property model does not
// reach; what() names the input (or the state) and the admissible range.
class CycleError : public std::runtime_error {
public:
    explicit CycleError(const std::string& message)
        : std::runtime_error(message)
    { }
};

} // namespace cycle
