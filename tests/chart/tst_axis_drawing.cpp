#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"
#include "chart/thin_line.h"

#include "recording_device.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

int RightOf(const QRect& r)
{
    return r.x() + r.width();
}

bool IsAxisPen(const RecordedLine& l)
{
    return l.width == 2 && l.color == QColor(Qt::black) && l.style == Qt::SolidLine;
}

const QColor kGrey(128, 128, 128);

// A 2-D chart rendered straight onto a recording device, so that its axes'
// lines and texts can be read back as numbers.
struct DrawnChart {
    TChart chart;
    RecordingDevice device {kWidth, kHeight};

    DrawnChart()
    {
        chart.SetView3D(false);
        chart.Legend().SetVisible(false);
        chart.SetColor(clWhite);
        chart.SetUseOffscreenBuffer(false);
    }

    TLineSeries& AddSeries(double x0, double y0, double x1, double y1)
    {
        auto* series = new TLineSeries;
        series->SetParentChart(&chart);
        series->AddPoint(x0, y0, QString(), clDefault);
        series->AddPoint(x1, y1, QString(), clDefault);
        return *series;
    }

    void Render()
    {
        device.Clear();
        chart.RenderTo(&device, {0, 0, kWidth, kHeight});
    }

    int LabelsLineHeight(TCustomChartAxis& axis)
    {
        chart.ApplyFont(axis.LabelsFont());
        return chart.Canvas()->LineHeight();
    }

    int TitleLineHeight(TCustomChartAxis& axis)
    {
        chart.ApplyFont(axis.Title().Font());
        return chart.Canvas()->LineHeight();
    }

    // The axis pen's line along the whole axis at AxisLinePos.
    bool HasAxisLine(const TCustomChartAxis& axis) const
    {
        const int at = axis.AxisLinePos();
        const QLine expected = axis.IsHorizontal()
            ? QLine(axis.PixelStart(), at, axis.PixelEnd(), at)
            : QLine(at, axis.PixelStart(), at, axis.PixelEnd());
        return std::any_of(device.Lines().begin(), device.Lines().end(),
            [&](const RecordedLine& l) { return IsAxisPen(l) && l.line == expected; });
    }

    // A one-pixel grey line (ticks, grid) from one point towards another.
    bool HasGreyLine(TPoint from, TPoint to, DashPattern pattern) const
    {
        const std::vector<QPoint> expected = ThinLinePixels(from, to, pattern);
        return std::any_of(device.PointRuns().begin(), device.PointRuns().end(),
            [&](const RecordedPoints& r) { return r.color == kGrey && r.points == expected; });
    }

    std::vector<const RecordedPoints*> GreyRuns() const
    {
        std::vector<const RecordedPoints*> out;
        for (const RecordedPoints& r : device.PointRuns())
            if (r.color == kGrey && !r.points.empty())
                out.push_back(&r);
        return out;
    }
};

} // namespace

class AxisDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void bottomLabelsCentredUnderTicksAndTitleBelowThem();
    void leftLabelsRightAlignedAndCentredAndTitleReadsUpward();
    void emptyChartLabelsZeroAtCentreAndNoLogarithmicLabels();
    void chartWithoutSeriesDrawsFourAxesWithoutLabels();
    void logarithmicRangeInsideADecadeDrawsOnlyItsLine();
    void logarithmicDecadeGetsMinorTicksAtEvenValueSteps();
    void axisTooShortForOneLabelDrawsOnlyItsLine();
    void separation_data();
    void separation();
    void positionPercentMovesLineOutwardGridStaysOnChartRect();
    void tickListStopsAtItsCapacity();
    void seriesLabels_data();
    void seriesLabels();
};

