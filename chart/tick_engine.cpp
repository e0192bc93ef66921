#include "chart/tick_engine.h"

#include "chart/chart_types.h"

#include <algorithm>
#include <cmath>

namespace {

// |range / step| at or above this is not counted but taken as too many.
constexpr double CountLimit = 2147483647.0;

// Relative slack below the scale's low end, so that a label that lands on
// ScaleMin after repeated subtraction of the step is still drawn.
constexpr double LowEndSlack = 1e-12;
constexpr double LowEndDivisor = 1.000000000001;

// base^k, negative exponents by reciprocal.
double IntegerPower(int base, int k)
{
    double power = 1;
    for (int i = 0; i < std::abs(k); ++i)
        power *= base;
    return k < 0 ? 1 / power : power;
}

} // namespace

int LabelCountLimit(int pixelLength, int labelSize, int separation)
{
    if (labelSize <= 0)
        return 1;
    const double gap = separation > 0 ? RoundHalfEven(separation * 0.01 * labelSize) : 0;
    return RoundHalfEven(pixelLength / (labelSize + gap));
}

double LabelStepFor(double range, int maxLabels, double increment, int separation)
{
    if (maxLabels < 1)
        return 1e-12;
    double step = increment > 0 ? increment : (std::fabs(range) >= 1 ? 1.0 : 1e-12);
    // A range that is not a finite number has no count to fit; its labels are
    // refused later by the label count limit.
    if (separation > 0 && std::isfinite(range)) {
        for (;;) {
            const double q = range / step;
            if (std::fabs(q) < CountLimit && RoundHalfEven(q) <= maxLabels)
                break;
            const double next = NextLabelStep(step);
            if (!(next > step))
                break;
            step = next;
        }
    }
    return std::max(step, 1e-12);
}

std::vector<double> LinearLabelValues(
    double scaleMin, double scaleMax, double step, bool roundFirst)
{
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step))
        return values;
    if (!(std::fabs((scaleMax - scaleMin) / step) < MaxLinearLabels))
        return values;
    double v = scaleMin == scaleMax || !roundFirst ? scaleMax : step * std::trunc(scaleMax / step);
    // A step below the spacing of doubles at v cannot move v; such a scale
    // gets the one label it can show instead of an endless walk.
    while (v > scaleMax) {
        if (!(v - step < v)) {
            v = scaleMax;
            break;
        }
        v -= step;
    }
    const double low = (scaleMin - LowEndSlack) / LowEndDivisor;
    while (v >= low && values.size() < MaxLinearLabels) {
        values.push_back(v);
        if (!(v - step < v))
            break;
        v -= step;
    }
    return values;
}

double LogarithmicLabelFloor(double scaleMin)
{
    if (scaleMin == 0)
        return 0.1;
    return scaleMin < 0 ? 1e-10 : scaleMin;
}

std::vector<double> LogarithmicLabelValues(double scaleMin, double scaleMax, int base)
{
    std::vector<double> values;
    if (scaleMin == scaleMax || !(scaleMin > 0) || !std::isfinite(scaleMin) || base < 2)
        return values;
    const int k = RoundHalfEven(std::log(scaleMin) / std::log(static_cast<double>(base)));
    // The walk ends at scaleMax, or where the powers leave the doubles.
    for (double v = IntegerPower(base, k); v <= scaleMax && v > 0 && std::isfinite(v); v *= base) {
        if (v >= scaleMin)
            values.push_back(v);
    }
    return values;
}

// The 1-2-5 sequence scaled by powers of ten. The factors 0.1 and 10 are
// applied in extended precision and each result is rounded to double, so
// that the steps below 1 come out as the doubles nearest 0.2, 0.5, 0.01 ...
double NextLabelStep(double step)
{
    // The sequence has no next step for these; returning the value itself
    // ends the callers' climbs instead of recursing without end.
    if (!(step > 0) || !std::isfinite(step))
        return step;
    if (step >= 10)
        return static_cast<double>(NextLabelStep(static_cast<double>(step * 0.1L)) * 10.0L);
    if (step < 1)
        return static_cast<double>(NextLabelStep(static_cast<double>(step * 10.0L)) * 0.1L);
    if (step < 2)
        return 2;
    return step < 5 ? 5 : 10;
}

// More minor ticks per interval than the axis has pixels would add nothing
// visible, so the count is held to the pixel length, which also bounds the
// work. Base 10, count 3 puts the logarithmic ones at 3.25, 5.5, 7.75 in the
// decade 1..10.
std::vector<int> MinorTickPositions(
    const std::vector<int>& majorTicks, int count, const ScaleMap& map, int base)
{
    std::vector<int> positions;
    const std::vector<int>& t = majorTicks;
    count = std::min(count, map.PixelLength());
    if (t.empty() || count < 1)
        return positions;
    const auto keep = [&](int p) {
        if (map.PixelStart() < p && p < map.PixelEnd())
            positions.push_back(p);
    };
    const std::size_t m = t.size();
    if (map.Logarithmic()) {
        for (std::size_t i = 1; i < m; ++i) {
            double v = map.PixelToValue(t[i - 1]);
            const double step = (base * v - v) / (count + 1);
            for (int j = 1; j <= count; ++j) {
                v += step;
                if (v > map.Max())
                    break;
                keep(map.ValueToPixel(v));
            }
        }
        return positions;
    }
    if (m < 2)
        return positions;
    const double firstGap = t[1] - t[0];
    for (int j = 1; j <= count; ++j) {
        const int d = RoundHalfEven(firstGap / (count + 1) * j);
        keep(t[0] - d);
        keep(t[m - 1] + d);
    }
    for (std::size_t i = 1; i < m; ++i)
        for (int j = 1; j <= count; ++j)
            keep(t[i] - RoundHalfEven(j * static_cast<double>(t[i] - t[i - 1]) / (count + 1)));
    return positions;
}
