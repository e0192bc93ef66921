#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"

#include <QTest>

namespace {

// A shown chart that has finished its first render, so that its cache is clean.
class ShownChart {
public:
    ShownChart()
    {
        chart.resize(200, 150);
        chart.show();
        if (!QTest::qWaitForWindowExposed(&chart))
            qWarning("chart window not exposed");
        Settle();
    }
    // Let Qt deliver every pending paint.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    TChart chart;
};

class CountingSeries : public TLineSeries {
public:
    explicit CountingSeries(bool* destroyed)
        : fDestroyed(destroyed)
    { }
    ~CountingSeries() override { *fDestroyed = true; }

private:
    bool* fDestroyed;
};

} // namespace

class TestChartSeries : public QObject {
    Q_OBJECT

private slots:
    void pointsStaySortedByX();
    void clearPointsEmptiesEveryList();
    void pointColour_data();
    void pointColour();
    void isOnAxis_data();
    void isOnAxis();
    void inactiveSeriesClearRequestsNoRepaint();
    void manyPointsRenderOnceAtTheNextPaint();
    void refusedPointChangesNothing();
    void chartOwnsAndFindsItsSeries();
    void freePaletteColour();
    void lineAndPointSeriesDefaults();
};

void TestChartSeries::pointsStaySortedByX()
{
    TLineSeries series;
    const double xs[] = {5, 3, 4, 3};
    const int expected[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(series.AddPoint(xs[i], 10 * i, QString::number(i), clDefault), expected[i]);
    const double sortedX[] = {3, 3, 4, 5};
    const double sortedY[] = {10, 30, 20, 0};
    const char* labels[] = {"1", "3", "2", "0"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(series.PointX(i), sortedX[i]);
        QCOMPARE(series.PointY(i), sortedY[i]);
        QCOMPARE(series.PointLabel(i), QString::fromLatin1(labels[i]));
    }
}

void TestChartSeries::clearPointsEmptiesEveryList()
{
    TPointSeries series;
    series.AddPoint(1, -4, QStringLiteral("a"), clRed);
    series.AddPoint(7, 9, QString(), clDefault);
    QCOMPARE(series.LowestY(), -4.0);
    QCOMPARE(series.HighestX(), 7.0);
    series.Marks().Positions().Store(1, {});
    series.ClearPoints();
    QCOMPARE(series.Count(), 0);
    QCOMPARE(series.YValues().Count(), 0);
    QCOMPARE(series.LowestX(), 0.0);
    QCOMPARE(series.HighestX(), 0.0);
    QCOMPARE(series.LowestY(), 0.0);
    QCOMPARE(series.HighestY(), 0.0);
    QCOMPARE(series.PointLabel(0), QString());
    QCOMPARE(series.Marks().Positions().Count(), 0);
}

void TestChartSeries::pointColour_data()
{
    QTest::addColumn<TColor>("stored");
    QTest::addColumn<bool>("eachPoint");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("default takes the series colour") << clDefault << false << clFuchsia;
    QTest::newRow("own colour") << clTeal << false << clTeal;
    QTest::newRow("own colour wins over each-point") << clTeal << true << clTeal;
    QTest::newRow("each point from the palette") << clDefault << true << clGreen;
    QTest::newRow("null point keeps its marker") << clNone << false << clNone;
}

void TestChartSeries::pointColour()
{
    QFETCH(TColor, stored);
    QFETCH(bool, eachPoint);
    QFETCH(TColor, expected);
    TLineSeries series;
    series.SetSeriesColor(clFuchsia);
    series.SetColorEachPoint(eachPoint);
    series.AddPoint(1, 1, QString(), clBlack);
    series.AddPoint(2, 2, QString(), stored);
    QCOMPARE(series.PointColor(1), expected);
}

void TestChartSeries::isOnAxis_data()
{
    QTest::addColumn<int>("horiz");
    QTest::addColumn<int>("vert");
    QTest::addColumn<QString>("axes"); // B T L R for the axes the series is on
    QTest::newRow("default") << int(aBottomAxis) << int(aLeftAxis) << QStringLiteral("BL");
    QTest::newRow("top and right") << int(aTopAxis) << int(aRightAxis) << QStringLiteral("TR");
    QTest::newRow("both") << int(aBothHorizAxis) << int(aBothVertAxis) << QStringLiteral("BTLR");
}

void TestChartSeries::isOnAxis()
{
    QFETCH(int, horiz);
    QFETCH(int, vert);
    QFETCH(QString, axes);
    TChart chart;
    auto* series = new TLineSeries;
    series->SetParentChart(&chart);
    series->SetHorizAxis(static_cast<THorizAxis>(horiz));
    series->SetVertAxis(static_cast<TVertAxis>(vert));
    QCOMPARE(series->IsOnAxis(chart.BottomAxis()), axes.contains(u'B'));
    QCOMPARE(series->IsOnAxis(chart.TopAxis()), axes.contains(u'T'));
    QCOMPARE(series->IsOnAxis(chart.LeftAxis()), axes.contains(u'L'));
    QCOMPARE(series->IsOnAxis(chart.RightAxis()), axes.contains(u'R'));
    QVERIFY(!series->IsOnAxis(chart.DepthAxis()));
}

void TestChartSeries::inactiveSeriesClearRequestsNoRepaint()
{
    ShownChart shown;
    auto* series = new TLineSeries;
    series->SetParentChart(&shown.chart);
    series->AddPoint(1, 1, QString(), clDefault);
    series->SetActive(false);
    shown.Settle();
    const int renders = shown.chart.RenderCount();
    QVERIFY(!shown.chart.Canvas()->IsDirty());

    series->ClearPoints();
    series->AddPoint(2, 2, QString(), clDefault);
    QVERIFY(!shown.chart.Canvas()->IsDirty());
    shown.Settle();
    QCOMPARE(shown.chart.RenderCount(), renders);

    series->SetActive(true);
    series->ClearPoints();
    QVERIFY(shown.chart.Canvas()->IsDirty());
}

void TestChartSeries::manyPointsRenderOnceAtTheNextPaint()
{
    ShownChart shown;
    auto* series = new TLineSeries;
    series->SetParentChart(&shown.chart);
    shown.Settle();
    const int renders = shown.chart.RenderCount();
    for (int i = 0; i < 10000; ++i)
        series->AddPoint(i % 97, i, QString(), clDefault);
    QCOMPARE(shown.chart.RenderCount(), renders);
    shown.Settle();
    QCOMPARE(shown.chart.RenderCount(), renders + 1);
    QCOMPARE(series->Count(), 10000);
}

void TestChartSeries::refusedPointChangesNothing()
{
    TLineSeries series;
    series.AddPoint(1, 1, QString(), clDefault);
    series.OnBeforeAdd = [](TChartSeries& s) { return s.XValues().TempValue() < 10; };
    QCOMPARE(series.AddPoint(20, 5, QStringLiteral("x"), clDefault), -1);
    QCOMPARE(series.Count(), 1);
    QCOMPARE(series.AddPoint(0, 5, QString(), clDefault), 0);
}

void TestChartSeries::chartOwnsAndFindsItsSeries()
{
    bool destroyed = false;
    bool removedDestroyed = false;
    auto* kept = new CountingSeries(&removedDestroyed);
    {
        TChart chart;
        auto* series = new CountingSeries(&destroyed);
        series->SetName(QStringLiteral("bubble"));
        series->SetParentChart(&chart);
        chart.AddSeries(series);
        kept->SetParentChart(&chart);
        QCOMPARE(chart.SeriesCount(), 2);
        QCOMPARE(chart.FindSeries(QStringLiteral("bubble")), series);
        QCOMPARE(chart.FindSeries(QStringLiteral("dew_1")), nullptr);
        chart.RemoveSeries(kept);
        QCOMPARE(kept->ParentChart(), nullptr);
        QCOMPARE(chart.SeriesCount(), 1);
    }
    QVERIFY(destroyed);
    QVERIFY(!removedDestroyed);
    delete kept;
    QVERIFY(removedDestroyed);
}

void TestChartSeries::freePaletteColour()
{
    TChart chart;
    chart.SetColor(clWhite);
    auto* first = new TLineSeries;
    first->SetParentChart(&chart);
    auto* second = new TLineSeries;
    second->SetParentChart(&chart);
    auto* own = new TLineSeries;
    own->SetSeriesColor(clYellow);
    own->SetParentChart(&chart);
    auto* fourth = new TLineSeries;
    fourth->SetParentChart(&chart);
    QCOMPARE(first->SeriesColor(), clRed);
    QCOMPARE(second->SeriesColor(), clGreen);
    QCOMPARE(own->SeriesColor(), clYellow);
    QCOMPARE(fourth->SeriesColor(), clBlue);
}

void TestChartSeries::lineAndPointSeriesDefaults()
{
    TLineSeries line;
    TPointSeries point;
    QVERIFY(!line.Pointer().Visible());
    QVERIFY(line.DrawsLine());
    QCOMPARE(line.Marks().ArrowLength(), 8);
    QVERIFY(point.Pointer().Visible());
    QVERIFY(!point.DrawsLine());
    QCOMPARE(point.Marks().ArrowLength(), 0);
    QCOMPARE(line.XValues().Order(), loAscending);
    QCOMPARE(line.YValues().Order(), loNone);
    QCOMPARE(line.ValueFormat(), QStringLiteral("#,##0.###"));
    QCOMPARE(line.PercentFormat(), QStringLiteral("##0.## %"));
}

QTEST_MAIN(TestChartSeries)
#include "tst_chart_series.moc"
