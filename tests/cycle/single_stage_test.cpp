// The single-stage cycle on both models against physics: the energy balance
// of the plant, the Carnot bound, the second law across the compressor, the
// isentrope through the suction state, the valve's flash, and the states
// placed on the model's own saturation lines. One cycle is worked by hand
// from saturation values read off the model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cycle/cycle.h"
#include "cycle_test_support.h"

namespace {

using cycle::ComputeCycle;
using cycle::CycleResult;
using cycle_test::K;
using cycle_test::Row;
using thermo::InputPair;
using thermo::ModelKind;

// The classic vapour equation resolves s to about 1e-8 relative (its density
// search); the isentropic discharge found on it matches s1 to this.
constexpr double kEntropyResolution = 1e-4;

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (ModelKind model : {ModelKind::Classic, ModelKind::Reference}) {
        rows.push_back({"Standard", model, -15, 30});
        rows.push_back({"Superheated", model, -10, 35, 5, 0, 0.75, 50});
        rows.push_back({"Subcooled", model, -30, 20, 0, 10, 0.9, 1});
        rows.push_back({"Both", model, 0, 45, 8, 4, 0.7, 10});
        rows.push_back({"Deep", model, -35, 30, 5, 5, 0.85, 200});
        rows.push_back({"Warm", model, 10, 60, 3, 2, 0.85, 500});
        rows.push_back({"RoundOffMargins", model, -20, 25, 1e-9, 1e-9, 0.9, 10});
    }
    rows.push_back({"BelowClassicRange", ModelKind::Reference, -70, -20, 5, 2, 0.8, 20});
    rows.push_back({"NearCritical", ModelKind::Reference, 20, 130, 0, 0, 0.9, 20});
    return rows;
}

class SingleStage : public testing::TestWithParam<Row> {
protected:
    const Row& row() const { return GetParam(); }
    const thermo::PropertyModel& model() const { return row().Model(); }
    CycleResult result = ComputeCycle(GetParam().Model(), GetParam().Inputs());
};

TEST_P(SingleStage, EnergyBalanceCloses)
{
    const double Qk = result.heat_rejected;
    EXPECT_NEAR(result.capacity + result.power, Qk, 1e-12 * Qk);
    EXPECT_DOUBLE_EQ(result.capacity, row().capacity * 1000);
    const cycle::Compressor& compressor = result.compressors.at(0);
    EXPECT_NEAR(compressor.power, result.power, 1e-12 * result.power);
}

TEST_P(SingleStage, CopIsBelowCarnot)
{
    const double T0 = K(row().t0), Tk = K(row().tk);
    EXPECT_GT(result.cop, 0);
    EXPECT_LT(result.cop, T0 / (Tk - T0));
    EXPECT_NEAR(result.cop, result.capacity / result.power, 1e-12 * result.cop);
}

TEST_P(SingleStage, StatesLieOnTheModelsSaturationIsobars)
{
    const double p0 = model().Update(InputPair::TX, K(row().t0), 1).p;
    const double pk = model().Update(InputPair::TX, K(row().tk), 0).p;
    EXPECT_DOUBLE_EQ(result.evaporation_pressure, p0);
    EXPECT_DOUBLE_EQ(result.condensation_pressure, pk);
    for (const char* n : {"1", "4"})
        EXPECT_DOUBLE_EQ(result.State(n).p, p0) << n;
    for (const char* n : {"2s", "2", "3"})
        EXPECT_DOUBLE_EQ(result.State(n).p, pk) << n;
    EXPECT_NEAR(result.State("1").T, K(row().t0) + row().superheat, 1e-8);
    EXPECT_NEAR(result.State("3").T, K(row().tk) - row().subcooling, 1e-8);
    EXPECT_NEAR(result.State("4").T, K(row().t0), 1e-6);
    EXPECT_DOUBLE_EQ(result.pressure_ratio, pk / p0);
}

// The isentropic discharge has the suction's entropy, by the model's own
// (p, T) answer at its temperature; the real discharge lies above it in h
// and s (second law for an adiabatic compressor with losses).
TEST_P(SingleStage, CompressionFollowsTheSecondLaw)
{
    const cycle::CycleState &s1 = result.State("1"), &s2s = result.State("2s"),
                            &s2 = result.State("2");
    const double s_check = *model().Update(InputPair::PT, s2s.p, s2s.T).s;
    EXPECT_NEAR(s_check, *s1.s, kEntropyResolution);
    EXPECT_GT(s2s.h, s1.h);
    if (row().eta < 1) {
        EXPECT_GT(s2.h, s2s.h);
        EXPECT_GT(*s2.s, *s1.s);
        EXPECT_GT(s2.T, s2s.T);
    } else {
        EXPECT_NEAR(s2.h, s2s.h, 1e-6);
    }
    EXPECT_NEAR(s2.h - s1.h, (s2s.h - s1.h) / row().eta, 1e-6);
    EXPECT_GT(result.discharge_temperature, K(row().tk));
    EXPECT_DOUBLE_EQ(result.discharge_temperature, s2.T);
}

