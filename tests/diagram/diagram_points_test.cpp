// The diagram's points as plain data: the saturation dome and the fourteen
// isotherms, checked as numbers without a chart.
#include "diagram/diagram_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<DiagramCurve>& Curves()
{
    static const std::vector<DiagramCurve> curves = DiagramCurves();
    return curves;
}

const DiagramCurve& Curve(const std::string& name)
{
    const auto& curves = Curves();
    const auto found = std::find_if(
        curves.begin(), curves.end(), [&](const DiagramCurve& c) { return c.name == name; });
    if (found == curves.end())
        throw std::runtime_error("no curve " + name);
    return *found;
}

TEST(DiagramCurves, AreTheSeventeenInConstructionOrder)
{
    ASSERT_EQ(Curves().size(), kDiagramCurveNames.size());
    for (std::size_t i = 0; i < Curves().size(); ++i)
        EXPECT_EQ(Curves()[i].name, kDiagramCurveNames[i]);
}

struct CountCase {
    const char* name;
    std::size_t points;
};

class DiagramCurveCount : public testing::TestWithParam<CountCase> { };

TEST_P(DiagramCurveCount, HoldsItsGridPoints)
{
    const DiagramCurve& curve = Curve(GetParam().name);
    EXPECT_EQ(curve.x.size(), GetParam().points);
    EXPECT_EQ(curve.y.size(), GetParam().points);
}

// 101 saturation grid points, shared out between the two dew pieces with
// the peak in both; 2 + 51 points below the dome's isotherms, 52 above it.
INSTANTIATE_TEST_SUITE_P(Table, DiagramCurveCount,
    testing::Values(CountCase {"bubble", 101}, CountCase {"dew_1", 20}, CountCase {"dew_2", 82},
        CountCase {"T_m40", 53}, CountCase {"T_m20", 53}, CountCase {"T_0", 53},
        CountCase {"T_20", 53}, CountCase {"T_40", 53}, CountCase {"T_60", 53},
        CountCase {"T_80", 53}, CountCase {"T_100", 53}, CountCase {"T_120", 53},
        CountCase {"T_140", 52}, CountCase {"T_160", 52}, CountCase {"T_180", 52},
        CountCase {"T_200", 52}, CountCase {"T_220", 52}),
    [](const auto& info) { return std::string(info.param.name); });

// A point of a curve by its place: 0 the first, 1 the second, -1 the last.
struct PointCase {
    const char* label;
    const char* curve;
    int index;
    double h; // kJ/kg
    double p; // bar
    double hTolerance;
    double pTolerance;
};

class DiagramCurvePoint : public testing::TestWithParam<PointCase> { };

TEST_P(DiagramCurvePoint, LiesWhereTheDiagramPutsIt)
{
    const PointCase& c = GetParam();
    const DiagramCurve& curve = Curve(c.curve);
    ASSERT_FALSE(curve.x.empty());
    const std::size_t i = c.index < 0 ? curve.x.size() - 1 : static_cast<std::size_t>(c.index);
    EXPECT_NEAR(curve.x[i], c.h, c.hTolerance);
    EXPECT_NEAR(curve.y[i], c.p, c.pTolerance);
}

