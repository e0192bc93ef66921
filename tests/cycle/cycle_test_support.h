#pragma once
// Inputs of the cycle tables in the units people type: degC, K and kW.
#include <ostream>
#include <string>

#include "cycle/cycle_inputs.h"
#include "model/units.h"
#include "thermo/property_model.h"

namespace cycle_test {

inline double K(double degC)
{
    return degC + kKelvinOffset;
}

struct Row {
    std::string name;
    thermo::ModelKind model;
    double t0, tk;         // degC
    double superheat = 0;  // K
    double subcooling = 0; // K
    double eta = 1;
    double capacity = 100; // kW
    int stages = 1;

    cycle::CycleInputs Inputs() const
    {
        cycle::CycleInputs in;
        in.evaporation_temperature = K(t0);
        in.condensation_temperature = K(tk);
        in.superheat = superheat;
        in.subcooling = subcooling;
        in.isentropic_efficiency = eta;
        in.capacity = capacity * 1000;
        in.stages = stages;
        return in;
    }
    const thermo::PropertyModel& Model() const { return thermo::Model(model); }
};

inline std::string RowName(const Row& row)
{
    return std::string(row.model == thermo::ModelKind::Classic ? "Classic_" : "Reference_")
        + row.name;
}

inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << RowName(row);
}

} // namespace cycle_test
