#include "reference/input_checks.h"

#include <cmath>
#include <cstdio>

#include "reference/reference_state.h"

namespace reference {
namespace {

[[noreturn]] void Reject(
    const char* name, double value, const char* unit, const std::string& complaint)
{
    throw StateError(std::string(name) + " = " + FormatValue(value) + unit + " " + complaint);
}

void CheckNumber(const char* name, double value, const char* unit)
{
    if (std::isnan(value))
        Reject(name, value, unit, "is not a number");
    if (std::isinf(value))
        Reject(name, value, unit, "is not finite");
}

} // namespace

std::string FormatValue(double value)
{
    if (std::isnan(value))
        return "NaN";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

void CheckTemperature(double T)
{
    CheckNumber("T", T, " K");
    if (T < kTripleTemperature) {
        Reject("T", T, " K",
            "is below the reference model's limit, the triple point at "
                + FormatValue(kTripleTemperature) + " K");
    }
    if (T > kMaximumTemperature) {
        Reject("T", T, " K",
            "is above the reference model's limit of " + FormatValue(kMaximumTemperature) + " K");
    }
}

void CheckPressure(double p)
{
    CheckNumber("p", p, " Pa");
    if (p <= 0)
        Reject("p", p, " Pa", "is not positive");
    if (p > kMaximumPressure) {
        Reject("p", p, " Pa",
            "is above the reference model's limit of " + FormatValue(kMaximumPressure / 1e6)
                + " MPa");
    }
}

void CheckQuality(double x)
{
    CheckNumber("x", x, "");
    if (x < 0 || x > 1)
        Reject("x", x, "", "is outside the vapour quality's range [0, 1]");
}

void CheckFinite(const char* name, double value, const char* unit)
{
    CheckNumber(name, value, unit);
}

void CheckSaturationTemperature(double T)
{
    CheckTemperature(T);
    if (T > kCriticalTemperature) {
        Reject("T", T, " K",
            "is above the critical temperature of " + FormatValue(kCriticalTemperature)
                + " K: there is no saturation");
    }
}

void CheckSaturationPressure(double p, double triple_pressure)
{
    CheckPressure(p);
    if (p < triple_pressure) {
        Reject("p", p, " Pa",
            "is below the triple-point pressure of " + FormatValue(triple_pressure)
                + " Pa: there is no saturation");
    }
    if (p > kCriticalPressure) {
        Reject("p", p, " Pa",
            "is above the critical pressure of " + FormatValue(kCriticalPressure)
                + " Pa: there is no saturation");
    }
}

} // namespace reference
