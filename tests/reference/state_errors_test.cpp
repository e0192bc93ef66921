// Inputs outside the equations' range give StateError with a message naming
// the offending value; inputs at the edges of the range and next to the
// critical point give finite states.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "reference/reference_state.h"

namespace reference {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BadInput {
    const char* call;
    std::function<void()> run;
    const char* message_part;
};

class RejectedInputs : public ::testing::TestWithParam<BadInput> { };

TEST_P(RejectedInputs, ThrowStateErrorNamingTheState)
{
    const BadInput& c = GetParam();
    try {
        c.run();
        ADD_FAILURE() << c.call << " returned a state";
    } catch (const StateError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
            << c.call << ": " << e.what();
    }
}

const BadInput kBadInputs[] = {
    {"StateTP(195.48, 1e5)", [] { StateTP(195.48, 1e5); }, "T = 195.48 K is below"},
    {"StateTP(725.01, 1e5)", [] { StateTP(725.01, 1e5); }, "T = 725.01 K is above"},
    {"StateTP(300, 2e9)", [] { StateTP(300, 2e9); },
        "p = 2e+09 Pa is above the reference model's limit of 1000 MPa"},
    {"StateTP(300, 1.000001e9)", [] { StateTP(300, 1.000001e9); }, "p = 1e+09 Pa is above"},
    {"StateTP(300, 0)", [] { StateTP(300, 0); }, "p = 0 Pa is not positive"},
    {"StateTP(300, -1)", [] { StateTP(300, -1); }, "p = -1 Pa is not positive"},
    {"StateTP(NaN, 1e5)", [] { StateTP(kNaN, 1e5); }, "T = NaN K is not a number"},
    {"StateTP(300, NaN)", [] { StateTP(300, kNaN); }, "p = NaN Pa is not a number"},
    {"StateTP(inf, 1e5)", [] { StateTP(kInf, 1e5); }, "T = inf K is not finite"},
    {"SaturationByT(405.57)", [] { SaturationByT(405.57); }, "T = 405.57 K is above the critical"},
    {"SaturationByT(195)", [] { SaturationByT(195); }, "T = 195 K is below"},
    {"SaturationByT(NaN)", [] { SaturationByT(kNaN); }, "T = NaN K"},
    {"SaturationByP(6000)", [] { SaturationByP(6000); }, "p = 6000 Pa is below the triple-point"},
    {"SaturationByP(11363401)", [] { SaturationByP(11363401); },
        "p = 1.13634e+07 Pa is above the critical"},
    {"SaturationByP(-inf)", [] { SaturationByP(-kInf); }, "p = -inf Pa is not finite"},
    {"StatePX(1e6, 1.01)", [] { StatePX(1e6, 1.01); }, "x = 1.01 is outside"},
    {"StatePX(1e6, -0.1)", [] { StatePX(1e6, -0.1); }, "x = -0.1 is outside"},
    {"StatePX(1e6, NaN)", [] { StatePX(1e6, kNaN); }, "x = NaN is not a number"},
    {"StatePX(2e7, 0.5)", [] { StatePX(2e7, 0.5); }, "p = 2e+07 Pa is above the critical"},
    {"StateTX(406, 0.5)", [] { StateTX(406, 0.5); }, "T = 406 K is above the critical"},
    {"StateTX(300, 2)", [] { StateTX(300, 2); }, "x = 2 is outside"},
    {"StatePH(1e5, 1e9)", [] { StatePH(1e5, 1e9); },
        "h = 1e+09 J/kg at p = 100000 Pa lies outside"},
    {"StatePH(1e5, -1e9)", [] { StatePH(1e5, -1e9); },
        "h = -1e+09 J/kg at p = 100000 Pa lies outside"},
    {"StatePH(1e9, -1e7)", [] { StatePH(1e9, -1e7); }, "lies outside"},
    {"StatePH(1e3, 1e5)", [] { StatePH(1e3, 1e5); }, "h = 100000 J/kg at p = 1000 Pa lies outside"},
    {"StatePH(1e5, NaN)", [] { StatePH(1e5, kNaN); }, "h = NaN J/kg is not a number"},
    {"StatePH(0, 1e6)", [] { StatePH(0, 1e6); }, "p = 0 Pa is not positive"},
    {"StatePS(1e5, 1e5)", [] { StatePS(1e5, 1e5); },
        "s = 100000 J/(kg K) at p = 100000 Pa lies outside"},
    {"StatePS(1.2e7, -1e5)", [] { StatePS(1.2e7, -1e5); }, "lies outside"},
    {"StatePS(1e5, inf)", [] { StatePS(1e5, kInf); }, "s = inf J/(kg K) is not finite"},
    {"StatePS(3e9, 1e3)", [] { StatePS(3e9, 1e3); }, "p = 3e+09 Pa is above"},
    // The smallest double pressure has no representable vapour density.
    {"StateTP(300, 5e-324)", [] { StateTP(300, 5e-324); }, "no density found at T = 300 K"},
    {"StatePH(5e-324, 1.5e6)", [] { StatePH(5e-324, 1.5e6); }, "no density found"},
    // At about 1e-320 kg/m3 the conductivity's critical enhancement overflows.
    {"StateTP(250, 1e-315)", [] { StateTP(250, 1e-315); }, "T = 250 K, p = 1e-315 Pa: "},
};

INSTANTIATE_TEST_SUITE_P(OutOfRange, RejectedInputs, ::testing::ValuesIn(kBadInputs));

// At the range's edges and around the critical point every function returns
// a state whose numbers are all finite.
struct EdgeInput {
    const char* call;
    std::function<State()> run;
};

class EdgeInputs : public ::testing::TestWithParam<EdgeInput> { };

void ExpectFinite(const State& s)
{
    for (double v : {s.T, s.p, s.rho, s.h, s.s, s.u})
        EXPECT_TRUE(std::isfinite(v));
    for (const auto& v : {s.x, s.cp, s.cv, s.w, s.eta, s.lambda}) {
        EXPECT_TRUE(std::isfinite(v.value_or(0.0)));
    }
}

TEST_P(EdgeInputs, GiveFiniteStates)
{
    SCOPED_TRACE(GetParam().call);
    ExpectFinite(GetParam().run());
}

// The critical enthalpy and entropy, for states on the critical isobar.
double CriticalH()
{
    return SaturationByT(kCriticalTemperature).liquid.h;
}
double CriticalS()
{
    return SaturationByT(kCriticalTemperature).liquid.s;
}

const EdgeInput kEdgeInputs[] = {
    {"StateTP(195.49, 1e9)", [] { return StateTP(195.49, 1e9); }},
    {"StateTP(195.49, 1e-3)", [] { return StateTP(195.49, 1e-3); }},
    {"StateTP(725, 1e9)", [] { return StateTP(725, 1e9); }},
    {"StateTP(725, 1e-3)", [] { return StateTP(725, 1e-3); }},
    {"StateTP(Tc, pc)", [] { return StateTP(kCriticalTemperature, kCriticalPressure); }},
    {"StateTP(Tc + 1e-9, pc)",
        [] { return StateTP(kCriticalTemperature + 1e-9, kCriticalPressure); }},
    {"StateTP(Tc - 1e-9, pc)",
        [] { return StateTP(kCriticalTemperature - 1e-9, kCriticalPressure); }},
    {"StateTP(Tc - 1e-4, pc)",
        [] { return StateTP(kCriticalTemperature - 1e-4, kCriticalPressure); }},
    {"StateTX(Tc, 0.5)", [] { return StateTX(kCriticalTemperature, 0.5); }},
    {"StateTX(Tc - 1e-6, 0)", [] { return StateTX(kCriticalTemperature - 1e-6, 0); }},
    {"StateTX(Tc - 2e-5, 1)", [] { return StateTX(kCriticalTemperature - 2e-5, 1); }},
    {"StatePX(pc, 0.3)", [] { return StatePX(kCriticalPressure, 0.3); }},
    {"StatePX(pc - 1, 0.3)", [] { return StatePX(kCriticalPressure - 1, 0.3); }},
    {"StatePX(pc - 30, 1)", [] { return StatePX(kCriticalPressure - 30, 1); }},
    {"StatePH(pc, hc)", [] { return StatePH(kCriticalPressure, CriticalH()); }},
    {"StatePH(pc - 1, hc)", [] { return StatePH(kCriticalPressure - 1, CriticalH()); }},
    {"StatePH(pc + 1, hc)", [] { return StatePH(kCriticalPressure + 1, CriticalH()); }},
    {"StatePS(pc, sc)", [] { return StatePS(kCriticalPressure, CriticalS()); }},
    {"StatePS(pc * 0.999, sc)", [] { return StatePS(kCriticalPressure * 0.999, CriticalS()); }},
    {"StatePH(6053.39, 1.4e6)", [] { return StatePH(6053.39, 1.4e6); }},
    {"StatePH(1e-2, 2e6)", [] { return StatePH(1e-2, 2e6); }},
};

INSTANTIATE_TEST_SUITE_P(RangeEdges, EdgeInputs, ::testing::ValuesIn(kEdgeInputs));

} // namespace
} // namespace reference
