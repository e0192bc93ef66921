#include "chart/chart_exception.h"
#include "fixed_axes_chart.h"

#include <QList>
#include <QPoint>
#include <QtTest>

namespace {

// 40 x 30 pixels, chart rectangle (5, 5, 35, 25), x 0..30 -> 5 + x, y 0..20 -> 25 - y.
// The series are clipped to x 6..34, y 6..23.
class SmallChart : public FixedAxesChart {
public:
    SmallChart()
        : FixedAxesChart(40, 30, {5, 5, 35, 25}, 30, 20)
    { }
};

// 15 x 15 white pixels for one pointer at (7, 7).
class PointerImage : public FixedAxesChart {
public:
    PointerImage()
        : FixedAxesChart(15, 15, {0, 0, 15, 15}, 15, 15)
    { }
};

void AddPoints(TChartSeries& series, const QList<QPointF>& points)
{
    for (const QPointF& p : points)
        series.AddPoint(p.x(), p.y(), {}, clDefault);
}

constexpr double OffScreen = 1e7; // maps some ten million pixels away

} // namespace

class TestSeriesDrawing : public QObject {
    Q_OBJECT

private slots:
    void visibleRange_data();
    void visibleRange();
    void singlePoint_data();
    void singlePoint();
    void seriesLeftOfChart_drawsNothingAndNoMarks();
    void firstVisiblePoint_lineStartsAtChartEdge();
    void farHiddenPoint_lineStartHeldToTheDrawableRange_data();
    void farHiddenPoint_lineStartHeldToTheDrawableRange();
    void segments_takeTheColourOfThePointTheyReach();
    void pointers_drawnOnceEachOverTheirSegments();
    void offScreenPoint_neighboursJoinedAroundIt_data();
    void offScreenPoint_neighboursJoinedAroundIt();
    void repeatedPaint_drawsTheSamePicture();
    void pointerShapes_data();
    void pointerShapes();
    void pointerDefaultColours_takeThePointColour();
    void systemPointer_whiteDiscWithThickRing();
    void margins_data();
    void margins();
    void pointerSize_belowOneRefused_data();
    void pointerSize_belowOneRefused();
};

void TestSeriesDrawing::visibleRange_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("all inside") << QList<double> {5, 10, 15} << true << false << 0 << 2;
    QTest::newRow("hidden on the left")
        << QList<double> {-10, -5, 5, 10} << true << false << 2 << 3;
    QTest::newRow("first beyond the right edge included")
        << QList<double> {5, 10, 40, 50} << true << false << 0 << 2;
    QTest::newRow("point on the right edge ends it")
        << QList<double> {5, 30, 50} << true << false << 0 << 1;
    QTest::newRow("point on the left edge starts it")
        << QList<double> {-5, 0, 5} << true << false << 1 << 2;
    QTest::newRow("all left") << QList<double> {-20, -10} << true << false << -1 << -1;
    QTest::newRow("empty") << QList<double> {} << true << false << -1 << -1;
    QTest::newRow("all right: the first one only")
        << QList<double> {40, 50} << true << false << 0 << 0;
    QTest::newRow("unordered list: every point")
        << QList<double> {-20, 50, -10} << false << false << 0 << 2;
    QTest::newRow("inverted axis") << QList<double> {-10, 5, 40, 50} << true << true << 1 << 2;
}

void TestSeriesDrawing::visibleRange()
{
    QFETCH(QList<double>, xs);
    QFETCH(bool, ordered);
    QFETCH(bool, inverted);
    SmallChart c;
    c.chart.BottomAxis()->SetInverted(inverted);
    auto* series = c.Add<TLineSeries>();
    series->XValues().SetOrder(ordered ? loAscending : loNone);
    for (double x : xs)
        series->AddPoint(x, 1, {}, clDefault);
    c.Paint(*series);
    QTEST(series->FirstVisible(), "first");
    QTEST(series->LastVisible(), "last");
}

