#pragma once
#include "chart/chart_brush.h"
#include "chart/chart_pen.h"
#include "chart/chart_types.h"

class TCustomChartPanel;

// A wall of the chart (back, left or bottom). In 2D only the back wall is
// drawn: an outline of the chart rectangle with the wall pen.
class TChartWall {
public:
    explicit TChartWall(TCustomChartPanel* chart);
    TChartWall(const TChartWall&) = delete;
    TChartWall& operator=(const TChartWall&) = delete;

    TChartBrush& Brush() { return fBrush; }
    const TChartBrush& Brush() const { return fBrush; }
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    bool Dark3D() const { return fDark3D; }
    void SetDark3D(bool value);
    TChartPen& Pen() { return fPen; }
    const TChartPen& Pen() const { return fPen; }
    int Size() const { return fSize; }
    void SetSize(int value);

    // Canvas pen from the wall pen, canvas brush from colour and brush.
    void PrepareCanvas() const;

private:
    TCustomChartPanel* fChart;
    TChartBrush fBrush;
    TColor fColor = clDefault;
    bool fDark3D = true;
    TChartPen fPen;
    int fSize = 0;
};
