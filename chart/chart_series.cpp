#include "chart/chart_series.h"

#include "chart/chart_axis.h"
#include "chart/chart_panel.h"

#include <array>

namespace {

constexpr std::array<TColor, 16> DefaultPalette
    = {clRed, clGreen, clYellow, clBlue, clWhite, clGray, clFuchsia, clTeal, clNavy, clMaroon,
        clLime, clOlive, clPurple, clSilver, clAqua, clBlack};

} // namespace

TColor PaletteColor(int index)
{
    return DefaultPalette[static_cast<std::size_t>(index) % DefaultPalette.size()];
}

int PaletteSize()
{
    return static_cast<int>(DefaultPalette.size());
}

TChartSeries::TChartSeries()
    : fMarks(std::make_unique<TSeriesMarks>(this))
    , fXValues(std::make_unique<TChartValueList>(this, QStringLiteral("X")))
    , fYValues(std::make_unique<TChartValueList>(this, QStringLiteral("Y")))
{
    fXValues->SetOrder(loAscending);
    fValuesLists = {fXValues.get(), fYValues.get()};
}

TChartSeries::~TChartSeries()
{
    if (fHost)
        fHost->RemoveSeries(this);
}

void TChartSeries::Repaint()
{
    if (fHost)
        fHost->Panel().RequestRepaint();
}

void TChartSeries::SetParentChart(TSeriesHost* chart)
{
    if (chart == fHost)
        return;
    if (fHost)
        fHost->RemoveSeries(this);
    if (chart)
        chart->AddSeries(this);
}

void TChartSeries::SetActive(bool value)
{
    if (StoreChanged(fActive, value))
        Repaint();
}

void TChartSeries::SetSeriesColor(TColor value)
{
    if (StoreChanged(fSeriesColor, value))
        Repaint();
}

void TChartSeries::SetColorEachPoint(bool value)
{
    if (StoreChanged(fColorEachPoint, value))
        Repaint();
}

void TChartSeries::SetHorizAxis(THorizAxis value)
{
    if (StoreChanged(fHorizAxis, value))
        Repaint();
}

void TChartSeries::SetVertAxis(TVertAxis value)
{
    if (StoreChanged(fVertAxis, value))
        Repaint();
}

void TChartSeries::SetValueFormat(const QString& value)
{
    if (StoreChanged(fValueFormat, value))
        Repaint();
}

void TChartSeries::SetPercentFormat(const QString& value)
{
    if (StoreChanged(fPercentFormat, value))
        Repaint();
}

void TChartSeries::SetShowInLegend(bool value)
{
    if (StoreChanged(fShowInLegend, value))
        Repaint();
}

void TChartSeries::SetTitle(const QString& value)
{
    if (StoreChanged(fTitle, value))
        Repaint();
}

TCustomChartAxis* TChartSeries::GetHorizAxis() const
{
    return fHost ? fHost->AxisOnSide(true, fHorizAxis == aTopAxis) : nullptr;
}

TCustomChartAxis* TChartSeries::GetVertAxis() const
{
    return fHost ? fHost->AxisOnSide(false, fVertAxis == aRightAxis) : nullptr;
}

bool TChartSeries::IsOnAxis(const TCustomChartAxis* axis) const
{
    if (!UsesAxes() || !axis || axis->IsDepth())
        return false;
    if (axis->IsHorizontal())
        return fHorizAxis == aBothHorizAxis || GetHorizAxis() == axis;
    return fVertAxis == aBothVertAxis || GetVertAxis() == axis;
}

void TChartSeries::EmptyLists()
{
    for (TChartValueList* list : fValuesLists)
        list->ClearAll();
    fColors.clear();
    fLabels.clear();
    fMarks->Positions().Clear();
}

int TChartSeries::AddPoint(double x, double y, const QString& label, TColor color)
{
    fXValues->SetTempValue(x);
    fYValues->SetTempValue(y);
    if (OnBeforeAdd && !OnBeforeAdd(*this))
        return -1;
    const int index = fXValues->InsertOrdered(x);
    fYValues->InsertAt(index, y);
    fColors.insert(fColors.begin() + index, color);
    fLabels.insert(fLabels.begin() + index, label);
    NotifyPointAdded(index);
    return index;
}

void TChartSeries::NotifyPointAdded(int index)
{
    if (OnAfterAdd)
        OnAfterAdd(*this, index);
    if (fActive)
        Repaint();
}

void TChartSeries::ClearPoints()
{
    EmptyLists();
    if (OnClearValues)
        OnClearValues(*this);
    if (fActive)
        Repaint();
}

TColor TChartSeries::PointColor(int index) const
{
    if (index < 0 || index >= static_cast<int>(fColors.size()))
        return fSeriesColor;
    const TColor stored = fColors[static_cast<std::size_t>(index)];
    if (stored != clDefault)
        return stored;
    return fColorEachPoint ? PaletteColor(index) : fSeriesColor;
}

QString TChartSeries::PointLabel(int index) const
{
    if (index < 0 || index >= static_cast<int>(fLabels.size()))
        return {};
    return fLabels[static_cast<std::size_t>(index)];
}

int TChartSeries::PointPixelX(int index) const
{
    const TCustomChartAxis* axis = GetHorizAxis();
    return axis ? axis->ValueToPixel(PointX(index)) : 0;
}

int TChartSeries::PointPixelY(int index) const
{
    const TCustomChartAxis* axis = GetVertAxis();
    return axis ? axis->ValueToPixel(PointY(index)) : 0;
}

// In 2D every series has depth index 0, so its depth positions are all 0.
void TChartSeries::PrepareForChartPaint()
{
    const int seriesDepth = fHost ? fHost->Panel().SeriesWidth3D() : 0;
    fDepthStart = 0;
    fDepthEnd = fDepthStart + seriesDepth;
}
