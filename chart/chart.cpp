#include "chart/chart.h"

#include "chart/chart_axis.h"

TCustomChart::TCustomChart(QWidget* parent)
    : TCustomAxisPanel(parent)
    , fTitle(std::make_unique<TChartTitle>(this))
    , fFoot(std::make_unique<TChartTitle>(this))
    , fBackWall(std::make_unique<TChartWall>(this))
    , fLeftWall(std::make_unique<TChartWall>(this))
    , fLegend(std::make_unique<TChartLegend>(this))
    , fBottomWall(std::make_unique<TChartWall>(this))
{
    fBackWall->Brush().SetStyle(bsClear);
    fLeftWall->SetColor(0x0080FFFF);
    fBottomWall->SetColor(clWhite);
}

TCustomChart::~TCustomChart() = default;

TColor TCustomChart::BackColor() const
{
    return fBackWall->Color();
}

// Writing the back colour also fills the back wall: its brush turns solid.
void TCustomChart::SetBackColor(TColor value)
{
    fBackWall->SetColor(value);
    fBackWall->Brush().SetStyle(bsSolid);
}

TChartPen& TCustomChart::Frame()
{
    return fBackWall->Pen();
}

void TCustomChart::SetBackImageInside(bool value)
{
    if (StoreChanged(fBackImageInside, value))
        RequestRepaint();
}

TColor TCustomChart::BackWallColor() const
{
    return fBackWall->Color();
}

int TCustomChart::WallSizeFor(const TCustomChartAxis* axis) const
{
    if (!View3D() || !View3DWalls())
        return 0;
    if (axis == LeftAxis())
        return fLeftWall->Size();
    if (axis == BottomAxis())
        return fBottomWall->Size();
    return 0;
}

// With the legend hidden (or no active series) the title, then the foot.
// A visible legend is not drawn by this engine and takes no room.
void TCustomChart::PaintTitles()
{
    TChartCanvas3D* canvas = Canvas();
    canvas->FrontPlaneBegin();
    if (fTitle->Visible())
        fTitle->DrawTitle(true);
    if (fFoot->Visible())
        fFoot->DrawTitle(false);
    canvas->FrontPlaneEnd();
}

// The back wall outlines the chart rectangle's own edge pixels: the right
// and bottom coordinates are taken one further because DrawFrameRect
// excludes them.
void TCustomChart::PaintWalls()
{
    fBackWall->PrepareCanvas();
    const TRect& r = ChartRect();
    Canvas()->DrawFrameRect(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
    if (!BackImage().isNull() && fBackImageInside) {
        TRect inside = r;
        if (fBackWall->Pen().Visible()) {
            ++inside.Top;
            --inside.Bottom;
        }
        DrawPictureInRect(inside);
    }
}

void TCustomChart::DrawBackImage(const TRect& rect)
{
    if (!fBackImageInside)
        TCustomChartPanelExtended::DrawBackImage(rect);
}
