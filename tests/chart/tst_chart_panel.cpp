#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/chart_exception.h"
#include "chart/custom_series.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

// Render a chart of the given size into an image; the axes are switched off
// so that the chart rectangle shows the margins and titles alone.
QImage Render(TChart& chart, int width, int height)
{
    chart.resize(width, height);
    chart.SetAxisVisible(false);
    QImage image(width, height, QImage::Format_RGB32);
    chart.RenderTo(&image, {0, 0, width, height});
    return image;
}

int TitleLineHeight(TChart& chart, TChartTitle& title)
{
    chart.ApplyFont(title.Font());
    return chart.Canvas()->LineHeight();
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

using ChartSetup = std::function<void(TChart&)>;

} // namespace

Q_DECLARE_METATYPE(ChartSetup)

class TestChartPanel : public QObject {
    Q_OBJECT

private slots:
    void chartRectFromMargins();
    void titlesMoveTheChartRect_data();
    void titlesMoveTheChartRect();
    void chartRectIsRepaired_data();
    void chartRectIsRepaired();
    void requestsMergeIntoOneRender();
    void resizeRendersAtTheNewSize();
    void axisIsDrawn_data();
    void axisIsDrawn();
    void panelBevelIsRaised();
    void backWallOutlinesTheChartRect();
    void settersRefuseInvalidValues();
    void multiLineTextExtent_data();
    void multiLineTextExtent();
};

void TestChartPanel::chartRectFromMargins()
{
    TChart chart;
    Render(chart, 758, 616);
    QCOMPARE(chart.ChartRect(), (TRect {23, 25, 735, 591}));
    QCOMPARE(chart.ChartWidth(), 712);
    QCOMPARE(chart.ChartHeight(), 566);
    QCOMPARE(chart.ChartXCenter(), 379);
    QCOMPARE(chart.ChartYCenter(), 308);
    chart.SetBorderWidth(2);
    Render(chart, 758, 616);
    QCOMPARE(chart.ChartRect(), (TRect {25, 27, 733, 589}));
}

void TestChartPanel::titlesMoveTheChartRect_data()
{
    QTest::addColumn<ChartSetup>("setup");
    QTest::addColumn<int>("topLines");
    QTest::addColumn<int>("bottomLines");
    QTest::addColumn<int>("frame");
    QTest::newRow("no title") << ChartSetup([](TChart&) {}) << 0 << 0 << 0;
    QTest::newRow("one-line title") << ChartSetup([](TChart& c) {
        c.Title().SetText({QStringLiteral("R717 Аммиак")});
        c.Title().Font().SetHeight(-16);
        c.Title().Font().SetStyle(fsBold);
    }) << 1 << 0 << 0;
    QTest::newRow("hidden title") << ChartSetup([](TChart& c) {
        c.Title().SetText({QStringLiteral("R717")});
        c.Title().SetVisible(false);
    }) << 0 << 0 << 0;
    QTest::newRow("two-line title with a frame") << ChartSetup([](TChart& c) {
        c.Title().SetText({QStringLiteral("a"), QStringLiteral("b")});
        c.Title().Frame().SetVisible(true);
        c.Title().Frame().SetWidth(2);
    }) << 2 << 0 << 2;
    QTest::newRow("foot") << ChartSetup([](TChart& c) {
        c.Foot().SetText({QStringLiteral("foot")});
    }) << 0 << 1 << 0;
}

// A title of n lines of height L moves the top from T to T + F + n L + 5 + F
// (F the width of a shown frame); the foot mirrors it at the bottom.
void TestChartPanel::titlesMoveTheChartRect()
{
    QFETCH(ChartSetup, setup);
    QFETCH(int, topLines);
    QFETCH(int, bottomLines);
    QFETCH(int, frame);
    TChart chart;
    setup(chart);
    Render(chart, 758, 616);
    const int topGap = topLines > 0 ? topLines * TitleLineHeight(chart, chart.Title()) + 5 : 0;
    const int bottomGap
        = bottomLines > 0 ? bottomLines * TitleLineHeight(chart, chart.Foot()) + 5 : 0;
    QCOMPARE(chart.ChartRect().Top, 25 + topGap + 2 * frame);
    QCOMPARE(chart.ChartRect().Bottom, 591 - bottomGap);
}

