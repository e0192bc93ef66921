#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"
#include "chart/number_format.h"

#include "recording_device.h"

#include <QLocale>
#include <QTest>

#include <climits>

namespace {

const TRect kPlot {20, 20, 720, 520};

// A 2-D chart with one line series from (0, 0) to (1000, 1000) on the
// bottom and left axes, laid out on its own, without painting.
struct LayoutChart {
    TChart chart;
    TLineSeries* series = new TLineSeries;

    LayoutChart()
    {
        chart.SetView3D(false);
        chart.Legend().SetVisible(false);
        series->SetParentChart(&chart);
        series->AddPoint(0, 0, QString(), clDefault);
        series->AddPoint(1000, 1000, QString(), clDefault);
    }

    TRect Layout()
    {
        chart.SetChartRect(kPlot);
        chart.UpdateChartRectMetrics();
        chart.LayoutAxes();
        return chart.ChartRect();
    }

    int LineHeight(const TChartFont& font)
    {
        chart.ApplyFont(font);
        return chart.Canvas()->LineHeight();
    }

    int TextWidth(const TChartFont& font, const QString& text)
    {
        chart.ApplyFont(font);
        return chart.Canvas()->MeasureTextWidth(text);
    }

    // The left axis's labels room: its wider end label and one blank.
    int LeftLabelsRoom()
    {
        const TChartFont& font = chart.LeftAxis()->LabelsFont();
        return TextWidth(font, FormatFloat(QStringLiteral("#,##0.###"), 1000))
            + TextWidth(font, QStringLiteral(" "));
    }
};

// Writes an expected label given with ',' grouping and '.' decimals in the
// separators of the locale the labels are formatted in.
QString Localised(const QString& text)
{
    const QLocale locale = QLocale::system();
    QString out;
    for (const QChar c : text) {
        if (c == u',')
            out += locale.groupSeparator().front();
        else if (c == u'.')
            out += locale.decimalPoint().front();
        else
            out += c;
    }
    return out;
}

enum Extreme {
    TickLength,
    NegativeTickLength,
    InnerTickLength,
    MinorTickCount,
    PositionPercent,
    TitleSize,
    Separation
};

void SetExtreme(TChartAxis& axis, Extreme which)
{
    switch (which) {
    case TickLength:
        axis.SetTickLength(INT_MAX);
        break;
    case NegativeTickLength:
        axis.SetTickLength(INT_MIN);
        break;
    case InnerTickLength:
        axis.SetTickInnerLength(INT_MAX);
        break;
    case MinorTickCount:
        axis.SetMinorTickCount(INT_MAX);
        break;
    case PositionPercent:
        axis.SetPositionPercent(1e12);
        break;
    case TitleSize:
        axis.Title().SetCaption(QStringLiteral("title"));
        axis.SetTitleSize(INT_MAX);
        break;
    case Separation:
        axis.SetLabelsSeparation(INT_MAX);
        break;
    }
}

enum SeriesSet {
    NoSeries,
    PlainSeries,
    LabelledSeries,
    LaterLabelSeries,
    InactiveSeries,
    FarAxesSeries
};

} // namespace

class AxisLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void bottomAxisRoom_data();
    void bottomAxisRoom();
    void bottomAxisStacksTitleLabelsAndTicksOutward();
    void leftAxisRoomIsTitleLineWidestLabelAndTicks();
    void positionPercentShiftsTitleAndLabelsOutward();
    void axisThatWouldLeaveNothingTakesNoRoom();
    void axesWithoutSeriesTakeNoRoom();
    void extremeSettingsKeepTheWorkBounded_data();
    void extremeSettingsKeepTheWorkBounded();
    void formatAxisLabel_data();
    void formatAxisLabel();
    void resolveLabelStyle_data();
    void resolveLabelStyle();
};

