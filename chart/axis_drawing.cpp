#include "chart/chart_axis.h"

void TCustomChartAxis::DrawAxis() {}