// Labels in tick order, each centred on its tick with its top at LabelsPos;
// the title drawn before them, centred on the axis with its top at TitlePos.
void AxisDrawingTest::bottomLabelsCentredUnderTicksAndTitleBelowThem()
{
    DrawnChart c;
    c.AddSeries(0, 0, 1950, 100);
    c.chart.LeftAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.Title().SetCaption(QStringLiteral("Enthalpy [kJ/kg]"));

    c.Render();

    const std::vector<RecordedText>& texts = c.device.Texts();
    const std::vector<int>& ticks = axis.TickPositions();
    QVERIFY(ticks.size() > 5);
    QCOMPARE(texts.size(), ticks.size() + 1);
    const RecordedText& title = texts.front();
    QCOMPARE(title.text, QStringLiteral("Enthalpy [kJ/kg]"));
    QCOMPARE(title.rect.top(), axis.TitlePos());
    QVERIFY(std::abs(title.rect.center().x() - axis.PixelCenter()) <= 1);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QRect& r = texts[i + 1].rect;
        QCOMPARE(r.top(), axis.LabelsPos());
        QVERIFY2(std::abs(r.x() + r.width() / 2 - ticks[i]) <= 1, qPrintable(texts[i + 1].text));
        QVERIFY(r.y() + r.height() <= axis.TitlePos());
    }
}

// Labels end at LabelsPos and are centred on their ticks (top at tick - h div
// 2); the upright title reads upward, centred on the axis, its lower edge
// (on the right) at TitlePos.
void AxisDrawingTest::leftLabelsRightAlignedAndCentredAndTitleReadsUpward()
{
    DrawnChart c;
    c.AddSeries(0, 0, 100, 1000);
    c.chart.BottomAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.Title().SetCaption(QStringLiteral("Pressure [bar]"));
    const int h = c.LabelsLineHeight(axis);
    const int titleHeight = c.TitleLineHeight(axis);

    c.Render();

    const std::vector<RecordedText>& texts = c.device.Texts();
    const std::vector<int>& ticks = axis.TickPositions();
    QVERIFY(ticks.size() > 5);
    QCOMPARE(texts.size(), ticks.size() + 1);
    const RecordedText& title = texts.front();
    QCOMPARE(qRound(title.angle), 90);
    QCOMPARE(RightOf(title.rect), axis.TitlePos());
    QCOMPARE(title.rect.width(), titleHeight);
    QVERIFY(std::abs(title.rect.center().y() - axis.PixelCenter()) <= 1);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QRect& r = texts[i + 1].rect;
        QVERIFY2(std::abs(RightOf(r) - axis.LabelsPos()) <= 1, qPrintable(texts[i + 1].text));
        QCOMPARE(r.top(), ticks[i] - h / 2);
    }
}

void AxisDrawingTest::emptyChartLabelsZeroAtCentreAndNoLogarithmicLabels()
{
    DrawnChart c;
    (new TLineSeries)->SetParentChart(&c.chart);
    TChartAxis& bottom = *c.chart.BottomAxis();
    TChartAxis& left = *c.chart.LeftAxis();
    bottom.SetLabelStyle(talValue);
    left.SetLogarithmic(true);

    c.Render();

    QCOMPARE(left.ResolveLabelStyle(), talValue);
    QVERIFY(left.TickPositions().empty());
    QCOMPARE(bottom.TickPositions(), std::vector<int> {bottom.PixelCenter()});
    QCOMPARE(c.device.Texts().size(), std::size_t {1});
    const RecordedText& zero = c.device.Texts().front();
    QCOMPARE(zero.text, QStringLiteral("0"));
    QVERIFY(std::abs(zero.rect.x() + zero.rect.width() / 2 - bottom.PixelCenter()) <= 1);
    QVERIFY(c.HasAxisLine(bottom));
    QVERIFY(c.HasAxisLine(left));
}

void AxisDrawingTest::chartWithoutSeriesDrawsFourAxesWithoutLabels()
{
    DrawnChart c;

    c.Render();

    const std::vector<TCustomChartAxis*>& axes = c.chart.AxisList();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(axes[i]->ResolveLabelStyle(), talNone);
        QVERIFY2(c.HasAxisLine(*axes[i]), qPrintable(QString::number(i)));
    }
    QVERIFY(c.device.Texts().empty());
}

