#include "chart/axis_side.h"
#include "chart/chart_axis.h"
#include "chart/chart_text.h"
#include "chart/tick_engine.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Where a block of text lines goes: the canvas alignment (the anchor's place
// in the text's own frame, which turns with the text), the anchor of the
// first line and the step from one line's anchor to the next.
struct TextBlock {
    unsigned Align = TA_LEFT | TA_TOP;
    TPoint First;
    TPoint LineStep;
};

// Rows: the angles 0, 90, 180 and 270; columns: bottom, top, left, right.
constexpr unsigned AlignTable[4][4] = {
    {TA_CENTER | TA_TOP, TA_CENTER | TA_BOTTOM, TA_RIGHT | TA_TOP, TA_LEFT | TA_TOP},
    {TA_RIGHT | TA_TOP, TA_LEFT | TA_TOP, TA_CENTER | TA_BOTTOM, TA_CENTER | TA_TOP},
    {TA_CENTER | TA_BOTTOM, TA_CENTER | TA_TOP, TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP},
    {TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP, TA_CENTER | TA_TOP, TA_CENTER | TA_BOTTOM},
};

// The row of a laid-out angle, or -1 for any other angle.
int AngleRow(int angle)
{
    return angle % 90 == 0 && angle >= 0 && angle < 360 ? angle / 90 : -1;
}

// The downward direction of a text turned counter-clockwise by angle
// degrees, length pixels long, on the screen (y down): (sin a, cos a).
TPoint DownOf(int angle, int length)
{
    switch (AngleRow(angle)) {
    case 0:
        return {0, length};
    case 1:
        return {length, 0};
    case 2:
        return {0, -length};
    case 3:
        return {-length, 0};
    default:
        break;
    }
    const double a = angle * std::numbers::pi / 180;
    return {RoundHalfEven(length * std::sin(a)), RoundHalfEven(length * std::cos(a))};
}

TPoint Offset(TPoint p, TPoint by, int times)
{
    return {p.X + by.X * times, p.Y + by.Y * times};
}

// Lines stacked along the axis (level text on a vertical axis, upright text
// on a horizontal one) are centred on the anchor: the first line's top lies
// h div 2 + round(h (n + 1) / 2) - h before it, which is h div 2 for one
// line. Lines stacked away from the axis start at the anchor, or end there
// when the anchor is at the text's bottom.
TextBlock PlaceTextBlock(AxisSide side, int angle, TPoint anchor, int lineHeight, int lines)
{
    const int row = AngleRow(angle);
    TextBlock block;
    block.Align = AlignTable[std::max(row, 0)][static_cast<int>(side)];
    block.LineStep = DownOf(angle, lineHeight);
    const bool upright = row == 1 || row == 3;
    const bool alongAxis = row >= 0 && upright == IsHorizontalSide(side);
    if (alongAxis) {
        const int before
            = lineHeight / 2 + RoundHalfEven(lineHeight * (lines + 1) / 2.0) - lineHeight;
        block.First = Offset(anchor, DownOf(angle, 1), -before);
    } else if ((block.Align & TA_VERTICAL_MASK) == TA_BOTTOM) {
        block.First = Offset(anchor, block.LineStep, -(lines - 1));
    } else {
        block.First = anchor;
    }
    return block;
}

void DrawTextBlock(
    TChartCanvas3D& canvas, AxisSide side, int angle, TPoint anchor, const QString& text)
{
    const QStringList lines = TextLines(text);
    const TextBlock block
        = PlaceTextBlock(side, angle, anchor, canvas.LineHeight(), static_cast<int>(lines.size()));
    canvas.SetTextAlign(block.Align);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TPoint at = Offset(block.First, block.LineStep, static_cast<int>(i));
        if (angle == 0)
            canvas.DrawText(at.X, at.Y, lines[i]);
        else
            canvas.DrawRotatedText(at.X, at.Y, angle, lines[i]);
    }
}

// Axis texts are drawn in their font over a clear brush (in the chart's
// colour), so nothing behind them is painted; white text would vanish on
// paper and is printed black.
void PrepareText(TCustomChartPanel& chart, const TChartFont& font)
{
    chart.ApplyFont(font);
    TChartCanvas3D& canvas = *chart.Canvas();
    canvas.Brush().Style = bsClear;
    canvas.Brush().Color = chart.Color();
    canvas.SetBackMode(TRANSPARENT);
    if (chart.Printing() && canvas.Font().Color == clWhite)
        canvas.Font().Color = clBlack;
}

