#pragma once
#include "chart/change_notifier.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "chart/chart_types.h"

#include <optional>
#include <vector>

enum TSeriesMarksStyle {
    smsValue,
    smsPercent,
    smsLabel,
    smsLabelPercent,
    smsLabelValue,
    smsLegend,
    smsPercentTotal,
    smsLabelPercentTotal,
    smsXValue
};

// Placement of one mark, in pixels.
struct TSeriesMarkPosition {
    TPoint AnchorPoint;
    TPoint ArrowTip;
    TPoint BoxLeftTop;
    int BoxWidth = 0;
    int BoxHeight = 0;
    bool IsCustomPlacement = false;
};

// The stored placement per point index (nothing until first used).
class TSeriesMarksPositions {
public:
    // The stored placement of a point, or nullptr.
    TSeriesMarkPosition* Position(int index);
    void Store(int index, const TSeriesMarkPosition& position);
    void Clear() { fPositions.clear(); }
    int Count() const { return static_cast<int>(fPositions.size()); }

private:
    std::vector<std::optional<TSeriesMarkPosition>> fPositions;
};

// The text boxes of a series at its points.
class TSeriesMarks {
public:
    explicit TSeriesMarks(TChangeNotifier* notifier);
    TSeriesMarks(const TSeriesMarks&) = delete;
    TSeriesMarks& operator=(const TSeriesMarks&) = delete;

    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TSeriesMarksStyle Style() const { return fStyle; }
    void SetStyle(TSeriesMarksStyle value);
    int ArrowLength() const { return fArrowLength; }
    void SetArrowLength(int value);
    TChartArrowPen& Arrow() { return fArrow; }
    TChartPen& Frame() { return fFrame; }
    TColor BackColor() const { return fBackColor; }
    void SetBackColor(TColor value);
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool value);
    bool Clip() const { return fClip; }
    void SetClip(bool value);
    TChartFont& Font() { return fFont; }
    TSeriesMarksPositions& Positions() { return fPositions; }

private:
    void Repaint();

    TChangeNotifier* fNotifier;
    bool fVisible = false;
    TSeriesMarksStyle fStyle = smsLabel;
    int fArrowLength = 8;
    TChartArrowPen fArrow;
    TChartPen fFrame;
    TColor fBackColor = RGBColor(255, 255, 128);
    bool fTransparent = false;
    bool fClip = false;
    TChartFont fFont;
    TSeriesMarksPositions fPositions;
};
