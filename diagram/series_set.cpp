#include "diagram/series_set.h"

#include "chart/chart_axis.h"

#include <QCoreApplication>

#include <string_view>

namespace {

constexpr TColor kGrey = RGBColor(128, 128, 128);

// Marker of a point series: a circle of the engine's default size, outlined
// in a colour with a 3-px pen and filled white; hidden where only the marks
// are wanted.
struct PointerSpec {
    bool visible;
    TColor outline;
};

// Marks of a point series. Style A: white background, "Arial" 11 px bold
// blue text, a frame line in the frame colour. The marks show the label of
// each point; ArrowLength is their offset from the point.
struct MarksSpec {
    bool visible;
    bool styleA;
    TColor frame;
    bool arrow;
    int arrowLength;
};

// One row of the series table: either a line series (width > 0) or a point
// series, and where the set keeps it.
struct SeriesRow {
    const char* name;
    TLineSeries* DiagramSeriesSet::*line;
    TPointSeries* DiagramSeriesSet::*point;
    TColor colour;
    int lineWidth;
    PointerSpec pointer;
    MarksSpec marks;
};

constexpr SeriesRow Line(
    const char* name, TLineSeries* DiagramSeriesSet::*member, TColor colour, int width)
{
    return {name, member, nullptr, colour, width, {}, {}};
}

constexpr SeriesRow Point(
    const char* name, TPointSeries* DiagramSeriesSet::*member, PointerSpec pointer, MarksSpec marks)
{
    return {name, nullptr, member, clFuchsia, 0, pointer, marks};
}

// The chart's list order, which is the drawing order.
constexpr SeriesRow kSeriesTable[] = {
    Line("bubble", &DiagramSeriesSet::bubble, clBlack, 2),
    Line("dew_1", &DiagramSeriesSet::dew_1, clBlack, 2),
    Line("dew_2", &DiagramSeriesSet::dew_2, clBlack, 2),
    Line("T_0", &DiagramSeriesSet::T_0, kGrey, 1),
    Line("T_100", &DiagramSeriesSet::T_100, kGrey, 1),
    Line("T_200", &DiagramSeriesSet::T_200, kGrey, 1),
    Line("T_m20", &DiagramSeriesSet::T_m20, kGrey, 1),
    Line("T_m40", &DiagramSeriesSet::T_m40, kGrey, 1),
    Line("T_80", &DiagramSeriesSet::T_80, kGrey, 1),
    Line("T_120", &DiagramSeriesSet::T_120, kGrey, 1),
    Line("T_220", &DiagramSeriesSet::T_220, kGrey, 1),
    Line("T_20", &DiagramSeriesSet::T_20, kGrey, 1),
    Line("T_160", &DiagramSeriesSet::T_160, kGrey, 1),
    Line("T_180", &DiagramSeriesSet::T_180, kGrey, 1),
    Line("T_60", &DiagramSeriesSet::T_60, kGrey, 1),
    Line("T_40", &DiagramSeriesSet::T_40, kGrey, 1),
    Line("T_140", &DiagramSeriesSet::T_140, kGrey, 1),
    Line("Series3", &DiagramSeriesSet::Series3, clFuchsia, 1),
    Line("Series4", &DiagramSeriesSet::Series4, clFuchsia, 1),
    // Series1's marks stay hidden; were they shown, they would be plain
    // fuchsia boxes without frame or arrow.
    Point("Series1", &DiagramSeriesSet::Series1, {true, clFuchsia},
        {false, false, clFuchsia, false, 15}),
    Point("Series2", &DiagramSeriesSet::Series2, {true, clDiagramViolet},
        {true, true, clDiagramViolet, false, 15}),
    Point("Series5", &DiagramSeriesSet::Series5, {false, clFuchsia},
        {true, true, clFuchsia, false, -35}),
    Point("Series6", &DiagramSeriesSet::Series6, {false, clFuchsia},
        {true, true, clFuchsia, false, 0}),
    Point("Series7", &DiagramSeriesSet::Series7, {false, clDiagramViolet},
        {true, true, clDiagramViolet, true, 0}),
    Point("Series8", &DiagramSeriesSet::Series8, {false, clFuchsia},
        {true, true, clDiagramViolet, false, -35}),
    Line("Series9", &DiagramSeriesSet::Series9, clDiagramViolet, 1),
};

void ConfigurePanel(TChart& chart)
{
    chart.SetColor(clWhite);
    TChartFont& font = chart.Title().Font();
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-16); // 12 pt at 96 dpi
    font.SetStyle(fsBold);
    font.SetColor(clBlack);
    chart.Legend().SetVisible(false);
    chart.SetView3D(false);
    chart.SetAllowZoom(false);
    chart.SetAllowPanning(pmNone);
    chart.BackWall().Brush().SetColor(clWhite);
    chart.BackWall().Brush().SetStyle(bsClear);
}

