#pragma once
#include "chart/chart_pen.h"
#include "chart/chart_types.h"

#include <QPoint>

#include <span>
#include <vector>

// Dash patterns of one-pixel pens, in pixels on and off: dash 18/6, dot 3/3,
// dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3, and the chart's small dots 1/1
// (every other pixel).
enum class DashPattern { Solid, Dash, Dot, DashDot, DashDotDot, SmallDots };

DashPattern ThinPenPattern(TPenStyle style);

// The pattern's runs in pixels, on first; empty for a solid line.
std::span<const int> DashLengths(DashPattern pattern);

// The pixels of a one-pixel line from `from` towards `to` (Bresenham), the
// end pixel left out, and the off pixels of the pattern skipped. The pattern
// starts afresh with every line.
std::vector<QPoint> ThinLinePixels(TPoint from, TPoint to, DashPattern pattern);
