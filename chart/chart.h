#pragma once
#include "chart/axis_panel.h"
#include "chart/chart_legend.h"
#include "chart/chart_title.h"
#include "chart/chart_wall.h"

#include <memory>

// Adds the title, foot, legend and walls, and the chart-level layout steps.
class TCustomChart : public TCustomAxisPanel {
public:
    explicit TCustomChart(QWidget* parent = nullptr);
    ~TCustomChart() override;

    TChartTitle& Title() { return *fTitle; }
    TChartTitle& Foot() { return *fFoot; }
    TChartWall& BackWall() { return *fBackWall; }
    TChartWall& LeftWall() { return *fLeftWall; }
    TChartWall& BottomWall() { return *fBottomWall; }
    TChartLegend& Legend() { return *fLegend; }
    const TChartLegend* MarksLegend() const override { return fLegend.get(); }

    // The back wall's colour; writing it also makes the back wall brush solid.
    TColor BackColor() const;
    void SetBackColor(TColor value);
    // The back wall's pen.
    TChartPen& Frame();
    bool BackImageInside() const { return fBackImageInside; }
    void SetBackImageInside(bool value);

    TColor BackWallColor() const override;
    int WallSizeFor(const TCustomChartAxis* axis) const override;
    void PaintTitles() override;
    void PaintWalls() override;
    void DrawBackImage(const TRect& rect) override;

private:
    std::unique_ptr<TChartTitle> fTitle;
    std::unique_ptr<TChartTitle> fFoot;
    std::unique_ptr<TChartWall> fBackWall;
    std::unique_ptr<TChartWall> fLeftWall;
    std::unique_ptr<TChartLegend> fLegend;
    std::unique_ptr<TChartWall> fBottomWall;
    bool fBackImageInside = false;
};

// The concrete chart control placed on a window.
class TChart : public TCustomChart {
public:
    explicit TChart(QWidget* parent = nullptr)
        : TCustomChart(parent)
    { }
};
