#include "ui/property_line_series.h"

#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"
#include "diagram/property_lines.h"
#include "diagram/reference_diagram.h"
#include "ui/format_significant.h"

#include <QFont>
#include <QFontMetrics>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Colours and dashes chosen to stay readable beside the grey isotherms and
// the black dome: green dashes for the isentropes, brown dots for the
// isochores, blue dash-dots for the quality lines.
struct FamilyStyle {
    LineFamily family;
    TColor colour;
    TPenStyle dash;
    const char16_t* name; // the quantity in the labels
};

constexpr FamilyStyle kStyles[] = {
    {LineFamily::Isentrope, RGBColor(0, 140, 60), psDash, u"s"},
    {LineFamily::Isochore, RGBColor(170, 90, 0), psDot, u"v"},
    {LineFamily::Quality, RGBColor(30, 80, 220), psDashDot, u"x"},
};

constexpr int kLabelPixelHeight = 10;
// Labels keep this far apart and inside the plot area [px].
constexpr int kLabelGap = 3;
// Where along a line its label may go, as fractions of its points, tried in
// this order after the anchor the diagram suggests.
constexpr double kLabelPlaces[] = {0.5, 0.35, 0.65, 0.25, 0.75, 0.15, 0.85};

QString LabelText(const FamilyStyle& style, double value)
{
    return QString::fromUtf16(style.name) + u'=' + FormatSignificant(value, 3);
}

// Maps (h, p) to the chart's pixels, from the axes' last ranges or, before
// the first paint, from the data's box; the label placement needs no more
// than that.
class PixelEstimate {
public:
    PixelEstimate(const TChart& chart, thermo::ModelKind kind)
    {
        const TRect& plot = chart.ChartRect();
        rect_ = plot.IsEmpty() ? QRectF(60, 40, 640, 520)
                               : QRectF(plot.Left, plot.Top, plot.Width(), plot.Height());
        const TChartAxis& bottom = *chart.BottomAxis();
        const TChartAxis& left = *chart.LeftAxis();
        logarithmic_ = left.Logarithmic();
        const DiagramExtent& box = DiagramExtentOf(kind);
        hMin_ = bottom.Maximum() > bottom.Minimum() ? bottom.Minimum() : box.h_min;
        hMax_ = bottom.Maximum() > bottom.Minimum() ? bottom.Maximum() : box.h_max;
        pMin_ = left.Maximum() > left.Minimum() && left.Minimum() > 0 ? left.Minimum() : box.p_min;
        pMax_ = left.Maximum() > left.Minimum() ? left.Maximum() : box.p_max;
    }

    QPointF At(double h, double p) const
    {
        const double x = (h - hMin_) / (hMax_ - hMin_);
        const double y = logarithmic_ ? std::log(p / pMin_) / std::log(pMax_ / pMin_)
                                      : (p - pMin_) / (pMax_ - pMin_);
        return {rect_.left() + x * rect_.width(), rect_.bottom() - y * rect_.height()};
    }

    const QRectF& Plot() const { return rect_; }

private:
    QRectF rect_;
    bool logarithmic_ = true;
    double hMin_ = 0, hMax_ = 1, pMin_ = 1, pMax_ = 2;
};

// The first place along the line whose label box stays inside the plot and
// clear of the boxes already taken.
bool PlaceLabel(const PropertyLine& line, const QSizeF& size, const PixelEstimate& pixels,
    std::vector<QRectF>& taken, double& h, double& p)
{
    std::vector<std::pair<double, double>> places {{line.label_h, line.label_p}};
    for (double fraction : kLabelPlaces) {
        const std::size_t i
            = std::min(line.h.size() - 1, static_cast<std::size_t>(fraction * (line.h.size() - 1)));
        places.emplace_back(line.h[i], line.p[i]);
    }
    const QRectF inside = pixels.Plot().adjusted(kLabelGap, kLabelGap, -kLabelGap, -kLabelGap);
    for (const auto& [ph, pp] : places) {
        const QPointF centre = pixels.At(ph, pp);
        const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
            size.width(), size.height());
        const QRectF spaced = box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
        if (!inside.contains(box))
            continue;
        if (std::any_of(taken.begin(), taken.end(),
                [&](const QRectF& other) { return other.intersects(spaced); }))
            continue;
        taken.push_back(box);
        h = ph;
        p = pp;
        return true;
    }
    return false;
}

