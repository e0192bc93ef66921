#include "chart/axis_panel.h"

#include "chart/chart_axis.h"
#include "chart/chart_exception.h"
#include "chart/chart_series.h"

#include <algorithm>
#include <cstddef>

namespace {

// Only the first five axes of the list (the built-in ones) take room out of
// the chart rectangle; any later axis is placed on it without taking room.
constexpr std::size_t AxesWithRoom = 5;

} // namespace

TCustomAxisPanel::TCustomAxisPanel(QWidget* parent)
    : TCustomChartPanelExtended(parent)
{
    fBottomAxis = std::make_unique<TChartAxis>(this, true, false, false, 0);
    fTopAxis = std::make_unique<TChartAxis>(this, true, true, false, 0);
    fLeftAxis = std::make_unique<TChartAxis>(this, false, false, false, 90);
    fRightAxis = std::make_unique<TChartAxis>(this, false, true, false, 270);
    fDepthAxis = std::make_unique<TChartDepthAxis>(this);
    fAxes
        = {fBottomAxis.get(), fTopAxis.get(), fLeftAxis.get(), fRightAxis.get(), fDepthAxis.get()};
}

TCustomAxisPanel::~TCustomAxisPanel()
{
    // Detached first, so that no series asks this chart to remove it.
    for (const auto& series : SeriesList())
        series->AttachToChart(nullptr);
    fSeries.clear();
    fAxes.clear();
}

std::vector<std::unique_ptr<TChartSeries>>::iterator TCustomAxisPanel::FindOwned(
    const TChartSeries* series)
{
    return std::find_if(
        fSeries.begin(), fSeries.end(), [series](const auto& s) { return s.get() == series; });
}

void TCustomAxisPanel::AddSeries(TChartSeries* series)
{
    if (!series || FindOwned(series) != fSeries.end())
        return;
    if (series->ParentChart() && series->ParentChart() != this)
        series->ParentChart()->RemoveSeries(series);
    if (series->SeriesColor() == clDefault)
        series->SetSeriesColor(FreeSeriesColor());
    series->AttachToChart(this);
    fSeries.emplace_back(series);
    RequestRepaint();
}

void TCustomAxisPanel::RemoveSeries(TChartSeries* series)
{
    const auto it = FindOwned(series);
    if (it == fSeries.end())
        return;
    series->AttachToChart(nullptr);
    // The caller owns it from here on.
    static_cast<void>(it->release());
    fSeries.erase(it);
    RequestRepaint();
}

int TCustomAxisPanel::CountActiveSeries() const
{
    return static_cast<int>(
        std::count_if(fSeries.begin(), fSeries.end(), [](const auto& s) { return s->Active(); }));
}

TChartSeries* TCustomAxisPanel::FindSeries(const QString& name) const
{
    const auto it = std::find_if(
        fSeries.begin(), fSeries.end(), [&](const auto& s) { return s->Name() == name; });
    return it == fSeries.end() ? nullptr : it->get();
}

bool TCustomAxisPanel::IsFreeSeriesColor(TColor color, bool checkBackground) const
{
    for (const TChartSeries* series : SeriesList())
        if (series->SeriesColor() == color)
            return false;
    return !checkBackground || (color != Color() && color != BackWallColor());
}

// The first palette colour that no series has and that differs from the
// panel and back wall colours; red when every one is taken.
TColor TCustomAxisPanel::FreeSeriesColor() const
{
    for (int i = 0; i < PaletteSize(); ++i)
        if (IsFreeSeriesColor(PaletteColor(i), true))
            return PaletteColor(i);
    return clRed;
}

void TCustomAxisPanel::SetAxisVisible(bool value)
{
    if (StoreChanged(fAxisVisible, value))
        RequestRepaint();
}

void TCustomAxisPanel::SetClipPoints(bool value)
{
    if (StoreChanged(fClipPoints, value))
        RequestRepaint();
}

void TCustomAxisPanel::SetView3DWalls(bool value)
{
    if (StoreChanged(fView3DWalls, value))
        RequestRepaint();
}

void TCustomAxisPanel::SetAxisBehind(bool value)
{
    if (StoreChanged(fAxisBehind, value))
        RequestRepaint();
}

void TCustomAxisPanel::SetPage(int value)
{
    if (StoreChanged(fPage, value))
        RequestRepaint();
}

void TCustomAxisPanel::SetMaxPointsPerPage(int value)
{
    if (value < 0)
        throw ChartException(ChartMessages::MaxPointsPerPage);
    if (!StoreChanged(fMaxPointsPerPage, value))
        return;
    fPage = std::min(fPage, NumPages());
    RequestRepaint();
}