void AxisDrawingTest::logarithmicRangeInsideADecadeDrawsOnlyItsLine()
{
    DrawnChart c;
    c.AddSeries(0, 2, 10, 8);
    c.chart.BottomAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.SetLogarithmic(true);
    axis.SetAutomatic(false);
    axis.SetMinMax(2, 8);

    c.Render();

    QVERIFY(axis.TickPositions().empty());
    QVERIFY(c.device.Texts().empty());
    QVERIFY(c.HasAxisLine(axis));
}

// Base 10, three minor ticks: 1 + 2.25 j for j = 1, 2, 3, each MinorTickLength
// long from one pixel left of the axis line.
void AxisDrawingTest::logarithmicDecadeGetsMinorTicksAtEvenValueSteps()
{
    DrawnChart c;
    c.AddSeries(0, 1, 10, 10);
    c.chart.BottomAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.SetLogarithmic(true);
    axis.SetAutomatic(false);
    axis.SetMinMax(1, 10);

    c.Render();

    QCOMPARE(axis.TickPositions(), (std::vector<int> {axis.PixelEnd(), axis.PixelStart()}));
    const int x = axis.AxisLinePos() - 1;
    std::vector<int> minor;
    for (const RecordedPoints* run : c.GreyRuns()) {
        const int y = run->points.front().y();
        if (run->points == std::vector<QPoint> {{x, y}, {x - 1, y}})
            minor.push_back(y);
    }
    const std::vector<int> expected {
        axis.ValueToPixel(3.25), axis.ValueToPixel(5.5), axis.ValueToPixel(7.75)};
    QCOMPARE(minor, expected);
}

void AxisDrawingTest::axisTooShortForOneLabelDrawsOnlyItsLine()
{
    DrawnChart c;
    c.AddSeries(0, 0, 100, 1000);
    c.chart.BottomAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.LeftAxis();
    axis.SetStartPosition(50);
    axis.SetEndPosition(50.5);

    c.Render();

    QVERIFY(axis.PixelLength() > 0);
    QVERIFY(2 * axis.PixelLength() < c.LabelsLineHeight(axis) + 1);
    QVERIFY(axis.TickPositions().empty());
    QVERIFY(c.device.Texts().empty());
    QVERIFY(c.GreyRuns().empty());
    QVERIFY(c.HasAxisLine(axis));
}

// With no separation the step stays 1, and a million of them is past the
// limit of labels: none are drawn, the line still is.
void AxisDrawingTest::separation_data()
{
    QTest::addColumn<int>("separation");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("default 10 %") << 10 << true;
    QTest::newRow("none") << 0 << false;
}

void AxisDrawingTest::separation()
{
    QFETCH(int, separation);
    QFETCH(bool, labelled);
    DrawnChart c;
    c.AddSeries(0, 0, 1e6, 1);
    c.chart.LeftAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.SetLabelsSeparation(separation);

    c.Render();

    QCOMPARE(!c.device.Texts().empty(), labelled);
    QCOMPARE(!axis.TickPositions().empty(), labelled);
    QVERIFY(c.HasAxisLine(axis));
}

