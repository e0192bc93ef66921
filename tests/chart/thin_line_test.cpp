#include "chart/thin_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct LineCase {
    const char* name;
    TPoint from;
    TPoint to;
};

class SolidLineTest : public ::testing::TestWithParam<LineCase> { };

// A solid line sets one pixel per step of its longer extent, starts on its
// first point, never reaches its last one, and every pixel touches the next.
TEST_P(SolidLineTest, StepsFromStartAndLeavesOutTheEnd)
{
    const LineCase& c = GetParam();
    const std::vector<QPoint> pixels = ThinLinePixels(c.from, c.to, DashPattern::Solid);
    const int steps = std::max(std::abs(c.to.X - c.from.X), std::abs(c.to.Y - c.from.Y));
    ASSERT_EQ(static_cast<int>(pixels.size()), steps);
    if (steps == 0)
        return;
    EXPECT_EQ(pixels.front(), QPoint(c.from.X, c.from.Y));
    const QPoint last = pixels.back();
    EXPECT_EQ(std::max(std::abs(last.x() - c.to.X), std::abs(last.y() - c.to.Y)), 1);
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        EXPECT_LE(std::abs(pixels[i].x() - pixels[i - 1].x()), 1);
        EXPECT_LE(std::abs(pixels[i].y() - pixels[i - 1].y()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, SolidLineTest,
    ::testing::Values(LineCase {"right", {0, 0}, {9, 0}}, LineCase {"left", {9, 2}, {0, 2}},
        LineCase {"up", {3, 9}, {3, 0}}, LineCase {"shallow", {0, 0}, {13, 4}},
        LineCase {"steep_back", {7, 12}, {2, -3}}, LineCase {"single_point", {5, 5}, {5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PatternCase {
    const char* name;
    DashPattern pattern;
    std::vector<int> onSteps; // within the first 26 steps
};

class PatternTest : public ::testing::TestWithParam<PatternCase> { };

TEST_P(PatternTest, SkipsTheOffRuns)
{
    const PatternCase& c = GetParam();
    std::vector<int> steps;
    for (const QPoint& p : ThinLinePixels({0, 0}, {26, 0}, c.pattern))
        steps.push_back(p.x());
    EXPECT_EQ(steps, c.onSteps);
}

std::vector<int> Range(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> steps;
    for (const auto& [first, last] : runs)
        for (int i = first; i <= last; ++i)
            steps.push_back(i);
    return steps;
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTest,
    ::testing::Values(PatternCase {"small_dots", DashPattern::SmallDots,
                          {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
        PatternCase {
            "dot", DashPattern::Dot, Range({{0, 2}, {6, 8}, {12, 14}, {18, 20}, {24, 25}})},
        PatternCase {"dash", DashPattern::Dash, Range({{0, 17}, {24, 25}})},
        PatternCase {"dash_dot", DashPattern::DashDot, Range({{0, 8}, {15, 17}, {24, 25}})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
