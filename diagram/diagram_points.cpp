#include "diagram/diagram_points.h"

#include "model/liquid.h"
#include "model/saturation.h"
#include "model/units.h"
#include "model/vapor.h"

namespace {

enum Curve { kBubble = 0, kDew1 = 1, kDew2 = 2, kFirstLowerIsotherm = 3, kFirstUpperIsotherm = 12 };

// The conversions between bar and Pa are formed in extended precision and
// rounded to double once, as the next step reads a double.
double BarToPascal(double p)
{
    return static_cast<double>(static_cast<long double>(p) * kPascalPerBar);
}
double PascalToBar(double p)
{
    return static_cast<double>(static_cast<long double>(p) / kPascalPerBar);
}

// Saturation grid: p = 0.995 i + 0.5 bar, i = 0..100, from 0.5 to 100 bar.
constexpr int kSaturationGridPoints = 101;
constexpr long double kSaturationStep = 0.995L; // bar
constexpr long double kSaturationStart = 0.5L;  // bar
// The saturated-vapour enthalpy peaks at the grid point i = 19, 19.405 bar
// (about 1489.55 kJ/kg): below it the enthalpy rises with the pressure, above
// it it falls. Each piece must be monotonic in enthalpy, because the series
// keep their points in ascending enthalpy; both pieces take the peak, whose
// double value 19.405000000000001 is not below the lower threshold.
constexpr long double kDew1Highest = 19.406L; // bar
constexpr long double kDew2Lowest = 19.405L;  // bar

struct Isotherm {
    int curve;
    double T; // K, the double nearest to t + 273.15
};

// The isotherms that cross the dome, in the order in which they are built.
constexpr Isotherm kLowerIsotherms[] = {{kFirstLowerIsotherm + 0, 233.15},
    {kFirstLowerIsotherm + 1, 253.15}, {kFirstLowerIsotherm + 2, 273.15},
    {kFirstLowerIsotherm + 3, 293.15}, {kFirstLowerIsotherm + 4, 393.15},
    {kFirstLowerIsotherm + 5, 353.15}, {kFirstLowerIsotherm + 6, 333.15},
    {kFirstLowerIsotherm + 7, 313.15}, {kFirstLowerIsotherm + 8, 373.15}};
// The isotherms above the critical temperature of the model (405.55 K).
constexpr Isotherm kUpperIsotherms[] = {{kFirstUpperIsotherm + 0, 413.15},
    {kFirstUpperIsotherm + 1, 433.15}, {kFirstUpperIsotherm + 2, 453.15},
    {kFirstUpperIsotherm + 3, 473.15}, {kFirstUpperIsotherm + 4, 493.15}};

// Every isotherm ends at 0.5 bar.
constexpr double kLowestPressure = 50000.0; // Pa
// A lower isotherm goes from its saturation pressure down in 51 equal steps.
constexpr int kLowerIsothermSteps = 51;
// An upper isotherm goes from 100 bar down to 0.5 bar in 52 points, 51 steps
// of 99.5 bar / 51 = 195098.03921568627 Pa (the double nearest to it).
constexpr double kHighestPressure = 10000000.0; // Pa
constexpr int kUpperIsothermPoints = 52;
constexpr double kUpperStep = (kHighestPressure - kLowestPressure) / 51.0;

void AddSaturationGrid(const DiagramPointSink& add)
{
    for (int i = 0; i < kSaturationGridPoints; ++i) {
        const double p = static_cast<double>(kSaturationStep * i + kSaturationStart);
        const double T = SaturationTemperature(BarToPascal(p));
        add(kBubble, LiquidEnthalpy(T), p);
        const double h = VaporEnthalpy(BarToPascal(p), T);
        if (p <= kDew1Highest)
            add(kDew1, h, p);
        if (p >= kDew2Lowest)
            add(kDew2, h, p);
    }
}

// The two-phase part at the saturation pressure ps (liquid point, vapour
// point), then the vapour down to 0.5 bar in steps D = (ps - 0.5 bar) / 51.
void AddLowerIsotherm(const Isotherm& isotherm, const DiagramPointSink& add)
{
    const double ps = SaturationPressure(isotherm.T);
    add(isotherm.curve, LiquidEnthalpy(isotherm.T), PascalToBar(ps));
    add(isotherm.curve, VaporEnthalpy(ps, isotherm.T), PascalToBar(ps));
    const double step = static_cast<double>(
        (ps - static_cast<long double>(kLowestPressure)) / kLowerIsothermSteps);
    double p = ps;
    for (int k = 0; k < kLowerIsothermSteps; ++k) {
        p = p - step;
        add(isotherm.curve, VaporEnthalpy(p, isotherm.T), PascalToBar(p));
    }
}

// The first subtraction brings p = 100 bar + D back to exactly 100 bar.
void AddUpperIsotherm(const Isotherm& isotherm, const DiagramPointSink& add)
{
    double p = static_cast<double>(kHighestPressure + static_cast<long double>(kUpperStep));
    for (int k = 0; k < kUpperIsothermPoints; ++k) {
        p = p - kUpperStep;
        add(isotherm.curve, VaporEnthalpy(p, isotherm.T), PascalToBar(p));
    }
}

} // namespace

void GenerateDiagramPoints(const DiagramPointSink& add)
{
    AddSaturationGrid(add);
    for (const Isotherm& isotherm : kLowerIsotherms)
        AddLowerIsotherm(isotherm, add);
    for (const Isotherm& isotherm : kUpperIsotherms)
        AddUpperIsotherm(isotherm, add);
}

void CollectDiagramCurves(std::vector<DiagramCurve>& curves)
{
    curves.clear();
    curves.reserve(kDiagramCurveNames.size());
    for (std::string_view name : kDiagramCurveNames)
        curves.push_back(DiagramCurve {std::string(name), {}, {}});
    GenerateDiagramPoints([&curves](int curve, double x, double y) {
        DiagramCurve& target = curves[static_cast<std::size_t>(curve)];
        target.x.push_back(x);
        target.y.push_back(y);
    });
}

std::vector<DiagramCurve> DiagramCurves()
{
    std::vector<DiagramCurve> curves;
    CollectDiagramCurves(curves);
    return curves;
}
