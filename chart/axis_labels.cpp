#include "chart/chart_axis.h"
#include "chart/number_format.h"

double TCustomChartAxis::ComputeLabelStep()
{
    return 1e-12;
}

double TCustomChartAxis::NextLabelStep(double step)
{
    return step * 2;
}

QString TCustomChartAxis::FormatAxisLabel(double value) const
{
    return FormatFloat(fAxisValuesFormat, value);
}

TAxisLabelStyle TCustomChartAxis::ResolveLabelStyle() const
{
    return fLabelStyle;
}
