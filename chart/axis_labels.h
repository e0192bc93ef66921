#pragma once
#include <vector>

// The numbers behind an axis's value labels, apart from any font or canvas:
// how many labels fit, the label step, and the values that get a label.
// TCustomChartAxis measures its labels and draws at the values these yield.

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
std::vector<double> LinearLabelValues(double scaleMin, double scaleMax, double step, bool roundFirst);

// The lower end a logarithmic scale is labelled from: a zero end becomes 0.1
// and a negative one 1e-10, since a logarithm needs a positive value.
double LogarithmicLabelFloor(double scaleMin);

// The labelled values of a logarithmic scale, upward: the integer powers of
// base inside scaleMin..scaleMax, starting from base^k with k the nearest
// integer to log_base(scaleMin). scaleMin must be positive (see
// LogarithmicLabelFloor). Empty for an empty range or one inside a decade.
std::vector<double> LogarithmicLabelValues(double scaleMin, double scaleMax, int base);
