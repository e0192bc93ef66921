#include "chart/chart_series.h"
#include "chart/custom_series.h"

void TChartSeries::PaintSeries() {}

void TChartSeries::PlaceMark(TSeriesMarkPosition&) {}

void TChartSeries::PaintPoint(int) {}

void TChartSeries::HorizontalMargins(int& left, int& right)
{
    left = right = 0;
}

void TChartSeries::VerticalMargins(int& top, int& bottom)
{
    top = bottom = 0;
}

void TCustomSeries::FindVisibleRange()
{
    fFirstVisible = fLastVisible = -1;
}

void TCustomSeries::PaintAllPoints() {}

void TCustomSeries::PlaceMark(TSeriesMarkPosition&) {}

void TCustomSeries::PaintPoint(int) {}

void TCustomSeries::HorizontalMargins(int& left, int& right)
{
    left = right = 0;
}

void TCustomSeries::VerticalMargins(int& top, int& bottom)
{
    top = bottom = 0;
}

int TCustomSeries::BaselinePixel(int) const
{
    return 0;
}
