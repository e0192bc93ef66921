#include "chart/chart_title.h"

#include "chart/chart_panel.h"

#include <algorithm>

TChartFontObject::TChartFontObject(TCustomChartPanel* chart)
    : fChart(chart)
{
    fFont.SetOnChange([this] { Repaint(); });
}

void TChartFontObject::Repaint()
{
    if (fChart)
        fChart->RequestRepaint();
}

TChartTitle::TChartTitle(TCustomChartPanel* chart)
    : TChartFontObject(chart)
{
    Font().SetColor(clBlue);
    fBrush.SetOnChange([this] { Repaint(); });
    fFrame.SetOnChange([this] { Repaint(); });
}

void TChartTitle::SetText(const QStringList& value)
{
    if (StoreChanged(fText, value))
        Repaint();
}

void TChartTitle::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TChartTitle::SetAlignment(TAlignment value)
{
    if (StoreChanged(fAlignment, value))
        Repaint();
}

void TChartTitle::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        Repaint();
}

void TChartTitle::SetAdjustFrame(bool value)
{
    if (StoreChanged(fAdjustFrame, value))
        Repaint();
}

void TChartTitle::PrepareBrush()
{
    TChartCanvas3D* canvas = ParentChart()->Canvas();
    TCanvasBrush& brush = canvas->Brush();
    brush.Bitmap = fBrush.Bitmap();
    if (fColor == clDefault) {
        if (fBrush.Style() != bsSolid) {
            brush.Color = fBrush.Color();
            brush.Style = fBrush.Style();
            canvas->SetBackMode(TRANSPARENT);
        } else if (fBrush.Color() == clDefault) {
            brush.Style = bsClear;
        } else {
            SetColor(fBrush.Color());
            brush.Color = fColor;
            brush.Style = bsSolid;
        }
    } else if (fBrush.Style() != bsSolid) {
        brush.Color = fBrush.Color();
        brush.Style = fBrush.Style();
        canvas->SetBackMode(OPAQUE);
        canvas->SetBackColor(fColor);
    } else {
        brush.Color = fColor;
        brush.Style = bsSolid;
    }
}

// The frame counts as shown when it is visible and its colour is chosen.
bool TChartTitle::FrameShown() const
{
    return fFrame.Visible() && fFrame.Color() != clDefault;
}

void TChartTitle::DrawTitle(bool topMode)
{
    TCustomChartPanel* chart = ParentChart();
    TChartCanvas3D* canvas = chart->Canvas();
    chart->ApplyFont(Font());
    const int lineHeight = canvas->LineHeight();
    PrepareBrush();
    const bool frameShown = FrameShown();
    const int frame = frameShown ? fFrame.Width() : 0;
    TRect chartRect = chart->ChartRect();
    TRect band {chartRect.Left + frame, 0, chartRect.Right - frame, 0};
    if (topMode) {
        band.Top = chartRect.Top + frame;
        band.Bottom = band.Top - 5;
    } else {
        band.Bottom = chartRect.Bottom - frame;
        band.Top = band.Bottom + 5;
    }
    int penWidth = 0;
    if (frameShown) {
        canvas->ApplyChartPen(fFrame);
        penWidth = fFrame.Width();
    } else {
        canvas->Pen().Style = psClear;
    }
    const int lines = static_cast<int>(fText.size());
    fTitleRect = band;
    if (topMode)
        fTitleRect.Bottom = fTitleRect.Top + lines * lineHeight;
    else
        fTitleRect.Top = fTitleRect.Bottom - lines * lineHeight;
    fTitleRect = {fTitleRect.Left - penWidth, fTitleRect.Top - penWidth,
        fTitleRect.Right + penWidth, fTitleRect.Bottom + penWidth};
    const int wWidth = canvas->MeasureTextWidth(QStringLiteral("W"));
    if (frameShown || canvas->Brush().Style != bsClear) {
        if (fAdjustFrame) {
            int widest = 0;
            for (const QString& line : fText)
                widest = std::max(widest, canvas->MeasureTextWidth(line));
            const int d = widest + wWidth;
            if (fAlignment == taLeftJustify) {
                fTitleRect.Right = fTitleRect.Left + d;
            } else if (fAlignment == taRightJustify) {
                fTitleRect.Left = fTitleRect.Right - d;
            } else {
                const int c = (fTitleRect.Left + fTitleRect.Right) / 2;
                fTitleRect.Left = c - d / 2;
                fTitleRect.Right = c + d / 2;
            }
        }
        canvas->DrawFrameRect(fTitleRect);
    }
    canvas->SetBackMode(TRANSPARENT);
    DrawLines(band, topMode, lineHeight, wWidth);
    const int gap = lines > 0 ? lines * lineHeight + 5 : 0;
    if (topMode)
        chartRect.Top = band.Top + gap + (frameShown ? frame : 0);
    else
        chartRect.Bottom = band.Bottom - gap - (frameShown ? frame : 0);
    chart->SetChartRect(chartRect);
    chart->UpdateChartRectMetrics();
}

void TChartTitle::DrawLines(const TRect& band, bool topMode, int lineHeight, int wWidth)
{
    TChartCanvas3D* canvas = ParentChart()->Canvas();
    canvas->SetTextAlign(TA_LEFT | TA_TOP);
    const int lines = static_cast<int>(fText.size());
    for (int i = 0; i < lines; ++i) {
        const QString& line = fText[i];
        const int width = canvas->MeasureTextWidth(line);
        int x = (band.Left + band.Right) / 2 - width / 2;
        if (fAlignment == taLeftJustify)
            x = band.Left + wWidth / 2;
        else if (fAlignment == taRightJustify)
            x = band.Right - width - wWidth / 2;
        const int y = topMode ? band.Top + i * lineHeight : band.Bottom - (lines - i) * lineHeight;
        canvas->DrawText(x, y, line);
    }
}
