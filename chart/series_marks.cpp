#include "chart/series_marks.h"

#include "chart/axis_panel.h"
#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/chart_series.h"
#include "chart/number_format.h"

#include <QStringList>

#include <cmath>

TSeriesMarkPosition* TSeriesMarksPositions::Position(int index)
{
    if (index < 0 || index >= static_cast<int>(fPositions.size()) || !fPositions[static_cast<std::size_t>(index)])
        return nullptr;
    return &*fPositions[static_cast<std::size_t>(index)];
}

void TSeriesMarksPositions::Store(int index, const TSeriesMarkPosition& position)
{
    if (index < 0)
        return;
    if (index >= static_cast<int>(fPositions.size()))
        fPositions.resize(static_cast<std::size_t>(index) + 1);
    fPositions[static_cast<std::size_t>(index)] = position;
}

TSeriesMarks::TSeriesMarks(TChartSeries* series) : fSeries(series)
{
    const auto notify = [this] { Repaint(); };
    fArrow.SetOnChange(notify);
    fFrame.SetOnChange(notify);
    fFont.SetOnChange(notify);
}

void TSeriesMarks::Repaint()
{
    if (fSeries)
        fSeries->Repaint();
}

void TSeriesMarks::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TSeriesMarks::SetStyle(TSeriesMarksStyle value)
{
    if (StoreChanged(fStyle, value))
        Repaint();
}

void TSeriesMarks::SetArrowLength(int value)
{
    if (StoreChanged(fArrowLength, value))
        Repaint();
}

void TSeriesMarks::SetBackColor(TColor value)
{
    if (StoreChanged(fBackColor, value))
        Repaint();
}

void TSeriesMarks::SetTransparent(bool value)
{
    if (StoreChanged(fTransparent, value))
        Repaint();
}

void TSeriesMarks::SetClip(bool value)
{
    if (StoreChanged(fClip, value))
        Repaint();
}

namespace {

// Lines of a mark are separated by CR (code 13); an empty remainder after
// the last separator is no line.
QStringList MarkLines(const QString& text)
{
    QStringList lines = text.split(QChar(13));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// An arrow in the point's own colour, or in the chart's, would vanish
// against one of them: it is drawn black, or white on a black chart.
TColor ArrowColor(TColor arrow, TColor point, TColor chart)
{
    if (arrow == point || arrow == chart)
        return chart == clBlack ? clWhite : clBlack;
    return arrow;
}

} // namespace

// The box is as wide as the widest line plus one "W" and one line height per
// line, both grown by twice the frame width when the frame shows; its bottom
// edge starts on the point and PlaceMark moves it by the arrow length.
void TSeriesMarks::PaintMarks()
{
    TCustomAxisPanel* chart = fSeries ? fSeries->ParentChart() : nullptr;
    if (!chart || fSeries->FirstVisible() < 0)
        return;
    TChartCanvas3D& canvas = *chart->Canvas();
    TSeriesMarkPosition position;
    for (int i = fSeries->FirstVisible(); i <= fSeries->LastVisible(); ++i) {
        const TColor color = fSeries->PointColor(i);
        if (color == clNone)
            continue;
        const QString text = fSeries->MarkText(i);
        if (text.isEmpty())
            continue;
        chart->ApplyFont(fFont);
        const TTextExtent extent = chart->MultiLineTextExtent(text);
        int width = extent.Width + canvas.MeasureTextWidth(QStringLiteral("W"));
        int height = extent.Lines * canvas.LineHeight();
        canvas.ApplyChartPen(fFrame);
        if (fFrame.Visible()) {
            width += 2 * fFrame.Width();
            height += 2 * fFrame.Width();
        }
        const TPoint point{fSeries->PointPixelX(i), fSeries->PointPixelY(i)};
        position.AnchorPoint = position.ArrowTip = point;
        position.BoxWidth = width;
        position.BoxHeight = height;
        position.BoxLeftTop = {point.X - width / 2, point.Y - height + 1};
        position.IsCustomPlacement = false;
        fSeries->PlaceMark(position);
        const TSeriesMarkPosition* stored = fPositions.Position(i);
        if (stored && stored->IsCustomPlacement)
            position = *stored;
        else
            fPositions.Store(i, position);
        DrawMark(position, text, color);
    }
}

// Arrow, box and text, in that order. The text has no background of its own:
// the brush is clear and the background mode transparent while it is drawn.
void TSeriesMarks::DrawMark(const TSeriesMarkPosition& position, const QString& text, TColor color)
{
    TCustomAxisPanel& chart = *fSeries->ParentChart();
    TChartCanvas3D& canvas = *chart.Canvas();
    if (fArrow.Visible()) {
        canvas.ApplyChartPen(fArrow);
        canvas.Brush().Style = bsClear;
        canvas.Pen().Color = ArrowColor(fArrow.Color(), color, chart.Color());
        canvas.DrawSegment(position.AnchorPoint.X, position.AnchorPoint.Y, position.ArrowTip.X,
                           position.ArrowTip.Y);
    }
    const TPoint& box = position.BoxLeftTop;
    int y = box.Y;
    if (fFrame.Visible() || !fTransparent) {
        TCanvasBrush& brush = canvas.Brush();
        brush.Bitmap = QImage();
        brush.Color = fBackColor;
        brush.Style = fTransparent ? bsClear : bsSolid;
        canvas.ApplyChartPen(fFrame);
        canvas.DrawFrameRect(box.X, box.Y, box.X + position.BoxWidth, box.Y + position.BoxHeight);
        if (fFrame.Visible())
            y += fFrame.Width();
    }
    canvas.Brush().Style = bsClear;
    const int backMode = canvas.BackMode();
    canvas.SetBackMode(TRANSPARENT);
    canvas.SetTextAlign(TA_CENTER | TA_TOP);
    const int x = box.X + position.BoxWidth / 2;
    const int lineHeight = canvas.LineHeight();
    for (const QString& line : MarkLines(text)) {
        canvas.DrawText(x, y, line);
        y += lineHeight;
    }
    canvas.SetTextAlign(TA_LEFT | TA_TOP);
    canvas.SetBackMode(backMode);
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
        return axis ? axis->FormatAxisLabel(PointX(index)) : FormatFloat(fValueFormat, PointX(index));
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
        TCustomChart* chart = dynamic_cast<TCustomChart*>(fChart);
        text = chart ? LegendText(chart->Legend(), PointLabel(index), value(), percent(), xValue())
                     : labelOrValue();
        break;
    }
    }
    if (OnGetMarkText)
        OnGetMarkText(const_cast<TChartSeries&>(*this), index, text);
    return text;
}
