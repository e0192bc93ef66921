#pragma once
// The diagram's chart: its fixed chart and axis settings and its 26 series,
// attached in drawing order (later series are drawn over earlier ones).
#include "chart/chart.h"
#include "chart/custom_series.h"

#include <string_view>

// The 26 series of the diagram, owned by the chart they are attached to.
// Enthalpy [kJ/kg] runs along the bottom axis, pressure [bar] along the left.
struct DiagramSeriesSet {
    // The saturation dome (black, width 2) and the fourteen isotherms (grey).
    TLineSeries* bubble = nullptr;
    TLineSeries* dew_1 = nullptr;
    TLineSeries* dew_2 = nullptr;
    TLineSeries* T_0 = nullptr;
    TLineSeries* T_100 = nullptr;
    TLineSeries* T_200 = nullptr;
    TLineSeries* T_m20 = nullptr;
    TLineSeries* T_m40 = nullptr;
    TLineSeries* T_80 = nullptr;
    TLineSeries* T_120 = nullptr;
    TLineSeries* T_220 = nullptr;
    TLineSeries* T_20 = nullptr;
    TLineSeries* T_160 = nullptr;
    TLineSeries* T_180 = nullptr;
    TLineSeries* T_60 = nullptr;
    TLineSeries* T_40 = nullptr;
    TLineSeries* T_140 = nullptr;
    // The saturation state: construction lines, point, marks.
    TLineSeries* Series3 = nullptr;
    TLineSeries* Series4 = nullptr;
    TPointSeries* Series1 = nullptr;
    // The superheated vapour state and its marks (Series2, Series7, Series8)
    // and the saturation marks (Series5, Series6).
    TPointSeries* Series2 = nullptr;
    TPointSeries* Series5 = nullptr;
    TPointSeries* Series6 = nullptr;
    TPointSeries* Series7 = nullptr;
    TPointSeries* Series8 = nullptr;
    // The vapour state's construction line.
    TLineSeries* Series9 = nullptr;
};

// Violet, RGB (128, 0, 255): the colour of the vapour state's marks.
inline constexpr TColor clDiagramViolet = RGBColor(128, 0, 255);

// Sets chart up as the diagram: white panel, the title "R717 Аммиак", no
// legend, flat, no zoom or panning, an unfilled back wall, enthalpy along the
// bottom axis and pressure along the logarithmic left axis, and the 26 empty
// series in their order. Meant for a chart without series.
DiagramSeriesSet ConfigureDiagramChart(TChart& chart);

// The title and the axis titles in the language now chosen.
void SetDiagramTexts(TChart& chart);

// The series of set called name, or nullptr when the set has none.
TCustomSeries* DiagramSeries(const DiagramSeriesSet& set, std::string_view name);