void TestSeriesDrawing::singlePoint_data()
{
    QTest::addColumn<bool>("pointSeries");
    QTest::addColumn<QRect>("painted");

    // The point (15, 10) is the pixel (20, 15); the default pointer is a
    // rectangle of half size 4.
    QTest::newRow("line series: nothing") << false << QRect();
    QTest::newRow("point series: its pointer") << true << QRect(QPoint(16, 11), QPoint(24, 19));
}

void TestSeriesDrawing::singlePoint()
{
    QFETCH(bool, pointSeries);
    QFETCH(QRect, painted);
    SmallChart c;
    TCustomSeries* series = pointSeries ? static_cast<TCustomSeries*>(c.Add<TPointSeries>())
                                        : static_cast<TCustomSeries*>(c.Add<TLineSeries>());
    series->AddPoint(15, 10, {}, clDefault);
    c.Paint(*series);
    QCOMPARE(series->FirstVisible(), 0);
    QCOMPARE(series->LastVisible(), 0);
    QCOMPARE(c.PaintedBounds(), painted);
    if (pointSeries)
        QCOMPARE(c.Pixel(20, 15), Rgb(clRed));
}

void TestSeriesDrawing::seriesLeftOfChart_drawsNothingAndNoMarks()
{
    SmallChart c;
    auto* series = c.Add<TLineSeries>();
    series->Pointer().SetVisible(true);
    series->Marks().SetVisible(true);
    series->AddPoint(-20, 5, QStringLiteral("a"), clDefault);
    series->AddPoint(-10, 15, QStringLiteral("b"), clDefault);
    c.Paint(*series);
    QCOMPARE(series->FirstVisible(), -1);
    QCOMPARE(c.CountPainted(), 0);
    QCOMPARE(series->Marks().Positions().Count(), 0);
}

// The hidden point (-10, 0) and the visible (10, 20) put the line at y = 10
// where the rectangle's left edge has x = 0: the same picture as a series
// that starts with the point (0, 10) itself.
void TestSeriesDrawing::firstVisiblePoint_lineStartsAtChartEdge()
{
    SmallChart hidden;
    auto* cut = hidden.Add<TLineSeries>();
    AddPoints(*cut, {{-10, 0}, {10, 20}});
    hidden.Paint(*cut);

    SmallChart edge;
    auto* whole = edge.Add<TLineSeries>();
    AddPoints(*whole, {{0, 10}, {10, 20}});
    edge.Paint(*whole);

    QCOMPARE(cut->FirstVisible(), 1);
    QCOMPARE(hidden.image, edge.image);
    // The line from (5, 15) to (15, 5) enters the clip at x = 6.
    QCOMPARE(hidden.Pixel(6, 14), Rgb(clRed));
    QCOMPARE(hidden.Pixel(14, 6), Rgb(clRed));
}

void TestSeriesDrawing::farHiddenPoint_lineStartHeldToTheDrawableRange_data()
{
    QTest::addColumn<double>("rangesAway");
    QTest::addColumn<double>("moderatelyAway");
    // Y range 20: the hidden point at y = 20 k puts the edge start some
    // 10 k pixels above (k > 0) or below the chart.
    QTest::newRow("1e5 ranges above") << 1e5 << 1e3;
    QTest::newRow("5e7 ranges above: 5e8 pixels") << 5e7 << 1e3;
    QTest::newRow("1e9 ranges above") << 1e9 << 1e3;
    QTest::newRow("1e300 ranges above") << 1e300 << 1e3;
    QTest::newRow("1e9 ranges below") << -1e9 << -1e3;
}

