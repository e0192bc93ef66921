#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/chart_exception.h"
#include "chart/custom_series.h"

#include <QTest>

#include <functional>

namespace {

using AxisSetter = std::function<void(TChartAxis&)>;
using AxisReader = std::function<double(TChartAxis&)>;

// A series that asks for fixed pixel margins, as a point series with
// visible pointers does.
class MarginSeries : public TLineSeries {
public:
    MarginSeries(int horizontal, int vertical)
        : fHorizontal(horizontal)
        , fVertical(vertical)
    { }
    void HorizontalMargins(int& left, int& right) override { left = right = fHorizontal; }
    void VerticalMargins(int& top, int& bottom) override { top = bottom = fVertical; }

private:
    int fHorizontal;
    int fVertical;
};

TLineSeries* AddSeries(TChart& chart, std::initializer_list<std::pair<double, double>> points)
{
    auto* series = new TLineSeries;
    series->SetSeriesColor(clBlack);
    series->SetParentChart(&chart);
    for (const auto& [x, y] : points)
        series->AddPoint(x, y, QString(), clDefault);
    return series;
}

// A vertical or horizontal axis with fixed ends over a chart rectangle.
void FixAxis(TChart& chart, TChartAxis& axis, const TRect& rect, double minimum, double maximum)
{
    chart.SetChartRect(rect);
    axis.SetAutomatic(false);
    axis.SetMinMax(minimum, maximum);
    axis.RecalcScale();
    axis.PlaceAxisPixels();
}

} // namespace

Q_DECLARE_METATYPE(AxisSetter)
Q_DECLARE_METATYPE(AxisReader)

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    void positionsArePercentagesOfTheChartRect();
    void logarithmicEndsAreExact();
    void degenerateRangeMapsToCentre();
    void invalidValueKeepsOldValue_data();
    void invalidValueKeepsOldValue();
    void logarithmicRefusesNegativeData();
    void automaticFlagsFollowEachOther();
    void extremesCountInactiveSeriesOnlyWhenNoActiveOne_data();
    void extremesCountInactiveSeriesOnlyWhenNoActiveOne();
    void extremesOfEmptySeriesAreZero();
    void marginsWidenScale_data();
    void marginsWidenScale();
    void seriesMarginsOnlyWidenAutomaticEnds();
};

void TestAxisScale::positionsArePercentagesOfTheChartRect()
{
    TChart chart;
    TChartAxis& axis = *chart.BottomAxis();
    axis.SetStartPosition(1);
    axis.SetEndPosition(99);
    chart.SetChartRect({60, 20, 760, 520});
    axis.PlaceAxisPixels();
    QCOMPARE(axis.PixelStart(), 67);
    QCOMPARE(axis.PixelEnd(), 753);
    QCOMPARE(axis.PixelLength(), 686);
    QCOMPARE(axis.PixelCenter(), 410);
    // 1 % of 250 is 2.5, which rounds to the even 2.
    TChartAxis& left = *chart.LeftAxis();
    left.SetStartPosition(1);
    chart.SetChartRect({0, 10, 100, 260});
    left.PlaceAxisPixels();
    QCOMPARE(left.PixelStart(), 12);
}

void TestAxisScale::logarithmicEndsAreExact()
{
    TChart chart;
    TChartAxis& axis = *chart.LeftAxis();
    axis.SetLogarithmic(true);
    FixAxis(chart, axis, {0, 10, 100, 310}, 0.1, 1000);
    QCOMPARE(axis.PixelToValue(10), 1000.0);
    QCOMPARE(axis.PixelToValue(310), 0.1);
    QVERIFY(qAbs(axis.PixelToValue(160) - 10) < 1e-9);

    TChartAxis& bottom = *chart.BottomAxis();
    bottom.SetLogarithmic(true);
    bottom.SetInverted(true);
    FixAxis(chart, bottom, {0, 10, 300, 310}, 1, 100);
    QCOMPARE(bottom.PixelToValue(0), 100.0);
    QCOMPARE(bottom.PixelToValue(300), 1.0);
    QCOMPARE(bottom.ValueToPixel(10), 150);
    // Non-positive values sit at the low end of the scale on screen.
    QCOMPARE(bottom.ValueToPixel(0), 300);
}

void TestAxisScale::degenerateRangeMapsToCentre()
{
    TChart chart;
    AddSeries(chart, {});
    TChartAxis& axis = *chart.LeftAxis();
    chart.SetChartRect({0, 10, 100, 310});
    axis.RecalcScale();
    axis.PlaceAxisPixels();
    QCOMPARE(axis.ScaleMin(), 0.0);
    QCOMPARE(axis.ScaleMax(), 0.0);
    QCOMPARE(axis.ValueToPixel(5), 160);
    QCOMPARE(axis.ValueToPixel(-1e300), 160);

    // An offset of 2^31 pixels or more falls back to the centre too.
    FixAxis(chart, axis, {0, 10, 100, 310}, 0, 1e-300);
    QCOMPARE(axis.ValueToPixel(1), 160);

    // A chart rectangle squeezed to nothing maps pixels to 0 without dividing by zero.
    axis.SetLogarithmic(true);
    FixAxis(chart, axis, {0, 10, 100, 10}, 1, 10);
    QCOMPARE(axis.PixelToValue(10), 0.0);
}

