// States at (p, s), (p, h) and the liquid at (p, T) on both models. The
// classic model's answers come from searches along its isobars: they must
// invert its own (p, T) states, split the dome by the lever rule and refuse
// what the model does not cover; the reference model answers directly.
#include "cycle/state_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cycle_test_support.h"

namespace {

using cycle_test::K;
using thermo::InputPair;
using thermo::ModelKind;
using thermo::Phase;
using thermo::State;

const thermo::PropertyModel& Classic()
{
    return thermo::Model(ModelKind::Classic);
}
const thermo::PropertyModel& Reference()
{
    return thermo::Model(ModelKind::Reference);
}

double Pa(double bar)
{
    return bar * kPascalPerBar;
}

struct VapourPoint {
    double bar, degC;
};

class ClassicInverse : public testing::TestWithParam<VapourPoint> { };

// Superheated states across the classic range. The classic vapour equation
// is resolved to about 1e-8 relative in h and s (its density search), so its
// inverse is good to about 1e-5 K, 0.1 J/kg and 1e-3 J/(kg K).
TEST_P(ClassicInverse, PressureEntropyAndPressureEnthalpyGiveBackTheTemperature)
{
    const double p = Pa(GetParam().bar), T = K(GetParam().degC);
    const State direct = Classic().Update(InputPair::PT, p, T);
    const State by_s = cycle::StateAtPS(Classic(), p, *direct.s);
    const State by_h = cycle::StateAtPH(Classic(), p, *direct.h);
    EXPECT_NEAR(by_s.T, T, 1e-4);
    EXPECT_NEAR(*by_s.h, *direct.h, 0.1);
    EXPECT_NEAR(by_h.T, T, 1e-4);
    EXPECT_NEAR(*by_h.s, *direct.s, 1e-3);
    EXPECT_EQ(by_h.phase, Phase::Vapour);
}

INSTANTIATE_TEST_SUITE_P(Table, ClassicInverse,
    testing::Values(VapourPoint {0.5, -40}, VapourPoint {1, 20}, VapourPoint {4, 90},
        VapourPoint {12, 31}, VapourPoint {12, 150}, VapourPoint {40, 200},
        VapourPoint {100, 226.8}));

TEST(ClassicSaturatedVapour, IsItsOwnStateAtPressureAndEntropyOrEnthalpy)
{
    for (double bar : {0.5, 3.0, 25.0, 100.0}) {
        SCOPED_TRACE(bar);
        const State vapour = Classic().Update(InputPair::PX, Pa(bar), 1);
        EXPECT_NEAR(cycle::StateAtPS(Classic(), vapour.p, *vapour.s).T, vapour.T, 1e-6);
        EXPECT_NEAR(cycle::StateAtPH(Classic(), vapour.p, *vapour.h).T, vapour.T, 1e-6);
        EXPECT_EQ(cycle::VapourAt(Classic(), vapour.p, vapour.T).h, vapour.h);
    }
}

// Inside the dome h = h' + x (h'' - h') and v = v' + x (v'' - v').
TEST(ClassicWetState, FollowsTheLeverRule)
{
    for (double bar : {0.8, 5.0, 60.0}) {
        const State liquid = Classic().Update(InputPair::PX, Pa(bar), 0);
        const State vapour = Classic().Update(InputPair::PX, Pa(bar), 1);
        for (double x : {0.02, 0.5, 0.97}) {
            SCOPED_TRACE(std::to_string(bar) + " bar, x = " + std::to_string(x));
            const double h = *liquid.h + x * (*vapour.h - *liquid.h);
            const State wet = cycle::StateAtPH(Classic(), Pa(bar), h);
            EXPECT_EQ(wet.phase, Phase::TwoPhase);
            EXPECT_NEAR(*wet.x, x, 1e-12);
            EXPECT_EQ(wet.T, vapour.T);
            EXPECT_NEAR(*wet.v, *liquid.v + x * (*vapour.v - *liquid.v), 1e-12 * *wet.v);
            EXPECT_FALSE(wet.s.has_value());
        }
    }
}

struct Refusal {
    std::string name;
    InputPair pair;
    double bar;
    double value; // J/(kg K) for PS, J/kg for PH
    std::string message_part;
};

class ClassicRefusal : public testing::TestWithParam<Refusal> { };

TEST_P(ClassicRefusal, NamesWhatTheModelLacks)
{
    const Refusal& r = GetParam();
    const double p = Pa(r.bar);
    try {
        if (r.pair == InputPair::PS) {
            cycle::StateAtPS(Classic(), p, r.value);
        } else {
            cycle::StateAtPH(Classic(), p, r.value);
        }
        FAIL() << "no error";
    } catch (const thermo::StateError& error) {
        EXPECT_NE(std::string(error.what()).find(r.message_part), std::string::npos)
            << error.what();
    }
}

// At 10 bar the classic model's saturated vapour has s = 8.32 kJ/(kg K) and
// h = 1482 kJ/kg, its saturated liquid h = 317 kJ/kg; at 226.85 degC the
// vapour has s = 9.63 kJ/(kg K) and h = 1992 kJ/kg.
INSTANTIATE_TEST_SUITE_P(Table, ClassicRefusal,
    testing::Values(Refusal {"WetEntropy", InputPair::PS, 10, 7000, "two-phase or liquid entropy"},
        Refusal {"EntropyAboveRange", InputPair::PS, 10, 10500, "226.85 degC"},
        Refusal {"CompressedLiquid", InputPair::PH, 10, 200e3, "compressed liquid"},
        Refusal {"EnthalpyAboveRange", InputPair::PH, 10, 2100e3, "226.85 degC"},
        Refusal {"PressureOutOfRange", InputPair::PH, 200, 1500e3, "p is out of range"}),
    [](const auto& info) { return info.param.name; });

// The reference model is asked directly: the helpers give its own states.
TEST(ReferenceStates, AreTheModelsOwnAnswers)
{
    for (double bar : {0.2, 4.0, 30.0, 90.0}) {
        for (double s : {3000.0, 5000.0, 6000.0}) {
            const State direct = Reference().Update(InputPair::PS, Pa(bar), s);
            EXPECT_EQ(cycle::StateAtPS(Reference(), Pa(bar), s).T, direct.T);
        }
        for (double h : {300e3, 1500e3, 2000e3}) {
            const State direct = Reference().Update(InputPair::PH, Pa(bar), h);
            EXPECT_EQ(cycle::StateAtPH(Reference(), Pa(bar), h).T, direct.T);
            EXPECT_EQ(cycle::StateAtPH(Reference(), Pa(bar), h).x, direct.x);
        }
    }
}

// A liquid below its saturation temperature at pk: the reference model's
// compressed liquid lies within a fraction of a kJ/kg of h'(T), the classic
// model's approximation is h'(T) itself; both keep p and T.
TEST(LiquidAtPressureAndTemperature, IsCloseToTheSaturatedLiquidAtT)
{
    for (ModelKind kind : {ModelKind::Classic, ModelKind::Reference}) {
        const thermo::PropertyModel& model = thermo::Model(kind);
        for (double subcooling : {0.0, 1e-9, 5.0, 30.0}) {
            SCOPED_TRACE(std::string(model.Name()) + ", subcooling " + std::to_string(subcooling));
            const double pk = model.Update(InputPair::TX, K(40), 0).p;
            const double T = K(40) - subcooling;
            const State liquid = cycle::LiquidAt(model, pk, T);
            const double h_saturated = *model.Update(InputPair::TX, T, 0).h;
            EXPECT_EQ(liquid.phase, Phase::Liquid);
            EXPECT_EQ(liquid.p, pk);
            EXPECT_NEAR(liquid.T, T, 1e-9);
            EXPECT_NEAR(*liquid.h, h_saturated, kind == ModelKind::Classic ? 0.0 : 1e3);
        }
    }
}

} // namespace