// Reference values of the diagram, to the digits given; the tolerance is
// half a unit of the last digit.
INSTANTIATE_TEST_SUITE_P(Table, DiagramCurvePoint,
    testing::Values(PointCase {"bubble_first", "bubble", 0, -14.87, 0.5, 0.005, 0},
        PointCase {"bubble_last", "bubble", -1, 929.79, 100, 0.005, 0},
        PointCase {"dew_1_first", "dew_1", 0, 1395.29, 0.5, 0.005, 0},
        PointCase {"dew_1_last_at_the_peak", "dew_1", -1, 1489.55, 19.405, 0.005, 1e-12},
        PointCase {"dew_2_first_at_the_peak", "dew_2", 0, 1489.55, 19.405, 0.005, 1e-12},
        PointCase {"dew_2_last", "dew_2", -1, 1260.43, 100, 0.005, 0},
        PointCase {"T_0_liquid", "T_0", 0, 200.000, 4.2942, 0.0005, 0.00005},
        PointCase {"T_0_vapour", "T_0", 1, 1461.117, 4.2942, 0.0005, 0.00005},
        PointCase {"T_0_last", "T_0", -1, 1491.52, 0.5, 0.005, 1e-9},
        PointCase {"T_m40_liquid", "T_m40", 0, 14.76, 0.7173, 0.005, 0.00005},
        PointCase {"T_m40_last", "T_m40", -1, 1408.61, 0.5, 0.005, 1e-9},
        PointCase {"T_140_first", "T_140", 0, 1473.37, 100, 0.005, 0},
        PointCase {"T_140_last", "T_140", -1, 1798.41, 0.5, 0.005, 1e-9},
        PointCase {"T_220_first", "T_220", 0, 1832.06, 100, 0.005, 0},
        PointCase {"T_220_last", "T_220", -1, 1988.79, 0.5, 0.005, 1e-9}),
    [](const auto& info) { return std::string(info.param.label); });

// The two pieces of the dew line meet at one point, the peak of the
// saturated-vapour enthalpy.
TEST(DiagramCurves, DewPiecesShareTheirJoint)
{
    const DiagramCurve& dew1 = Curve("dew_1");
    const DiagramCurve& dew2 = Curve("dew_2");
    EXPECT_EQ(dew1.x.back(), dew2.x.front());
    EXPECT_EQ(dew1.y.back(), dew2.y.front());
    EXPECT_EQ(dew1.y.back(), 19.405);
}

// The saturation grid p = 0.995 i + 0.5 bar is formed in extended precision
// and rounded once, which gives the double nearest to the decimal grid value
// also where plain double arithmetic misses it by one unit (i = 57, 89).
struct GridCase {
    int i;
    double p; // bar
};

class SaturationGrid : public testing::TestWithParam<GridCase> { };

TEST_P(SaturationGrid, BubblePressureIsTheNearestDouble)
{
    const DiagramCurve& bubble = Curve("bubble");
    ASSERT_EQ(bubble.y.size(), 101u);
    EXPECT_EQ(bubble.y[static_cast<std::size_t>(GetParam().i)], GetParam().p);
}

INSTANTIATE_TEST_SUITE_P(Table, SaturationGrid,
    testing::Values(GridCase {0, 0.5}, GridCase {1, 1.495}, GridCase {2, 2.49},
        GridCase {19, 19.405}, GridCase {57, 57.215}, GridCase {89, 89.055}, GridCase {100, 100.0}),
    [](const auto& info) { return "i_" + std::to_string(info.param.i); });

class IsothermEnd : public testing::TestWithParam<std::string> { };

TEST_P(IsothermEnd, IsAtHalfABar)
{
    const DiagramCurve& curve = Curve(GetParam());
    ASSERT_FALSE(curve.y.empty());
    EXPECT_NEAR(curve.y.back(), 0.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Isotherms, IsothermEnd,
    testing::Values("T_m40", "T_m20", "T_0", "T_20", "T_40", "T_60", "T_80", "T_100", "T_120",
        "T_140", "T_160", "T_180", "T_200", "T_220"),
    [](const auto& info) { return info.param; });

// Every curve is produced monotonic in enthalpy, so that a series keeping
// its points in ascending enthalpy joins them in the order of construction:
// rising along the isotherms, the bubble line and dew_1, falling along
// dew_2 (above the peak the vapour enthalpy falls as the pressure rises).
TEST(DiagramCurves, AreMonotonicInEnthalpy)
{
    for (const DiagramCurve& curve : Curves()) {
        const bool falling = curve.name == "dew_2";
        for (std::size_t i = 1; i < curve.x.size(); ++i) {
            if (falling)
                EXPECT_LT(curve.x[i], curve.x[i - 1]) << curve.name << " at " << i;
            else
                EXPECT_GT(curve.x[i], curve.x[i - 1]) << curve.name << " at " << i;
        }
    }
}

} // namespace