// -1 % moves each axis line outward by one percent of the chart rectangle's
// extent across it, its ticks with it; the dotted grid lines still run
// exactly across the rectangle.
void AxisDrawingTest::positionPercentMovesLineOutwardGridStaysOnChartRect()
{
    DrawnChart c;
    c.AddSeries(0, 0, 1000, 1000);
    TChartAxis& bottom = *c.chart.BottomAxis();
    TChartAxis& left = *c.chart.LeftAxis();
    bottom.SetPositionPercent(-1);
    left.SetPositionPercent(-1);

    c.Render();

    const TRect& plot = c.chart.ChartRect();
    const int dx = RoundHalfEven(0.01 * plot.Width());
    const int dy = RoundHalfEven(0.01 * plot.Height());
    QVERIFY(dx > 0 && dy > 0);
    QCOMPARE(left.AxisLinePos(), plot.Left - dx);
    QCOMPARE(bottom.AxisLinePos(), plot.Bottom + dy);
    QVERIFY(c.HasAxisLine(left));
    QVERIFY(c.HasAxisLine(bottom));
    const int xl = left.AxisLinePos() - 1;
    for (const int y : left.TickPositions()) {
        QVERIFY(c.HasGreyLine({plot.Left, y}, {plot.Right, y}, DashPattern::Dot));
        QVERIFY(c.HasGreyLine({xl, y}, {xl - left.TickLength(), y}, DashPattern::Solid));
    }
    const int yb = bottom.AxisLinePos() + 1;
    for (const int x : bottom.TickPositions()) {
        QVERIFY(c.HasGreyLine({x, plot.Top}, {x, plot.Bottom}, DashPattern::Dot));
        QVERIFY(c.HasGreyLine({x, yb}, {x, yb + bottom.TickLength()}, DashPattern::Solid));
    }
}

// A desired step of 1 without separation asks for 9001 labels: all are
// drawn, the tick list keeps its first 2000 positions.
void AxisDrawingTest::tickListStopsAtItsCapacity()
{
    DrawnChart c;
    c.AddSeries(0, 0, 9000, 1);
    c.chart.LeftAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.SetIncrement(1);
    axis.SetLabelsSeparation(0);

    c.Render();

    QCOMPARE(c.device.Texts().size(), std::size_t {9001});
    QCOMPARE(axis.TickPositions().size(), std::size_t {TCustomChartAxis::MaxTicks});
    const int top = c.chart.ChartRect().Top;
    const std::vector<const RecordedPoints*> runs = c.GreyRuns();
    const auto grid = std::count_if(runs.begin(), runs.end(),
        [top](const RecordedPoints* r) { return r->points.front().y() == top; });
    QCOMPARE(grid, TCustomChartAxis::MaxTicks);
}

// Point labels along the bottom axis, each at its point's x pixel: with a
// separation, a label that would touch the one drawn before is left out.
void AxisDrawingTest::seriesLabels_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("separation");
    QTest::addColumn<bool>("all");
    QTest::newRow("spread out") << 5 << 10 << true;
    QTest::newRow("crowded") << 200 << 10 << false;
    QTest::newRow("crowded, no separation") << 200 << 0 << true;
}

void AxisDrawingTest::seriesLabels()
{
    QFETCH(int, points);
    QFETCH(int, separation);
    QFETCH(bool, all);
    DrawnChart c;
    auto* series = new TLineSeries;
    series->SetParentChart(&c.chart);
    for (int i = 0; i < points; ++i)
        series->AddPoint(i, i, QStringLiteral("Point %1").arg(i), clDefault);
    c.chart.LeftAxis()->SetVisible(false);
    TChartAxis& axis = *c.chart.BottomAxis();
    axis.SetLabelsSeparation(separation);

    c.Render();

    QCOMPARE(axis.ResolveLabelStyle(), talText);
    const std::vector<RecordedText>& texts = c.device.Texts();
    QCOMPARE(texts.size() == std::size_t(points), all);
    QVERIFY(texts.size() > 1);
    int previousRight = INT_MIN;
    for (const RecordedText& t : texts) {
        const int index = t.text.mid(6).toInt();
        QVERIFY(std::abs(t.rect.x() + t.rect.width() / 2 - axis.ValueToPixel(index)) <= 1);
        if (separation != 0)
            QVERIFY(t.rect.x() >= previousRight);
        previousRight = RightOf(t.rect);
    }
}

QTEST_MAIN(AxisDrawingTest)
#include "tst_axis_drawing.moc"