// The valve keeps h, and the flash gas fraction is the lever rule between
// the saturated phases at p0 read off the model.
TEST_P(SingleStage, ValveFlashesToTheLeverRuleQuality)
{
    const cycle::CycleState &s3 = result.State("3"), &s4 = result.State("4");
    EXPECT_EQ(s4.h, s3.h);
    const double h_liquid = *model().Update(InputPair::TX, K(row().t0), 0).h;
    const double h_vapour = *model().Update(InputPair::TX, K(row().t0), 1).h;
    const double x = (s4.h - h_liquid) / (h_vapour - h_liquid);
    EXPECT_GT(result.evaporator_inlet_quality, 0);
    EXPECT_LT(result.evaporator_inlet_quality, 1);
    EXPECT_NEAR(result.evaporator_inlet_quality, x, 1e-7);
    EXPECT_EQ(s4.x, result.evaporator_inlet_quality);
}

TEST_P(SingleStage, SaturatedEndsAreTheModelsSaturatedStates)
{
    if (row().superheat == 0) {
        EXPECT_DOUBLE_EQ(result.State("1").h, *model().Update(InputPair::TX, K(row().t0), 1).h);
        EXPECT_EQ(result.State("1").x, 1.0);
    }
    if (row().subcooling == 0) {
        EXPECT_DOUBLE_EQ(result.State("3").h, *model().Update(InputPair::TX, K(row().tk), 0).h);
    }
}

TEST_P(SingleStage, FiguresAreFinite)
{
    for (double figure : {result.q0, result.w, result.qk, result.cop, result.power,
             result.heat_rejected, result.compressors.at(0).suction_volume_flow})
        EXPECT_TRUE(std::isfinite(figure) && figure > 0) << figure;
    const cycle::Compressor& c = result.compressors.at(0);
    EXPECT_NEAR(c.suction_volume_flow_hourly, 3600 * c.suction_volume_flow,
        1e-12 * c.suction_volume_flow_hourly);
}

INSTANTIATE_TEST_SUITE_P(Table, SingleStage, testing::ValuesIn(Rows()),
    [](const auto& info) { return cycle_test::RowName(info.param); });

// The standard cycle -15/30 degC (saturated, eta = 0.8, Q0 = 100 kW) worked
// by hand on the classic model: h1 = h''(-15 degC), h3 = h'(30 degC),
// x4 = (h3 - h'(-15)) / (h'' - h'), q0 = h1 - h3; the isentropic enthalpy
// h2s at pk once the model's (p, T) entropy confirms the state's T.
TEST(SingleStageByHand, StandardCycleOnTheClassicModel)
{
    const thermo::PropertyModel& model = thermo::Model(ModelKind::Classic);
    const Row row {"ByHand", ModelKind::Classic, -15, 30, 0, 0, 0.8, 100};
    const CycleResult r = ComputeCycle(model, row.Inputs());

    const thermo::State liquid0 = model.Update(InputPair::TX, K(-15), 0);
    const thermo::State vapour0 = model.Update(InputPair::TX, K(-15), 1);
    const thermo::State liquidk = model.Update(InputPair::TX, K(30), 0);
    const double h1 = *vapour0.h, h3 = *liquidk.h;
    const thermo::State at_2s = model.Update(InputPair::PT, liquidk.p, r.State("2s").T);
    ASSERT_NEAR(*at_2s.s, *vapour0.s, kEntropyResolution);
    const double h2s = *at_2s.h;

    const double q0 = h1 - h3;
    const double w = (h2s - h1) / 0.8;
    const double m = 100e3 / q0;
    EXPECT_NEAR(r.q0, q0, 1e-6);
    EXPECT_NEAR(r.w, w, 1e-3);
    EXPECT_NEAR(r.qk, q0 + w, 1e-3);
    EXPECT_NEAR(r.cop, q0 / w, 1e-7);
    EXPECT_NEAR(r.compressors[0].mass_flow, m, 1e-12);
    EXPECT_NEAR(r.power, m * w, 1e-3);
    EXPECT_NEAR(r.compressors[0].suction_volume_flow, m * *vapour0.v, 1e-12);
    EXPECT_NEAR(r.evaporator_inlet_quality, (h3 - *liquid0.h) / (h1 - *liquid0.h), 1e-9);
    EXPECT_NEAR(r.pressure_ratio, liquidk.p / vapour0.p, 1e-12);
}

// The two models are independent formulations of ammonia's properties: the
// same cycle on both agrees to within their mutual deviation.
TEST(SingleStageModels, ClassicAndReferenceAgree)
{
    for (const Row& row : Rows()) {
        if (row.model != ModelKind::Classic)
            continue;
        SCOPED_TRACE(row.name);
        const CycleResult classic = ComputeCycle(row.Model(), row.Inputs());
        const CycleResult reference
            = ComputeCycle(thermo::Model(ModelKind::Reference), row.Inputs());
        EXPECT_NEAR(classic.cop, reference.cop, 0.01 * reference.cop);
        EXPECT_NEAR(classic.q0, reference.q0, 0.01 * reference.q0);
        EXPECT_NEAR(classic.discharge_temperature, reference.discharge_temperature, 3);
        EXPECT_NEAR(classic.evaporation_pressure, reference.evaporation_pressure,
            0.01 * reference.evaporation_pressure);
    }
}

} // namespace
