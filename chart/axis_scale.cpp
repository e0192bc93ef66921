#include "chart/axis_panel.h"
#include "chart/chart_axis.h"

#include <cmath>

// The automatic ends are written straight into Minimum and Maximum: no
// validation, no repaint.
void TCustomChartAxis::RecalcScale()
{
    if (fChart && (fAutomatic || fAutomaticMaximum))
        fMaximum = fChart->SeriesExtreme(this, false, fHorizontal);
    if (fChart && (fAutomatic || fAutomaticMinimum))
        fMinimum = fChart->SeriesExtreme(this, true, fHorizontal);
    SetScaleEnds(fMinimum, fMaximum);
}

void TCustomChartAxis::SetScaleEnds(double minimum, double maximum)
{
    fScaleMin = minimum;
    fScaleMax = maximum;
    fScaleRange = fScaleMax - fScaleMin;
}

void TCustomChartAxis::SetPixels(int start, int end)
{
    fPixelStart = start;
    fPixelEnd = end;
    fPixelLength = end - start;
    fPixelCenter = (start + end) / 2;
}

// Start and end are percentages of the chart rectangle's width (horizontal
// axes) or height (vertical axes), rounded halves to even.
void TCustomChartAxis::PlaceAxisPixels()
{
    if (!fChart)
        return;
    const TRect& r = fChart->ChartRect();
    const int origin = fHorizontal ? r.Left : r.Top;
    const double extent = fHorizontal ? r.Width() : r.Height();
    SetPixels(origin + RoundHalfEven(0.01 * extent * fStartPosition),
              origin + RoundHalfEven(0.01 * extent * fEndPosition));
}

// The data keep the inner pixels; the values at the true ends grow outward
// (in ratio on a logarithmic axis). Minimum and Maximum stay as they are.
void TCustomChartAxis::ApplyMarginsToScale(const TAxisMargins& margins)
{
    const int s0 = fPixelStart;
    const int e0 = fPixelEnd;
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

int TCustomChartAxis::ValueToPixel(double value) const
{
    if (!fLogarithmic) {
        if (fScaleRange == 0)
            return fPixelCenter;
        const double t = (value - fScaleMin) * fPixelLength / fScaleRange;
        if (!(std::fabs(t) < 2147483647.0))
            return fPixelCenter;
        const bool fromStart = fHorizontal != fInverted;
        return fromStart ? fPixelStart + RoundHalfEven(t) : fPixelEnd - RoundHalfEven(t);
    }
    const double lnMin = fScaleMin > 0 ? std::log(fScaleMin) : 0;
    const double lnMax = fScaleMax > 0 ? std::log(fScaleMax) : 0;
    const double span = lnMax - lnMin;
    if (span == 0)
        return fPixelCenter;
    if (value <= 0) {
        // Pinned to the low end of the scale on screen.
        const bool atEnd = fHorizontal ? fInverted : !fInverted;
        return atEnd ? fPixelEnd : fPixelStart;
    }
    const double d = fInverted ? lnMax - std::log(value) : std::log(value) - lnMin;
    const double t = d * fPixelLength / span;
    if (!(std::fabs(t) < 2147483647.0))
        return fPixelCenter;
    return fHorizontal ? fPixelStart + RoundHalfEven(t) : fPixelEnd - RoundHalfEven(t);
}

double TCustomChartAxis::PixelToValue(int pixel) const
{
    // A chart so small that nothing is left of the axis maps everything to 0.
    if (fPixelLength < 1)
        return 0;
    const double d = fInverted ? fPixelEnd - pixel : pixel - fPixelStart;
    if (!fLogarithmic) {
        const double t = d * fScaleRange / fPixelLength;
        return fHorizontal ? fScaleMin + t : fScaleMax - t;
    }
    // The ends give exactly the scale values drawn there.
    const bool maxAtStart = fHorizontal ? fInverted : !fInverted;
    if (pixel == fPixelStart)
        return maxAtStart ? fScaleMax : fScaleMin;
    if (pixel == fPixelEnd)
        return maxAtStart ? fScaleMin : fScaleMax;
    const double lnMin = fScaleMin > 0 ? std::log(fScaleMin) : 0;
    const double lnMax = fScaleMax > 0 ? std::log(fScaleMax) : 0;
    const double span = lnMax - lnMin;
    if (span == 0)
        return fScaleMin;
    const double t = span * d / fPixelLength;
    return fHorizontal ? std::exp(lnMin + t) : std::exp(lnMax - t);
}