// Each axis spans 1 % to 99 % of the plot rectangle along it.
void ConfigureAxis(TChartAxis& axis, bool logarithmic)
{
    axis.SetLogarithmic(logarithmic);
    axis.SetStartPosition(1);
    axis.SetEndPosition(99);
    axis.SetPositionPercent(-1);
}

void ConfigureAxes(TChart& chart)
{
    ConfigureAxis(*chart.BottomAxis(), false);
    chart.BottomAxis()->SetLabelStyle(talValue);
    ConfigureAxis(*chart.LeftAxis(), true);
    ConfigureAxis(*chart.RightAxis(), true);
}

// X ascending, so that points are kept and joined in enthalpy order; Y as
// added.
void ConfigureValueLists(TChartSeries& series)
{
    const auto set = [](TChartValueList& list, const QString& name, TChartListOrder order) {
        list.SetName(name);
        list.SetMultiplier(1.0);
        list.SetDateTime(false);
        list.SetOrder(order);
    };
    set(series.XValues(), QStringLiteral("X"), loAscending);
    set(series.YValues(), QStringLiteral("Y"), loNone);
}

void ApplyStyleA(TSeriesMarks& marks)
{
    marks.SetBackColor(clWhite);
    TChartFont& font = marks.Font();
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-11); // 8 pt at 96 dpi
    font.SetStyle(fsBold);
    font.SetColor(clBlue);
}

void ConfigureLine(TLineSeries& series, const SeriesRow& row)
{
    series.LinePen().SetWidth(row.lineWidth);
    series.Pointer().SetVisible(false);
    series.Pointer().SetStyle(psRectangle);
    series.Marks().SetVisible(false);
    series.Marks().SetArrowLength(8);
}

void ConfigurePoint(TPointSeries& series, const SeriesRow& row)
{
    TSeriesPointer& pointer = series.Pointer();
    pointer.SetStyle(psCircle);
    pointer.SetVisible(row.pointer.visible);
    pointer.Pen().SetColor(row.pointer.outline);
    pointer.Pen().SetWidth(3);
    pointer.Brush().SetColor(clWhite);

    TSeriesMarks& marks = series.Marks();
    marks.SetVisible(row.marks.visible);
    if (row.marks.styleA)
        ApplyStyleA(marks);
    else
        marks.SetBackColor(row.marks.frame);
    marks.Frame().SetColor(row.marks.frame);
    marks.Frame().SetVisible(row.marks.styleA);
    marks.Arrow().SetVisible(row.marks.arrow);
    marks.SetArrowLength(row.marks.arrowLength);
}

// A new series of the row's kind, styled, attached to the chart (which takes
// ownership) and recorded in the set.
void AddSeries(TChart& chart, const SeriesRow& row, DiagramSeriesSet& set)
{
    TCustomSeries* series = nullptr;
    if (row.line) {
        auto* line = new TLineSeries;
        ConfigureLine(*line, row);
        set.*row.line = line;
        series = line;
    } else {
        auto* point = new TPointSeries;
        ConfigurePoint(*point, row);
        set.*row.point = point;
        series = point;
    }
    series->SetName(QString::fromLatin1(row.name));
    series->SetSeriesColor(row.colour);
    series->Pointer().SetInflateMargins(true);
    ConfigureValueLists(*series);
    chart.AddSeries(series);
}

} // namespace

DiagramSeriesSet ConfigureDiagramChart(TChart& chart)
{
    ConfigurePanel(chart);
    ConfigureAxes(chart);
    SetDiagramTexts(chart);
    DiagramSeriesSet set;
    for (const SeriesRow& row : kSeriesTable)
        AddSeries(chart, row, set);
    return set;
}

void SetDiagramTexts(TChart& chart)
{
    chart.Title().SetText({QCoreApplication::translate("Diagram", "R717 Аммиак")});
    chart.BottomAxis()->Title().SetCaption(
        QCoreApplication::translate("Diagram", "Энтальпия [kJ/kg]"));
    chart.LeftAxis()->Title().SetCaption(
        QCoreApplication::translate("Diagram", "Давление [Bar]abs"));
}

TCustomSeries* DiagramSeries(const DiagramSeriesSet& set, std::string_view name)
{
    for (const SeriesRow& row : kSeriesTable) {
        if (name != row.name)
            continue;
        if (row.line)
            return set.*row.line;
        return set.*row.point;
    }
    return nullptr;
}
