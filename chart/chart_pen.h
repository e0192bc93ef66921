#pragma once
#include "chart/chart_types.h"

#include <functional>

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmXor, pmNotXor, pmNot, pmMask, pmMerge };

// A pen of the chart: colour, width, style and mode, plus Visible and
// SmallDots. Every change of a value calls OnChange (its owner's repaint
// request).
class TChartPen {
public:
    TChartPen() = default;
    explicit TChartPen(std::function<void()> onChange)
        : fOnChange(std::move(onChange))
    { }
    TChartPen(const TChartPen&) = delete;
    TChartPen& operator=(const TChartPen&) = delete;
    virtual ~TChartPen() = default;

    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    int Width() const { return fWidth; }
    void SetWidth(int value);
    TPenStyle Style() const { return fStyle; }
    void SetStyle(TPenStyle value);
    TPenMode Mode() const { return fMode; }
    void SetMode(TPenMode value);
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    bool SmallDots() const { return fSmallDots; }
    void SetSmallDots(bool value);

    // Copies every value (one change notification when anything differs).
    void Assign(const TChartPen& other);
    void SetOnChange(std::function<void()> onChange) { fOnChange = std::move(onChange); }

protected:
    void Changed();

    TColor fColor = clBlack;
    int fWidth = 1;
    TPenStyle fStyle = psSolid;
    TPenMode fMode = pmCopy;
    bool fVisible = true;
    bool fSmallDots = false;

private:
    std::function<void()> fOnChange;
};

// A pen hidden by default (title frames).
class TChartHiddenPen : public TChartPen {
public:
    explicit TChartHiddenPen(std::function<void()> onChange = {});
};

// Grey dotted pen (axis grid).
class TDottedGrayPen : public TChartPen {
public:
    explicit TDottedGrayPen(std::function<void()> onChange = {});
};

// Grey solid pen (ticks).
class TDarkGrayPen : public TChartPen {
public:
    explicit TDarkGrayPen(std::function<void()> onChange = {});
};

// Two-pixel pen (axis line).
class TChartAxisPen : public TChartPen {
public:
    explicit TChartAxisPen(std::function<void()> onChange = {});
};

// White pen (mark arrows).
class TChartArrowPen : public TChartPen {
public:
    explicit TChartArrowPen(std::function<void()> onChange = {});
};
