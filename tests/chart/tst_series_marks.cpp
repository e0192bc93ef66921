#include "chart/number_format.h"
#include "fixed_axes_chart.h"

#include <QLocale>
#include <QtTest>

namespace {

// 200 x 150 pixels, chart rectangle (10, 10, 190, 140), x 0..180 -> 10 + x,
// y 0..130 -> 140 - y. The marked point (90, 60) is the pixel (100, 80).
class MarksChart : public FixedAxesChart {
public:
    MarksChart()
        : FixedAxesChart(200, 150, {10, 10, 190, 140}, 180, 130)
    { }

    // A point series whose pointer is hidden, so that only its mark draws.
    TPointSeries* MarkedPoint(const QString& label = QStringLiteral("A"))
    {
        auto* series = Add<TPointSeries>(clRed);
        series->Pointer().SetVisible(false);
        series->Marks().SetVisible(true);
        series->AddPoint(90, 60, label, clDefault);
        return series;
    }

    // The canvas line height and text width in the marks' font.
    int LineHeight(TChartSeries& series)
    {
        chart.ApplyFont(series.Marks().Font());
        return chart.Canvas()->LineHeight();
    }
    int TextWidth(TChartSeries& series, const QString& text)
    {
        chart.ApplyFont(series.Marks().Font());
        return chart.MultiLineTextExtent(text).Width
            + chart.Canvas()->MeasureTextWidth(QStringLiteral("W"));
    }
};

constexpr QPoint Point(100, 80);

// A number written with "," for grouping and "." for decimals, in the
// separators of the locale the test runs under.
QString Localised(const char* text)
{
    const QLocale locale = QLocale::system();
    QString result;
    for (const char* c = text; *c; ++c) {
        if (*c == ',')
            result += locale.groupSeparator();
        else if (*c == '.')
            result += locale.decimalPoint();
        else
            result += QLatin1Char(*c);
    }
    return result;
}

bool Bluish(QRgb rgb)
{
    return qBlue(rgb) > qRed(rgb) + 40 && qBlue(rgb) > qGreen(rgb) + 40;
}

} // namespace

class TestSeriesMarks : public QObject {
    Q_OBJECT

private slots:
    void boxPlacement_data();
    void boxPlacement();
    void markText_data();
    void markText();
    void markText_changedByCallback();
    void arrowColour_data();
    void arrowColour();
    void boxFillAndFrame_data();
    void boxFillAndFrame();
    void marksClip_data();
    void marksClip();
    void placementMemory_customPlacementWins();
    void nullPoint_getsNoMark();
};

void TestSeriesMarks::boxPlacement_data()
{
    QTest::addColumn<int>("arrowLength");
    QTest::addColumn<bool>("frameVisible");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");

    QTest::newRow("arrow 15 above, frame 1") << 15 << true << 1 << QStringLiteral("A") << 1;
    QTest::newRow("arrow 0: bottom edge on the point")
        << 0 << true << 1 << QStringLiteral("A") << 1;
    QTest::newRow("arrow -35: box below") << -35 << true << 1 << QStringLiteral("A") << 1;
    QTest::newRow("hidden frame takes no room") << 15 << false << 1 << QStringLiteral("A") << 1;
    QTest::newRow("two lines, frame 2") << 15 << true << 2 << QStringLiteral("top\rbottom") << 2;
}

// The box is (text width + "W") by (lines x line height), both grown by twice
// a visible frame's width; its bottom edge lies ArrowLength pixels above the
// point and the text is centred on the point's x.
void TestSeriesMarks::boxPlacement()
{
    QFETCH(int, arrowLength);
    QFETCH(bool, frameVisible);
    QFETCH(int, frameWidth);
    QFETCH(QString, label);
    QFETCH(int, lines);
    MarksChart c;
    TPointSeries* series = c.MarkedPoint(label);
    TSeriesMarks& marks = series->Marks();
    marks.SetArrowLength(arrowLength);
    marks.Frame().SetVisible(frameVisible);
    marks.Frame().SetWidth(frameWidth);
    marks.Font().SetColor(clBlue);
    c.Paint(*series);

    const int frame = frameVisible ? 2 * frameWidth : 0;
    const TSeriesMarkPosition* placed = marks.Positions().Position(0);
    QVERIFY(placed);
    QCOMPARE(placed->BoxHeight, lines * c.LineHeight(*series) + frame);
    QCOMPARE(placed->BoxWidth, c.TextWidth(*series, label) + frame);
    const int bottom = placed->BoxLeftTop.Y + placed->BoxHeight - 1;
    QCOMPARE(bottom, Point.y() - arrowLength);
    QCOMPARE(placed->BoxLeftTop.X + placed->BoxWidth / 2, Point.x());
    QCOMPARE(placed->AnchorPoint, (TPoint {Point.x(), Point.y()}));
    QCOMPARE(placed->ArrowTip, (TPoint {Point.x(), Point.y() - arrowLength}));

    // The frame's bottom row and the box fill, then the text inside the box.
    const QRgb edge = frameVisible ? Rgb(clBlack) : Rgb(marks.BackColor());
    QCOMPARE(c.Pixel(placed->BoxLeftTop.X, bottom), edge);
    QCOMPARE(c.Pixel(placed->BoxLeftTop.X + frame / 2 + 1, bottom - frame / 2 - 1),
        Rgb(marks.BackColor()));
    const QRect box(
        placed->BoxLeftTop.X, placed->BoxLeftTop.Y, placed->BoxWidth, placed->BoxHeight);
    int textPixels = 0;
    for (int y = 0; y < c.image.height(); ++y)
        for (int x = 0; x < c.image.width(); ++x)
            if (Bluish(c.Pixel(x, y))) {
                ++textPixels;
                QVERIFY2(
                    box.contains(x, y), qPrintable(QStringLiteral("text at %1, %2").arg(x).arg(y)));
            }
    QVERIFY(textPixels > 0);
}

