// Tracing a line along pressure, on lines given as formulas: the log grid,
// the ends refined to the edge of the line's region or of the box, points
// that fail left out, and the label point measured along the line.
#include "diagram/line_tracing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr DiagramExtent kBox {0, 1000, 0.5, 100};
constexpr int kGridPoints = 61;
constexpr int kMinPoints = 40;

// One grid step is a factor 200^(1/60) in pressure; an end lies within
// 1/64 of it from the edge it was refined towards.
double EdgeFactor()
{
    return std::pow(200.0, 1.0 / 60 / 64);
}

TEST(LogPressureGrid, RunsFromEndToEndInEqualRatios)
{
    const std::vector<double> grid = LogPressureGrid(0.5, 100, kGridPoints);
    ASSERT_EQ(grid.size(), 61u);
    EXPECT_EQ(grid.front(), 0.5);
    EXPECT_EQ(grid.back(), 100.0);
    for (std::size_t k = 1; k < grid.size(); ++k)
        EXPECT_NEAR(grid[k] / grid[k - 1], std::pow(200.0, 1.0 / 60), 1e-12) << k;
}

struct TraceCase {
    const char* name;
    EnthalpyAtPressure line;
    double first_p;     // bar, where the traced line must begin
    double last_p;      // bar, where it must end
    std::size_t points; // the count the line must have
};

class TraceLineCase : public testing::TestWithParam<TraceCase> { };

// The ends lie at the edges of the line's region, inside it and within 1/64
// of a grid step; every point is finite, inside the box and in ascending
// pressure.
TEST_P(TraceLineCase, EndsAtItsEdgesInsideTheBox)
{
    const TraceCase& c = GetParam();
    const TracedLine line
        = TraceLine(c.line, kBox, LogPressureGrid(0.5, 100, kGridPoints), kMinPoints);
    ASSERT_EQ(line.h.size(), line.p.size());
    EXPECT_EQ(line.p.size(), c.points);
    if (line.p.empty())
        return;
    EXPECT_GE(line.p.front(), c.first_p);
    EXPECT_LE(line.p.front(), c.first_p * EdgeFactor());
    EXPECT_LE(line.p.back(), c.last_p);
    EXPECT_GE(line.p.back(), c.last_p / EdgeFactor());
    for (std::size_t k = 0; k < line.p.size(); ++k) {
        EXPECT_TRUE(std::isfinite(line.h[k]));
        EXPECT_GE(line.h[k], kBox.h_min);
        EXPECT_LE(line.h[k], kBox.h_max);
        if (k > 0) {
            EXPECT_GT(line.p[k], line.p[k - 1]);
        }
    }
}

std::optional<double> Everywhere(double)
{
    return 500.0;
}
std::optional<double> Nowhere(double)
{
    return std::nullopt;
}
// A line that exists from 2 to 20 bar only: 26 grid pressures, so it is
// traced again on 40.
std::optional<double> Between2And20(double p)
{
    if (p < 2 || p > 20)
        return std::nullopt;
    return 500.0;
}
// h = 400 ln(p / 0.5 bar) leaves the box at h = 1000, p = 0.5 e^2.5 bar.
std::optional<double> Rising(double p)
{
    return 400 * std::log(p / 0.5);
}
// A refusal at the one grid pressure next to 10 bar and a NaN next to
// 50 bar: both are left out, the rest of the line stays.
std::optional<double> WithHoles(double p)
{
    if (std::abs(p / 10 - 1) < 0.04)
        return std::nullopt;
    if (std::abs(p / 50 - 1) < 0.04)
        return std::numeric_limits<double>::quiet_NaN();
    return 500.0;
}

INSTANTIATE_TEST_SUITE_P(Table, TraceLineCase,
    testing::Values(TraceCase {"everywhere", Everywhere, 0.5, 100, 61},
        TraceCase {"nowhere", Nowhere, 0.5, 100, 0},
        TraceCase {"between_2_and_20_bar", Between2And20, 2, 20, 40},
        TraceCase {"rising_out_of_the_box", Rising, 0.5, 0.5 * std::exp(2.5), 40},
        TraceCase {"with_holes", WithHoles, 0.5, 100, 59}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the line leaves the box, its last point is on the box's edge to
// within the slope times 1/64 of a grid step.
TEST(TraceLine, EndsOnTheEnthalpyEdgeOfTheBox)
{
    const TracedLine line
        = TraceLine(Rising, kBox, LogPressureGrid(0.5, 100, kGridPoints), kMinPoints);
    ASSERT_FALSE(line.h.empty());
    EXPECT_LE(line.h.back(), kBox.h_max);
    EXPECT_GE(line.h.back(), kBox.h_max - 400 * std::log(EdgeFactor()));
}

// A line that is straight on the chart: from (h_min, p_min) to (h_max,
// p_max) the point at a fraction f of the way is at f on both axes.
TEST(PointAlong, FollowsAStraightLineOnTheChart)
{
    TracedLine line;
    for (double t : {0.0, 0.1, 0.45, 0.8, 1.0}) {
        line.h.push_back(kBox.h_min + t * (kBox.h_max - kBox.h_min));
        line.p.push_back(kBox.p_min * std::pow(kBox.p_max / kBox.p_min, t));
    }
    for (double f : {0.0, 0.3, 0.5, 0.7, 1.0}) {
        const LinePoint point = PointAlong(line, kBox, f);
        EXPECT_NEAR(point.h, kBox.h_min + f * (kBox.h_max - kBox.h_min), 1e-9) << f;
        EXPECT_NEAR(point.p, kBox.p_min * std::pow(kBox.p_max / kBox.p_min, f), 1e-9) << f;
    }
}

// A corner: half the box's height straight up at h = 0, then a quarter of
// its width to the right at the same pressure. The length on the chart is
// 0.75 of the box's side; its middle lies on the vertical piece at 3/8.
TEST(PointAlong, MeasuresBothAxesScaledToTheBox)
{
    const double p_mid = kBox.p_min * std::sqrt(kBox.p_max / kBox.p_min);
    const TracedLine line {{0, 0, 250}, {kBox.p_min, p_mid, p_mid}};
    const LinePoint middle = PointAlong(line, kBox, 0.5);
    EXPECT_NEAR(middle.h, 0, 1e-12);
    EXPECT_NEAR(middle.p, kBox.p_min * std::pow(kBox.p_max / kBox.p_min, 0.375), 1e-9);
    const LinePoint late = PointAlong(line, kBox, 5.0 / 6);
    EXPECT_NEAR(late.h, 125, 1e-9);
    EXPECT_NEAR(late.p, p_mid, 1e-9);
}

} // namespace
