#include "chart/tick_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every value within a relative 1e-12 of the expected one (repeated
// subtraction of a step leaves a last-digit trace).
void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i])))
            << "label " << i;
}

struct StepCase {
    double step;
    double next;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << "NextLabelStep(" << c.step << ") -> " << c.next;
}

class NextLabelStepTable : public testing::TestWithParam<StepCase> { };

// The steps below 1 come out as the doubles nearest 0.2, 0.5, ..., exactly.
TEST_P(NextLabelStepTable, ClimbsTheOneTwoFiveSequence)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(NextLabelStep(c.step), c.next);
}

INSTANTIATE_TEST_SUITE_P(Sequence, NextLabelStepTable,
    testing::Values(StepCase {1, 2}, StepCase {2, 5}, StepCase {5, 10}, StepCase {10, 20},
        StepCase {20, 50}, StepCase {50, 100}, StepCase {1.5, 2}, StepCase {3, 5}, StepCase {7, 10},
        StepCase {0.1, 0.2}, StepCase {0.2, 0.5}, StepCase {0.5, 1}, StepCase {5e-3, 0.01},
        StepCase {2e-5, 5e-5}));

// No next step exists for these; the value comes back instead of an endless
// recursion.
INSTANTIATE_TEST_SUITE_P(NoNextStep, NextLabelStepTable,
    testing::Values(StepCase {0, 0}, StepCase {-1, -1}, StepCase {kInf, kInf}));

struct CountCase {
    int pixelLength;
    int labelSize;
    int separation;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c)
{
    return out << c.pixelLength << " px, label " << c.labelSize << " px, separation "
               << c.separation << "% -> " << c.expected;
}

class LabelCountLimitTable : public testing::TestWithParam<CountCase> { };

TEST_P(LabelCountLimitTable, FitsLabelsWithTheirSeparation)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(LabelCountLimit(c.pixelLength, c.labelSize, c.separation), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelCountLimitTable,
    testing::Values(CountCase {700, 12, 10, 54}, // round(700 / (12 + round(1.2)))
        CountCase {700, 12, 0, 58},              // round(58.33)
        CountCase {650, 12, 10, 50},             // 650 / 13 exactly
        CountCase {700, 12, 50, 39},             // round(700 / 18)
        CountCase {700, 0, 10, 1},               // nothing measured: one label
        CountCase {5, 12, 10, 0}));              // too short for one label

struct LabelStepCase {
    double range;
    int maxLabels;
    double increment;
    int separation;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const LabelStepCase& c)
{
    return out << "range " << c.range << ", n " << c.maxLabels << ", increment " << c.increment
               << ", separation " << c.separation << " -> " << c.expected;
}

class LabelStepTable : public testing::TestWithParam<LabelStepCase> { };

TEST_P(LabelStepTable, GivesTheSmallestFittingStep)
{
    const LabelStepCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LabelStepFor(c.range, c.maxLabels, c.increment, c.separation), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelStepTable,
    testing::Values(LabelStepCase {1950, 54, 0, 10, 50}, // 1 -> 2 -> 5 -> 10 -> 20 -> 50
        LabelStepCase {1, 54, 0, 10, 1},                 // a scale from 2 to 3 starts at 1
        LabelStepCase {1, 1, 0, 10, 1},
        LabelStepCase {1950, 54, 7, 10, 50}, // a desired step too small is enlarged
        LabelStepCase {1950, 54, 100, 10, 100},
        LabelStepCase {1950, 0, 0, 10, 1e-12}, // too short for one label
        LabelStepCase {1950, -3, 0, 10, 1e-12},
        LabelStepCase {0, 54, 0, 10, 1e-12}, // an empty scale
        LabelStepCase {kInf, 54, 0, 10, 1},  // nothing to fit
        LabelStepCase {kNaN, 54, 0, 10, 1e-12}));

