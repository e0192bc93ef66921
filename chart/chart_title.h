#pragma once
#include "chart/chart_brush.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "chart/chart_types.h"

#include <QStringList>

class TCustomChartPanel;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Base of every chart element with a font: the default chart font (Arial,
// 8 pt, black) and a back reference to the chart, which it notifies on change.
class TChartFontObject {
public:
    explicit TChartFontObject(TCustomChartPanel* chart);
    virtual ~TChartFontObject() = default;
    TChartFontObject(const TChartFontObject&) = delete;
    TChartFontObject& operator=(const TChartFontObject&) = delete;

    TChartFont& Font() { return fFont; }
    const TChartFont& Font() const { return fFont; }
    TCustomChartPanel* ParentChart() const { return fChart; }

protected:
    void Repaint();

private:
    TCustomChartPanel* fChart;
    TChartFont fFont;
};

// The title (top) or foot (bottom) text block. Drawing it moves the chart
// rectangle's top or bottom edge by its lines and a gap of 5 pixels.
class TChartTitle : public TChartFontObject {
public:
    explicit TChartTitle(TCustomChartPanel* chart);

    const QStringList& Text() const { return fText; }
    void SetText(const QStringList& value);
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    TChartBrush& Brush() { return fBrush; }
    TChartHiddenPen& Frame() { return fFrame; }
    bool AdjustFrame() const { return fAdjustFrame; }
    void SetAdjustFrame(bool value);

    // Draw in top mode (title) or bottom mode (foot) at the chart's current
    // chart rectangle, and move that rectangle's edge.
    void DrawTitle(bool topMode);

private:
    void PrepareBrush();
    bool FrameShown() const;
    void DrawLines(const TRect& band, bool topMode, int lineHeight, int wWidth);

    QStringList fText;
    bool fVisible = true;
    TAlignment fAlignment = taCenter;
    TColor fColor = clDefault;
    TChartBrush fBrush;
    TChartHiddenPen fFrame;
    bool fAdjustFrame = true;
    TRect fTitleRect;
};