void TestSeriesMarks::markText_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // Points (1000, 1234.5678) without a label and (2500.5, -3703.7034)
    // labelled "B": magnitudes 25 % and 75 % of 4938.2712.
    QTest::newRow("value") << int(smsValue) << 0 << Localised("1,234.568");
    QTest::newRow("empty label shows the value") << int(smsLabel) << 0 << Localised("1,234.568");
    QTest::newRow("label") << int(smsLabel) << 1 << QStringLiteral("B");
    QTest::newRow("label and value") << int(smsLabelValue) << 1 << Localised("-3,703.703 B");
    QTest::newRow("x value as the axis labels it") << int(smsXValue) << 1 << Localised("2,500.5");
    QTest::newRow("percent") << int(smsPercent) << 0 << QStringLiteral("25 %");
    QTest::newRow("percent of total")
        << int(smsPercentTotal) << 1 << Localised("75 % of 4,938.271");
    QTest::newRow("label and percent") << int(smsLabelPercent) << 1 << QStringLiteral("75 % B");
    QTest::newRow("label and percent of total, no label")
        << int(smsLabelPercentTotal) << 0 << Localised("25 % of 4,938.271 1,234.568");
    QTest::newRow("legend text: value and label")
        << int(smsLegend) << 1 << Localised("-3,703.703 B");
}

void TestSeriesMarks::markText()
{
    QFETCH(int, style);
    QFETCH(int, index);
    MarksChart c;
    auto* series = c.Add<TPointSeries>();
    series->AddPoint(1000, 1234.5678, {}, clDefault);
    series->AddPoint(2500.5, -3703.7034, QStringLiteral("B"), clDefault);
    series->Marks().SetStyle(TSeriesMarksStyle(style));
    QTEST(series->MarkText(index), "expected");
}

void TestSeriesMarks::markText_changedByCallback()
{
    MarksChart c;
    TPointSeries* series = c.MarkedPoint(QStringLiteral("A"));
    series->OnGetMarkText = [](TChartSeries&, int index, QString& text) {
        text += QStringLiteral(" #%1").arg(index);
    };
    QCOMPARE(series->MarkText(0), QStringLiteral("A #0"));
}

void TestSeriesMarks::arrowColour_data()
{
    QTest::addColumn<TColor>("arrow");
    QTest::addColumn<TColor>("chartColour");
    QTest::addColumn<TColor>("expected");

    // The point is red.
    QTest::newRow("point's own colour on a white chart") << clRed << clWhite << clBlack;
    QTest::newRow("white default arrow on a white chart") << clWhite << clWhite << clBlack;
    QTest::newRow("another colour is kept") << clGreen << clWhite << clGreen;
    QTest::newRow("point's own colour on a black chart") << clRed << clBlack << clWhite;
    QTest::newRow("chart's colour, black") << clBlack << clBlack << clWhite;
}

void TestSeriesMarks::arrowColour()
{
    QFETCH(TColor, arrow);
    QFETCH(TColor, chartColour);
    MarksChart c;
    c.chart.SetColor(chartColour);
    c.image.fill(QColor(128, 128, 128));
    TPointSeries* series = c.MarkedPoint();
    series->Marks().SetArrowLength(20);
    series->Marks().Arrow().SetColor(arrow);
    c.Paint(*series);
    // The arrow covers (100, 80) up to (100, 61); the box ends at row 60.
    const QRgb arrowPixel = c.Pixel(100, 70);
    QTEST(RGBColor(qRed(arrowPixel), qGreen(arrowPixel), qBlue(arrowPixel)), "expected");
    QCOMPARE(c.Pixel(100, 61), c.Pixel(100, 80));
    QCOMPARE(c.Pixel(101, 70), qRgb(128, 128, 128) & 0xFFFFFF);
}

