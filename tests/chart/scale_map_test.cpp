#include "chart/scale_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct MapCase {
    const char* name;
    bool horizontal;
    bool inverted;
    bool logarithmic;
    double minimum;
    double maximum;
    int pixelStart;
    int pixelEnd;
    double value;
    int pixel;
    bool roundTrip; // PixelToValue(pixel) gives value back exactly
};

std::ostream& operator<<(std::ostream& out, const MapCase& c)
{
    return out << c.name;
}

ScaleMap MapOf(const MapCase& c)
{
    ScaleMap map;
    map.SetHorizontal(c.horizontal);
    map.SetInverted(c.inverted);
    map.SetLogarithmic(c.logarithmic);
    map.SetScale(c.minimum, c.maximum);
    map.SetPixels(c.pixelStart, c.pixelEnd);
    return map;
}

class ScaleMapTable : public testing::TestWithParam<MapCase> { };

TEST_P(ScaleMapTable, MapsValueToPixel)
{
    const MapCase& c = GetParam();
    EXPECT_EQ(MapOf(c).ValueToPixel(c.value), c.pixel);
}

TEST_P(ScaleMapTable, MapsPixelBackToValue)
{
    const MapCase& c = GetParam();
    if (!c.roundTrip)
        GTEST_SKIP() << "the pixel holds a range of values";
    const double back = MapOf(c).PixelToValue(c.pixel);
    if (c.logarithmic)
        EXPECT_NEAR(back, c.value, 1e-12 * c.value);
    else
        EXPECT_EQ(back, c.value);
}

// Linear: scale 0..200 over pixels 100..300 (horizontal) or 50..250
// (vertical), one pixel a unit. Logarithmic: 0.1 .. 1000 over pixels 10..310,
// four decades, 75 pixels each.
INSTANTIATE_TEST_SUITE_P(Linear, ScaleMapTable,
    testing::Values(
        MapCase {"horizontal low end", true, false, false, 0, 200, 100, 300, 0, 100, true},
        MapCase {"horizontal value", true, false, false, 0, 200, 100, 300, 50, 150, true},
        MapCase {
            "horizontal half pixel to even", true, false, false, 0, 400, 100, 300, 51, 126, false},
        MapCase {"horizontal half pixel to even up", true, false, false, 0, 400, 100, 300, 53, 126,
            false},
        MapCase {"horizontal inverted", true, true, false, 0, 200, 100, 300, 50, 250, true},
        MapCase {"horizontal beyond the end", true, false, false, 0, 200, 100, 300, 300, 400, true},
        MapCase {
            "vertical low end at the bottom", false, false, false, 0, 200, 50, 250, 0, 250, true},
        MapCase {"vertical value", false, false, false, 0, 200, 50, 250, 50, 200, true},
        MapCase {"vertical inverted", false, true, false, 0, 200, 50, 250, 50, 100, true}));

INSTANTIATE_TEST_SUITE_P(Logarithmic, ScaleMapTable,
    testing::Values(
        MapCase {"1000 at the top", false, false, true, 0.1, 1000, 10, 310, 1000, 10, true},
        MapCase {"10", false, false, true, 0.1, 1000, 10, 310, 10, 160, true},
        MapCase {"1", false, false, true, 0.1, 1000, 10, 310, 1, 235, true},
        MapCase {"0.1 at the bottom", false, false, true, 0.1, 1000, 10, 310, 0.1, 310, true},
        MapCase {
            "zero pinned to the bottom", false, false, true, 0.1, 1000, 10, 310, 0, 310, false},
        MapCase {"negative pinned to the bottom", false, false, true, 0.1, 1000, 10, 310, -5, 310,
            false},
        MapCase {"horizontal inverted", true, true, true, 1, 100, 0, 300, 10, 150, true},
        MapCase {"horizontal inverted, zero at the right", true, true, true, 1, 100, 0, 300, 0, 300,
            false},
        MapCase {"horizontal inverted, left end", true, true, true, 1, 100, 0, 300, 100, 0, true},
        MapCase {
            "horizontal inverted, right end", true, true, true, 1, 100, 0, 300, 1, 300, true}));

// Maps with nothing to divide by: an empty range, an offset beyond int.
INSTANTIATE_TEST_SUITE_P(Degenerate, ScaleMapTable,
    testing::Values(
        MapCase {"empty range at the centre", false, false, false, 0, 0, 10, 310, 5, 160, false},
        MapCase {
            "huge value at the centre", false, false, false, 0, 0, 10, 310, -1e300, 160, false},
        MapCase {"offset beyond 2^31 at the centre", false, false, false, 0, 1e-300, 10, 310, 1,
            160, false},
        MapCase {"not a number at the centre", true, false, false, 0, 10, 0, 100, std::nan(""), 50,
            false},
        MapCase {"empty logarithmic range", true, false, true, 5, 5, 0, 100, 7, 50, false}));

TEST(ScaleMap, EndsOfALogarithmicMapAreExact)
{
    ScaleMap map;
    map.SetHorizontal(false);
    map.SetLogarithmic(true);
    map.SetScale(0.1, 1000);
    map.SetPixels(10, 310);
    EXPECT_EQ(map.PixelToValue(10), 1000.0);
    EXPECT_EQ(map.PixelToValue(310), 0.1);
}

TEST(ScaleMap, NoPixelsMapToZero)
{
    ScaleMap map;
    map.SetLogarithmic(true);
    map.SetScale(1, 10);
    map.SetPixels(10, 10);
    EXPECT_EQ(map.PixelToValue(10), 0.0);
}

// Beyond the int offsets the rounded mapping falls back to the centre; the
// unrounded position goes on along the same line.
TEST(ScaleMap, PixelPositionGoesOnBeyondTheIntOffsets)
{
    ScaleMap map;
    map.SetHorizontal(false);
    map.SetScale(0, 200);
    map.SetPixels(50, 250);
    EXPECT_EQ(map.PixelPosition(50), 200.0);
    EXPECT_EQ(map.PixelPosition(51.5), 198.5);
    EXPECT_EQ(map.PixelPosition(1e12), 250 - 1e12);
    EXPECT_EQ(map.ValueToPixel(1e12), 150);
    EXPECT_EQ(map.PixelPosition(-1e308 * 10), std::numeric_limits<double>::infinity());
    map.SetScale(5, 5);
    EXPECT_EQ(map.PixelPosition(1e12), 150.0);
}

// A copy maps as the original and is independent of it.
TEST(ScaleMap, IsAPlainValue)
{
    ScaleMap map;
    map.SetScale(0, 100);
    map.SetPixels(0, 200);
    const ScaleMap copy = map;
    map.SetScale(0, 50);
    EXPECT_EQ(copy.ValueToPixel(25), 50);
    EXPECT_EQ(map.ValueToPixel(25), 100);
    EXPECT_EQ(copy.PixelCenter(), 100);
    EXPECT_EQ(copy.Range(), 100.0);
}

} // namespace
