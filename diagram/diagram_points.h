#pragma once
// The points of the pressure-enthalpy diagram of ammonia as plain data: the
// saturation dome (the saturated-liquid line and the saturated-vapour line in
// two pieces) and fourteen isotherms from -40 degC to 220 degC. Every point
// is (specific enthalpy [kJ/kg], absolute pressure [bar]).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The seventeen curves, in the order in which their first points are
// produced: the dome, the nine isotherms that cross it, the five above it.
inline constexpr std::array<std::string_view, 17> kDiagramCurveNames
    = {"bubble", "dew_1", "dew_2", "T_m40", "T_m20", "T_0", "T_20", "T_120", "T_80", "T_60", "T_40",
        "T_100", "T_140", "T_160", "T_180", "T_200", "T_220"};

// Receives one point of the curve kDiagramCurveNames[curve].
using DiagramPointSink = std::function<void(int curve, double x, double y)>;

// Produces every point of the diagram, one call of add per point, in the
// order of construction: the saturation grid point by point (liquid, then
// the vapour point for dew_1 and/or dew_2), then each isotherm from its
// highest pressure down to 0.5 bar. About a thousand property-model calls;
// a floating-point fault of the model propagates as its exception after the
// points produced so far.
void GenerateDiagramPoints(const DiagramPointSink& add);

struct DiagramCurve {
    std::string name;
    std::vector<double> x; // specific enthalpy [kJ/kg]
    std::vector<double> y; // absolute pressure [bar]
};

// All seventeen curves, in the order of kDiagramCurveNames, each with its
// points in the order they were produced.
std::vector<DiagramCurve> DiagramCurves();

// The same into curves, emptied first; a fault of the model propagates with
// the points produced before it left in curves.
void CollectDiagramCurves(std::vector<DiagramCurve>& curves);