void TestSeriesMarks::boxFillAndFrame_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("frameVisible");

    QTest::newRow("filled, framed") << false << true;
    QTest::newRow("transparent, framed") << true << true;
    QTest::newRow("filled, no frame") << false << false;
    QTest::newRow("transparent, no frame: only the text") << true << false;
}

void TestSeriesMarks::boxFillAndFrame()
{
    QFETCH(bool, transparent);
    QFETCH(bool, frameVisible);
    MarksChart c;
    TPointSeries* series = c.MarkedPoint(QStringLiteral("Mark"));
    TSeriesMarks& marks = series->Marks();
    marks.SetTransparent(transparent);
    marks.Frame().SetVisible(frameVisible);
    marks.Font().SetColor(clBlue);
    c.Paint(*series);

    const TSeriesMarkPosition* placed = marks.Positions().Position(0);
    QVERIFY(placed);
    const int backPixels = c.CountPixels(Rgb(marks.BackColor()));
    QCOMPARE(backPixels > 0, !transparent);
    QCOMPARE(c.Pixel(placed->BoxLeftTop.X, placed->BoxLeftTop.Y) == Rgb(clBlack), frameVisible);
    int textPixels = 0;
    for (int y = 0; y < c.image.height(); ++y)
        for (int x = 0; x < c.image.width(); ++x)
            textPixels += Bluish(c.Pixel(x, y)) ? 1 : 0;
    QVERIFY(textPixels > 0);
    // The text keeps half a "W" away from the box's sides, where a frame or
    // a fill would show.
    const int left = placed->BoxLeftTop.X;
    const int right = left + placed->BoxWidth - 1;
    bool sidesBlank = true;
    for (int y = placed->BoxLeftTop.Y; y < placed->BoxLeftTop.Y + placed->BoxHeight; ++y)
        sidesBlank = sidesBlank && c.Pixel(left, y) == 0xFFFFFF && c.Pixel(right, y) == 0xFFFFFF;
    QCOMPARE(sidesBlank, transparent && !frameVisible);
}

void TestSeriesMarks::marksClip_data()
{
    QTest::addColumn<bool>("clip");
    QTest::newRow("not clipped") << false;
    QTest::newRow("clipped to the chart rectangle") << true;
}

// A point near the top edge with a long arrow puts its box above the chart
// rectangle, where only an unclipped mark shows.
void TestSeriesMarks::marksClip()
{
    QFETCH(bool, clip);
    MarksChart c;
    auto* series = c.Add<TPointSeries>(clRed);
    series->Pointer().SetVisible(false);
    series->Marks().SetVisible(true);
    series->Marks().SetClip(clip);
    series->Marks().SetArrowLength(10);
    series->AddPoint(90, 125, QStringLiteral("A"), clDefault);
    c.Paint(*series);
    int above = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < c.image.width(); ++x)
            above += c.Pixel(x, y) != 0xFFFFFF ? 1 : 0;
    QCOMPARE(above > 0, !clip);
}

// A stored placement flagged custom replaces the computed one; otherwise the
// computed one is stored. Emptying the series forgets the placements.
void TestSeriesMarks::placementMemory_customPlacementWins()
{
    MarksChart c;
    TPointSeries* series = c.MarkedPoint();
    TSeriesMarks& marks = series->Marks();
    c.Paint(*series);
    TSeriesMarkPosition custom = *marks.Positions().Position(0);
    const TPoint computed = custom.BoxLeftTop;
    custom.BoxLeftTop = {20, 100};
    custom.IsCustomPlacement = true;
    marks.Positions().Store(0, custom);

    c.image.fill(Qt::white);
    c.Paint(*series);
    QCOMPARE(marks.Positions().Position(0)->BoxLeftTop, (TPoint {20, 100}));
    QCOMPARE(c.PaintedBounds(), QRect(20, 100, custom.BoxWidth, custom.BoxHeight));
    QCOMPARE(c.Pixel(computed.X, computed.Y), Rgb(clWhite));

    series->ClearPoints();
    QCOMPARE(marks.Positions().Count(), 0);
}

void TestSeriesMarks::nullPoint_getsNoMark()
{
    MarksChart c;
    auto* series = c.Add<TPointSeries>(clRed);
    series->Marks().SetVisible(true);
    series->AddPoint(90, 60, QStringLiteral("A"), clNone);
    series->AddPoint(120, 60, QStringLiteral("B"), clDefault);
    c.Paint(*series);
    QVERIFY(!series->Marks().Positions().Position(0));
    QVERIFY(series->Marks().Positions().Position(1));
    QVERIFY(c.PaintedBounds().left() > Point.x());
}

QTEST_MAIN(TestSeriesMarks)
#include "tst_series_marks.moc"
