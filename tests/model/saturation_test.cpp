// The vapour-pressure curve, its inverse search and the model's power
// function.
#include "model/saturation.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/model_error.h"
#include "tests/model/literal_search.h"

namespace {

struct PowerCase {
    const char* name;
    long double base;
    long double exponent;
    long double expected;
    long double tolerance; // 0: exact
};

class PowerOfRules : public testing::TestWithParam<PowerCase> { };

TEST_P(PowerOfRules, GivesTheRuleValueExactly)
{
    const PowerCase& c = GetParam();
    if (c.tolerance == 0.0L)
        EXPECT_EQ(PowerOf(c.base, c.exponent), c.expected);
    else
        EXPECT_NEAR(static_cast<double>(PowerOf(c.base, c.exponent)),
            static_cast<double>(c.expected), static_cast<double>(c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Table, PowerOfRules,
    testing::Values(PowerCase {"zero_exponent_of_zero", 0.0L, 0.0L, 1.0L, 0.0L},
        PowerCase {"zero_exponent_of_negative", -3.5L, 0.0L, 1.0L, 0.0L},
        PowerCase {"zero_base_fractional_exponent", 0.0L, 1.5L, 0.0L, 0.0L},
        PowerCase {"zero_base_integral_exponent", 0.0L, 3.0L, 0.0L, 0.0L},
        PowerCase {"negative_base_odd_exponent", -2.0L, 3.0L, -8.0L, 0.0L},
        PowerCase {"negative_base_even_exponent", -3.0L, 4.0L, 81.0L, 0.0L},
        PowerCase {"negative_exponent_takes_reciprocal", 2.0L, -2.0L, 0.25L, 0.0L},
        PowerCase {"negative_base_negative_exponent", -2.0L, -3.0L, -0.125L, 0.0L},
        PowerCase {"square_root_by_exp_ln", 4.0L, 0.5L, 2.0L, 1e-15L},
        PowerCase {"fractional_exponent_by_exp_ln", 0.3L, 2.5L, 0.0492950301754649L, 1e-16L}),
    [](const testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

// The model's integral powers are fixed products: x^2 = x*x, x^3 = x*x^2,
// x^4 = (x^2)^2, x^5 = x*x^4, each rounded in extended precision.
TEST(PowerOf, IntegralPowersAreTheRepeatedSquaringProducts)
{
    const long double x = 0.7123456789012345678L;
    const long double x2 = x * x;
    const long double x4 = x2 * x2;
    EXPECT_EQ(PowerOf(x, 2.0L), x2);
    EXPECT_EQ(PowerOf(x, 3.0L), x * x2);
    EXPECT_EQ(PowerOf(x, 4.0L), x4);
    EXPECT_EQ(PowerOf(x, 5.0L), x * x4);
}

struct CurveCase {
    double argument;
    double expected;
    double tolerance;
};

class SaturationPressureValues : public testing::TestWithParam<CurveCase> { };

TEST_P(SaturationPressureValues, MatchTheReferenceValue)
{
    const CurveCase& c = GetParam();
    EXPECT_NEAR(SaturationPressure(c.argument), c.expected, c.tolerance);
}

// T [K] -> p [Pa]: the check values published with the classic curve; at
// 405.55 K every power of tau is 0, so the last row is the curve's constant
// term alone, 113.2 bar * e^0.00786...
INSTANTIATE_TEST_SUITE_P(Table, SaturationPressureValues,
    testing::Values(CurveCase {273.15, 429423.70, 0.01}, CurveCase {298.15, 1001873.3, 0.1},
        CurveCase {405.55, 11409379.5, 0.1}));

class SaturationTemperatureValues : public testing::TestWithParam<CurveCase> { };

TEST_P(SaturationTemperatureValues, MatchTheReferenceValue)
{
    const CurveCase& c = GetParam();
    EXPECT_NEAR(SaturationTemperature(c.argument), c.expected, c.tolerance);
}

// p [Pa] -> T [K]: the check values published with the classic curve.
INSTANTIATE_TEST_SUITE_P(Table, SaturationTemperatureValues,
    testing::Values(CurveCase {100000.0, 239.545366, 1e-6}, CurveCase {50000.0, 226.633795, 1e-6},
        CurveCase {1000000.0, 298.089200, 1e-6}, CurveCase {10000000.0, 398.101615, 1e-6}));

// The search approaches from above and never overshoots:
// 0 <= SaturationPressure(T) - p <= 1e-7 Pa, over the window's pressures and
// up to the end of the curve.
TEST(SaturationTemperature, StaysAboveThePressureWithinTheAbsoluteTolerance)
{
    const double top = SaturationPressure(405.55);
    for (double p = 50000.0; p < top; p = p * 1.013 + 7.0) {
        const double excess = SaturationPressure(SaturationTemperature(p)) - p;
        EXPECT_GE(excess, 0.0) << p;
        EXPECT_LE(excess, 1e-7) << p;
    }
}

// From a millipascal to the end of the curve, and at the curve's end itself.
TEST(SaturationTemperature, EqualsTheLiteralSearchBitForBit)
{
    const double top = SaturationPressure(405.55);
    for (double p = 1e-3; p < top; p *= 1.05)
        ASSERT_EQ(SaturationTemperature(p), LiteralSaturationTemperature(p)) << p;
    for (const double below_top : {1e-6, 1e-3, 1.0, 1000.0})
        ASSERT_EQ(
            SaturationTemperature(top - below_top), LiteralSaturationTemperature(top - below_top));
}

TEST(SaturationTemperature, EndOfTheCurveReturnsTheStartWithoutAStep)
{
    EXPECT_EQ(SaturationTemperature(SaturationPressure(405.55)), 405.55);
    EXPECT_EQ(SaturationTemperature(SaturationPressure(405.55) + 0.9e-7), 405.55);
}

struct ErrorCase {
    const char* name;
    std::function<void()> call;
    std::function<bool(const std::exception&)> is_expected;
    const char* message_part;
};

template <typename Error> std::function<bool(const std::exception&)> Is()
{
    return [](const std::exception& e) { return dynamic_cast<const Error*>(&e) != nullptr; };
}

class SaturationErrors : public testing::TestWithParam<ErrorCase> { };

TEST_P(SaturationErrors, RaiseTheModelError)
{
    const ErrorCase& c = GetParam();
    try {
        c.call();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(c.is_expected(e)) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, SaturationErrors,
    testing::Values(
        ErrorCase {"pressure_above_the_end_of_the_curve", [] { SaturationPressure(405.56); },
            Is<EInvalidOp>(), "Invalid floating point operation"},
        ErrorCase {"pressure_at_zero_kelvin", [] { SaturationPressure(0.0); }, Is<EZeroDivide>(),
            "Floating point division by zero"},
        ErrorCase {"temperature_above_the_curve", [] { SaturationTemperature(11409380.0); },
            Is<ESearchError>(), "0 < p <= 11409379.5 Pa"},
        ErrorCase {"temperature_far_above_the_curve", [] { SaturationTemperature(2e7); },
            Is<ESearchError>(), "20000000 Pa"},
        ErrorCase {"temperature_at_zero_pressure", [] { SaturationTemperature(0.0); },
            Is<ESearchError>(), "outside the vapour-pressure curve"},
        ErrorCase {"temperature_at_negative_pressure", [] { SaturationTemperature(-1.0); },
            Is<ESearchError>(), "-1 Pa"},
        ErrorCase {"temperature_at_nan", [] { SaturationTemperature(kNaN); }, Is<ESearchError>(),
            "nan Pa"},
        // The walk would leave the curve at T <= 0 and never end.
        ErrorCase {"temperature_at_1e_minus_15_pa", [] { SaturationTemperature(1e-15); },
            Is<ESearchError>(), "outside the vapour-pressure curve"},
        ErrorCase {"temperature_at_1e_minus_50_pa", [] { SaturationTemperature(1e-50); },
            Is<ESearchError>(), "outside the vapour-pressure curve"},
        ErrorCase {"temperature_at_1e_minus_100_pa", [] { SaturationTemperature(1e-100); },
            Is<ESearchError>(), "outside the vapour-pressure curve"},
        ErrorCase {"power_of_negative_base_fractional", [] { PowerOf(-1.0L, 0.5L); },
            Is<EInvalidOp>(), "Invalid floating point operation"},
        ErrorCase {"power_of_zero_negative_exponent", [] { PowerOf(0.0L, -1.0L); },
            Is<EZeroDivide>(), "Floating point division by zero"},
        ErrorCase {"power_beyond_extended_range", [] { PowerOf(1e3000L, 2.0L); }, Is<EOverflow>(),
            "Floating point overflow"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

} // namespace