void TestAxisScale::invalidValueKeepsOldValue_data()
{
    QTest::addColumn<AxisSetter>("set");
    QTest::addColumn<AxisReader>("read");
    QTest::addColumn<bool>("axisException");
    QTest::addColumn<QString>("message");
    QTest::newRow("logarithmic base")
        << AxisSetter([](TChartAxis& a) { a.SetLogarithmicBase(1); })
        << AxisReader([](TChartAxis& a) { return a.LogarithmicBase(); }) << true
        << QStringLiteral("Axis Logarithmic Base should be >= 2");
    QTest::newRow("labels separation")
        << AxisSetter([](TChartAxis& a) { a.SetLabelsSeparation(-1); })
        << AxisReader([](TChartAxis& a) { return a.LabelsSeparation(); }) << true
        << QStringLiteral("Labels Separation % must be greater than 0");
    QTest::newRow("negative increment") << AxisSetter([](TChartAxis& a) { a.SetIncrement(-0.5); })
                                        << AxisReader([](TChartAxis& a) { return a.Increment(); })
                                        << true << QStringLiteral("Axis increment must be >= 0");
    QTest::newRow("increment not a number")
        << AxisSetter([](TChartAxis& a) { a.SetIncrement(std::nan("")); })
        << AxisReader([](TChartAxis& a) { return a.Increment(); }) << true
        << QStringLiteral("Axis increment must be >= 0");
    QTest::newRow("minimum above maximum")
        << AxisSetter([](TChartAxis& a) { a.SetMinimum(11); })
        << AxisReader([](TChartAxis& a) { return a.Minimum(); }) << true
        << QStringLiteral("Axis Minimum Value must be <= Maximum");
    QTest::newRow("maximum below minimum")
        << AxisSetter([](TChartAxis& a) { a.SetMaximum(1); })
        << AxisReader([](TChartAxis& a) { return a.Maximum(); }) << true
        << QStringLiteral("Axis Maximum Value must be >= Minimum");
    QTest::newRow("labels angle") << AxisSetter([](TChartAxis& a) { a.SetLabelsAngle(360); })
                                  << AxisReader([](TChartAxis& a) { return a.LabelsAngle(); })
                                  << false
                                  << QStringLiteral(
                                         "Axis Labels Angle must be between 0 and 359 degrees");
    QTest::newRow("title angle") << AxisSetter([](TChartAxis& a) { a.Title().SetAngle(-1); })
                                 << AxisReader([](TChartAxis& a) { return a.Title().Angle(); })
                                 << false
                                 << QStringLiteral(
                                        "Axis Title Angle must be between 0 and 359 degrees");
}

void TestAxisScale::invalidValueKeepsOldValue()
{
    QFETCH(AxisSetter, set);
    QFETCH(AxisReader, read);
    QFETCH(bool, axisException);
    QFETCH(QString, message);
    TChart chart;
    TChartAxis& axis = *chart.LeftAxis();
    axis.SetMinMax(5, 10);
    const double before = read(axis);
    QString caught;
    bool caughtAxis = false;
    try {
        set(axis);
    } catch (const AxisException& e) {
        caught = QString::fromUtf8(e.what());
        caughtAxis = true;
    } catch (const ChartException& e) {
        caught = QString::fromUtf8(e.what());
    }
    QCOMPARE(caught, message);
    QCOMPARE(caughtAxis, axisException);
    QCOMPARE(read(axis), before);
}

void TestAxisScale::logarithmicRefusesNegativeData()
{
    TChart chart;
    AddSeries(chart, {{1, -2}, {2, 50}});
    TChartAxis& left = *chart.LeftAxis();
    QVERIFY_THROWS_EXCEPTION(AxisException, left.SetLogarithmic(true));
    QVERIFY(!left.Logarithmic());
    try {
        left.SetLogarithmic(true);
    } catch (const AxisException& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
            QStringLiteral("Logarithmic Axis Min and Max values should be >= 0"));
    }
    // A zero end is accepted, and switching off never fails.
    TChartAxis& bottom = *chart.BottomAxis();
    AddSeries(chart, {{0, 1}});
    bottom.SetLogarithmic(true);
    QVERIFY(bottom.Logarithmic());
    bottom.SetLogarithmic(false);
    QVERIFY(!bottom.Logarithmic());
}

void TestAxisScale::automaticFlagsFollowEachOther()
{
    TChart chart;
    TChartAxis& axis = *chart.LeftAxis();
    axis.SetAutomaticMaximum(false);
    QVERIFY(!axis.Automatic());
    QVERIFY(axis.AutomaticMinimum());
    axis.SetAutomaticMaximum(true);
    QVERIFY(axis.Automatic());
    axis.SetAutomatic(false);
    QVERIFY(!axis.AutomaticMinimum() && !axis.AutomaticMaximum());
    axis.SetAutomaticMinimum(true);
    QVERIFY(!axis.Automatic());
    axis.SetAutomaticMaximum(true);
    QVERIFY(axis.Automatic());
}

