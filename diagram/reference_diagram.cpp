#include "diagram/reference_diagram.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "reference/reference_state.h"

namespace {

using thermo::InputPair;
using thermo::ModelKind;

enum Curve { kBubble = 0, kDew1 = 1, kDew2 = 2 };

constexpr long double kPascalPerBar = 100000.0L;
constexpr double kJoulePerKilojoule = 1000.0;
double BarToPascal(double p)
{
    return static_cast<double>(p * kPascalPerBar);
}
double PascalToBar(double p)
{
    return static_cast<double>(p / kPascalPerBar);
}

// The classic saturation grid, p = 0.995 i + 0.5 bar, continued up to the
// reference critical pressure (113.634 bar, i = 113 the last point below it).
constexpr long double kSaturationStep = 0.995L; // bar
constexpr long double kSaturationStart = 0.5L;  // bar

// The isotherms in the order of kDiagramCurveNames from T_m40 on, with the
// classic temperatures (the double nearest to t + 273.15). All of the first
// nine lie below the reference critical temperature, 405.56 K.
constexpr int kFirstIsotherm = 3;
constexpr double kLowerTemperatures[]
    = {233.15, 253.15, 273.15, 293.15, 393.15, 353.15, 333.15, 313.15, 373.15};
constexpr double kUpperTemperatures[] = {413.15, 433.15, 453.15, 473.15, 493.15};

constexpr double kLowestPressure = 50000.0;     // Pa
constexpr double kHighestPressure = 10000000.0; // Pa
constexpr int kLowerIsothermSteps = 51;
constexpr int kUpperIsothermPoints = 52;
constexpr double kUpperStep = (kHighestPressure - kLowestPressure) / 51.0;

const thermo::PropertyModel& Reference()
{
    return thermo::Model(ModelKind::Reference);
}

std::optional<thermo::State> TryUpdate(InputPair pair, double first, double second)
{
    try {
        return Reference().Update(pair, first, second);
    } catch (const thermo::StateError&) {
        return std::nullopt;
    }
}

void Add(DiagramCurve& curve, double h, double p)
{
    curve.x.push_back(h / kJoulePerKilojoule);
    curve.y.push_back(PascalToBar(p));
}

struct SaturationPoint {
    double p;                  // Pa
    double h_liquid, h_vapour; // J/kg
};

std::vector<SaturationPoint> SaturationGrid()
{
    std::vector<SaturationPoint> grid;
    for (int i = 0;; ++i) {
        const double p = BarToPascal(static_cast<double>(kSaturationStep * i + kSaturationStart));
        if (p >= reference::kCriticalPressure)
            break;
        const auto liquid = TryUpdate(InputPair::PX, p, 0);
        const auto vapour = TryUpdate(InputPair::PX, p, 1);
        if (liquid && vapour)
            grid.push_back({p, *liquid->h, *vapour->h});
    }
    if (const auto critical = TryUpdate(InputPair::TX, reference::kCriticalTemperature, 0))
        grid.push_back({critical->p, *critical->h, *critical->h});
    return grid;
}

// The dew line rises in enthalpy up to its peak and falls above it; each
// piece is monotonic and both hold the peak.
void AddDome(std::vector<DiagramCurve>& curves)
{
    const std::vector<SaturationPoint> grid = SaturationGrid();
    const auto peak = std::max_element(grid.begin(), grid.end(),
        [](const SaturationPoint& a, const SaturationPoint& b) { return a.h_vapour < b.h_vapour; });
    for (auto point = grid.begin(); point != grid.end(); ++point) {
        Add(curves[kBubble], point->h_liquid, point->p);
        if (point <= peak)
            Add(curves[kDew1], point->h_vapour, point->p);
        if (point >= peak)
            Add(curves[kDew2], point->h_vapour, point->p);
    }
}

// Liquid and vapour at the saturation pressure, then the vapour down to
// 0.5 bar in 51 equal steps, as on the classic diagram.
void AddLowerIsotherm(double T, DiagramCurve& curve)
{
    const auto liquid = TryUpdate(InputPair::TX, T, 0);
    const auto vapour = TryUpdate(InputPair::TX, T, 1);
    if (!liquid || !vapour)
        return;
    const double ps = vapour->p;
    Add(curve, *liquid->h, ps);
    Add(curve, *vapour->h, ps);
    const double step = static_cast<double>(
        (ps - static_cast<long double>(kLowestPressure)) / kLowerIsothermSteps);
    double p = ps;
    for (int k = 0; k < kLowerIsothermSteps; ++k) {
        p = p - step;
        if (const auto state = TryUpdate(InputPair::PT, p, T))
            Add(curve, *state->h, p);
    }
}

void AddUpperIsotherm(double T, DiagramCurve& curve)
{
    double p = static_cast<double>(kHighestPressure + static_cast<long double>(kUpperStep));
    for (int k = 0; k < kUpperIsothermPoints; ++k) {
        p = p - kUpperStep;
        if (const auto state = TryUpdate(InputPair::PT, p, T))
            Add(curve, *state->h, p);
    }
}

std::vector<DiagramCurve> ReferenceCurves()
{
    std::vector<DiagramCurve> curves;
    curves.reserve(kDiagramCurveNames.size());
    for (std::string_view name : kDiagramCurveNames)
        curves.push_back(DiagramCurve {std::string(name), {}, {}});
    AddDome(curves);
    std::size_t curve = kFirstIsotherm;
    for (double T : kLowerTemperatures)
        AddLowerIsotherm(T, curves[curve++]);
    for (double T : kUpperTemperatures)
        AddUpperIsotherm(T, curves[curve++]);
    return curves;
}

constexpr double kExtentLowestPressure = 0.5;  // bar
constexpr double kExtentHighestPressure = 100; // bar

DiagramExtent ExtentOf(const std::vector<DiagramCurve>& curves)
{
    DiagramExtent extent {0, 0, kExtentLowestPressure, kExtentHighestPressure};
    bool first = true;
    for (const DiagramCurve& curve : curves) {
        for (double h : curve.x) {
            extent.h_min = first ? h : std::min(extent.h_min, h);
            extent.h_max = first ? h : std::max(extent.h_max, h);
            first = false;
        }
    }
    return extent;
}

} // namespace

std::vector<DiagramCurve> DiagramCurves(thermo::ModelKind kind)
{
    return kind == ModelKind::Classic ? DiagramCurves() : ReferenceCurves();
}

const DiagramExtent& DiagramExtentOf(thermo::ModelKind kind)
{
    if (kind == ModelKind::Classic) {
        static const DiagramExtent classic = ExtentOf(DiagramCurves());
        return classic;
    }
    static const DiagramExtent reference = ExtentOf(ReferenceCurves());
    return reference;
}
