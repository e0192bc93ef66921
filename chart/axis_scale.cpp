#include "chart/chart_axis.h"

#include <utility>

// The automatic ends are written straight into Minimum and Maximum: no
// validation, no repaint.
void TCustomChartAxis::RecalcScale()
{
    if (fHost && (fAutomatic || fAutomaticMaximum))
        fMaximum = fHost->SeriesExtreme(this, false, fHorizontal);
    if (fHost && (fAutomatic || fAutomaticMinimum))
        fMinimum = fHost->SeriesExtreme(this, true, fHorizontal);
    SetScaleEnds(fMinimum, fMaximum);
}

void TCustomChartAxis::SetScaleEnds(double minimum, double maximum)
{
    fScale.SetScale(minimum, maximum);
}

void TCustomChartAxis::SetPixels(int start, int end)
{
    fScale.SetPixels(start, end);
}

// Start and end are percentages of the chart rectangle's width (horizontal
// axes) or height (vertical axes), rounded halves to even.
void TCustomChartAxis::PlaceAxisPixels()
{
    if (!fHost)
        return;
    const TRect& r = Panel().ChartRect();
    const int origin = fHorizontal ? r.Left : r.Top;
    const double extent = fHorizontal ? r.Width() : r.Height();
    SetPixels(origin + RoundHalfEven(0.01 * extent * fStartPosition),
        origin + RoundHalfEven(0.01 * extent * fEndPosition));
}

// The data keep the inner pixels; the values at the true ends grow outward
// (in ratio on a logarithmic axis). Minimum and Maximum stay as they are.
void TCustomChartAxis::ApplyMarginsToScale(const TAxisMargins& margins)
{
    const int s0 = fScale.PixelStart();
    const int e0 = fScale.PixelEnd();
    const int leading = fHorizontal ? margins.Left : margins.Top;
    const int trailing = fHorizontal ? margins.Right : margins.Bottom;
    SetPixels(s0 + leading, e0 - trailing);
    double w = PixelToValue(s0);
    double u = PixelToValue(e0);
    PlaceAxisPixels();
    if (w > u)
        std::swap(w, u);
    SetScaleEnds(w, u);
}