void TestAxisScale::extremesCountInactiveSeriesOnlyWhenNoActiveOne_data()
{
    QTest::addColumn<bool>("firstActive");
    QTest::addColumn<bool>("secondActive");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("both active") << true << true << -10.0 << 50.0;
    QTest::newRow("only the first active") << true << false << 1.0 << 5.0;
    QTest::newRow("only the second active") << false << true << -10.0 << 50.0;
    QTest::newRow("none active: all count") << false << false << -10.0 << 50.0;
}

void TestAxisScale::extremesCountInactiveSeriesOnlyWhenNoActiveOne()
{
    QFETCH(bool, firstActive);
    QFETCH(bool, secondActive);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    TChart chart;
    AddSeries(chart, {{0, 1}, {1, 5}})->SetActive(firstActive);
    AddSeries(chart, {{0, -10}, {1, 50}})->SetActive(secondActive);
    TLineSeries* onRight = AddSeries(chart, {{0, -99}, {1, 99}});
    onRight->SetVertAxis(aRightAxis);
    TChartAxis& left = *chart.LeftAxis();
    left.RecalcScale();
    QCOMPARE(left.ScaleMin(), minimum);
    QCOMPARE(left.ScaleMax(), maximum);
    QCOMPARE(left.Minimum(), minimum);
    QCOMPARE(left.ScaleRange(), maximum - minimum);
}

void TestAxisScale::extremesOfEmptySeriesAreZero()
{
    TChart chart;
    AddSeries(chart, {});
    AddSeries(chart, {{3, 4}})->SetHorizAxis(aTopAxis);
    QCOMPARE(chart.SeriesExtreme(chart.BottomAxis(), true, true), 0.0);
    QCOMPARE(chart.SeriesExtreme(chart.BottomAxis(), false, true), 0.0);
    QCOMPARE(chart.SeriesExtreme(chart.TopAxis(), true, true), 3.0);
    QCOMPARE(chart.SeriesExtreme(chart.LeftAxis(), false, false), 4.0);
}

void TestAxisScale::marginsWidenScale_data()
{
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("scaleMin");
    QTest::addColumn<double>("scaleMax");
    // Scale 0..100 (or 1..100) over pixels 0..100, margins 10 on each side:
    // the data keep pixels 10..90, so 80 pixels hold the whole range.
    QTest::newRow("linear") << false << -12.5 << 112.5;
    // 2 decades on 80 pixels: 10 pixels are a quarter decade each way.
    QTest::newRow("logarithmic in ratio") << true << std::pow(10.0, -0.25) << std::pow(10.0, 2.25);
}

void TestAxisScale::marginsWidenScale()
{
    QFETCH(bool, logarithmic);
    QFETCH(double, scaleMin);
    QFETCH(double, scaleMax);
    TChart chart;
    TChartAxis& axis = *chart.BottomAxis();
    axis.SetLogarithmic(logarithmic);
    FixAxis(chart, axis, {0, 0, 100, 100}, logarithmic ? 1 : 0, 100);
    axis.ApplyMarginsToScale({10, 0, 10, 0});
    QCOMPARE(axis.PixelStart(), 0);
    QCOMPARE(axis.PixelEnd(), 100);
    QVERIFY(qAbs(axis.ScaleMin() - scaleMin) < 1e-9);
    QVERIFY(qAbs(axis.ScaleMax() - scaleMax) < 1e-9);
    QCOMPARE(axis.Minimum(), logarithmic ? 1.0 : 0.0);
    QCOMPARE(axis.ValueToPixel(logarithmic ? 1 : 0), 10);
}

// Pointers on automatic axes lie inside the chart rectangle; an axis with a
// fixed low end keeps it flush.
void TestAxisScale::seriesMarginsOnlyWidenAutomaticEnds()
{
    TChart chart;
    auto* series = new MarginSeries(5, 5);
    series->SetParentChart(&chart);
    series->AddPoint(0, 0, QString(), clDefault);
    series->AddPoint(100, 100, QString(), clDefault);
    chart.SetChartRect({0, 0, 110, 110});
    chart.LeftAxis()->SetAutomaticMinimum(false);
    for (TCustomChartAxis* axis : chart.AxisList()) {
        axis->RecalcScale();
        axis->PlaceAxisPixels();
    }
    chart.ApplySeriesMargins();
    TChartAxis& bottom = *chart.BottomAxis();
    QCOMPARE(bottom.ValueToPixel(0), 5);
    QCOMPARE(bottom.ValueToPixel(100), 105);
    TChartAxis& left = *chart.LeftAxis();
    QCOMPARE(left.ScaleMin(), 0.0);
    QCOMPARE(left.ValueToPixel(0), 110);
    QCOMPARE(left.ValueToPixel(100), 5);
}

QTEST_MAIN(TestAxisScale)
#include "tst_axis_scale.moc"
