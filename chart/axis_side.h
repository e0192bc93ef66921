#pragma once
#include "chart/chart_axis.h"
#include "chart/chart_types.h"

#include <algorithm>

// The side of the chart rectangle an axis stands on, and the geometry that
// follows from it: which edge it takes its room from and which way is
// outward, away from the plot.
enum class AxisSide { Bottom, Top, Left, Right };

inline AxisSide SideOf(const TCustomChartAxis& axis)
{
    if (axis.IsHorizontal())
        return axis.IsFarSide() ? AxisSide::Top : AxisSide::Bottom;
    return axis.IsFarSide() ? AxisSide::Right : AxisSide::Left;
}

inline bool IsHorizontalSide(AxisSide side)
{
    return side == AxisSide::Bottom || side == AxisSide::Top;
}

// The coordinate of the rectangle's edge on the axis's side.
inline int EdgeOf(const TRect& rect, AxisSide side)
{
    switch (side) {
    case AxisSide::Bottom:
        return rect.Bottom;
    case AxisSide::Top:
        return rect.Top;
    case AxisSide::Left:
        return rect.Left;
    case AxisSide::Right:
        break;
    }
    return rect.Right;
}

// Pixel arithmetic on sizes that no setter limits (tick lengths, fixed
// title and label sizes, position percentages) saturates at a range far
// beyond any surface instead of overflowing.
inline constexpr long long SaturatedPixelLimit = 1LL << 30;

inline int SaturatePixel(long long value)
{
    return static_cast<int>(std::clamp(value, -SaturatedPixelLimit, SaturatedPixelLimit));
}

// Moves the edge on the axis's side inward by n pixels.
inline void ShrinkSide(TRect& rect, AxisSide side, int n)
{
    switch (side) {
    case AxisSide::Bottom:
        rect.Bottom = SaturatePixel(static_cast<long long>(rect.Bottom) - n);
        break;
    case AxisSide::Top:
        rect.Top = SaturatePixel(static_cast<long long>(rect.Top) + n);
        break;
    case AxisSide::Left:
        rect.Left = SaturatePixel(static_cast<long long>(rect.Left) + n);
        break;
    case AxisSide::Right:
        rect.Right = SaturatePixel(static_cast<long long>(rect.Right) - n);
        break;
    }
}

// A coordinate moved outward from the plot by n pixels: toward growing
// coordinates on the bottom and right, toward smaller ones on the top and
// left; a negative n moves inward.
inline int Outward(int coordinate, AxisSide side, long long n)
{
    return SaturatePixel(
        coordinate + (side == AxisSide::Bottom || side == AxisSide::Right ? n : -n));
}
