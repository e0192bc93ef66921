// The two-stage cycle with an open flash intercooler on both models: the
// plant's and the intercooler's energy balances, the Carnot bound, the gain
// over one stage on a deep cycle, and the intermediate pressure (the
// geometric mean of p0 and pk, or the saturation pressure of a given tm).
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

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (ModelKind model : {ModelKind::Classic, ModelKind::Reference}) {
        rows.push_back({"Deep", model, -40, 35, 0, 0, 1, 100, 2});
        rows.push_back({"Losses", model, -35, 40, 5, 0, 0.75, 250, 2});
        rows.push_back({"Subcooled", model, -45, 30, 3, 4, 0.8, 20, 2});
        rows.push_back({"Shallow", model, -10, 30, 0, 2, 0.9, 5, 2});
    }
    rows.push_back({"BelowClassicRange", ModelKind::Reference, -60, 40, 5, 2, 0.8, 50, 2});
    return rows;
}

class TwoStage : public testing::TestWithParam<Row> {
protected:
    const Row& row() const { return GetParam(); }
    const thermo::PropertyModel& model() const { return row().Model(); }
    const cycle::Compressor& low() const { return result.compressors.at(0); }
    const cycle::Compressor& high() const { return result.compressors.at(1); }
    double h(const char* number) const { return result.State(number).h; }
    CycleResult result = ComputeCycle(GetParam().Model(), GetParam().Inputs());
};

TEST_P(TwoStage, PlantEnergyBalanceCloses)
{
    ASSERT_EQ(result.compressors.size(), 2u);
    const double Qk = result.heat_rejected;
    EXPECT_NEAR(result.capacity + low().power + high().power, Qk, 1e-12 * Qk);
    EXPECT_NEAR(result.power, low().power + high().power, 1e-12 * result.power);
    // The evaporator and the condenser each on their own stream.
    EXPECT_NEAR(low().mass_flow * (h("1") - h("8")), result.capacity, 1e-9 * result.capacity);
    EXPECT_NEAR(high().mass_flow * (h("4") - h("5")), Qk, 1e-9 * Qk);
}

// In: the low-stage discharge (2) and the flashed condenser liquid (6);
// out: the saturated vapour to the high stage (3) and the liquid to the
// evaporator (7).
TEST_P(TwoStage, IntercoolerBalances)
{
    const double in = low().mass_flow * h("2") + high().mass_flow * h("6");
    const double out = high().mass_flow * h("3") + low().mass_flow * h("7");
    EXPECT_NEAR(in, out, 1e-12 * in);
    EXPECT_GT(high().mass_flow, low().mass_flow);
}

TEST_P(TwoStage, CopIsBelowCarnot)
{
    const double T0 = K(row().t0), Tk = K(row().tk);
    EXPECT_GT(result.cop, 0);
    EXPECT_LT(result.cop, T0 / (Tk - T0));
}

TEST_P(TwoStage, StatesLieOnTheirIsobars)
{
    const double p0 = result.evaporation_pressure, pk = result.condensation_pressure;
    const double pm = result.intermediate_pressure.value();
    EXPECT_NEAR(pm, std::sqrt(p0 * pk), 1e-9 * pm);
    EXPECT_NEAR(low().pressure_ratio * high().pressure_ratio, pk / p0, 1e-12 * pk / p0);
    for (const char* n : {"1", "8"})
        EXPECT_DOUBLE_EQ(result.State(n).p, p0) << n;
    for (const char* n : {"2s", "2", "3", "6", "7"})
        EXPECT_DOUBLE_EQ(result.State(n).p, pm) << n;
    for (const char* n : {"4s", "4", "5"})
        EXPECT_DOUBLE_EQ(result.State(n).p, pk) << n;
    const double Tm = result.intermediate_temperature.value();
    EXPECT_NEAR(result.State("3").T, Tm, 1e-9);
    EXPECT_NEAR(result.State("7").T, Tm - row().subcooling, 1e-9);
    EXPECT_EQ(result.State("3").x, 1.0);
    EXPECT_NEAR(result.State("5").h, *model().Update(InputPair::TX, K(row().tk), 0).h, 1e-9);
}

