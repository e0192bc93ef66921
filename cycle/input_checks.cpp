#include "cycle/input_checks.h"

#include <cmath>
#include <string>

#include "cycle/message_format.h"
#include "cycle/model_limits.h"

namespace cycle {

namespace {

[[noreturn]] void Fail(const std::string& message)
{
    throw CycleError(message);
}

std::string ModelName(const thermo::PropertyModel& model)
{
    return std::string(model.Name());
}

void RequireFinite(double value, const char* name)
{
    if (!std::isfinite(value))
        Fail(std::string(name) + " is not a finite number");
}

void CheckFinite(const CycleInputs& in)
{
    RequireFinite(in.evaporation_temperature, "evaporation temperature t0");
    RequireFinite(in.condensation_temperature, "condensation temperature tk");
    RequireFinite(in.superheat, "superheat");
    RequireFinite(in.subcooling, "subcooling");
    RequireFinite(in.isentropic_efficiency, "isentropic efficiency eta");
    RequireFinite(in.capacity, "refrigerating capacity Q0");
    if (in.stages == 2 && in.intermediate_temperature)
        RequireFinite(*in.intermediate_temperature, "intermediate temperature tm");
}

void CheckScalars(const CycleInputs& in)
{
    if (in.stages != 1 && in.stages != 2)
        Fail("number of stages = " + std::to_string(in.stages) + " must be 1 or 2");
    const double eta = in.isentropic_efficiency;
    if (!(eta > 0 && eta <= 1))
        Fail("isentropic efficiency eta = " + FormatNumber(eta) + " must be above 0 and at most 1");
    if (in.superheat < 0)
        Fail("superheat = " + FormatNumber(in.superheat) + " K must not be negative");
    if (in.subcooling < 0)
        Fail("subcooling = " + FormatNumber(in.subcooling) + " K must not be negative");
    if (!(in.capacity > 0)) {
        Fail("refrigerating capacity Q0 = " + FormatNumber(in.capacity / 1000)
            + " kW must be above 0");
    }
}

void CheckSaturationTemperature(const thermo::PropertyModel& model, double T, const char* name)
{
    const ModelLimits limits = LimitsOf(model);
    if (T < limits.min_saturation_temperature || T > limits.max_saturation_temperature) {
        Fail(std::string(name) + " = " + DegC(T) + " is outside the " + ModelName(model)
            + " model's saturation range " + DegC(limits.min_saturation_temperature) + " to "
            + DegC(limits.max_saturation_temperature));
    }
}

void CheckTemperatures(const thermo::PropertyModel& model, const CycleInputs& in)
{
    const double T0 = in.evaporation_temperature, Tk = in.condensation_temperature;
    CheckSaturationTemperature(model, T0, "evaporation temperature t0");
    CheckSaturationTemperature(model, Tk, "condensation temperature tk");
    if (T0 >= Tk) {
        Fail("evaporation temperature t0 = " + DegC(T0)
            + " must be below the condensation temperature tk = " + DegC(Tk));
    }
    const double T_max = LimitsOf(model).max_temperature;
    if (T0 + in.superheat > T_max) {
        Fail("superheat = " + FormatNumber(in.superheat) + " K puts the suction vapour at "
            + DegC(T0 + in.superheat) + ", above the " + ModelName(model)
            + " model's highest vapour temperature " + DegC(T_max));
    }
    if (in.stages == 2 && in.intermediate_temperature) {
        const double Tm = *in.intermediate_temperature;
        if (!(Tm > T0 && Tm < Tk)) {
            Fail("intermediate temperature tm = " + DegC(Tm) + " must lie between t0 = " + DegC(T0)
                + " and tk = " + DegC(Tk));
        }
    }
}

} // namespace

void CheckInputs(const thermo::PropertyModel& model, const CycleInputs& inputs)
{
    CheckFinite(inputs);
    CheckScalars(inputs);
    CheckTemperatures(model, inputs);
}

void CheckSubcooledLiquid(
    const thermo::PropertyModel& model, const CycleInputs& inputs, double T_saturation)
{
    const double T = T_saturation - inputs.subcooling;
    const double T_min = LimitsOf(model).min_saturation_temperature;
    const std::string head
        = "subcooling = " + FormatNumber(inputs.subcooling) + " K puts the liquid at " + DegC(T);
    if (T < T_min)
        Fail(
            head + ", below the " + ModelName(model) + " model's range (from " + DegC(T_min) + ")");
    if (T <= inputs.evaporation_temperature) {
        Fail(head + ", not above the evaporation temperature t0 = "
            + DegC(inputs.evaporation_temperature));
    }
}

} // namespace cycle
