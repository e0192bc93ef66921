#pragma once
#include "chart/axis_host.h"
#include "chart/chart_panel_extended.h"
#include "chart/series_host.h"

#include <QString>

#include <functional>
#include <memory>
#include <ranges>
#include <vector>

class TChartSeries;
class TCustomChartAxis;
class TChartAxis;
class TChartDepthAxis;

// Adds the series list, the axis list and the painting sequence. The list
// order of the series is their drawing order; the axes are laid out and
// drawn in the order bottom, top, left, right, depth.
class TCustomAxisPanel : public TCustomChartPanelExtended, public TSeriesHost, public TAxisHost {
public:
    explicit TCustomAxisPanel(QWidget* parent = nullptr);
    ~TCustomAxisPanel() override;

    // Series list. Adding a series already in the list does nothing; a series
    // with colour clDefault gets a free palette colour; the panel becomes its
    // parent and takes ownership. Removing a series hands it back to the
    // caller, who then owns it.
    void AddSeries(TChartSeries* series) override;
    void RemoveSeries(TChartSeries* series) override;
    int SeriesCount() const { return static_cast<int>(fSeries.size()); }
    TChartSeries* Series(int index) const
    {
        return fSeries.at(static_cast<std::size_t>(index)).get();
    }
    // The series in list order, as plain pointers.
    auto SeriesList() const
    {
        return fSeries
            | std::views::transform([](const std::unique_ptr<TChartSeries>& s) { return s.get(); });
    }
    int CountActiveSeries() const;
    TChartSeries* FindSeries(const QString& name) const;
    // True when no series has the colour and it differs from the panel
    // colour and (with checkBackground) the back wall colour.
    virtual bool IsFreeSeriesColor(TColor color, bool checkBackground) const;
    virtual TColor BackWallColor() const { return clDefault; }

    TChartAxis* BottomAxis() const { return fBottomAxis.get(); }
    TChartAxis* TopAxis() const { return fTopAxis.get(); }
    TChartAxis* LeftAxis() const { return fLeftAxis.get(); }
    TChartAxis* RightAxis() const { return fRightAxis.get(); }
    TChartDepthAxis* DepthAxis() const { return fDepthAxis.get(); }
    const std::vector<TCustomChartAxis*>& AxisList() const { return fAxes; }

    bool AxisVisible() const { return fAxisVisible; }
    void SetAxisVisible(bool value);
    bool ClipPoints() const override { return fClipPoints; }
    void SetClipPoints(bool value);
    bool View3DWalls() const { return fView3DWalls; }
    void SetView3DWalls(bool value);
    // Axes drawn before the series (true) or after them.
    bool AxisBehind() const { return fAxisBehind; }
    void SetAxisBehind(bool value);
    int Page() const { return fPage; }
    void SetPage(int value);
    int MaxPointsPerPage() const { return fMaxPointsPerPage; }
    // Raises ChartException below 0.
    void SetMaxPointsPerPage(int value);
    bool ScaleLastPage() const { return fScaleLastPage; }
    void SetScaleLastPage(bool value);
    int NumPages() const;

    std::function<void()> OnBeforeDrawAxes;
    std::function<void()> OnBeforeDrawSeries;
    std::function<void()> OnAfterDraw;

    void RenderContents(const TRect& panelRect) override;
    // Axes take their room from the chart rectangle and place their pixels.
    virtual void LayoutAxes();
    // Series pixel margins widen the top, left, right and bottom axes.
    virtual void ApplySeriesMargins();
    virtual void PaintTitles() { }
    virtual void PaintWalls() { }
    bool AxisIsDrawn(const TCustomChartAxis* axis) const;

    // What the series see of the chart.
    TCustomAxisPanel* AxisPanel() override { return this; }
    TCustomChartPanel& Panel() override { return *this; }
    TCustomChartAxis* AxisOnSide(bool horizontal, bool farSide) const override;
    const TChartLegend* MarksLegend() const override { return nullptr; }

    // What the axes see of the chart's series.
    double SeriesExtreme(
        const TCustomChartAxis* axis, bool wantMinimum, bool alongX) const override;
    bool HasActiveSeriesOn(const TCustomChartAxis* axis) const override;
    bool HasDateTimeValuesOn(const TCustomChartAxis* axis) const override;
    bool PointLabelsRunAlong(const TCustomChartAxis* axis) const override;
    std::vector<TAxisPointLabel> PointLabelsOn(const TCustomChartAxis* axis) override;
    QString PointLabelText(const TAxisPointLabel& label, bool markText) const override;
    int WidestPointText(bool markText) const override;
    int WallSizeFor(const TCustomChartAxis* axis) const override;
    int CrossWallSize(const TCustomChartAxis* axis) const override;

private:
    std::vector<std::unique_ptr<TChartSeries>>::iterator FindOwned(const TChartSeries* series);
    void PaintAxes();
    void PaintAllSeries();
    TColor FreeSeriesColor() const;

    std::vector<std::unique_ptr<TChartSeries>> fSeries;
    std::unique_ptr<TChartAxis> fBottomAxis;
    std::unique_ptr<TChartAxis> fTopAxis;
    std::unique_ptr<TChartAxis> fLeftAxis;
    std::unique_ptr<TChartAxis> fRightAxis;
    std::unique_ptr<TChartDepthAxis> fDepthAxis;
    // The axes above in layout and drawing order (not owning).
    std::vector<TCustomChartAxis*> fAxes;
    bool fAxisVisible = true;
    bool fClipPoints = true;
    bool fView3DWalls = true;
    bool fAxisBehind = true;
    int fPage = 1;
    int fMaxPointsPerPage = 0;
    bool fScaleLastPage = true;
};
