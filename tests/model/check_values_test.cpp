// Check values of the vapour and liquid properties. The transport values are
// in Pa s and W/(m K): divisors of 10^9 and 10^5 would put them an order of
// magnitude below ammonia's measured values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/liquid.h"
#include "model/vapor.h"

namespace {

struct CheckValue {
    const char* name;
    std::function<double()> call;
    double expected;
    double relative_tolerance;
    const char* source;
};

class PropertyCheckValues : public testing::TestWithParam<CheckValue> { };

TEST_P(PropertyCheckValues, MatchTheReferenceValue)
{
    const CheckValue& c = GetParam();
    EXPECT_NEAR(c.call(), c.expected, std::fabs(c.expected) * c.relative_tolerance) << c.source;
}

// Sources of the rows: the check values published with the classic
// correlations; for the transport properties those values times 10, the
// divisors being mended (transport_units.h); the IIR reference state.
constexpr const char* kPublished = "published with the classic correlations";
constexpr const char* kDivisorMended = "published value times 10, divisor mended";
constexpr const char* kIirReference = "IIR reference state, h' = 200 kJ/kg at 0 degC";

// p in Pa, T in K; 429 423.70 Pa is the saturation pressure at 273.15 K.
INSTANTIATE_TEST_SUITE_P(Table, PropertyCheckValues,
    testing::Values(CheckValue {"eos_pressure", [] { return VaporEosPressure(1.0, 273.15); },
                        130692.02, 1e-7, kPublished},
        CheckValue {"volume_saturated_0C", [] { return VaporSpecificVolume(429423.70, 273.15); },
            0.289447, 2e-6, kPublished},
        CheckValue {"volume_1bar_0C", [] { return VaporSpecificVolume(100000.0, 273.15); },
            1.313138, 1e-6, kPublished},
        CheckValue {"volume_saturated_100bar",
            [] { return VaporSpecificVolume(10000000.0, 398.1016); }, 0.0074782, 1e-5, kPublished},
        CheckValue {"compressibility_1bar_0C",
            [] { return VaporCompressibility(100000.0, 273.15); }, 0.984794, 1e-6, kPublished},
        CheckValue {"enthalpy_saturated_0C", [] { return VaporEnthalpy(429423.70, 273.15); },
            1461.117, 1e-6, kPublished},
        CheckValue {"enthalpy_10bar_100C", [] { return VaporEnthalpy(1000000.0, 373.15); }, 1678.01,
            1e-5, kPublished},
        CheckValue {"entropy_1bar_0C", [] { return VaporEntropy(100000.0, 273.15); }, 9.40300, 1e-6,
            kPublished},
        CheckValue {"vapour_viscosity_1bar_0C", [] { return VaporViscosity(100000.0, 273.15); },
            9.3089e-6, 1e-5, kDivisorMended},
        CheckValue {"vapour_conductivity_1bar_0C",
            [] { return VaporConductivity(100000.0, 273.15); }, 0.0218692, 1e-5, kDivisorMended},
        CheckValue {
            "liquid_density_0C", [] { return LiquidDensity(273.15); }, 639.1223, 1e-7, kPublished},
        CheckValue {
            "liquid_density_m33C", [] { return LiquidDensity(239.85); }, 681.94, 1e-5, kPublished},
        CheckValue {"liquid_enthalpy_0C", [] { return LiquidEnthalpy(273.15); }, 200.000, 1e-6,
            kIirReference},
        CheckValue {
            "liquid_enthalpy_20C", [] { return LiquidEnthalpy(293.15); }, 294.02, 2e-5, kPublished},
        CheckValue {"liquid_enthalpy_100C", [] { return LiquidEnthalpy(373.15); }, 711.58, 1e-5,
            kPublished},
        CheckValue {"liquid_viscosity_0C", [] { return LiquidViscosity(273.15); }, 1.73969e-4, 1e-5,
            kDivisorMended},
        CheckValue {"liquid_conductivity_0C", [] { return LiquidConductivity(273.15); }, 0.50528,
            1e-5, kDivisorMended}),
    [](const testing::TestParamInfo<CheckValue>& info) { return std::string(info.param.name); });

} // namespace
