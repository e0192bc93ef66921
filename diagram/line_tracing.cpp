#include "diagram/line_tracing.h"

#include <cmath>
#include <cstddef>

namespace {

// 2^-6 of a grid step: with about 60 points between 0.5 and 100 bar a step
// is 9 % in pressure, so an end lies within 0.15 % of its edge, a fraction
// of a pixel on the chart.
constexpr int kEdgeBisections = 6;

std::optional<double> InBox(const EnthalpyAtPressure& at, const DiagramExtent& box, double p)
{
    const std::optional<double> h = at(p);
    if (!h || !std::isfinite(*h) || *h < box.h_min || *h > box.h_max)
        return std::nullopt;
    return h;
}

// `inside` has a point, `outside` none; the point nearest to `outside`
// found by bisection in log p, or empty when none is closer than `inside`.
std::optional<LinePoint> EdgePoint(
    const EnthalpyAtPressure& at, const DiagramExtent& box, double inside, double outside)
{
    std::optional<LinePoint> best;
    for (int i = 0; i < kEdgeBisections; ++i) {
        const double middle = std::sqrt(inside * outside);
        if (const auto h = InBox(at, box, middle)) {
            best = LinePoint {*h, middle};
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return best;
}

void Append(TracedLine& line, const LinePoint& point)
{
    line.h.push_back(point.h);
    line.p.push_back(point.p);
}

// The line again between its two ends, on n pressures; the ends stay.
TracedLine Resampled(
    const EnthalpyAtPressure& at, const DiagramExtent& box, const TracedLine& coarse, int n)
{
    const std::vector<double> grid = LogPressureGrid(coarse.p.front(), coarse.p.back(), n);
    TracedLine line;
    Append(line, LinePoint {coarse.h.front(), coarse.p.front()});
    for (std::size_t k = 1; k + 1 < grid.size(); ++k) {
        if (const auto h = InBox(at, box, grid[k]))
            Append(line, LinePoint {*h, grid[k]});
    }
    Append(line, LinePoint {coarse.h.back(), coarse.p.back()});
    return line;
}

} // namespace

std::vector<double> LogPressureGrid(double p_min, double p_max, int n)
{
    std::vector<double> grid(static_cast<std::size_t>(n));
    const double ratio = std::log(p_max / p_min);
    for (int k = 0; k < n; ++k)
        grid[static_cast<std::size_t>(k)] = p_min * std::exp(ratio * k / (n - 1));
    grid.front() = p_min;
    grid.back() = p_max;
    return grid;
}

TracedLine TraceLine(const EnthalpyAtPressure& at, const DiagramExtent& box,
    const std::vector<double>& grid, int min_points)
{
    std::vector<std::optional<double>> h(grid.size());
    std::size_t first = grid.size();
    std::size_t last = 0;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        h[k] = InBox(at, box, grid[k]);
        if (!h[k])
            continue;
        if (first == grid.size())
            first = k;
        last = k;
    }
    TracedLine line;
    if (first == grid.size())
        return line;
    if (first > 0) {
        if (const auto edge = EdgePoint(at, box, grid[first], grid[first - 1]))
            Append(line, *edge);
    }
    for (std::size_t k = first; k <= last; ++k) {
        if (h[k])
            Append(line, LinePoint {*h[k], grid[k]});
    }
    if (last + 1 < grid.size()) {
        if (const auto edge = EdgePoint(at, box, grid[last], grid[last + 1]))
            Append(line, *edge);
    }
    const bool sparse = line.p.size() >= 2 && line.p.size() < static_cast<std::size_t>(min_points);
    return sparse ? Resampled(at, box, line, min_points) : line;
}

LinePoint PointAlong(const TracedLine& line, const DiagramExtent& box, double fraction)
{
    const double h_scale = 1 / (box.h_max - box.h_min);
    const double p_scale = 1 / std::log(box.p_max / box.p_min);
    std::vector<double> length(line.h.size(), 0.0);
    for (std::size_t k = 1; k < line.h.size(); ++k) {
        const double dh = (line.h[k] - line.h[k - 1]) * h_scale;
        const double dp = std::log(line.p[k] / line.p[k - 1]) * p_scale;
        length[k] = length[k - 1] + std::hypot(dh, dp);
    }
    const double target = fraction * length.back();
    std::size_t k = 1;
    while (k + 1 < length.size() && length[k] < target)
        ++k;
    const double piece = length[k] - length[k - 1];
    const double t = piece > 0 ? (target - length[k - 1]) / piece : 0.0;
    return LinePoint {line.h[k - 1] + t * (line.h[k] - line.h[k - 1]),
        line.p[k - 1] * std::pow(line.p[k] / line.p[k - 1], t)};
}
