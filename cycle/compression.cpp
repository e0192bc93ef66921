#include "cycle/compression.h"

#include <cmath>

#include "cycle/cycle_inputs.h"
#include "cycle/state_solver.h"

namespace cycle {

namespace {

constexpr double kSecondsPerHour = 3600;

double Efficient(double h_suction, double h_isentropic, double efficiency)
{
    return h_suction + (h_isentropic - h_suction) / efficiency;
}

std::vector<PathPoint> Path(const thermo::PropertyModel& model, const thermo::State& suction,
    const thermo::State& discharge, double efficiency)
{
    std::vector<PathPoint> path;
    path.reserve(kPathInnerPoints + 2);
    path.push_back({suction.p, *suction.h});
    const double log_ratio = std::log(discharge.p / suction.p);
    for (int i = 1; i <= kPathInnerPoints; ++i) {
        const double p = suction.p * std::exp(log_ratio * i / (kPathInnerPoints + 1));
        const double h_isentropic = *StateAtPS(model, p, *suction.s).h;
        path.push_back({p, Efficient(*suction.h, h_isentropic, efficiency)});
    }
    path.push_back({discharge.p, *discharge.h});
    return path;
}

} // namespace

Compression Compress(const thermo::PropertyModel& model, const thermo::State& suction,
    double discharge_pressure, double efficiency, const std::string& stage)
{
    try {
        Compression result;
        result.isentropic = StateAtPS(model, discharge_pressure, *suction.s);
        const double h = Efficient(*suction.h, *result.isentropic.h, efficiency);
        result.discharge = StateAtPH(model, discharge_pressure, h);
        result.path = Path(model, suction, result.discharge, efficiency);
        return result;
    } catch (const thermo::StateError& error) {
        throw CycleError("the discharge of the " + stage + " is beyond the "
            + std::string(model.Name()) + " model's range: " + error.what());
    }
}

Compressor CompressorFigures(const std::string& stage, const thermo::State& suction,
    const Compression& compression, double mass_flow)
{
    Compressor c;
    c.name = stage;
    c.mass_flow = mass_flow;
    c.power = mass_flow * (*compression.discharge.h - *suction.h);
    c.suction_volume_flow = mass_flow * *suction.v;
    c.suction_volume_flow_hourly = c.suction_volume_flow * kSecondsPerHour;
    c.pressure_ratio = compression.discharge.p / suction.p;
    c.discharge_temperature = compression.discharge.T;
    c.path = compression.path;
    return c;
}

} // namespace cycle
