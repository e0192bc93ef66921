#pragma once
#include "chart/chart_brush.h"
#include "chart/chart_pen.h"

class TChartSeries;

enum TSeriesPointerStyle {
    psRectangle,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
    psSmallDot
};

// The marker drawn at each point of a series. HorizSize and VertSize are
// half extents in pixels, at least 1.
class TSeriesPointer {
public:
    explicit TSeriesPointer(TChartSeries* series);
    TSeriesPointer(const TSeriesPointer&) = delete;
    TSeriesPointer& operator=(const TSeriesPointer&) = delete;

    TChartSeries* ParentSeries() const { return fSeries; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TSeriesPointerStyle Style() const { return fStyle; }
    void SetStyle(TSeriesPointerStyle value);
    int HorizSize() const { return fHorizSize; }
    // Raises ChartException below 1.
    void SetHorizSize(int value);
    int VertSize() const { return fVertSize; }
    // Raises ChartException below 1.
    void SetVertSize(int value);
    bool InflateMargins() const { return fInflateMargins; }
    void SetInflateMargins(bool value);
    TChartPen& Pen() { return fPen; }
    TChartBrush& Brush() { return fBrush; }
    bool Draw3D() const { return fDraw3D; }
    void SetDraw3D(bool value);
    bool Dark3D() const { return fDark3D; }
    void SetDark3D(bool value);

private:
    void Repaint();

    TChartSeries* fSeries;
    bool fVisible = true;
    TSeriesPointerStyle fStyle = psRectangle;
    int fHorizSize = 4;
    int fVertSize = 4;
    bool fInflateMargins = true;
    TChartPen fPen;
    TChartBrush fBrush;
    bool fDraw3D = true;
    bool fDark3D = true;
};
