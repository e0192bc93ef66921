#include "cli/cycle_figures.h"

#include <cmath>

#include "model/units.h"

namespace cli {

namespace {

constexpr double kKilo = 1000;

std::optional<double> Finite(std::optional<double> value)
{
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> Scaled(const std::optional<double>& value, double divisor)
{
    if (!value)
        return std::nullopt;
    return *value / divisor;
}

double Celsius(double T)
{
    return T - kKelvinOffset;
}

template <std::size_t N>
std::array<ShownQuantity, N> WithoutNonFinite(std::array<ShownQuantity, N> quantities)
{
    for (ShownQuantity& quantity : quantities)
        quantity.value = Finite(quantity.value);
    return quantities;
}

} // namespace

std::vector<ShownCycleState> ShownCycleStates(const cycle::CycleResult& result)
{
    std::vector<ShownCycleState> shown;
    shown.reserve(result.states.size());
    for (const cycle::CycleState& state : result.states) {
        shown.push_back({state.number, state.label,
            WithoutNonFinite<kShownCycleQuantityCount>({{
                {"p", "bar", state.p / kPascalPerBar},
                {"t", "degC", Celsius(state.T)},
                {"h", "kJ/kg", state.h / kKilo},
                {"s", "kJ/(kg K)", Scaled(state.s, kKilo)},
                {"x", "-", state.x},
            }})});
    }
    return shown;
}

std::vector<ShownQuantity> PlantFigures(const cycle::CycleResult& r)
{
    const cycle::Compressor& first = r.compressors.at(0);
    std::vector<ShownQuantity> figures = {
        {"cop", "-", r.cop},
        {"q0", "kW", r.capacity / kKilo},
        {"power", "kW", r.power / kKilo},
        {"qk", "kW", r.heat_rejected / kKilo},
        {"mass_flow", "kg/s", first.mass_flow},
        {"suction_volume", "m3/h", first.suction_volume_flow_hourly},
        {"q0_specific", "kJ/kg", r.q0 / kKilo},
        {"w", "kJ/kg", r.w / kKilo},
        {"qk_specific", "kJ/kg", r.qk / kKilo},
        {"pressure_ratio", "-", r.pressure_ratio},
        {"discharge_t", "degC", Celsius(r.discharge_temperature)},
        {"x4", "-", r.evaporator_inlet_quality},
    };
    if (r.intermediate_pressure)
        figures.push_back({"pm", "bar", *r.intermediate_pressure / kPascalPerBar});
    if (r.intermediate_temperature)
        figures.push_back({"tm", "degC", Celsius(*r.intermediate_temperature)});
    for (ShownQuantity& figure : figures)
        figure.value = Finite(figure.value);
    return figures;
}

std::array<ShownQuantity, kCompressorFigureCount> ShownCompressorFigures(
    const cycle::Compressor& compressor)
{
    return WithoutNonFinite<kCompressorFigureCount>({{
        {"mass_flow", "kg/s", compressor.mass_flow},
        {"power", "kW", compressor.power / kKilo},
        {"suction_volume", "m3/h", compressor.suction_volume_flow_hourly},
        {"pressure_ratio", "-", compressor.pressure_ratio},
        {"discharge_t", "degC", Celsius(compressor.discharge_temperature)},
    }});
}

} // namespace cli
