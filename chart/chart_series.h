#pragma once
#include "chart/change_notifier.h"
#include "chart/chart_types.h"
#include "chart/series_host.h"
#include "chart/series_marks.h"
#include "chart/value_list.h"

#include <Qt>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCustomChartAxis;

enum THorizAxis { aTopAxis, aBottomAxis, aBothHorizAxis };
enum TVertAxis { aLeftAxis, aRightAxis, aBothVertAxis };

// Base of all series: a named set of points (parallel X, Y, colour and label
// lists) shown on a chart in one style. Data changes only request a repaint
// of the chart; nothing is drawn until the next paint.
class TChartSeries : public TChangeNotifier {
public:
    TChartSeries();
    virtual ~TChartSeries();
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    QString Name() const { return fName; }
    void SetName(const QString& value) { fName = value; }

    bool Active() const { return fActive; }
    void SetActive(bool value);
    TColor SeriesColor() const { return fSeriesColor; }
    void SetSeriesColor(TColor value);
    bool ColorEachPoint() const { return fColorEachPoint; }
    void SetColorEachPoint(bool value);
    THorizAxis HorizAxis() const { return fHorizAxis; }
    void SetHorizAxis(THorizAxis value);
    TVertAxis VertAxis() const { return fVertAxis; }
    void SetVertAxis(TVertAxis value);
    TSeriesMarks& Marks() { return *fMarks; }
    TChartValueList& XValues() { return *fXValues; }
    const TChartValueList& XValues() const { return *fXValues; }
    TChartValueList& YValues() { return *fYValues; }
    const TChartValueList& YValues() const { return *fYValues; }
    QString ValueFormat() const { return fValueFormat; }
    void SetValueFormat(const QString& value);
    QString PercentFormat() const { return fPercentFormat; }
    void SetPercentFormat(const QString& value);
    bool ShowInLegend() const { return fShowInLegend; }
    void SetShowInLegend(bool value);
    QString Title() const { return fTitle; }
    void SetTitle(const QString& value);
    Qt::CursorShape Cursor() const { return fCursor; }
    void SetCursor(Qt::CursorShape value) { fCursor = value; }

    // The chart the series is attached to (not owned). Setting it removes
    // the series from its old chart and adds it to the new one, which then
    // owns it.
    TCustomAxisPanel* ParentChart() const { return fHost ? fHost->AxisPanel() : nullptr; }
    void SetParentChart(TSeriesHost* chart);
    // Called by the chart's series list only.
    void AttachToChart(TSeriesHost* chart) { fHost = chart; }

    // The axes the series resolves to (its bottom/left choice for "both").
    TCustomChartAxis* GetHorizAxis() const;
    TCustomChartAxis* GetVertAxis() const;

    std::function<bool(TChartSeries&)> OnBeforeAdd;
    std::function<void(TChartSeries&, int)> OnAfterAdd;
    std::function<void(TChartSeries&)> OnClearValues;
    std::function<void(TChartSeries&, int, QString&)> OnGetMarkText;
    std::function<void(TChartSeries&)> BeforeDrawValues;
    std::function<void(TChartSeries&)> AfterDrawValues;
    std::function<void(TChartSeries&, int)> OnClick;
    std::function<void(TChartSeries&, int)> OnDblClick;

    int Count() const { return fXValues->Count(); }
    virtual void EmptyLists();
    virtual void PaintAllPoints() { }
    virtual void PlaceMark(TSeriesMarkPosition& position);
    virtual void PaintPoint(int index);
    virtual TColor PointColor(int index) const;
    virtual QString PointLabel(int index) const;
    virtual double PointX(int index) const { return fXValues->ValueAt(index); }
    virtual double PointY(int index) const { return fYValues->ValueAt(index); }
    virtual void NotifyPointAdded(int index);
    // Insert a point (X order rule of the X list) and return its index, or
    // -1 when OnBeforeAdd refuses it.
    virtual int AddPoint(double x, double y, const QString& label, TColor color);
    virtual bool IsOnAxis(const TCustomChartAxis* axis) const;
    virtual void ClearPoints();
    virtual double HighestX() { return fXValues->Highest(); }
    virtual double HighestY() { return fYValues->Highest(); }
    virtual double LowestX() { return fXValues->Lowest(); }
    virtual double LowestY() { return fYValues->Lowest(); }
    virtual int PointPixelX(int index) const;
    virtual int PointPixelY(int index) const;
    virtual double MarkValue(int index) const { return PointY(index); }
    virtual void HorizontalMargins(int& left, int& right);
    virtual void VerticalMargins(int& top, int& bottom);
    virtual bool UsesAxes() const { return true; }
    // Whether the Y values are the mandatory ones (labels run along the horizontal axis).
    virtual bool YMandatory() const { return true; }

    // Drawing (one series as a unit: visible range, clip, points, marks).
    virtual void PaintSeries();
    virtual void FindVisibleRange() { }
    QString MarkText(int index) const;
    int FirstVisible() const { return fFirstVisible; }
    int LastVisible() const { return fLastVisible; }
    // Called by the chart before it draws (depth positions are 0 in 2D).
    void PrepareForChartPaint();

    void Repaint();
    void Changed() override { Repaint(); }

protected:
    TSeriesHost* Host() const { return fHost; }
    // The marks of the visible points, each in its box with its arrow.
    void PaintMarks();

    int fFirstVisible = -1;
    int fLastVisible = -1;
    int fDepthStart = 0;
    int fDepthEnd = 0;

private:
    QString fName;
    bool fActive = true;
    TColor fSeriesColor = clDefault;
    bool fColorEachPoint = false;
    THorizAxis fHorizAxis = aBottomAxis;
    TVertAxis fVertAxis = aLeftAxis;
    std::unique_ptr<TSeriesMarks> fMarks;
    std::vector<TChartValueList*> fValuesLists;
    std::unique_ptr<TChartValueList> fXValues;
    std::unique_ptr<TChartValueList> fYValues;
    QString fValueFormat = QStringLiteral("#,##0.###");
    QString fPercentFormat = QStringLiteral("##0.## %");
    bool fShowInLegend = true;
    QString fTitle;
    Qt::CursorShape fCursor = Qt::ArrowCursor;
    TSeriesHost* fHost = nullptr;
    std::vector<TColor> fColors;
    std::vector<QString> fLabels; // an empty text stands for no label
};

// The chart's default palette colour for an index (free series colours and
// ColorEachPoint).
TColor PaletteColor(int index);
int PaletteSize();
