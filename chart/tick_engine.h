#pragma once
#include <vector>

#include "chart/scale_map.h"

// The numbers behind an axis's ticks, apart from any axis, font or canvas:
// how many labels fit, the label step on its 1-2-5 sequence, the values
// that get a label and the positions of the minor ticks. TCustomChartAxis
// measures its labels and draws at the values and pixels these yield.

// The step after step on the sequence 1, 2, 5, 10, 20, 50, ... scaled by
// powers of ten; a step that is not a positive finite number comes back as
// it is.
double NextLabelStep(double step);

// The most labels that fit along pixelLength pixels when each label takes
// labelSize pixels plus separation percent of it:
// n = round(pixelLength / (size + round(separation * 0.01 * size))), halves
// to even; 1 when the size is 0 or less.
int LabelCountLimit(int pixelLength, int labelSize, int separation);

// The label step for a scale range and a label count limit n. The start step
// is increment when it is above 0, else 1 for ranges of at least 1 and 1e-12
// below; with a positive separation it climbs the 1-2-5 sequence until the
// range holds no more than n steps (separation 0 keeps the start step).
// n < 1 gives 1e-12. The result is never below 1e-12.
double LabelStepFor(double range, int maxLabels, double increment, int separation);

// Most value labels one axis draws; a step that would need more draws none.
inline constexpr double MaxLinearLabels = 10000;

// The labelled values of a linear scale, from the top down: the first at the
// highest multiple of step not above scaleMax (at scaleMax itself when the
// range is 0 or roundFirst is false), then one step lower each, down to
// scaleMin less a relative 1e-12. Empty when |range / step| >= 10000 or the
// step is not a positive finite number.
std::vector<double> LinearLabelValues(
    double scaleMin, double scaleMax, double step, bool roundFirst);

// The lower end a logarithmic scale is labelled from: a zero end becomes 0.1
// and a negative one 1e-10, since a logarithm needs a positive value.
double LogarithmicLabelFloor(double scaleMin);

// The labelled values of a logarithmic scale, upward: the integer powers of
// base inside scaleMin..scaleMax, starting from base^k with k the nearest
// integer to log_base(scaleMin). scaleMin must be positive (see
// LogarithmicLabelFloor). Empty for an empty range or one inside a decade.
std::vector<double> LogarithmicLabelValues(double scaleMin, double scaleMax, int base);

// Minor tick pixels between the major tick pixels (in the order the labels
// gave them): each interval is split into count + 1 parts, evenly in pixels
// on a linear map (and one interval's worth beyond the outermost major
// ticks), evenly in value on a logarithmic one, whose decades run up to
// base times their start. Only pixels strictly inside the map's pixel ends
// are kept; count is held to the map's pixel length.
std::vector<int> MinorTickPositions(
    const std::vector<int>& majorTicks, int count, const ScaleMap& map, int base);
