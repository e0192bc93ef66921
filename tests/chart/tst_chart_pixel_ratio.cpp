#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int Width = 160;
constexpr int Height = 110;

// A chart of lines and fills only: the panel bevel, the back wall, the axis
// lines, dotted grids and ticks, a one-pixel line and square pointers with
// their outlines. Titles and labels are off, since text is
// laid out by the font at each resolution.
std::unique_ptr<TChart> MakeChart()
{
    auto chart = std::make_unique<TChart>();
    chart->SetColor(clWhite);
    chart->SetView3D(false);
    chart->Title().SetVisible(false);
    for (TCustomChartAxis* axis : chart->AxisList()) {
        axis->SetLabels(false);
        axis->Axis().SetWidth(1);
    }
    chart->BackWall().Brush().SetStyle(bsSolid);
    chart->BackWall().SetColor(clYellow);
    auto* line = new TLineSeries;
    line->SetSeriesColor(clBlue);
    line->SetParentChart(chart.get());
    for (int i = 0; i <= 12; ++i)
        line->AddPoint(i, (i * i) % 11, {}, clDefault);
    auto* points = new TPointSeries;
    points->SetSeriesColor(clRed);
    points->Pointer().SetStyle(psRectangle);
    points->SetParentChart(chart.get());
    points->AddPoint(3, 2, {}, clDefault);
    points->AddPoint(9, 7, {}, clDefault);
    chart->resize(Width, Height);
    return chart;
}

QImage RenderAt(TChart& chart, int ratio)
{
    QImage image(Width * ratio, Height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    chart.RenderTo(&image, {0, 0, Width, Height});
    return image;
}

} // namespace

class TestChartPixelRatio : public QObject {
    Q_OBJECT

private slots:
    void offscreenImageHasTheDevicePixels_data();
    void offscreenImageHasTheDevicePixels();
    void ratioTwoDrawsEachPixelAsATwoByTwoBlock_data();
    void ratioTwoDrawsEachPixelAsATwoByTwoBlock();
    void textIsDrawnOnTheDevicePixels();
};

void TestChartPixelRatio::offscreenImageHasTheDevicePixels_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void TestChartPixelRatio::offscreenImageHasTheDevicePixels()
{
    QFETCH(int, ratio);
    const auto chart = MakeChart();
    RenderAt(*chart, ratio);
    const QImage& offscreen = chart->Canvas()->OffscreenImage();
    QCOMPARE(offscreen.size(), QSize(Width * ratio, Height * ratio));
    QCOMPARE(offscreen.devicePixelRatio(), double(ratio));
}

void TestChartPixelRatio::ratioTwoDrawsEachPixelAsATwoByTwoBlock_data()
{
    QTest::addColumn<bool>("buffered");
    QTest::newRow("through the off-screen image") << true;
    QTest::newRow("straight onto the surface") << false;
}

// Each logical pixel of the render at ratio 1 is the 2 x 2 block of device
// pixels at ratio 2: the pixel conventions scale with the geometry.
void TestChartPixelRatio::ratioTwoDrawsEachPixelAsATwoByTwoBlock()
{
    QFETCH(bool, buffered);
    const auto chart = MakeChart();
    chart->SetUseOffscreenBuffer(buffered);
    const QImage one = RenderAt(*chart, 1);
    const QImage two = RenderAt(*chart, 2);
    QVERIFY(one.pixel(0, 0) != QColor(Qt::black).rgb());
    int differing = 0;
    QString first;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const QRgb expected = one.pixel(x, y);
            for (int d = 0; d < 4; ++d) {
                if (two.pixel(2 * x + d % 2, 2 * y + d / 2) == expected)
                    continue;
                if (differing++ == 0)
                    first = QStringLiteral("first at logical (%1, %2)").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(differing == 0,
        qPrintable(QStringLiteral("%1 device pixels differ, %2").arg(differing).arg(first)));
}

// Text is not a blown-up ratio 1 render: some 2 x 2 block of its device
// pixels holds more than one colour.
void TestChartPixelRatio::textIsDrawnOnTheDevicePixels()
{
    const auto chart = MakeChart();
    chart->Title().SetVisible(true);
    chart->Title().SetText({QStringLiteral("R717 ammonia")});
    const QImage two = RenderAt(*chart, 2);
    int mixedBlocks = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const QRgb corner = two.pixel(2 * x, 2 * y);
            const bool mixed = two.pixel(2 * x + 1, 2 * y) != corner
                || two.pixel(2 * x, 2 * y + 1) != corner
                || two.pixel(2 * x + 1, 2 * y + 1) != corner;
            mixedBlocks += mixed ? 1 : 0;
        }
    }
    QVERIFY(mixedBlocks > 0);
}

QTEST_MAIN(TestChartPixelRatio)
#include "tst_chart_pixel_ratio.moc"