// The hidden point (-1, y0) and the visible (1, 8) meet the left edge (x = 0)
// at about y0 / 2, far outside the chart: a steep line, whose visible part
// runs down (or up) the column of the visible point. However far the hidden
// point, the picture is the one of a moderately far point, and the line
// from the edge start is no longer than the drawable range.
void TestSeriesDrawing::farHiddenPoint_lineStartHeldToTheDrawableRange()
{
    QFETCH(double, rangesAway);
    QFETCH(double, moderatelyAway);
    SmallChart far;
    auto* farSeries = far.Add<TLineSeries>();
    AddPoints(*farSeries, {{-1, 20 * rangesAway}, {1, 8}, {20, 12}});
    far.Paint(*farSeries);

    SmallChart moderate;
    auto* moderateSeries = moderate.Add<TLineSeries>();
    AddPoints(*moderateSeries, {{-1, 20 * moderatelyAway}, {1, 8}, {20, 12}});
    moderate.Paint(*moderateSeries);

    QCOMPARE(farSeries->FirstVisible(), 1);
    QCOMPARE(far.image, moderate.image);
    // The column of the visible point (6, 17), from the clip's top or bottom row.
    QCOMPARE(far.Pixel(6, rangesAway > 0 ? 6 : 23), Rgb(clRed));
}

// The line pen's own colour never shows: each segment has the colour of the
// point it runs to.
void TestSeriesDrawing::segments_takeTheColourOfThePointTheyReach()
{
    SmallChart c;
    auto* series = c.Add<TLineSeries>(clRed);
    series->LinePen().SetColor(clBlue);
    series->AddPoint(5, 5, {}, clDefault);
    series->AddPoint(15, 5, {}, clGreen);
    series->AddPoint(25, 5, {}, clDefault);
    c.Paint(*series);
    QCOMPARE(c.Pixel(12, 20), Rgb(clGreen));
    QCOMPARE(c.Pixel(22, 20), Rgb(clRed));
    QCOMPARE(c.CountPixels(Rgb(clBlue)), 0);
}

void TestSeriesDrawing::pointers_drawnOnceEachOverTheirSegments()
{
    SmallChart c;
    auto* series = c.Add<TLineSeries>(clRed);
    series->Pointer().SetVisible(true);
    series->Pointer().SetHorizSize(2);
    series->Pointer().SetVertSize(2);
    series->Pointer().Brush().SetColor(clYellow);
    QList<int> drawn;
    series->OnGetPointerStyle = [&drawn](TCustomSeries&, int index) {
        drawn.push_back(index);
        return psRectangle;
    };
    const QList<QPointF> points {{5, 5}, {10, 15}, {15, 5}, {20, 15}};
    AddPoints(*series, points);
    c.Paint(*series);
    QCOMPARE(drawn, (QList<int> {0, 1, 2, 3}));
    // The line runs through every point's centre, the pointer covers it.
    for (const QPointF& p : points)
        QCOMPARE(c.Pixel(5 + int(p.x()), 25 - int(p.y())), Rgb(clYellow));
}

void TestSeriesDrawing::offScreenPoint_neighboursJoinedAroundIt_data()
{
    QTest::addColumn<double>("x");
    QTest::newRow("first visible point") << 2.0;
    QTest::newRow("middle point") << 10.0;
    QTest::newRow("last visible point") << 28.0;
}

// A point whose pixel lies beyond +-32766 is left out: the picture is that
// of the series without it, pointers included, and nothing is joined to a
// pixel left over from before.
void TestSeriesDrawing::offScreenPoint_neighboursJoinedAroundIt()
{
    QFETCH(double, x);
    const QList<QPointF> points {{5, 5}, {15, 10}, {25, 5}};
    SmallChart without;
    auto* plain = without.Add<TLineSeries>();
    plain->Pointer().SetVisible(true);
    plain->Pointer().SetHorizSize(2);
    plain->Pointer().SetVertSize(2);
    AddPoints(*plain, points);
    without.Paint(*plain);

    SmallChart with;
    auto* skipping = with.Add<TLineSeries>();
    skipping->Pointer().SetVisible(true);
    skipping->Pointer().SetHorizSize(2);
    skipping->Pointer().SetVertSize(2);
    AddPoints(*skipping, points);
    skipping->AddPoint(x, OffScreen, {}, clDefault);
    with.Paint(*skipping);

    QCOMPARE(with.image, without.image);
}

