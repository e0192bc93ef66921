#include "chart/thin_line.h"

#include <algorithm>
#include <cstdlib>
#include <span>

std::span<const int> DashLengths(DashPattern pattern)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    static constexpr int smallDots[] = {1, 1};
    switch (pattern) {
    case DashPattern::Dash:
        return dash;
    case DashPattern::Dot:
        return dot;
    case DashPattern::DashDot:
        return dashDot;
    case DashPattern::DashDotDot:
        return dashDotDot;
    case DashPattern::SmallDots:
        return smallDots;
    default:
        return {};
    }
}

namespace {

// Whether the pixel at a step along the line falls on an "on" run.
bool IsOn(std::span<const int> lengths, int step)
{
    int period = 0;
    for (const int length : lengths)
        period += length;
    if (period == 0)
        return true;
    int offset = step % period;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (offset < lengths[i])
            return i % 2 == 0;
        offset -= lengths[i];
    }
    return true;
}

} // namespace

DashPattern ThinPenPattern(TPenStyle style)
{
    switch (style) {
    case psDash:
        return DashPattern::Dash;
    case psDot:
        return DashPattern::Dot;
    case psDashDot:
        return DashPattern::DashDot;
    case psDashDotDot:
        return DashPattern::DashDotDot;
    default:
        return DashPattern::Solid;
    }
}

std::vector<QPoint> ThinLinePixels(TPoint from, TPoint to, DashPattern pattern)
{
    const std::span<const int> lengths = DashLengths(pattern);
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1;
    const int sy = from.Y < to.Y ? 1 : -1;
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(dx, -dy)));
    int err = dx + dy;
    int x = from.X;
    int y = from.Y;
    for (int step = 0; x != to.X || y != to.Y; ++step) {
        if (IsOn(lengths, step))
            points.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return points;
}