// A tick across the axis at pos: it starts gap pixels outward of the axis
// line and runs length pixels on the same way (negative values run inward).
// A length beyond the panel's size shows nothing more, so it is held there.
void DrawTick(
    TCustomChartPanel& chart, const TCustomChartAxis& axis, int pos, int gap, long long length)
{
    const TRect& panel = chart.PanelRect();
    const long long reach = static_cast<long long>(panel.Width()) + panel.Height();
    const AxisSide side = SideOf(axis);
    const int from = Outward(axis.AxisLinePos(), side, gap);
    const int to = Outward(from, side, std::clamp(length, -reach, reach));
    if (axis.IsHorizontal())
        chart.Canvas()->DrawVerticalSegment(pos, from, to);
    else
        chart.Canvas()->DrawHorizontalSegment(from, to, pos);
}

// Grid lines span the whole chart rectangle, dotted lines over a
// transparent background; a pen left at clDefault draws grey.
void DrawGridLines(TChartCanvas3D& canvas, const TChartPen& pen, bool horizontal, const TRect& plot,
    const std::vector<int>& positions)
{
    canvas.Brush().Style = bsClear;
    canvas.SetBackMode(TRANSPARENT);
    canvas.ApplyChartPen(pen);
    if (pen.Color() == clDefault)
        canvas.Pen().Color = clGray;
    for (const int p : positions) {
        if (horizontal)
            canvas.DrawVerticalSegment(p, plot.Top, plot.Bottom);
        else
            canvas.DrawHorizontalSegment(plot.Left, plot.Right, p);
    }
    canvas.SetBackMode(OPAQUE);
}

// Midpoints of consecutive positions, rounded halves to even.
std::vector<int> Midpoints(const std::vector<int>& positions)
{
    std::vector<int> mids;
    for (std::size_t i = 1; i < positions.size(); ++i)
        mids.push_back(RoundHalfEven((positions[i - 1] + static_cast<double>(positions[i])) / 2));
    return mids;
}

// The pixels a series label claims along its axis, Low to High (exclusive).
struct LabelSpan {
    int Low = 0;
    int High = 0;
    bool Overlaps(const LabelSpan& other) const { return Low < other.High && other.Low < High; }
};

// Its size plus separation x 2 percent of the size (truncated), half on each
// side of its pixel.
LabelSpan SpanAround(int pixel, int size, int separation)
{
    const long long room = size + static_cast<long long>(size) * separation * 2 / 100;
    const long long low = pixel - room / 2;
    return {SaturatePixel(low), SaturatePixel(low + room)};
}

} // namespace

// Title, then the labels (which collect the major tick positions), then the
// line, ticks and grid. The depth axis has nothing to show in 2D.
void TCustomChartAxis::DrawAxis()
{
    if (!fHost || fDepth)
        return;
    const double step = ComputeLabelStep();
    const TRect& plot = Panel().ChartRect();
    fAxisLinePos = ShiftByPositionPercent(EdgeOf(plot, SideOf(*this)), plot);
    DrawTitle();
    fTicks.clear();
    if (step > 0 && fScale.Max() >= fScale.Min()) {
        PrepareText(Panel(), fLabelsFont);
        const TAxisLabelStyle style = ResolveLabelStyle();
        if (style == talValue && fLogarithmic && fIncrement == 0)
            DrawLogarithmicLabels();
        else if (style == talValue)
            DrawLinearLabels(step);
        else if (style == talText || style == talMark)
            DrawSeriesLabels(style);
        Panel().Canvas()->SetTextAlign(TA_LEFT | TA_TOP);
    }
    DrawTicksAndGrid();
}

// Centred on the axis at TitlePos; the left axis's upright title reads
// upward with its lower edge at TitlePos.
void TCustomChartAxis::DrawTitle()
{
    if (fTitle.Caption().isEmpty())
        return;
    PrepareText(Panel(), fTitle.Font());
    const TPoint anchor = fHorizontal ? TPoint {fScale.PixelCenter(), fTitlePos}
                                      : TPoint {fTitlePos, fScale.PixelCenter()};
    DrawTextBlock(*Panel().Canvas(), SideOf(*this), fTitle.Angle(), anchor, fTitle.Caption());
    Panel().Canvas()->SetTextAlign(TA_LEFT | TA_TOP);
}

// Level labels: centred under (bottom) or over (top) their pixel, or
// vertically centred beside it, ending (left) or starting (right) at
// LabelsPos.
void TCustomChartAxis::DrawLabelText(int pixel, const QString& text)
{
    const TPoint anchor = fHorizontal ? TPoint {pixel, fLabelsPos} : TPoint {fLabelsPos, pixel};
    DrawTextBlock(*Panel().Canvas(), SideOf(*this), fLabelsAngle, anchor, text);
}

void TCustomChartAxis::AddTick(int pixel)
{
    if (fTicks.size() < static_cast<std::size_t>(MaxTicks))
        fTicks.push_back(pixel);
}