TLineSeries* NewLine(const FamilyStyle& style, const PropertyLine& line)
{
    auto* series = new TLineSeries;
    series->SetName(
        u"line_"_s + QString::fromUtf16(style.name) + u'_' + QString::number(line.value, 'g', 6));
    series->SetSeriesColor(style.colour);
    series->LinePen().SetWidth(1);
    series->LinePen().SetStyle(style.dash);
    series->Pointer().SetVisible(false);
    series->Marks().SetVisible(false);
    // Points are joined in the order given: a quality line may turn back in
    // enthalpy.
    series->XValues().SetOrder(loNone);
    series->YValues().SetOrder(loNone);
    for (std::size_t i = 0; i < line.h.size(); ++i)
        series->AddPoint(line.h[i], line.p[i], QString(), clDefault);
    return series;
}

TPointSeries* NewLabels(const FamilyStyle& style)
{
    auto* labels = new TPointSeries;
    labels->SetName(u"labels_"_s + QString::fromUtf16(style.name));
    labels->SetSeriesColor(style.colour);
    labels->Pointer().SetVisible(false);
    labels->XValues().SetOrder(loNone);
    labels->YValues().SetOrder(loNone);
    TSeriesMarks& marks = labels->Marks();
    marks.SetVisible(true);
    marks.SetArrowLength(0);
    marks.SetBackColor(clWhite);
    marks.Frame().SetVisible(false);
    marks.Arrow().SetVisible(false);
    TChartFont& font = marks.Font();
    font.SetName(u"Arial"_s);
    font.SetHeight(-kLabelPixelHeight);
    font.SetStyle(fsBold);
    font.SetColor(style.colour);
    return labels;
}

} // namespace

PropertyLineSeries::PropertyLineSeries(TChart& chart, TChartSeries* firstMark)
    : chart_(chart)
    , firstMark_(firstMark)
{ }

void PropertyLineSeries::RemoveAll()
{
    for (TChartSeries* series : added_) {
        chart_.RemoveSeries(series);
        delete series;
    }
    added_.clear();
}

void PropertyLineSeries::Show(thermo::ModelKind kind, const LineFamilies& families)
{
    RemoveAll();
    if (!families.Any())
        return;

    // The marks leave the list for a moment and come back after the lines,
    // so that they are drawn over them.
    std::vector<std::unique_ptr<TChartSeries>> marks;
    bool reached = false;
    for (TChartSeries* series :
        std::vector<TChartSeries*>(chart_.SeriesList().begin(), chart_.SeriesList().end())) {
        reached = reached || series == firstMark_;
        if (reached) {
            chart_.RemoveSeries(series);
            marks.emplace_back(series);
        }
    }

    QFont font(u"Arial"_s);
    font.setPixelSize(kLabelPixelHeight);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const PixelEstimate pixels(chart_, kind);
    std::vector<QRectF> taken;
    const bool shown[] = {families.isentropes, families.isochores, families.quality};
    for (std::size_t f = 0; f < std::size(kStyles); ++f) {
        if (!shown[f])
            continue;
        const FamilyStyle& style = kStyles[f];
        TPointSeries* labels = NewLabels(style);
        for (const PropertyLine& line : PropertyLines(kind, style.family)) {
            TLineSeries* series = NewLine(style, line);
            chart_.AddSeries(series);
            added_.push_back(series);
            const QString text = LabelText(style, line.value);
            const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height() + 2);
            double h = 0, p = 0;
            if (PlaceLabel(line, size, pixels, taken, h, p))
                labels->AddPoint(h, p, text, clDefault);
        }
        chart_.AddSeries(labels);
        added_.push_back(labels);
    }
    for (std::unique_ptr<TChartSeries>& series : marks)
        chart_.AddSeries(series.release());
}
