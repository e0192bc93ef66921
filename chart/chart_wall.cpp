#include "chart/chart_wall.h"

#include "chart/chart_panel.h"

TChartWall::TChartWall(TCustomChartPanel* chart)
    : fChart(chart)
    , fBrush(chart->ChangeNotifier())
    , fPen(chart->ChangeNotifier())
{ }

void TChartWall::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        fChart->RequestRepaint();
}

void TChartWall::SetDark3D(bool value)
{
    if (StoreChanged(fDark3D, value))
        fChart->RequestRepaint();
}

void TChartWall::SetSize(int value)
{
    if (StoreChanged(fSize, value))
        fChart->RequestRepaint();
}

void TChartWall::PrepareCanvas() const
{
    TChartCanvas3D* canvas = fChart->Canvas();
    canvas->ApplyChartPen(fPen);
    TCanvasBrush& brush = canvas->Brush();
    if (!fBrush.Bitmap().isNull()) {
        brush.Bitmap = fBrush.Bitmap();
        return;
    }
    brush.Bitmap = QImage();
    if (fColor == clDefault && fBrush.Style() == bsSolid) {
        brush.Style = bsClear;
        return;
    }
    // A hatched brush in the colour of its own background would vanish: the
    // hatch lines then turn white on black or black otherwise.
    TColor color = fColor;
    if (fBrush.Style() != bsSolid && color == fBrush.Color())
        color = fBrush.Color() == clBlack ? clWhite : clBlack;
    brush.Color = color;
    brush.Style = fBrush.Style();
    if (fBrush.Style() != bsSolid) {
        canvas->SetBackMode(OPAQUE);
        canvas->SetBackColor(fBrush.Color());
    } else {
        canvas->SetBackMode(TRANSPARENT);
    }
}
