#pragma once
#include "chart/chart_panel_extended.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TChartSeries;
class TCustomChartAxis;
class TChartAxis;
class TChartDepthAxis;

// Adds the series list, the axis list and the painting sequence. The list
// order of the series is their drawing order; the axes are laid out and
// drawn in the order bottom, top, left, right, depth.
class TCustomAxisPanel : public TCustomChartPanelExtended {
public:
    explicit TCustomAxisPanel(QWidget* parent = nullptr);
    ~TCustomAxisPanel() override;

    // Series list. Adding a series already in the list does nothing; a series
    // with colour clDefault gets a free palette colour; the panel becomes its
    // parent and owns it. Removing a series hands it back to the caller.
    void AddSeries(TChartSeries* series);
    void RemoveSeries(TChartSeries* series);
    int SeriesCount() const { return static_cast<int>(fSeries.size()); }
    TChartSeries* Series(int index) const { return fSeries.at(static_cast<std::size_t>(index)); }
    const std::vector<TChartSeries*>& SeriesList() const { return fSeries; }
    int CountActiveSeries() const;
    TChartSeries* FindSeries(const QString& name) const;
    // True when no series has the colour and it differs from the panel
    // colour and (with checkBackground) the back wall colour.
    virtual bool IsFreeSeriesColor(TColor color, bool checkBackground) const;
    virtual TColor BackWallColor() const { return clDefault; }

    TChartAxis* BottomAxis() const { return fBottomAxis; }
    TChartAxis* TopAxis() const { return fTopAxis; }
    TChartAxis* LeftAxis() const { return fLeftAxis; }
    TChartAxis* RightAxis() const { return fRightAxis; }
    TChartDepthAxis* DepthAxis() const { return fDepthAxis; }
    const std::vector<TCustomChartAxis*>& AxisList() const { return fAxes; }

    bool AxisVisible() const { return fAxisVisible; }
    void SetAxisVisible(bool value);
    bool ClipPoints() const { return fClipPoints; }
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
    virtual int WallSizeFor(const TCustomChartAxis* axis) const;
    virtual void PaintTitles() {}
    virtual void PaintWalls() {}
    bool AxisIsDrawn(const TCustomChartAxis* axis) const;
    // The smallest or largest X or Y value of the series counted for an axis.
    double SeriesExtreme(const TCustomChartAxis* axis, bool wantMinimum, bool alongX) const;
    bool HasActiveSeriesOn(const TCustomChartAxis* axis) const;

private:
    void PaintAxes();
    void PaintAllSeries();
    TColor FreeSeriesColor() const;

    std::vector<TChartSeries*> fSeries;
    std::vector<TCustomChartAxis*> fAxes;
    TChartAxis* fBottomAxis = nullptr;
    TChartAxis* fTopAxis = nullptr;
    TChartAxis* fLeftAxis = nullptr;
    TChartAxis* fRightAxis = nullptr;
    TChartDepthAxis* fDepthAxis = nullptr;
    bool fAxisVisible = true;
    bool fClipPoints = true;
    bool fView3DWalls = true;
    bool fAxisBehind = true;
    int fPage = 1;
    int fMaxPointsPerPage = 0;
    bool fScaleLastPage = true;
};