// Room = title lines x h + label lines x h + fixed pixels; the ticks' part
// is the axis pen's width plus the tick length, or the minor tick length
// when longer.
void AxisLayoutTest::bottomAxisRoom_data()
{
    QTest::addColumn<bool>("caption");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("axisPen");
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<bool>("minorTicks");
    QTest::addColumn<int>("minorTickLength");
    QTest::addColumn<int>("titleSize");
    QTest::addColumn<int>("labelsSize");
    QTest::addColumn<int>("titleLines");
    QTest::addColumn<int>("labelLines");
    QTest::addColumn<int>("fixed");

    // Columns: caption, labels, axis pen, ticks, minor ticks, minor tick
    // length, title size, labels size; then the expected room.
    QTest::newRow("title and labels: h + h + 2 + 4")
        << true << true << true << true << true << 2 << 0 << 0 << 1 << 1 << 6;
    QTest::newRow("no title") << false << true << true << true << true << 2 << 0 << 0 << 0 << 1
                              << 6;
    QTest::newRow("no labels") << true << false << true << true << true << 2 << 0 << 0 << 1 << 0
                               << 6;
    QTest::newRow("hidden axis pen")
        << true << true << false << true << true << 2 << 0 << 0 << 1 << 1 << 4;
    QTest::newRow("hidden ticks: minor length 2 = pen 2")
        << true << true << true << false << true << 2 << 0 << 0 << 1 << 1 << 2;
    QTest::newRow("minor ticks longer")
        << true << true << true << true << true << 9 << 0 << 0 << 1 << 1 << 9;
    QTest::newRow("no line or ticks")
        << true << true << false << false << false << 2 << 0 << 0 << 1 << 1 << 0;
    QTest::newRow("fixed title and labels sizes")
        << true << true << true << true << true << 2 << 7 << 30 << 0 << 0 << 43;
}

void AxisLayoutTest::bottomAxisRoom()
{
    QFETCH(bool, caption);
    QFETCH(bool, labels);
    QFETCH(bool, axisPen);
    QFETCH(bool, ticks);
    QFETCH(bool, minorTicks);
    QFETCH(int, minorTickLength);
    QFETCH(int, titleSize);
    QFETCH(int, labelsSize);
    QFETCH(int, titleLines);
    QFETCH(int, labelLines);
    QFETCH(int, fixed);

    LayoutChart c;
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.Title().SetCaption(caption ? QStringLiteral("Enthalpy [kJ/kg]") : QString());
    axis.SetLabels(labels);
    axis.Axis().SetVisible(axisPen);
    axis.Ticks().SetVisible(ticks);
    axis.MinorTicks().SetVisible(minorTicks);
    axis.SetMinorTickLength(minorTickLength);
    axis.SetTitleSize(titleSize);
    axis.SetLabelsSize(labelsSize);

    const int room = titleLines * c.LineHeight(axis.Title().Font())
        + labelLines * c.LineHeight(axis.LabelsFont()) + fixed;
    QCOMPARE(c.Layout().Bottom, kPlot.Bottom - room);
}

void AxisLayoutTest::bottomAxisStacksTitleLabelsAndTicksOutward()
{
    LayoutChart c;
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.Title().SetCaption(QStringLiteral("Enthalpy [kJ/kg]"));
    const int title = c.LineHeight(axis.Title().Font());
    const int labels = c.LineHeight(axis.LabelsFont());

    const TRect plot = c.Layout();

    QCOMPARE(axis.TitlePos(), kPlot.Bottom - title);
    QCOMPARE(axis.LabelsPos(), kPlot.Bottom - title - labels);
    QCOMPARE(plot.Bottom, axis.LabelsPos() - 6);
    QCOMPARE(plot.Top, kPlot.Top);
}

