#include "chart/chart_brush.h"

void TChartBrush::Changed()
{
    if (fOnChange)
        fOnChange();
}

void TChartBrush::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        Changed();
}

void TChartBrush::SetStyle(TBrushStyle value)
{
    if (StoreChanged(fStyle, value))
        Changed();
}

void TChartBrush::SetBitmap(const QImage& value)
{
    if (StoreChanged(fBitmap, value))
        Changed();
}
