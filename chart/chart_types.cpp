#include "chart/chart_types.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// System colour index -> RGB of the light desktop scheme.
QRgb SystemColorToRgb(int index)
{
    switch (index) {
    case 5:  // window background
    case 14: // highlight text
    case 20: // button highlight
        return qRgb(255, 255, 255);
    case 15: // button face
        return qRgb(240, 240, 240);
    case 16: // button shadow
        return qRgb(160, 160, 160);
    case 21: // 3D dark shadow
        return qRgb(105, 105, 105);
    case 22: // 3D light
        return qRgb(227, 227, 227);
    case 13: // highlight
        return qRgb(0, 120, 215);
    default:
        return qRgb(0, 0, 0);
    }
}

} // namespace

QRgb ColorToRgb(TColor color)
{
    if (color & clSystemColor)
        return SystemColorToRgb(static_cast<int>(color & 0xFF));
    if (color == clDefault)
        return qRgb(0, 0, 0);
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ColorToRgb(color));
}

TRect IntersectRects(const TRect& a, const TRect& b)
{
    const TRect r {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
        std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect {} : r;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = (std::abs(product) * 2 + std::abs(static_cast<std::int64_t>(c)))
        / (2 * std::abs(static_cast<std::int64_t>(c)));
    const bool negative = (product < 0) != (c < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int RoundHalfEven(double value)
{
    // std::nearbyint follows the current rounding mode, which is the default
    // round-to-nearest-even; NaN maps to 0 rather than to undefined behaviour.
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}
