// The compression lines drawn in the p-h diagram: each starts at its
// compressor's suction state, ends at its discharge state, rises in p and h
// at every step, evenly in log p, and gains entropy by the compressor's
// losses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "cycle/compression.h"
#include "cycle/cycle.h"
#include "cycle/state_solver.h"
#include "cycle_test_support.h"

namespace {

using cycle::CycleResult;
using cycle_test::Row;
using thermo::ModelKind;

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (ModelKind model : {ModelKind::Classic, ModelKind::Reference}) {
        rows.push_back({"OneStage", model, -20, 35, 5, 2, 0.75});
        rows.push_back({"Isentropic", model, -10, 40});
        rows.push_back({"TwoStages", model, -40, 35, 5, 0, 0.8, 100, 2});
    }
    return rows;
}

// The suction and discharge state numbers of each compressor.
std::vector<std::pair<std::string, std::string>> Ends(int stages)
{
    if (stages == 1)
        return {{"1", "2"}};
    return {{"1", "2"}, {"3", "4"}};
}

class CompressionPath : public testing::TestWithParam<Row> {
protected:
    CycleResult result = cycle::ComputeCycle(GetParam().Model(), GetParam().Inputs());
};

TEST_P(CompressionPath, RunsFromSuctionToDischarge)
{
    const auto ends = Ends(GetParam().stages);
    ASSERT_EQ(result.compressors.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::vector<cycle::PathPoint>& path = result.compressors[i].path;
        const cycle::CycleState& in = result.State(ends[i].first);
        const cycle::CycleState& out = result.State(ends[i].second);
        ASSERT_EQ(path.size(), cycle::kPathInnerPoints + 2u);
        EXPECT_EQ(path.front().p, in.p);
        EXPECT_EQ(path.front().h, in.h);
        EXPECT_EQ(path.back().p, out.p);
        EXPECT_EQ(path.back().h, out.h);
    }
}

TEST_P(CompressionPath, RisesInPressureAndEnthalpy)
{
    for (const cycle::Compressor& compressor : result.compressors) {
        SCOPED_TRACE(compressor.name);
        const std::vector<cycle::PathPoint>& path = compressor.path;
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_GT(path[i].p, path[i - 1].p) << i;
            EXPECT_GT(path[i].h, path[i - 1].h) << i;
        }
    }
}

// Evenly spaced in log p: the ratio of neighbouring pressures is the same
// all along, the stage's pressure ratio to the power 1 / (points - 1).
TEST_P(CompressionPath, IsEvenlySpacedInLogP)
{
    for (const cycle::Compressor& compressor : result.compressors) {
        const std::vector<cycle::PathPoint>& path = compressor.path;
        const double step = std::pow(compressor.pressure_ratio, 1.0 / (path.size() - 1));
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_NEAR(path[i].p / path[i - 1].p, step, 1e-12) << i;
    }
}

// An adiabatic compression with losses raises the entropy: along the line
// s never falls and never drops below the suction's; at eta = 1 it stays.
// Entropy at (p, h) on the classic model comes from a search along the
// isobar and is good to about 1e-3 J/(kg K) (state_solver_test.cpp).
constexpr double kEntropyResolution = 1e-3;
TEST_P(CompressionPath, EntropyNeverFalls)
{
    const thermo::PropertyModel& model = GetParam().Model();
    const auto ends = Ends(GetParam().stages);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const double s_suction = *result.State(ends[i].first).s;
        double s_before = s_suction;
        for (const cycle::PathPoint& point : result.compressors[i].path) {
            const double s = cycle::StateAtPH(model, point.p, point.h).s.value();
            EXPECT_GE(s, s_before - kEntropyResolution);
            if (GetParam().eta == 1) {
                EXPECT_NEAR(s, s_suction, kEntropyResolution);
            }
            s_before = s;
        }
        if (GetParam().eta < 1) {
            EXPECT_GT(s_before, s_suction + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CompressionPath, testing::ValuesIn(Rows()),
    [](const auto& info) { return cycle_test::RowName(info.param); });

} // namespace
