#include "chart/scale_map.h"

#include "chart/chart_types.h"

#include <cmath>

namespace {

// Offsets at or beyond this many pixels do not fit an int.
constexpr double OffsetLimit = 2147483647.0;

// ln of a scale end; a non-positive end counts as 1.
double LogOfEnd(double end)
{
    return end > 0 ? std::log(end) : 0;
}

} // namespace

void ScaleMap::SetScale(double minimum, double maximum)
{
    fMin = minimum;
    fMax = maximum;
    fRange = fMax - fMin;
}

void ScaleMap::SetPixels(int start, int end)
{
    fPixelStart = start;
    fPixelEnd = end;
    fPixelLength = end - start;
    fPixelCenter = (start + end) / 2;
}

int ScaleMap::ValueToPixel(double value) const
{
    if (!fLogarithmic) {
        if (fRange == 0)
            return fPixelCenter;
        const double t = (value - fMin) * fPixelLength / fRange;
        if (!(std::fabs(t) < OffsetLimit))
            return fPixelCenter;
        const bool fromStart = fHorizontal != fInverted;
        return fromStart ? fPixelStart + RoundHalfEven(t) : fPixelEnd - RoundHalfEven(t);
    }
    const double lnMin = LogOfEnd(fMin);
    const double lnMax = LogOfEnd(fMax);
    const double span = lnMax - lnMin;
    if (span == 0)
        return fPixelCenter;
    if (value <= 0) {
        const bool atEnd = fHorizontal ? fInverted : !fInverted;
        return atEnd ? fPixelEnd : fPixelStart;
    }
    const double d = fInverted ? lnMax - std::log(value) : std::log(value) - lnMin;
    const double t = d * fPixelLength / span;
    if (!(std::fabs(t) < OffsetLimit))
        return fPixelCenter;
    return fHorizontal ? fPixelStart + RoundHalfEven(t) : fPixelEnd - RoundHalfEven(t);
}

double ScaleMap::PixelToValue(int pixel) const
{
    if (fPixelLength < 1)
        return 0;
    const double d = fInverted ? fPixelEnd - pixel : pixel - fPixelStart;
    if (!fLogarithmic) {
        const double t = d * fRange / fPixelLength;
        return fHorizontal ? fMin + t : fMax - t;
    }
    const bool maxAtStart = fHorizontal ? fInverted : !fInverted;
    if (pixel == fPixelStart)
        return maxAtStart ? fMax : fMin;
    if (pixel == fPixelEnd)
        return maxAtStart ? fMin : fMax;
    const double lnMin = LogOfEnd(fMin);
    const double lnMax = LogOfEnd(fMax);
    const double span = lnMax - lnMin;
    if (span == 0)
        return fMin;
    const double t = span * d / fPixelLength;
    return fHorizontal ? std::exp(lnMin + t) : std::exp(lnMax - t);
}

double ScaleMap::PixelPosition(double value) const
{
    if (!fLogarithmic) {
        if (fRange == 0)
            return fPixelCenter;
        const double t = (value - fMin) * fPixelLength / fRange;
        return fHorizontal != fInverted ? fPixelStart + t : fPixelEnd - t;
    }
    const double lnMin = LogOfEnd(fMin);
    const double lnMax = LogOfEnd(fMax);
    const double span = lnMax - lnMin;
    if (span == 0)
        return fPixelCenter;
    if (value <= 0) {
        const bool atEnd = fHorizontal ? fInverted : !fInverted;
        return atEnd ? fPixelEnd : fPixelStart;
    }
    const double d = fInverted ? lnMax - std::log(value) : std::log(value) - lnMin;
    const double t = d * fPixelLength / span;
    return fHorizontal ? fPixelStart + t : fPixelEnd - t;
}
