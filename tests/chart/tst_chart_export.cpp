#include "chart/chart.h"
#include "chart/custom_series.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

namespace {

// A white chart with a title, a line and a marked point series.
std::unique_ptr<TChart> MakeChart(int width, int height)
{
    auto chart = std::make_unique<TChart>();
    chart->SetColor(clWhite);
    chart->SetView3D(false);
    chart->Title().SetText({QStringLiteral("R717")});
    auto* line = new TLineSeries;
    line->SetSeriesColor(clBlue);
    line->SetParentChart(chart.get());
    for (int i = 0; i <= 10; ++i)
        line->AddPoint(100 + 20 * i, 1 + (i * i) % 7, {}, clDefault);
    auto* points = new TPointSeries;
    points->SetSeriesColor(clRed);
    points->SetParentChart(chart.get());
    points->Marks().SetVisible(true);
    points->AddPoint(180, 4, QStringLiteral("1"), clDefault);
    chart->resize(width, height);
    return chart;
}

// Shows the chart and lets every pending paint run, so that a buffered
// chart's off-screen image holds a window render.
void ShowAndPaint(TChart& chart)
{
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.repaint();
    QCoreApplication::processEvents();
    QVERIFY(chart.RenderCount() > 0);
    QCOMPARE(chart.Canvas()->IsDirty(), !chart.UseOffscreenBuffer());
}

QImage Export(TChart& chart)
{
    return chart.RenderToBitmap(clWhite, chart.ExportRect());
}

} // namespace

class TestChartExport : public QObject {
    Q_OBJECT

private slots:
    void image_hasTheClientSize_data();
    void image_hasTheClientSize();
    void image_equalsAWindowRenderOfThatSize();
    void exports_identicalWhateverTheBackColour();
    void export_showsDataChangedSinceTheLastPaint();
    void export_leavesTheWindowAndDiscardsTheCache_data();
    void export_leavesTheWindowAndDiscardsTheCache();
    void childWidgets_notInTheImage();
    void clipboard_holdsTheImage();
};

void TestChartExport::image_hasTheClientSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("758 x 616") << QSize(758, 616);
    QTest::newRow("default 400 x 250") << QSize(400, 250);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("empty control") << QSize(0, 0);
}

void TestChartExport::image_hasTheClientSize()
{
    QFETCH(QSize, size);
    auto chart = MakeChart(size.width(), size.height());
    QCOMPARE(chart->ExportRect(), (TRect {0, 0, size.width(), size.height()}));
    const QImage image = Export(*chart);
    QCOMPARE(image.size(), size);
}

// The export is laid out for its own size exactly as the window is.
void TestChartExport::image_equalsAWindowRenderOfThatSize()
{
    auto chart = MakeChart(320, 200);
    ShowAndPaint(*chart);
    if (QTest::currentTestFailed())
        return;
    const QImage window = chart->Canvas()->OffscreenImage();
    const QImage exported = Export(*chart);
    QCOMPARE(exported.size(), window.size());
    QCOMPARE(exported, window);
}

void TestChartExport::exports_identicalWhateverTheBackColour()
{
    auto chart = MakeChart(240, 160);
    const QImage first = Export(*chart);
    QCOMPARE(Export(*chart), first);
    // The panel fills its whole rectangle first, so a background given to
    // the export never shows.
    QCOMPARE(chart->RenderToBitmap(clFuchsia, chart->ExportRect()), first);
}

// The window still shows its cached picture; the export renders the data.
void TestChartExport::export_showsDataChangedSinceTheLastPaint()
{
    auto chart = MakeChart(240, 160);
    ShowAndPaint(*chart);
    if (QTest::currentTestFailed())
        return;
    const QImage before = Export(*chart);
    chart->Series(0)->AddPoint(150, 30, {}, clDefault);
    const QImage after = Export(*chart);
    QVERIFY(after != before);

    auto fresh = MakeChart(240, 160);
    fresh->Series(0)->AddPoint(150, 30, {}, clDefault);
    QCOMPARE(after, Export(*fresh));
}

void TestChartExport::export_leavesTheWindowAndDiscardsTheCache_data()
{
    QTest::addColumn<bool>("buffered");
    QTest::newRow("buffering on") << true;
    QTest::newRow("buffering off") << false;
}

// No repaint is requested by the export, the buffering switch comes back as
// it was, and the next window paint renders instead of copying a cache.
void TestChartExport::export_leavesTheWindowAndDiscardsTheCache()
{
    QFETCH(bool, buffered);
    auto chart = MakeChart(240, 160);
    chart->SetUseOffscreenBuffer(buffered);
    ShowAndPaint(*chart);
    if (QTest::currentTestFailed())
        return;
    const int renders = chart->RenderCount();
    const int images = chart->Canvas()->ImageCreations();

    Export(*chart);
    QCOMPARE(chart->RenderCount(), renders + 1);
    QCOMPARE(chart->UseOffscreenBuffer(), buffered);
    QCOMPARE(chart->Canvas()->IsDirty(), true);
    QCoreApplication::processEvents();
    QCOMPARE(chart->RenderCount(), renders + 1);

    chart->repaint();
    QCOMPARE(chart->RenderCount(), renders + 2);
    QCOMPARE(chart->Canvas()->ImageCreations(), images + (buffered ? 1 : 0));
}

// The "Ln" check box sits on the chart as a widget of its own.
void TestChartExport::childWidgets_notInTheImage()
{
    auto chart = MakeChart(240, 160);
    const QImage without = Export(*chart);
    auto* box = new QCheckBox(QStringLiteral("Ln"), chart.get());
    box->setGeometry(4, 4, 60, 24);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::green);
    box->setPalette(palette);
    ShowAndPaint(*chart);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Export(*chart), without);
}

void TestChartExport::clipboard_holdsTheImage()
{
    auto chart = MakeChart(240, 160);
    QGuiApplication::clipboard()->clear();
    chart->CopyImageToClipboard();
    const QImage held = QGuiApplication::clipboard()->image();
    QCOMPARE(held.convertToFormat(QImage::Format_RGB32), Export(*chart));
}

QTEST_MAIN(TestChartExport)
#include "tst_chart_export.moc"
