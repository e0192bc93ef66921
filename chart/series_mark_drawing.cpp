#include "chart/chart_axis.h"
#include "chart/chart_legend.h"
#include "chart/chart_panel.h"
#include "chart/chart_series.h"
#include "chart/chart_text.h"
#include "chart/number_format.h"

#include <cmath>

namespace {

// An arrow in the point's own colour, or in the chart's, would vanish
// against one of them: it is drawn black, or white on a black chart.
TColor ArrowColor(TColor arrow, TColor point, TColor chart)
{
    if (arrow == point || arrow == chart)
        return chart == clBlack ? clWhite : clBlack;
    return arrow;
}

// Arrow, box and text, in that order. The text has no background of its own:
// the brush is clear and the background mode transparent while it is drawn.
void DrawMark(TSeriesMarks& marks, TCustomChartPanel& chart, const TSeriesMarkPosition& position,
    const QString& text, TColor color)
{
    TChartCanvas3D& canvas = *chart.Canvas();
    TChartArrowPen& arrow = marks.Arrow();
    TChartPen& frame = marks.Frame();
    if (arrow.Visible()) {
        canvas.ApplyChartPen(arrow);
        canvas.Brush().Style = bsClear;
        canvas.Pen().Color = ArrowColor(arrow.Color(), color, chart.Color());
        canvas.DrawSegment(position.AnchorPoint.X, position.AnchorPoint.Y, position.ArrowTip.X,
            position.ArrowTip.Y);
    }
    const TPoint& box = position.BoxLeftTop;
    int y = box.Y;
    if (frame.Visible() || !marks.Transparent()) {
        TCanvasBrush& brush = canvas.Brush();
        brush.Bitmap = QImage();
        brush.Color = marks.BackColor();
        brush.Style = marks.Transparent() ? bsClear : bsSolid;
        canvas.ApplyChartPen(frame);
        canvas.DrawFrameRect(box.X, box.Y, box.X + position.BoxWidth, box.Y + position.BoxHeight);
        if (frame.Visible())
            y += frame.Width();
    }
    canvas.Brush().Style = bsClear;
    const int backMode = canvas.BackMode();
    canvas.SetBackMode(TRANSPARENT);
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    const int x = box.X + position.BoxWidth / 2;
    const int lineHeight = canvas.LineHeight();
    for (const QString& line : TextLines(text)) {
        canvas.DrawText(x, y, line);
        y += lineHeight;
    }
    canvas.SetTextAlign(TA_LEFT | TA_TOP);
    canvas.SetBackMode(backMode);
}

} // namespace

// The box is as wide as the widest line plus one "W" and one line height per
// line, both grown by twice the frame width when the frame shows; its bottom
// edge starts on the point and PlaceMark moves it by the arrow length.
void TChartSeries::PaintMarks()
{
    if (!fHost || fFirstVisible < 0)
        return;
    TCustomChartPanel* chart = &fHost->Panel();
    TChartCanvas3D& canvas = *chart->Canvas();
    TSeriesMarks& marks = *fMarks;
    TChartPen& frame = marks.Frame();
    TSeriesMarkPosition position;
    for (int i = fFirstVisible; i <= fLastVisible; ++i) {
        const TColor color = PointColor(i);
        if (color == clNone)
            continue;
        const QString text = MarkText(i);
        if (text.isEmpty())
            continue;
        chart->ApplyFont(marks.Font());
        const TTextExtent extent = chart->MultiLineTextExtent(text);
        int width = extent.Width + canvas.MeasureTextWidth(QStringLiteral("W"));
        int height = extent.Lines * canvas.LineHeight();
        canvas.ApplyChartPen(frame);
        if (frame.Visible()) {
            width += 2 * frame.Width();
            height += 2 * frame.Width();
        }
        const TPoint point {PointPixelX(i), PointPixelY(i)};
        position.AnchorPoint = position.ArrowTip = point;
        position.BoxWidth = width;
        position.BoxHeight = height;
        position.BoxLeftTop = {point.X - width / 2, point.Y - height + 1};
        position.IsCustomPlacement = false;
        PlaceMark(position);
        const TSeriesMarkPosition* stored = marks.Positions().Position(i);
        if (stored && stored->IsCustomPlacement)
            position = *stored;
        else
            marks.Positions().Store(i, position);
        DrawMark(marks, *chart, position, text, color);
    }
}

namespace {

QString JoinBlank(const QString& first, const QString& second)
{
    return first + QLatin1Char(' ') + second;
}

// The legend's text for one point, by the legend's text style.
QString LegendText(const TChartLegend& legend, const QString& label, const QString& value,
    const QString& percent, const QString& xValue)
{
    switch (legend.TextStyle()) {
    case ltsPlain:
        return label.isEmpty() ? value : label;
    case ltsLeftValue:
        return label.isEmpty() ? value : JoinBlank(value, label);
    case ltsRightValue:
        return label.isEmpty() ? value : JoinBlank(label, value);
    case ltsLeftPercent:
        return label.isEmpty() ? percent : JoinBlank(percent, label);
    case ltsRightPercent:
        return label.isEmpty() ? percent : JoinBlank(label, percent);
    case ltsXValue:
        return xValue;
    }
    return label;
}

} // namespace

// The percentage of a point is its magnitude in percent of the Y list's sum
// of magnitudes, 100 when that sum is 0. The statistics are a cache, so
// reading them from this const member changes nothing seen from outside.
QString TChartSeries::MarkText(int index) const
{
    const auto value = [&] { return FormatFloat(fValueFormat, MarkValue(index)); };
    const auto labelOrValue = [&] {
        const QString label = PointLabel(index);
        return label.isEmpty() ? value() : label;
    };
    const auto total = [&] { return fYValues->SumOfMagnitudes(); };
    const auto percent = [&] {
        const double share = total() == 0 ? 100.0 : std::abs(MarkValue(index)) * 100.0 / total();
        return FormatFloat(fPercentFormat, share);
    };
    const auto percentTotal = [&] {
        return QStringLiteral("%1 of %2").arg(percent(), FormatFloat(fValueFormat, total()));
    };
    const auto xValue = [&] {
        const TCustomChartAxis* axis = GetHorizAxis();
        return axis ? axis->FormatAxisLabel(PointX(index))
                    : FormatFloat(fValueFormat, PointX(index));
    };
    QString text;
    switch (fMarks->Style()) {
    case smsValue:
        text = value();
        break;
    case smsLabel:
        text = labelOrValue();
        break;
    case smsLabelValue:
        text = JoinBlank(value(), labelOrValue());
        break;
    case smsXValue:
        text = xValue();
        break;
    case smsPercent:
        text = percent();
        break;
    case smsPercentTotal:
        text = percentTotal();
        break;
    case smsLabelPercent:
        text = JoinBlank(percent(), labelOrValue());
        break;
    case smsLabelPercentTotal:
        text = JoinBlank(percentTotal(), labelOrValue());
        break;
    case smsLegend: {
        const TChartLegend* legend = fHost ? fHost->MarksLegend() : nullptr;
        text = legend ? LegendText(*legend, PointLabel(index), value(), percent(), xValue())
                      : labelOrValue();
        break;
    }
    }
    if (OnGetMarkText)
        OnGetMarkText(const_cast<TChartSeries&>(*this), index, text);
    return text;
}