void TCustomChartAxis::EmitValueLabel(double value)
{
    const int p = ValueToPixel(value);
    if (!fLabelsOnAxis && !(fScale.PixelStart() < p && p < fScale.PixelEnd()))
        return;
    if (!fTickOnLabelsOnly)
        AddTick(p);
    if (!fLabels)
        return;
    if (fTickOnLabelsOnly)
        AddTick(p);
    DrawLabelText(p, FormatAxisLabel(value));
}

void TCustomChartAxis::DrawLinearLabels(double step)
{
    for (const double v : LinearLabelValues(fScale.Min(), fScale.Max(), step, fRoundFirstLabel))
        EmitValueLabel(v);
}

// The replaced low end stays in force for the rest of the paint, so the
// series drawn after the axes map with it too.
void TCustomChartAxis::DrawLogarithmicLabels()
{
    if (fScale.Min() == fScale.Max())
        return;
    if (fScale.Min() <= 0)
        SetScaleEnds(LogarithmicLabelFloor(fScale.Min()), fScale.Max());
    for (const double v : LogarithmicLabelValues(fScale.Min(), fScale.Max(), fLogarithmicBase))
        EmitValueLabel(v);
}

// Series labels are the chart's labelled points in index order. With a
// separation a label is drawn only clear of the last one drawn; with none,
// every label is drawn.
void TCustomChartAxis::DrawSeriesLabels(TAxisLabelStyle style)
{
    std::optional<LabelSpan> previous;
    for (const TAxisPointLabel& label : fHost->PointLabelsOn(this)) {
        const double value = label.Value;
        if (value < fScale.Min() || value > fScale.Max())
            continue;
        const int p = ValueToPixel(value);
        const QString text = fHost->PointLabelText(label, style == talMark);
        if (!fTickOnLabelsOnly)
            AddTick(p);
        if (!fLabels)
            continue;
        if (fLabelsSeparation != 0) {
            const TTextExtent extent = Panel().MultiLineTextExtent(text);
            const bool byWidth = fHorizontal && !IsUpright(fLabelsAngle);
            const int size = byWidth ? extent.Width : Panel().Canvas()->LineHeight() * extent.Lines;
            const LabelSpan span = SpanAround(p, size, fLabelsSeparation);
            if (previous && span.Overlaps(*previous))
                continue;
            previous = span;
        }
        if (fTickOnLabelsOnly)
            AddTick(p);
        DrawLabelText(p, text);
    }
}

// The far-side axes stand at the back of the 3-D depth (0 in 2D); the wall
// beside a near-side axis lengthens its line by the wall's thickness.
void TCustomChartAxis::DrawAxisLine()
{
    if (!fAxisPen.Visible())
        return;
    TChartCanvas3D& canvas = *Panel().Canvas();
    canvas.ApplyChartPen(fAxisPen);
    const int depth = fFarSide ? Panel().Width3D() : 0;
    int start = fScale.PixelStart();
    int end = fScale.PixelEnd();
    if (!fFarSide && fHorizontal)
        start -= fHost->CrossWallSize(this);
    else if (!fFarSide)
        end += fHost->CrossWallSize(this);
    if (fHorizontal)
        canvas.DrawHorizontalSegment3D(start, end, fAxisLinePos, depth);
    else
        canvas.DrawVerticalSegment3D(fAxisLinePos, start, end, depth);
}

// Outer ticks start one pixel outside the axis line, inner ones one pixel
// inside it; the grid lies between them in the drawing order.
void TCustomChartAxis::DrawTicksAndGrid()
{
    TChartCanvas3D& canvas = *Panel().Canvas();
    DrawAxisLine();
    if (fTicksPen.Visible()) {
        canvas.ApplyChartPen(fTicksPen);
        for (const int t : fTicks)
            DrawTick(Panel(), *this, t, 1, fTickLength);
    }
    if (fGridPen.Visible())
        DrawGridLines(canvas, fGridPen, fHorizontal, Panel().ChartRect(),
            fGridCentered ? Midpoints(fTicks) : fTicks);
    if (fTicksInnerPen.Visible()) {
        canvas.ApplyChartPen(fTicksInnerPen);
        for (const int t : fTicks)
            DrawTick(Panel(), *this, t, -1, -static_cast<long long>(fTickInnerLength));
    }
    DrawMinorTicks();
}

void TCustomChartAxis::DrawMinorTicks()
{
    const std::vector<int> minor
        = MinorTickPositions(fTicks, fMinorTickCount, fScale, fLogarithmicBase);
    TChartCanvas3D& canvas = *Panel().Canvas();
    if (fMinorTicksPen.Visible()) {
        canvas.ApplyChartPen(fMinorTicksPen);
        for (const int p : minor)
            DrawTick(Panel(), *this, p, 1, fMinorTickLength);
    }
    if (fMinorGridPen.Visible())
        DrawGridLines(canvas, fMinorGridPen, fHorizontal, Panel().ChartRect(), minor);
}