// The left axis takes its room after the bottom axis: an upright title one
// line high, the wider of its end labels with a blank, 2 + 4 for the ticks.
void AxisLayoutTest::leftAxisRoomIsTitleLineWidestLabelAndTicks()
{
    LayoutChart c;
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.Title().SetCaption(QStringLiteral("Pressure [bar]"));
    const int title = c.LineHeight(axis.Title().Font());

    const TRect plot = c.Layout();

    QCOMPARE(axis.TitlePos(), kPlot.Left + title);
    QCOMPARE(axis.LabelsPos(), kPlot.Left + title + c.LeftLabelsRoom());
    QCOMPARE(plot.Left, axis.LabelsPos() + 6);
    QCOMPARE(plot.Right, kPlot.Right);
}

// -1 % of the width the left axis leaves moves its title and labels outward
// without taking more room.
void AxisLayoutTest::positionPercentShiftsTitleAndLabelsOutward()
{
    LayoutChart c;
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.Title().SetCaption(QStringLiteral("Pressure [bar]"));
    axis.SetPositionPercent(-1);
    const int title = c.LineHeight(axis.Title().Font());

    const TRect plot = c.Layout();

    const int d = RoundHalfEven(0.01 * plot.Width());
    QVERIFY(d > 0);
    QCOMPARE(axis.TitlePos(), kPlot.Left + title - d);
    QCOMPARE(axis.LabelsPos(), kPlot.Left + title + c.LeftLabelsRoom() - d);
    QCOMPARE(plot.Left, kPlot.Left + title + c.LeftLabelsRoom() + 6);
}

void AxisLayoutTest::axisThatWouldLeaveNothingTakesNoRoom()
{
    LayoutChart c;
    c.chart.BottomAxis()->Title().SetCaption(QStringLiteral("Enthalpy [kJ/kg]"));
    c.chart.BottomAxis()->SetTitleSize(kPlot.Height() + 1);
    c.chart.LeftAxis()->SetLabelsSize(50);

    const TRect plot = c.Layout();

    QCOMPARE(plot.Bottom, kPlot.Bottom);
    QCOMPARE(plot.Left, kPlot.Left + 50 + 6);
}

// The series sits on the bottom and left axes: top and right get no room.
void AxisLayoutTest::axesWithoutSeriesTakeNoRoom()
{
    LayoutChart c;
    c.chart.TopAxis()->Title().SetCaption(QStringLiteral("top"));
    c.chart.RightAxis()->Title().SetCaption(QStringLiteral("right"));

    const TRect plot = c.Layout();

    QCOMPARE(plot.Top, kPlot.Top);
    QCOMPARE(plot.Right, kPlot.Right);
    QVERIFY(plot.Bottom < kPlot.Bottom);
    QVERIFY(plot.Left > kPlot.Left);
}

// Lengths, counts and percentages that no setter limits: the paint ends,
// and what it draws stays within a few times the panel's pixels.
void AxisLayoutTest::extremeSettingsKeepTheWorkBounded_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("tick length") << int(TickLength);
    QTest::newRow("negative tick length") << int(NegativeTickLength);
    QTest::newRow("inner tick length") << int(InnerTickLength);
    QTest::newRow("minor tick count") << int(MinorTickCount);
    QTest::newRow("position percent") << int(PositionPercent);
    QTest::newRow("title size") << int(TitleSize);
    QTest::newRow("labels separation") << int(Separation);
}

void AxisLayoutTest::extremeSettingsKeepTheWorkBounded()
{
    QFETCH(int, which);
    LayoutChart c;
    c.chart.SetUseOffscreenBuffer(false);
    SetExtreme(*c.chart.BottomAxis(), static_cast<Extreme>(which));
    SetExtreme(*c.chart.LeftAxis(), static_cast<Extreme>(which));
    RecordingDevice device(400, 300);

    c.chart.RenderTo(&device, {0, 0, 400, 300});

    std::size_t pixels = 0;
    for (const RecordedPoints& run : device.PointRuns())
        pixels += run.points.size();
    QVERIFY(pixels > 0);
    QVERIFY2(pixels < 4u * 400 * 300, qPrintable(QString::number(pixels)));
    QVERIFY(!c.chart.ChartRect().IsEmpty());
}

