#pragma once
#include "chart/chart_axis.h"
#include "chart/chart_types.h"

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

// +1 where outward runs toward growing coordinates (bottom: +y, right: +x),
// -1 where it runs toward smaller ones (top, left).
inline int OutwardSign(AxisSide side)
{
    return side == AxisSide::Bottom || side == AxisSide::Right ? 1 : -1;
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

// Moves the edge on the axis's side inward by n pixels.
inline void ShrinkSide(TRect& rect, AxisSide side, int n)
{
    switch (side) {
    case AxisSide::Bottom:
        rect.Bottom -= n;
        break;
    case AxisSide::Top:
        rect.Top += n;
        break;
    case AxisSide::Left:
        rect.Left += n;
        break;
    case AxisSide::Right:
        rect.Right -= n;
        break;
    }
}