// The drawing state left by one paint does not reach into the next.
void TestSeriesDrawing::repeatedPaint_drawsTheSamePicture()
{
    SmallChart c;
    auto* series = c.Add<TLineSeries>();
    series->Pointer().SetVisible(true);
    AddPoints(*series, {{-10, 0}, {10, 20}, {20, 5}});
    c.Paint(*series);
    const QImage first = c.image;
    c.image.fill(Qt::white);
    c.Paint(*series);
    QCOMPARE(c.image, first);
}

void TestSeriesDrawing::pointerShapes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<QRgb>("centre");
    QTest::addColumn<bool>("cornerPainted");
    QTest::addColumn<int>("pixels"); // -1: left to the rasteriser

    // Half sizes 3 at (7, 7): every shape spans 4..10 both ways. Black pen,
    // yellow brush, point colour blue (the colour of crosses and dots).
    const QRect box(QPoint(4, 4), QPoint(10, 10));
    const QRgb yellow = Rgb(clYellow);
    const QRgb blue = Rgb(clBlue);
    QTest::newRow("rectangle") << int(psRectangle) << box << yellow << true << 49;
    QTest::newRow("circle") << int(psCircle) << box << yellow << false << -1;
    QTest::newRow("triangle") << int(psTriangle) << box << yellow << false << -1;
    QTest::newRow("down triangle") << int(psDownTriangle) << box << yellow << true << -1;
    QTest::newRow("cross") << int(psCross) << box << blue << false << 13;
    QTest::newRow("diagonal cross") << int(psDiagCross) << box << blue << true << 13;
    QTest::newRow("star") << int(psStar) << box << blue << true << 25;
    QTest::newRow("diamond") << int(psDiamond) << box << yellow << false << -1;
    QTest::newRow("small dot") << int(psSmallDot) << QRect(7, 7, 1, 1) << blue << false << 1;
}

void TestSeriesDrawing::pointerShapes()
{
    QFETCH(int, style);
    QFETCH(int, pixels);
    PointerImage c;
    auto* series = c.Add<TPointSeries>(clBlue);
    series->Pointer().SetStyle(TSeriesPointerStyle(style));
    series->Pointer().SetHorizSize(3);
    series->Pointer().SetVertSize(3);
    series->Pointer().Brush().SetColor(clYellow);
    c.AttachCanvas();
    series->PaintPointer(7, 7, 0, clBlue);
    c.DetachCanvas();
    QTEST(c.PaintedBounds(), "extent");
    QTEST(c.Pixel(7, 7), "centre");
    QTEST(c.Pixel(4, 4) != 0xFFFFFF, "cornerPainted");
    if (pixels >= 0)
        QCOMPARE(c.CountPainted(), pixels);
}

void TestSeriesDrawing::pointerDefaultColours_takeThePointColour()
{
    PointerImage c;
    auto* series = c.Add<TPointSeries>(clRed);
    series->Pointer().SetHorizSize(3);
    series->Pointer().SetVertSize(3);
    series->Pointer().Pen().SetColor(clDefault);
    c.AttachCanvas();
    series->PaintPointer(7, 7, 0, clBlue);
    c.DetachCanvas();
    QCOMPARE(c.CountPixels(Rgb(clBlue)), 49);
    QCOMPARE(c.CountPainted(), 49);
}

// The diagram's state points: psCircle of half size 4, a width-3 pen in the
// point colour and a white brush.
void TestSeriesDrawing::systemPointer_whiteDiscWithThickRing()
{
    PointerImage c;
    auto* series = c.Add<TPointSeries>(clRed);
    TSeriesPointer& pointer = series->Pointer();
    pointer.SetStyle(psCircle);
    pointer.Pen().SetColor(clRed);
    pointer.Pen().SetWidth(3);
    pointer.Brush().SetColor(clWhite);
    c.AttachCanvas();
    series->PaintPointer(7, 7, 0, clRed);
    c.DetachCanvas();
    QCOMPARE(c.Pixel(7, 7), Rgb(clWhite));
    for (const QPoint& ring : {QPoint(3, 7), QPoint(11, 7), QPoint(7, 3), QPoint(7, 11)})
        QCOMPARE(c.Pixel(ring.x(), ring.y()), Rgb(clRed));
    QCOMPARE(c.Pixel(0, 0), Rgb(clWhite));
}

