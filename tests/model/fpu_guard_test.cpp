// Floating-point faults of the model become exceptions exactly once, and the
// caller's floating-point flags survive every model call.
#include "model/fpu_guard.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <string>

#include "model/liquid.h"
#include "model/model_error.h"
#include "model/saturation.h"
#include "model/vapor.h"

namespace {

struct FaultCase {
    const char* name;
    std::function<void()> call;
    const char* message;
};

class ModelFaults : public testing::TestWithParam<FaultCase> { };

TEST_P(ModelFaults, RaiseAMathErrorWithTheFixedMessage)
{
    const FaultCase& c = GetParam();
    try {
        c.call();
        ADD_FAILURE() << "no error";
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModelFaults,
    testing::Values(FaultCase {"liquid_density_above_critical", [] { LiquidDensity(406.0); },
                        "Invalid floating point operation"},
        FaultCase {"liquid_enthalpy_inherits_the_fault", [] { LiquidEnthalpy(406.0); },
            "Invalid floating point operation"},
        FaultCase {"liquid_density_at_zero_kelvin", [] { LiquidDensity(0.0); },
            "Floating point division by zero"},
        FaultCase {"eos_pressure_beyond_double_range", [] { VaporEosPressure(1e-300, 300.0); },
            "Floating point overflow"},
        // 1/0 raises division by zero, and the infinite terms of opposite
        // sign then make an invalid sum; the invalid operation takes
        // precedence.
        FaultCase {"eos_pressure_at_zero_volume", [] { VaporEosPressure(0.0, 300.0); },
            "Invalid floating point operation"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Underflow and inexact results pass silently: far below the curve the
// pressure underflows to 0.
TEST(FpuGuard, UnderflowPassesSilently)
{
    EXPECT_EQ(SaturationPressure(1.0), 0.0);
}

TEST(FpuGuard, CallersFlagsSurviveASuccessfulCall)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_NO_THROW(SaturationPressure(300.0));
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FpuGuard, CallersFlagsSurviveAFault)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(SaturationPressure(406.0), EInvalidOp);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
}

// A fault handled inside an outer guard is not reported again by it.
TEST(FpuGuard, InnerFaultIsReportedOnce)
{
    const FpuGuard outer;
    EXPECT_THROW(SaturationPressure(406.0), EInvalidOp);
    EXPECT_NO_THROW(outer.Checked(1.0));
}

// The outer guard's own fault is not lost across a successful inner call.
TEST(FpuGuard, OuterFaultSurvivesAnInnerCall)
{
    const FpuGuard outer;
    volatile double zero = 0.0;
    const double infinite = 1.0 / zero;
    EXPECT_NO_THROW(SaturationPressure(300.0));
    EXPECT_THROW(outer.Checked(infinite), EZeroDivide);
}

} // namespace