// A range below 1 starts at 1e-12 and climbs the 1-2-5 sequence through the
// powers of ten, from beyond the count limit of 2^31 - 1 steps, to the first
// step that leaves no more than n labels.
INSTANTIATE_TEST_SUITE_P(SmallRange, LabelStepTable,
    testing::Values(LabelStepCase {0.4, 1, 0, 10, 0.5}, LabelStepCase {0.4, 2, 0, 10, 0.2},
        LabelStepCase {0.4, 54, 0, 10, 0.01}, LabelStepCase {0.4, 100, 0, 10, 0.005},
        LabelStepCase {0.4, 400, 0, 10, 0.001}, LabelStepCase {0.4, 40000000, 0, 10, 1e-8},
        LabelStepCase {0.4, 2000000000, 0, 10, 2e-10}));

// Without a separation no enlarging takes place: the start step stays.
INSTANTIATE_TEST_SUITE_P(NoSeparation, LabelStepTable,
    testing::Values(LabelStepCase {1e6, 54, 0, 0, 1}, LabelStepCase {0.4, 54, 0, 0, 1e-12},
        LabelStepCase {1950, 54, 7, 0, 7}));

TEST(LinearLabelValues, ScaleOf1950On700PixelsGetsFortyLabelsDownward)
{
    const int n = LabelCountLimit(700, 12, 10);
    const double step = LabelStepFor(1950, n, 0, 10);
    std::vector<double> expected;
    for (int v = 1950; v >= 0; v -= 50)
        expected.push_back(v);
    ASSERT_EQ(expected.size(), 40u);
    ExpectValues(LinearLabelValues(0, 1950, step, true), expected);
}

struct LinearCase {
    double scaleMin;
    double scaleMax;
    double step;
    bool roundFirst;
    std::vector<double> expected;
};

std::ostream& operator<<(std::ostream& out, const LinearCase& c)
{
    return out << c.scaleMin << ".." << c.scaleMax << " step " << c.step
               << (c.roundFirst ? " rounded" : "");
}

class LinearLabelTable : public testing::TestWithParam<LinearCase> { };