void TestSeriesDrawing::margins_data()
{
    QTest::addColumn<bool>("pointSeries");
    QTest::addColumn<bool>("pointerVisible");
    QTest::addColumn<int>("horizSize");
    QTest::addColumn<int>("vertSize");
    QTest::addColumn<bool>("inflate");
    QTest::addColumn<bool>("stairs");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QList<int>>("expected"); // left, right, top, bottom

    QTest::newRow("point series, visible pointer")
        << true << true << 4 << 4 << true << false << 0 << QList<int> {5, 5, 5, 5};
    QTest::newRow("line series, hidden pointer")
        << false << false << 4 << 4 << true << false << 0 << QList<int> {0, 0, 0, 0};
    QTest::newRow("point series, hidden pointer")
        << true << false << 4 << 4 << true << false << 0 << QList<int> {0, 0, 0, 0};
    QTest::newRow("half sizes 2 x 6")
        << true << true << 2 << 6 << true << false << 0 << QList<int> {3, 3, 7, 7};
    QTest::newRow("margins not inflated")
        << true << true << 4 << 4 << false << false << 0 << QList<int> {0, 0, 0, 0};
    QTest::newRow("line series, visible pointer")
        << false << true << 4 << 4 << true << false << 0 << QList<int> {5, 5, 5, 5};
    QTest::newRow("stairs of a width-2 line")
        << false << false << 4 << 4 << true << true << 0 << QList<int> {2, 2, 2, 3};
    QTest::newRow("stairs without a line")
        << true << true << 4 << 4 << true << true << 0 << QList<int> {5, 5, 5, 5};
    QTest::newRow("line height") << false << false << 4 << 4 << true << false << 10
                                 << QList<int> {0, 0, 0, 10};
}

void TestSeriesDrawing::margins()
{
    QFETCH(bool, pointSeries);
    QFETCH(bool, pointerVisible);
    QFETCH(int, horizSize);
    QFETCH(int, vertSize);
    QFETCH(bool, inflate);
    QFETCH(bool, stairs);
    QFETCH(int, lineHeight);
    SmallChart c;
    TCustomSeries* series = pointSeries ? static_cast<TCustomSeries*>(c.Add<TPointSeries>())
                                        : static_cast<TCustomSeries*>(c.Add<TLineSeries>());
    series->Pointer().SetVisible(pointerVisible);
    series->Pointer().SetHorizSize(horizSize);
    series->Pointer().SetVertSize(vertSize);
    series->Pointer().SetInflateMargins(inflate);
    series->SetStairs(stairs);
    series->LinePen().SetWidth(2);
    series->SetLineHeight(lineHeight);
    QList<int> margins(4);
    series->HorizontalMargins(margins[0], margins[1]);
    series->VerticalMargins(margins[2], margins[3]);
    QTEST(margins, "expected");
}

void TestSeriesDrawing::pointerSize_belowOneRefused_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("size");
    QTest::newRow("HorizSize 0") << true << 0;
    QTest::newRow("HorizSize -3") << true << -3;
    QTest::newRow("VertSize 0") << false << 0;
    QTest::newRow("VertSize -3") << false << -3;
}

void TestSeriesDrawing::pointerSize_belowOneRefused()
{
    QFETCH(bool, horizontal);
    QFETCH(int, size);
    SmallChart c;
    TSeriesPointer& pointer = c.Add<TPointSeries>()->Pointer();
    QString message;
    try {
        if (horizontal)
            pointer.SetHorizSize(size);
        else
            pointer.SetVertSize(size);
    } catch (const ChartException& e) {
        message = QString::fromUtf8(e.what());
    }
    QCOMPARE(message, QStringLiteral("Pointer size must be greater than zero"));
    QCOMPARE(pointer.HorizSize(), 4);
    QCOMPARE(pointer.VertSize(), 4);
}

QTEST_MAIN(TestSeriesDrawing)
#include "tst_series_drawing.moc"
