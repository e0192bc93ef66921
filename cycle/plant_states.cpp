#include "cycle/plant_states.h"

#include "cycle/state_solver.h"

namespace cycle {

double EvaporationPressure(const thermo::PropertyModel& model, const CycleInputs& in)
{
    return SolveState(model, "the evaporation pressure", [&] {
        return SaturatedAtT(model, in.evaporation_temperature, 1);
    }).p;
}

double CondensationPressure(const thermo::PropertyModel& model, const CycleInputs& in)
{
    return SolveState(model, "the condensation pressure", [&] {
        return SaturatedAtT(model, in.condensation_temperature, 0);
    }).p;
}

thermo::State Suction(
    const thermo::PropertyModel& model, const CycleInputs& in, double p0, const std::string& what)
{
    return SolveState(model, what, [&] {
        if (in.superheat == 0)
            return SaturatedAtT(model, in.evaporation_temperature, 1);
        return VapourAt(model, p0, in.evaporation_temperature + in.superheat);
    });
}

} // namespace cycle
