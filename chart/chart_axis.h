#pragma once
#include "chart/axis_host.h"
#include "chart/axis_title.h"
#include "chart/change_notifier.h"
#include "chart/chart_font.h"
#include "chart/chart_panel.h"
#include "chart/chart_pen.h"
#include "chart/chart_types.h"
#include "chart/scale_map.h"

#include <QString>

#include <vector>

enum TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText };

// Margins in pixels at the two ends of an axis, as a rectangle of four counts.
struct TAxisMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// One axis of a chart: its properties (with their validations) in front of
// three parts. The scale map (ScaleMap, scale_map.h) maps values to pixels;
// the tick engine (tick_engine.h) gives the label step, label values and
// minor ticks as numbers; the painter (axis_drawing.cpp) draws the title,
// line, labels, ticks and grid from the two. What the axis needs of the
// chart's series it asks its TAxisHost. The working state (scale, pixels,
// positions, tick list) is recomputed at every paint.
class TCustomChartAxis : public TChangeNotifier {
public:
    TCustomChartAxis(
        TAxisHost* host, bool horizontal, bool farSide, bool depth, int defaultTitleAngle);
    virtual ~TCustomChartAxis();
    TCustomChartAxis(const TCustomChartAxis&) = delete;
    TCustomChartAxis& operator=(const TCustomChartAxis&) = delete;

    TAxisHost* Host() const { return fHost; }
    bool IsHorizontal() const { return fHorizontal; }
    bool IsFarSide() const { return fFarSide; }
    bool IsDepth() const { return fDepth; }

    bool Automatic() const { return fAutomatic; }
    void SetAutomatic(bool value);
    bool AutomaticMaximum() const { return fAutomaticMaximum; }
    void SetAutomaticMaximum(bool value);
    bool AutomaticMinimum() const { return fAutomaticMinimum; }
    void SetAutomaticMinimum(bool value);
    double Maximum() const { return fMaximum; }
    void SetMaximum(double value);
    double Minimum() const { return fMinimum; }
    void SetMinimum(double value);
    // Both ends at once (checked as a pair).
    void SetMinMax(double minimum, double maximum);
    double Increment() const { return fIncrement; }
    void SetIncrement(double value);
    bool Logarithmic() const { return fLogarithmic; }
    void SetLogarithmic(bool value);
    int LogarithmicBase() const { return fLogarithmicBase; }
    void SetLogarithmicBase(int value);
    bool Inverted() const { return fInverted; }
    void SetInverted(bool value);
    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    bool Labels() const { return fLabels; }
    void SetLabels(bool value);
    TAxisLabelStyle LabelStyle() const { return fLabelStyle; }
    void SetLabelStyle(TAxisLabelStyle value);
    QString AxisValuesFormat() const { return fAxisValuesFormat; }
    void SetAxisValuesFormat(const QString& value);
    TChartFont& LabelsFont() { return fLabelsFont; }
    const TChartFont& LabelsFont() const { return fLabelsFont; }
    int LabelsAngle() const { return fLabelsAngle; }
    void SetLabelsAngle(int value);
    int LabelsSeparation() const { return fLabelsSeparation; }
    void SetLabelsSeparation(int value);
    int LabelsSize() const { return fLabelsSize; }
    void SetLabelsSize(int value);
    bool LabelsOnAxis() const { return fLabelsOnAxis; }
    void SetLabelsOnAxis(bool value);
    bool LabelsMultiLine() const { return fLabelsMultiLine; }
    void SetLabelsMultiLine(bool value);
    bool RoundFirstLabel() const { return fRoundFirstLabel; }
    void SetRoundFirstLabel(bool value);
    int TickLength() const { return fTickLength; }
    void SetTickLength(int value);
    int TickInnerLength() const { return fTickInnerLength; }
    void SetTickInnerLength(int value);
    int MinorTickLength() const { return fMinorTickLength; }
    void SetMinorTickLength(int value);
    int MinorTickCount() const { return fMinorTickCount; }
    void SetMinorTickCount(int value);
    bool TickOnLabelsOnly() const { return fTickOnLabelsOnly; }
    void SetTickOnLabelsOnly(bool value);
    bool GridCentered() const { return fGridCentered; }
    void SetGridCentered(bool value);
    int TitleSize() const { return fTitleSize; }
    void SetTitleSize(int value);
    double StartPosition() const { return fStartPosition; }
    void SetStartPosition(double value);
    double EndPosition() const { return fEndPosition; }
    void SetEndPosition(double value);
    double PositionPercent() const { return fPositionPercent; }
    void SetPositionPercent(double value);
    TChartAxisTitle& Title() { return fTitle; }
    const TChartAxisTitle& Title() const { return fTitle; }
    QString DateTimeFormat() const { return fDateTimeFormat; }
    void SetDateTimeFormat(const QString& value);
    bool ExactDateTime() const { return fExactDateTime; }
    void SetExactDateTime(bool value);

