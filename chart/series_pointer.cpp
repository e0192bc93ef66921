#include "chart/series_pointer.h"

#include "chart/chart_exception.h"
#include "chart/chart_series.h"
#include "chart/custom_series.h"

TSeriesPointer::TSeriesPointer(TChartSeries* series) : fSeries(series)
{
    fPen.SetOnChange([this] { Repaint(); });
    fBrush.SetOnChange([this] { Repaint(); });
}

void TSeriesPointer::Repaint()
{
    if (fSeries)
        fSeries->Repaint();
}

void TSeriesPointer::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TSeriesPointer::SetStyle(TSeriesPointerStyle value)
{
    if (StoreChanged(fStyle, value))
        Repaint();
}

void TSeriesPointer::SetHorizSize(int value)
{
    if (value < 1)
        throw ChartException(ChartMessages::PointerSize);
    if (StoreChanged(fHorizSize, value))
        Repaint();
}

void TSeriesPointer::SetVertSize(int value)
{
    if (value < 1)
        throw ChartException(ChartMessages::PointerSize);
    if (StoreChanged(fVertSize, value))
        Repaint();
}

void TSeriesPointer::SetInflateMargins(bool value)
{
    if (StoreChanged(fInflateMargins, value))
        Repaint();
}

void TSeriesPointer::SetDraw3D(bool value)
{
    if (StoreChanged(fDraw3D, value))
        Repaint();
}

void TSeriesPointer::SetDark3D(bool value)
{
    if (StoreChanged(fDark3D, value))
        Repaint();
}

void TCustomSeries::PaintPointer(int, int, int, TColor) {}