void AxisLayoutTest::formatAxisLabel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("expected");

    const QString standard = QStringLiteral("#,##0.###");
    QTest::newRow("grouped") << 1950.0 << standard << false << QStringLiteral("1,950");
    QTest::newRow("three decimals")
        << 1234.5678 << standard << false << QStringLiteral("1,234.568");
    QTest::newRow("trailing zeros dropped") << 0.5 << standard << false << QStringLiteral("0.5");
    QTest::newRow("below the last decimal") << 0.0004 << standard << false << QStringLiteral("0");
    QTest::newRow("negative") << -2.25 << standard << false << QStringLiteral("-2.25");
    QTest::newRow("millions") << 1e6 << standard << false << QStringLiteral("1,000,000");
    QTest::newRow("unit kept on one line")
        << 2.5 << QStringLiteral("0.0 bar") << false << QStringLiteral("2.5 bar");
    QTest::newRow("multi-line: blank breaks")
        << 2.5 << QStringLiteral("0.0 bar abs") << true << QStringLiteral("2.5\rbar\rabs");
}

void AxisLayoutTest::formatAxisLabel()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(bool, multiLine);
    QFETCH(QString, expected);

    TChart chart;
    TChartAxis& axis = *chart.BottomAxis();
    axis.SetAxisValuesFormat(mask);
    axis.SetLabelsMultiLine(multiLine);
    QCOMPARE(axis.FormatAxisLabel(value), Localised(expected));
}

void AxisLayoutTest::resolveLabelStyle_data()
{
    QTest::addColumn<int>("seriesSet");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("expected");

    QTest::newRow("no series: none") << int(NoSeries) << int(talAuto) << true << int(talNone);
    QTest::newRow("plain series: values")
        << int(PlainSeries) << int(talAuto) << true << int(talValue);
    QTest::newRow("labelled series, bottom: text")
        << int(LabelledSeries) << int(talAuto) << true << int(talText);
    QTest::newRow("labelled series, left: values")
        << int(LabelledSeries) << int(talAuto) << false << int(talValue);
    QTest::newRow("first label empty: values")
        << int(LaterLabelSeries) << int(talAuto) << true << int(talValue);
    QTest::newRow("inactive series: none")
        << int(InactiveSeries) << int(talAuto) << false << int(talNone);
    QTest::newRow("series on other axes: none")
        << int(FarAxesSeries) << int(talAuto) << true << int(talNone);
    QTest::newRow("set style kept")
        << int(LabelledSeries) << int(talValue) << true << int(talValue);
    QTest::newRow("set style kept without series")
        << int(NoSeries) << int(talMark) << false << int(talMark);
}

void AxisLayoutTest::resolveLabelStyle()
{
    QFETCH(int, seriesSet);
    QFETCH(int, style);
    QFETCH(bool, bottom);
    QFETCH(int, expected);

    TChart chart;
    if (seriesSet != NoSeries) {
        auto* series = new TLineSeries;
        series->SetParentChart(&chart);
        series->AddPoint(
            1, 1, seriesSet == LabelledSeries ? QStringLiteral("A") : QString(), clDefault);
        series->AddPoint(
            2, 2, seriesSet == LaterLabelSeries ? QStringLiteral("B") : QString(), clDefault);
        series->SetActive(seriesSet != InactiveSeries);
        if (seriesSet == FarAxesSeries) {
            series->SetHorizAxis(aTopAxis);
            series->SetVertAxis(aRightAxis);
        }
    }
    TChartAxis& axis = bottom ? *chart.BottomAxis() : *chart.LeftAxis();
    axis.SetLabelStyle(static_cast<TAxisLabelStyle>(style));
    QCOMPARE(int(axis.ResolveLabelStyle()), expected);
}

QTEST_MAIN(AxisLayoutTest)
#include "tst_axis_layout.moc"