TEST_P(TwoStage, EachStageCompressesWithLosses)
{
    const double eta = row().eta;
    EXPECT_NEAR(h("2") - h("1"), (h("2s") - h("1")) / eta, 1e-6);
    EXPECT_NEAR(h("4") - h("3"), (h("4s") - h("3")) / eta, 1e-6);
    EXPECT_GT(h("2s"), h("1"));
    EXPECT_GT(h("4s"), h("3"));
    EXPECT_GT(low().discharge_temperature, result.intermediate_temperature.value());
    EXPECT_GT(high().discharge_temperature, K(row().tk));
    EXPECT_DOUBLE_EQ(result.discharge_temperature, high().discharge_temperature);
}

TEST_P(TwoStage, BothValvesFlash)
{
    EXPECT_EQ(h("6"), h("5"));
    EXPECT_EQ(h("8"), h("7"));
    for (const char* n : {"6", "8"}) {
        const double x = result.State(n).x.value();
        EXPECT_GT(x, 0) << n;
        EXPECT_LT(x, 1) << n;
    }
    EXPECT_EQ(result.evaporator_inlet_quality, result.State("8").x.value());
}

INSTANTIATE_TEST_SUITE_P(Table, TwoStage, testing::ValuesIn(Rows()),
    [](const auto& info) { return cycle_test::RowName(info.param); });

// The intercooler removes the low stage's superheat and the flash gas before
// the high stage, so a deep cycle needs less power than one stage would, and
// its last discharge is cooler. The single-stage discharges stay within the
// classic model's 226.85 degC.
class DeepCycle : public testing::TestWithParam<Row> { };

TEST_P(DeepCycle, TwoStagesBeatOne)
{
    Row single = GetParam();
    single.stages = 1;
    const CycleResult two = ComputeCycle(GetParam().Model(), GetParam().Inputs());
    const CycleResult one = ComputeCycle(single.Model(), single.Inputs());
    EXPECT_GT(two.cop, one.cop);
    EXPECT_LT(two.power, one.power);
    EXPECT_LT(two.discharge_temperature, one.discharge_temperature);
}

std::vector<Row> DeepRows()
{
    std::vector<Row> rows;
    for (ModelKind model : {ModelKind::Classic, ModelKind::Reference}) {
        rows.push_back({"Saturated", model, -40, 35, 0, 0, 1, 100, 2});
        rows.push_back({"Losses", model, -35, 30, 5, 0, 0.85, 100, 2});
    }
    rows.push_back({"Colder", ModelKind::Reference, -50, 40, 5, 2, 0.75, 100, 2});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, DeepCycle, testing::ValuesIn(DeepRows()),
    [](const auto& info) { return cycle_test::RowName(info.param); });

// A given tm fixes pm at its saturation pressure on the model.
class GivenIntermediateTemperature : public testing::TestWithParam<ModelKind> { };

TEST_P(GivenIntermediateTemperature, SetsTheIntermediatePressure)
{
    const thermo::PropertyModel& model = thermo::Model(GetParam());
    for (double tm : {-25.0, -5.0, 10.0}) {
        SCOPED_TRACE(tm);
        Row row {"Tm", GetParam(), -40, 35, 5, 0, 0.8, 100, 2};
        cycle::CycleInputs in = row.Inputs();
        in.intermediate_temperature = K(tm);
        const CycleResult r = ComputeCycle(model, in);
        EXPECT_DOUBLE_EQ(*r.intermediate_pressure, model.Update(InputPair::TX, K(tm), 1).p);
        EXPECT_NEAR(*r.intermediate_temperature, K(tm), 1e-9);
        EXPECT_NEAR(r.capacity + r.power, r.heat_rejected, 1e-12 * r.heat_rejected);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, GivenIntermediateTemperature,
    testing::Values(ModelKind::Classic, ModelKind::Reference));

} // namespace
