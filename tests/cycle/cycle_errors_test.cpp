// Inputs the cycle cannot take, on both models: each gives a CycleError
// whose message names the input (or the discharge, for a compression that
// leaves the model's range) and never a state with non-finite figures.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cycle/cycle.h"
#include "cycle_test_support.h"
#include "reference/reference_state.h"
#include "thermo/classic_ranges.h"

namespace {

using cycle::CycleInputs;
using cycle_test::K;
using cycle_test::Row;
using thermo::ModelKind;

struct BadInput {
    std::string name;
    ModelKind model;
    std::function<void(CycleInputs&)> change;
    std::vector<std::string> message_parts;
};

void PrintTo(const BadInput& bad, std::ostream* out)
{
    *out << bad.name;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<BadInput> Cases()
{
    std::vector<BadInput> cases;
    for (ModelKind m : {ModelKind::Classic, ModelKind::Reference}) {
        const std::string model = m == ModelKind::Classic ? "classic" : "reference";
        const auto add = [&](std::string name, std::function<void(CycleInputs&)> change,
                             std::vector<std::string> parts) {
            cases.push_back({model + "_" + name, m, std::move(change), std::move(parts)});
        };
        add("T0AtTk", [](CycleInputs& in) { in.evaporation_temperature = K(35); },
            {"evaporation temperature t0 = 35 degC", "below the condensation temperature"});
        add("T0AboveTk", [](CycleInputs& in) { in.evaporation_temperature = K(40); },
            {"evaporation temperature t0", "tk = 35 degC"});
        add("T0BelowRange", [](CycleInputs& in) { in.evaporation_temperature = K(-90); },
            {"evaporation temperature t0 = -90 degC", model, "saturation range"});
        add("TkAboveRange", [](CycleInputs& in) { in.condensation_temperature = K(140); },
            {"condensation temperature tk = 140 degC", model, "saturation range"});
        add("EtaZero", [](CycleInputs& in) { in.isentropic_efficiency = 0; },
            {"isentropic efficiency eta = 0"});
        add("EtaAboveOne", [](CycleInputs& in) { in.isentropic_efficiency = 1.01; },
            {"isentropic efficiency eta = 1.01", "at most 1"});
        add("EtaNegative", [](CycleInputs& in) { in.isentropic_efficiency = -0.5; },
            {"isentropic efficiency eta = -0.5"});
        add("EtaTiny", [](CycleInputs& in) { in.isentropic_efficiency = 1e-12; },
            {"discharge of the compressor", model + " model's range"});
        add("NegativeSuperheat", [](CycleInputs& in) { in.superheat = -1; },
            {"superheat = -1 K", "negative"});
        add("NegativeSubcooling", [](CycleInputs& in) { in.subcooling = -0.5; },
            {"subcooling = -0.5 K", "negative"});
        add("ZeroCapacity", [](CycleInputs& in) { in.capacity = 0; },
            {"refrigerating capacity Q0 = 0 kW"});
        add("NegativeCapacity", [](CycleInputs& in) { in.capacity = -5000; },
            {"refrigerating capacity Q0 = -5 kW"});
        add("ThreeStages", [](CycleInputs& in) { in.stages = 3; }, {"number of stages = 3"});
        add("NaNEvaporation", [](CycleInputs& in) { in.evaporation_temperature = kNaN; },
            {"evaporation temperature t0", "not a finite number"});
        add("InfiniteCapacity", [](CycleInputs& in) { in.capacity = kInf; },
            {"refrigerating capacity Q0", "not a finite number"});
        add("NaNEfficiency", [](CycleInputs& in) { in.isentropic_efficiency = kNaN; },
            {"isentropic efficiency eta", "not a finite number"});
        add("SubcoolingBelowT0", [](CycleInputs& in) { in.subcooling = 80; },
            {"subcooling = 80 K", "-45 degC", "not above the evaporation temperature"});
        add("SuperheatAboveRange", [](CycleInputs& in) { in.superheat = 800; },
            {"superheat = 800 K", model, "highest vapour temperature"});
        add("TmBelowT0",
            [](CycleInputs& in) {
                in.stages = 2;
                in.intermediate_temperature = K(-50);
            },
            {"intermediate temperature tm = -50 degC", "between t0 = -40 degC and tk = 35 degC"});
        add("TmAtTk",
            [](CycleInputs& in) {
                in.stages = 2;
                in.intermediate_temperature = K(35);
            },
            {"intermediate temperature tm = 35 degC"});
        add("TmNaN",
            [](CycleInputs& in) {
                in.stages = 2;
                in.intermediate_temperature = kNaN;
            },
            {"intermediate temperature tm", "not a finite number"});
        add("TwoStageSubcoolingBelowT0",
            [](CycleInputs& in) {
                in.stages = 2;
                in.intermediate_temperature = K(-10);
                in.subcooling = 35;
            },
            {"subcooling = 35 K", "-45 degC", "not above the evaporation temperature"});
    }
    // Below the classic model's liquid range while t0 is inside it.
    cases.push_back({"classic_SubcoolingBelowRange", ModelKind::Classic,
        [](CycleInputs& in) {
            in.evaporation_temperature = K(-46);
            in.condensation_temperature = K(-40);
            in.subcooling = 7;
        },
        {"subcooling = 7 K", "-47 degC", "below the classic model's range"}});
    // The reference model reaches the critical point, the classic model not.
    cases.push_back({"classic_TkAtReferenceOnlyTemperature", ModelKind::Classic,
        [](CycleInputs& in) { in.condensation_temperature = K(130); },
        {"condensation temperature tk = 130 degC", "-46.51 degC to 124.95 degC"}});
    cases.push_back({"classic_DischargeAboveRange", ModelKind::Classic,
        [](CycleInputs& in) {
            in.condensation_temperature = K(60);
            in.isentropic_efficiency = 0.6;
        },
        {"discharge", "226.85 degC"}});
    cases.push_back({"classic_LowStageDischargeAboveRange", ModelKind::Classic,
        [](CycleInputs& in) {
            in.stages = 2;
            in.evaporation_temperature = K(-46);
            in.condensation_temperature = K(120);
            in.isentropic_efficiency = 0.5;
        },
        {"discharge of the low stage", "226.85 degC"}});
    cases.push_back({"reference_DischargeAboveRange", ModelKind::Reference,
        [](CycleInputs& in) {
            in.evaporation_temperature = K(-70);
            in.condensation_temperature = K(130);
            in.isentropic_efficiency = 0.3;
        },
        {"discharge", "reference model's range"}});
    return cases;
}

class CycleErrors : public testing::TestWithParam<BadInput> { };

TEST_P(CycleErrors, NameTheInput)
{
    const BadInput& bad = GetParam();
    CycleInputs in = Row {"Base", bad.model, -40, 35, 5, 0, 0.8, 100}.Inputs();
    bad.change(in);
    try {
        cycle::ComputeCycle(thermo::Model(bad.model), in);
        FAIL() << "no error";
    } catch (const cycle::CycleError& error) {
        const std::string message = error.what();
        for (const std::string& part : bad.message_parts)
            EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks: " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CycleErrors, testing::ValuesIn(Cases()),
    [](const auto& info) { return info.param.name; });

// The range ends themselves are inputs, not errors.
class RangeEnds : public testing::TestWithParam<ModelKind> { };

TEST_P(RangeEnds, AreAccepted)
{
    const thermo::PropertyModel& model = thermo::Model(GetParam());
    const bool classic = GetParam() == ModelKind::Classic;
    const double T_min = classic ? thermo::classic::kMinTemperature : reference::kTripleTemperature;
    const double T_max
        = classic ? thermo::classic::kMaxSaturationTemperature : reference::kCriticalTemperature;
    CycleInputs cold = Row {"Min", GetParam(), 0, -20}.Inputs();
    cold.evaporation_temperature = T_min;
    EXPECT_EQ(cycle::ComputeCycle(model, cold).State("1").T, T_min);
    CycleInputs hot = Row {"Max", GetParam(), 110, 0}.Inputs();
    hot.condensation_temperature = T_max;
    const cycle::CycleResult r = cycle::ComputeCycle(model, hot);
    EXPECT_EQ(r.State("3").T, T_max);
    EXPECT_NEAR(r.capacity + r.power, r.heat_rejected, 1e-9 * r.heat_rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Models, RangeEnds, testing::Values(ModelKind::Classic, ModelKind::Reference));

} // namespace