    TChartAxisPen& Axis() { return fAxisPen; }
    TDarkGrayPen& Ticks() { return fTicksPen; }
    TDarkGrayPen& TicksInner() { return fTicksInnerPen; }
    TDarkGrayPen& MinorTicks() { return fMinorTicksPen; }
    TDottedGrayPen& Grid() { return fGridPen; }
    TDottedGrayPen& MinorGrid() { return fMinorGridPen; }

    // The scale and pixel ends of the last layout, as a mapping.
    const ScaleMap& Scale() const { return fScale; }
    double ScaleMin() const { return fScale.Min(); }
    double ScaleMax() const { return fScale.Max(); }
    double ScaleRange() const { return fScale.Range(); }
    int PixelStart() const { return fScale.PixelStart(); }
    int PixelEnd() const { return fScale.PixelEnd(); }
    int PixelLength() const { return fScale.PixelLength(); }
    int PixelCenter() const { return fScale.PixelCenter(); }
    int AxisLinePos() const { return fAxisLinePos; }
    int LabelsPos() const { return fLabelsPos; }
    int TitlePos() const { return fTitlePos; }
    // Major tick positions collected while the labels are drawn, in
    // generation order; at most MaxTicks are kept.
    const std::vector<int>& TickPositions() const { return fTicks; }
    static constexpr int MaxTicks = 2000;

    // Scale and mapping.
    void RecalcScale();
    void PlaceAxisPixels();
    void ApplyMarginsToScale(const TAxisMargins& margins);
    int ValueToPixel(double value) const { return fScale.ValueToPixel(value); }
    double PixelToValue(int pixel) const { return fScale.PixelToValue(pixel); }

    // Layout and drawing.
    void ReserveAxisSpace(TRect& rect, bool inflate);
    double ComputeLabelStep();
    QString FormatAxisLabel(double value) const;
    TAxisLabelStyle ResolveLabelStyle() const;
    void DrawAxis();

    void Repaint();
    void Changed() override { Repaint(); }

protected:
    TCustomChartPanel& Panel() const { return fHost->Panel(); }
    void SetScaleEnds(double minimum, double maximum);
    void SetPixels(int start, int end);
    int ShiftByPositionPercent(int coordinate, const TRect& rect) const;
    int TickSize() const;
    int TitleRoom();
    int LabelsRoom();
    int WidestValueLabel();
    int LabelWidth(double value);
    int LabelHeight(double value);
    void AddTick(int pixel);
    void DrawLinearLabels(double step);
    void DrawLogarithmicLabels();
    void DrawSeriesLabels(TAxisLabelStyle style);
    void EmitValueLabel(double value);
    void DrawLabelText(int pixel, const QString& text);
    void DrawTitle();
    void DrawAxisLine();
    void DrawTicksAndGrid();
    void DrawMinorTicks();
    bool HasDateTimeValues() const;

    TAxisHost* fHost;
    const bool fHorizontal;
    const bool fFarSide;
    const bool fDepth;

    bool fAutomatic = true;
    bool fAutomaticMaximum = true;
    bool fAutomaticMinimum = true;
    double fMaximum = 0;
    double fMinimum = 0;
    double fIncrement = 0;
    bool fLogarithmic = false;
    int fLogarithmicBase = 10;
    bool fInverted = false;
    bool fVisible = true;
    bool fLabels = true;
    TAxisLabelStyle fLabelStyle = talAuto;
    QString fAxisValuesFormat = QStringLiteral("#,##0.###");
    TChartFont fLabelsFont;
    int fLabelsAngle = 0;
    int fLabelsSeparation = 10;
    int fLabelsSize = 0;
    bool fLabelsOnAxis = true;
    bool fLabelsMultiLine = false;
    bool fRoundFirstLabel = true;
    int fTickLength = 4;
    int fTickInnerLength = 0;
    int fMinorTickLength = 2;
    int fMinorTickCount = 3;
    bool fTickOnLabelsOnly = true;
    bool fGridCentered = false;
    int fTitleSize = 0;
    double fStartPosition = 0;
    double fEndPosition = 100;
    double fPositionPercent = 0;
    TChartAxisTitle fTitle;
    QString fDateTimeFormat;
    bool fExactDateTime = true;

    TChartAxisPen fAxisPen;
    TDarkGrayPen fTicksPen;
    TDarkGrayPen fTicksInnerPen;
    TDarkGrayPen fMinorTicksPen;
    TDottedGrayPen fGridPen;
    TDottedGrayPen fMinorGridPen;

    ScaleMap fScale;
    int fAxisLinePos = 0;
    int fLabelsPos = 0;
    int fTitlePos = 0;
    std::vector<int> fTicks;
};

// A plotting axis (bottom, top, left, right).
class TChartAxis : public TCustomChartAxis {
public:
    using TCustomChartAxis::TCustomChartAxis;
};

// The depth axis: invisible, used only in 3D.
class TChartDepthAxis : public TCustomChartAxis {
public:
    explicit TChartDepthAxis(TAxisHost* host);
};