TEST_P(LinearLabelTable, RunsFromTheTopDown)
{
    const LinearCase& c = GetParam();
    ExpectValues(LinearLabelValues(c.scaleMin, c.scaleMax, c.step, c.roundFirst), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinearLabelTable,
    testing::Values(LinearCase {2, 3, 1, true, {3, 2}},
        LinearCase {0.5, 9.5, 2, true, {8, 6, 4, 2}},
        LinearCase {0.5, 9.5, 2, false, {9.5, 7.5, 5.5, 3.5, 1.5}},
        LinearCase {-1, 1, 0.5, true, {1, 0.5, 0, -0.5, -1}},
        LinearCase {0, 0.03, 0.01, true, {0.03, 0.02, 0.01, 0}},
        LinearCase {0, 0.5, 0.1, true, {0.5, 0.4, 0.3, 0.2, 0.1, 0}},
        // An empty chart's scale: the single label 0.
        LinearCase {0, 0, 1e-12, true, {0}},
        // A step no double near the scale can take: one label, no endless walk.
        LinearCase {1e20, 1e20, 1e-12, true, {1e20}},
        // 10000 labels or more, or no usable step: none.
        LinearCase {0, 1e6, 1, true, {}}, LinearCase {0, 10000, 1, true, {}},
        LinearCase {0, 1, 0, true, {}}, LinearCase {0, 1, kNaN, true, {}},
        LinearCase {0, kInf, 1, true, {}}, LinearCase {kNaN, 1, 1, true, {}}));

TEST(LinearLabelValues, JustBelowTheLimitDrawsEveryLabel)
{
    const std::vector<double> values = LinearLabelValues(0, 9999, 1, true);
    ASSERT_EQ(values.size(), 10000u);
    EXPECT_EQ(values.front(), 9999);
    EXPECT_EQ(values.back(), 0);
}

struct LogCase {
    double scaleMin;
    double scaleMax;
    int base;
    std::vector<double> expected;
};

std::ostream& operator<<(std::ostream& out, const LogCase& c)
{
    return out << c.scaleMin << ".." << c.scaleMax << " base " << c.base;
}

class LogarithmicLabelTable : public testing::TestWithParam<LogCase> { };

TEST_P(LogarithmicLabelTable, LabelsThePowersInsideTheScale)
{
    const LogCase& c = GetParam();
    ExpectValues(LogarithmicLabelValues(c.scaleMin, c.scaleMax, c.base), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogarithmicLabelTable,
    testing::Values(LogCase {0.35, 150, 10, {1, 10, 100}},
        LogCase {0.1, 150, 10, {0.1, 1, 10, 100}}, LogCase {0.3, 150, 10, {1, 10, 100}},
        LogCase {1, 1000, 10, {1, 10, 100, 1000}}, LogCase {0.004, 0.2, 10, {0.01, 0.1}},
        LogCase {1, 64, 2, {1, 2, 4, 8, 16, 32, 64}}, LogCase {2, 8, 10, {}}, // inside one decade
        LogCase {5, 5, 10, {}},                                               // an empty scale
        LogCase {0, 150, 10, {}}, // not positive: see LogarithmicLabelFloor
        LogCase {kNaN, 150, 10, {}}));

TEST(LogarithmicLabelValues, EndlessScaleStopsWhereThePowersLeaveTheDoubles)
{
    const std::vector<double> values = LogarithmicLabelValues(1, kInf, 10);
    ASSERT_EQ(values.size(), 309u);
    EXPECT_NEAR(values.back(), 1e308, 1e296);
}

struct FloorCase {
    double scaleMin;
    double expected;
};

class LogarithmicFloorTable : public testing::TestWithParam<FloorCase> { };

TEST_P(LogarithmicFloorTable, ReplacesEndsWithoutALogarithm)
{
    EXPECT_EQ(LogarithmicLabelFloor(GetParam().scaleMin), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogarithmicFloorTable,
    testing::Values(FloorCase {0, 0.1}, FloorCase {-3, 1e-10}, FloorCase {0.5, 0.5}));

struct MinorCase {
    const char* name;
    std::vector<int> major;
    int count;
    bool logarithmic;
    std::vector<int> expected;
};

std::ostream& operator<<(std::ostream& out, const MinorCase& c)
{
    return out << c.name;
}

class MinorTickTable : public testing::TestWithParam<MinorCase> { };

// Horizontal map, pixels 0..100. Linear: ticks 20, 40, 60 (gap 20, count 3)
// put minor ticks 5 pixels apart, one gap's worth beyond each end; values
// 1..100 logarithmic: 50 pixels a decade, ticks at 1 and 10 (pixels 0, 50),
// minor ticks at 3.25, 5.5, 7.75, i.e. at 50 log10(v).
TEST_P(MinorTickTable, SplitsEachIntervalInsideThePixelEnds)
{
    const MinorCase& c = GetParam();
    ScaleMap map;
    map.SetPixels(0, 100);
    map.SetLogarithmic(c.logarithmic);
    map.SetScale(c.logarithmic ? 1 : 0, 100);
    EXPECT_EQ(MinorTickPositions(c.major, c.count, map, 10), c.expected);
}

int DecadePixel(double v)
{
    return static_cast<int>(std::lround(50 * std::log10(v)));
}

INSTANTIATE_TEST_SUITE_P(Cases, MinorTickTable,
    testing::Values(MinorCase {"linear", {20, 40, 60}, 3, false,
                        {15, 65, 10, 70, 5, 75, 35, 30, 25, 55, 50, 45}},
        // Beyond the ends only what lies strictly inside 0..100 is kept.
        MinorCase {"linear at the ends", {0, 50, 100}, 1, false, {25, 75}},
        MinorCase {"one major tick has no interval", {40}, 3, false, {}},
        MinorCase {"no major ticks", {}, 3, false, {}},
        MinorCase {"count 0", {20, 40}, 0, false, {}},
        MinorCase {"logarithmic decade", {0, 50}, 3, true,
            {DecadePixel(3.25), DecadePixel(5.5), DecadePixel(7.75)}}));

// More minor ticks than the map has pixels give what one per pixel gives.
TEST(MinorTickPositions, CountIsHeldToThePixelLength)
{
    ScaleMap map;
    map.SetPixels(0, 100);
    map.SetScale(0, 100);
    EXPECT_EQ(MinorTickPositions({0, 100}, 1000000000, map, 10),
        MinorTickPositions({0, 100}, 100, map, 10));
}

} // namespace