void TestChartPanel::chartRectIsRepaired_data()
{
    QTest::addColumn<int>("marginLeft");
    QTest::addColumn<int>("marginRight");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("crossed: one pixel wide") << 60 << 60 << 240 << 241;
    QTest::newRow("touching: the control's width") << 50 << 50 << 200 << 600;
    QTest::newRow("left of the panel") << -10 << 3 << 0 << 388;
}

void TestChartPanel::chartRectIsRepaired()
{
    QFETCH(int, marginLeft);
    QFETCH(int, marginRight);
    QFETCH(int, left);
    QFETCH(int, right);
    TChart chart;
    chart.SetMarginLeft(marginLeft);
    chart.SetMarginRight(marginRight);
    Render(chart, 400, 250);
    QCOMPARE(chart.ChartRect().Left, left);
    QCOMPARE(chart.ChartRect().Right, right);
    QCOMPARE(chart.ChartWidth(), right - left);
}

void TestChartPanel::requestsMergeIntoOneRender()
{
    TChart chart;
    chart.resize(200, 150);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    Settle();
    const int renders = chart.RenderCount();
    QVERIFY(renders >= 1);
    QVERIFY(!chart.Canvas()->IsDirty());

    chart.SetColor(clRed);
    chart.SetMarginLeft(5);
    QVERIFY(chart.Canvas()->IsDirty());
    QCOMPARE(chart.RenderCount(), renders);
    Settle();
    QCOMPARE(chart.RenderCount(), renders + 1);

    // A paint without a request copies the cache; an unchanged value requests nothing.
    chart.repaint();
    chart.SetColor(clRed);
    QVERIFY(!chart.Canvas()->IsDirty());
    Settle();
    QCOMPARE(chart.RenderCount(), renders + 1);
    QCOMPARE(chart.grab().toImage().pixel(100, 5), qRgb(255, 0, 0));
}

void TestChartPanel::resizeRendersAtTheNewSize()
{
    TChart chart;
    chart.resize(200, 150);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    Settle();
    const int renders = chart.RenderCount();
    const int images = chart.Canvas()->ImageCreations();
    chart.resize(240, 150);
    Settle();
    QCOMPARE(chart.RenderCount(), renders + 1);
    QCOMPARE(chart.Canvas()->ImageCreations(), images + 1);
    QCOMPARE(chart.Canvas()->OffscreenImage().size(), QSize(240, 150));
}

void TestChartPanel::axisIsDrawn_data()
{
    QTest::addColumn<ChartSetup>("setup");
    QTest::addColumn<QString>("drawn"); // B T L R D
    const auto addSeries = [](TChart& c, THorizAxis h, TVertAxis v, bool active) {
        auto* s = new TLineSeries;
        s->SetHorizAxis(h);
        s->SetVertAxis(v);
        s->SetActive(active);
        s->SetParentChart(&c);
    };
    QTest::newRow("no series: every visible axis")
        << ChartSetup([](TChart&) {}) << QStringLiteral("BTLR");
    QTest::newRow("series on bottom and left")
        << ChartSetup([=](TChart& c) { addSeries(c, aBottomAxis, aLeftAxis, true); })
        << QStringLiteral("BL");
    QTest::newRow("right axis logarithmic without series") << ChartSetup([=](TChart& c) {
        addSeries(c, aBottomAxis, aLeftAxis, true);
        c.RightAxis()->SetLogarithmic(true);
    }) << QStringLiteral("BL");
    QTest::newRow("series on top and right")
        << ChartSetup([=](TChart& c) { addSeries(c, aTopAxis, aRightAxis, true); })
        << QStringLiteral("TR");
    QTest::newRow("only inactive series")
        << ChartSetup([=](TChart& c) { addSeries(c, aBottomAxis, aLeftAxis, false); })
        << QStringLiteral("BTLR");
    QTest::newRow("hidden axis") << ChartSetup([=](TChart& c) {
        addSeries(c, aBothHorizAxis, aLeftAxis, true);
        c.TopAxis()->SetVisible(false);
    }) << QStringLiteral("BL");
    QTest::newRow("axes off") << ChartSetup([](TChart& c) { c.SetAxisVisible(false); })
                              << QString();
    QTest::newRow("depth axis in 3D") << ChartSetup([](TChart& c) {
        c.SetView3D(true);
        c.DepthAxis()->SetVisible(true);
    }) << QStringLiteral("BTLRD");
}

