#include "diagram/property_lines.h"

#include <iterator>
#include <utility>

#include "diagram/line_points.h"
#include "diagram/line_tracing.h"
#include "diagram/reference_diagram.h"

namespace {

using thermo::ModelKind;

// 61 pressures: steps of 9 % from 0.5 to 100 bar, about 8 pixels of the
// chart's 520 on its log axis. A line over a shorter span of pressures gets
// at least 40 points between its ends.
constexpr int kGridPoints = 61;
constexpr int kMinLinePoints = 40;

// Labels go at 30, 50 and 70 % of a line's length in turn, so that the
// labels of neighbouring lines do not stand side by side.
constexpr double kLabelPlaces[] = {0.3, 0.5, 0.7};

std::vector<double> Steps(double first, double step, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + step * i);
    return values;
}

} // namespace

// Isentropes: 7.5 to 10.5 (classic), 1 to 7 (reference); the values outside
// these give lines of a few pixels in a corner of the box (s'' at 100 bar,
// s at 0.5 bar and 220 degC).
std::vector<double> LineValues(ModelKind kind, LineFamily family)
{
    switch (family) {
    case LineFamily::Isentrope:
        return kind == ModelKind::Classic ? Steps(7.5, 0.5, 7) : Steps(1, 1, 7);
    case LineFamily::Isochore:
        return {0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2};
    case LineFamily::Quality:
        return Steps(0.1, 0.1, 9);
    }
    return {};
}

std::vector<PropertyLine> PropertyLines(ModelKind kind, LineFamily family)
{
    const DiagramExtent& box = DiagramExtentOf(kind);
    const std::vector<double> grid = LogPressureGrid(box.p_min, box.p_max, kGridPoints);
    LinePoints points(kind, family);
    std::vector<PropertyLine> lines;
    for (double value : LineValues(kind, family)) {
        const auto at = [&points, value](double p) { return points.EnthalpyAt(value, p); };
        TracedLine traced = TraceLine(at, box, grid, kMinLinePoints);
        if (traced.h.size() < 2)
            continue;
        const double place = kLabelPlaces[lines.size() % std::size(kLabelPlaces)];
        const LinePoint label = PointAlong(traced, box, place);
        lines.push_back(PropertyLine {
            family, value, std::move(traced.h), std::move(traced.p), label.h, label.p});
    }
    return lines;
}
