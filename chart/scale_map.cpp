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

ScaleMap::Position ScaleMap::PositionOf(double value) const
{
    if (!fLogarithmic) {
        if (fRange == 0)
            return {true, fPixelCenter, 0, true};
        return {false, 0, (value - fMin) * fPixelLength / fRange, fHorizontal != fInverted};
    }
    const double lnMin = LogOfEnd(fMin);
    const double lnMax = LogOfEnd(fMax);
    const double span = lnMax - lnMin;
    if (span == 0)
        return {true, fPixelCenter, 0, true};
    if (value <= 0) {
        const bool atEnd = fHorizontal ? fInverted : !fInverted;
        return {true, atEnd ? fPixelEnd : fPixelStart, 0, true};
    }
    const double d = fInverted ? lnMax - std::log(value) : std::log(value) - lnMin;
    return {false, 0, d * fPixelLength / span, fHorizontal};
}

int ScaleMap::ValueToPixel(double value) const
{
    const Position position = PositionOf(value);
    if (position.fixed)
        return position.pixel;
    if (!(std::fabs(position.offset) < OffsetLimit))
        return fPixelCenter;
    const int rounded = RoundHalfEven(position.offset);
    return position.fromStart ? fPixelStart + rounded : fPixelEnd - rounded;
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
    const Position position = PositionOf(value);
    if (position.fixed)
        return position.pixel;
    return position.fromStart ? fPixelStart + position.offset : fPixelEnd - position.offset;
}