void TestChartPanel::axisIsDrawn()
{
    QFETCH(ChartSetup, setup);
    QFETCH(QString, drawn);
    TChart chart;
    chart.SetView3D(false);
    setup(chart);
    const QString letters = QStringLiteral("BTLRD");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(chart.AxisIsDrawn(chart.AxisList()[static_cast<std::size_t>(i)]),
            drawn.contains(letters[i]));
}

void TestChartPanel::panelBevelIsRaised()
{
    TChart chart;
    chart.SetColor(clBlack);
    const QImage image = Render(chart, 100, 80);
    const QRgb highlight = qRgb(255, 255, 255);
    const QRgb shadow = qRgb(160, 160, 160);
    QCOMPARE(image.pixel(0, 0), highlight);
    QCOMPARE(image.pixel(98, 0), highlight);
    QCOMPARE(image.pixel(0, 78), highlight);
    QCOMPARE(image.pixel(99, 0), shadow);
    QCOMPARE(image.pixel(99, 79), shadow);
    QCOMPARE(image.pixel(0, 79), shadow);
    QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(98, 78), qRgb(0, 0, 0));
}

void TestChartPanel::backWallOutlinesTheChartRect()
{
    TChart chart;
    chart.SetColor(clWhite);
    const QImage image = Render(chart, 758, 616);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (const QPoint corner : {QPoint(23, 25), QPoint(735, 25), QPoint(23, 591), QPoint(735, 591)})
        QCOMPARE(image.pixel(corner), black);
    QCOMPARE(image.pixel(400, 25), black);
    QCOMPARE(image.pixel(735, 300), black);
    QCOMPARE(image.pixel(22, 300), white);
    QCOMPARE(image.pixel(736, 300), white);
    QCOMPARE(image.pixel(400, 592), white);
    QCOMPARE(image.pixel(24, 26), white);
}

void TestChartPanel::settersRefuseInvalidValues()
{
    TChart chart;
    for (const int value : {0, 101}) {
        try {
            chart.SetChart3DPercent(value);
            QFAIL("no exception");
        } catch (const ChartException& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                QStringLiteral("3D effect percent must be between 1 and 100"));
        }
    }
    QCOMPARE(chart.Chart3DPercent(), 15);
    chart.SetChart3DPercent(100);
    QCOMPARE(chart.Chart3DPercent(), 100);
    QVERIFY_THROWS_EXCEPTION(ChartException, chart.SetMaxPointsPerPage(-1));
    QCOMPARE(chart.MaxPointsPerPage(), 0);
}

void TestChartPanel::multiLineTextExtent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << QStringLiteral("abc") << QStringLiteral("abc") << 1;
    QTest::newRow("two lines") << QStringLiteral("ab\rWWW") << QStringLiteral("WWW") << 2;
    QTest::newRow("empty remainder not counted")
        << QStringLiteral("WW\ra\r") << QStringLiteral("WW") << 2;
    QTest::newRow("empty middle line counted")
        << QStringLiteral("a\r\rb") << QStringLiteral("a") << 3;
}

void TestChartPanel::multiLineTextExtent()
{
    QFETCH(QString, text);
    QFETCH(QString, widest);
    QFETCH(int, lines);
    TChart chart;
    const TTextExtent extent = chart.MultiLineTextExtent(text);
    QCOMPARE(extent.Lines, lines);
    QCOMPARE(extent.Width, chart.Canvas()->MeasureTextWidth(widest));
}

QTEST_MAIN(TestChartPanel)
#include "tst_chart_panel.moc"