void TCustomAxisPanel::SetScaleLastPage(bool value)
{
    if (StoreChanged(fScaleLastPage, value))
        RequestRepaint();
}

// Pages of the series with the most points; one page when paging is off.
int TCustomAxisPanel::NumPages() const
{
    if (fMaxPointsPerPage <= 0)
        return 1;
    int most = 0;
    for (const TChartSeries* series : SeriesList())
        if (series->Active())
            most = std::max(most, series->Count());
    return std::max(1, (most + fMaxPointsPerPage - 1) / fMaxPointsPerPage);
}

int TCustomAxisPanel::WallSizeFor(const TCustomChartAxis*) const
{
    return 0;
}

// A horizontal axis meets the left wall, a vertical one the bottom wall.
int TCustomAxisPanel::CrossWallSize(const TCustomChartAxis* axis) const
{
    return WallSizeFor(axis->IsHorizontal() ? static_cast<const TCustomChartAxis*>(fLeftAxis.get())
                                            : fBottomAxis.get());
}

TCustomChartAxis* TCustomAxisPanel::AxisOnSide(bool horizontal, bool farSide) const
{
    if (horizontal)
        return (farSide ? fTopAxis : fBottomAxis).get();
    return (farSide ? fRightAxis : fLeftAxis).get();
}

bool TCustomAxisPanel::HasActiveSeriesOn(const TCustomChartAxis* axis) const
{
    return std::any_of(fSeries.begin(), fSeries.end(),
        [axis](const auto& s) { return s->Active() && s->IsOnAxis(axis); });
}

bool TCustomAxisPanel::AxisIsDrawn(const TCustomChartAxis* axis) const
{
    if (!fAxisVisible || !axis->Visible())
        return false;
    if (axis->IsDepth())
        return View3D();
    const bool anyUsesAxes = std::any_of(
        fSeries.begin(), fSeries.end(), [](const auto& s) { return s->Active() && s->UsesAxes(); });
    if (!anyUsesAxes)
        return true;
    return std::any_of(fSeries.begin(), fSeries.end(),
        [axis](const auto& s) { return s->Active() && s->UsesAxes() && s->IsOnAxis(axis); });
}

// The bottom axis takes its room first, the left axis then takes its room
// from what the bottom axis left, and so on in list order; an axis that
// would leave nothing of the chart rectangle takes none.
void TCustomAxisPanel::LayoutAxes()
{
    const auto& axes = AxisList();
    for (TCustomChartAxis* axis : axes)
        axis->RecalcScale();
    TRect plot = ChartRect();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (!AxisIsDrawn(axes[i]))
            continue;
        TRect rest = plot;
        axes[i]->ReserveAxisSpace(rest, i < AxesWithRoom);
        const TRect common = IntersectRects(rest, plot);
        if (!common.IsEmpty())
            plot = common;
    }
    SetChartRect(plot);
    UpdateChartRectMetrics();
    for (TCustomChartAxis* axis : axes)
        axis->PlaceAxisPixels();
}

void TCustomAxisPanel::PaintAxes()
{
    if (!fAxisVisible)
        return;
    if (OnBeforeDrawAxes)
        OnBeforeDrawAxes();
    for (TCustomChartAxis* axis : fAxes)
        if (AxisIsDrawn(axis))
            axis->DrawAxis();
}

void TCustomAxisPanel::PaintAllSeries()
{
    for (TChartSeries* series : SeriesList())
        if (series->Active())
            series->PaintSeries();
}

// The painting sequence: panel, titles, axis room, series margins, walls,
// axes (before or after the series), series with their marks.
void TCustomAxisPanel::RenderContents(const TRect& panelRect)
{
    TChartCanvas3D* canvas = Canvas();
    PaintPanel(panelRect);
    for (TChartSeries* series : SeriesList())
        if (series->Active())
            series->PrepareForChartPaint();
    PaintTitles();
    LayoutAxes();
    ApplySeriesMargins();
    canvas->Projection(Width3D(), ChartRect());
    PaintWalls();
    if (fAxisBehind)
        PaintAxes();
    if (OnBeforeDrawSeries)
        OnBeforeDrawSeries();
    PaintAllSeries();
    if (!fAxisBehind)
        PaintAxes();
    canvas->ResetDrawingState();
    if (OnAfterDraw)
        OnAfterDraw();
}
