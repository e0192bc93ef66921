#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Width = 420;
constexpr int Height = 300;
constexpr int CurvePoints = 300;

// The diagram's shape in small: a title, two axis titles, a solid curve of
// many points reaching above and below the left axis's fixed range, a dashed
// line and marked points.
std::unique_ptr<TChart> MakeChart()
{
    auto chart = std::make_unique<TChart>();
    chart->SetColor(clWhite);
    chart->SetView3D(false);
    chart->Title().SetText({u"R717 Аммиак"_s});
    chart->BottomAxis()->Title().SetCaption(u"Энтальпия [kJ/kg]"_s);
    chart->LeftAxis()->Title().SetCaption(u"Давление [Bar]abs"_s);
    chart->LeftAxis()->SetAutomatic(false);
    chart->LeftAxis()->SetMinMax(30, 70);
    auto* curve = new TLineSeries;
    curve->SetSeriesColor(clBlue);
    curve->SetParentChart(chart.get());
    for (int i = 0; i < CurvePoints; ++i)
        curve->AddPoint(i, 50 + 40 * std::sin(i / 20.0), {}, clDefault);
    auto* dashed = new TLineSeries;
    dashed->SetSeriesColor(clGreen);
    dashed->LinePen().SetStyle(psDash);
    dashed->SetParentChart(chart.get());
    dashed->AddPoint(0, 10, {}, clDefault);
    dashed->AddPoint(200, 90, {}, clDefault);
    auto* points = new TPointSeries;
    points->SetSeriesColor(clRed);
    points->SetParentChart(chart.get());
    points->Marks().SetVisible(true);
    points->AddPoint(120, 40, u"1"_s, clDefault);
    chart->resize(Width, Height);
    return chart;
}

QByteArray Svg(TChart& chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    if (!chart.RenderVectorTo(&generator, chart.ExportRect(), QTransform()))
        return {};
    return buffer.data();
}

// What a drawing holds: its text in document order, its shapes by kind, the
// dash patterns used, and the points of the polylines under each stroke
// colour.
struct SvgContent {
    QString text;
    QMap<QString, int> elements;
    int onePixelRects = 0;
    QStringList dashArrays;
    QMultiMap<QString, QPointF> polylinePoints;
    QMap<QString, int> polylines;
};

QList<QPointF> ParsePoints(QStringView attribute)
{
    QList<QPointF> points;
    for (const QStringView pair : attribute.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype comma = pair.indexOf(u',');
        points << QPointF(pair.left(comma).toDouble(), pair.mid(comma + 1).toDouble());
    }
    return points;
}

SvgContent Parse(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader reader(svg);
    QStringList strokes {QString()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"g")
            strokes.removeLast();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = reader.name().toString();
        ++content.elements[name];
        if (attributes.hasAttribute(u"stroke-dasharray"_s))
            content.dashArrays << attributes.value(u"stroke-dasharray"_s).toString();
        if (name == u"g")
            strokes << (attributes.hasAttribute(u"stroke"_s)
                    ? attributes.value(u"stroke"_s).toString()
                    : strokes.last());
        else if (name == u"text")
            content.text += reader.readElementText();
        else if (name == u"rect" && attributes.value(u"width"_s) == u"1"
            && attributes.value(u"height"_s) == u"1")
            ++content.onePixelRects;
        else if (name == u"polyline") {
            ++content.polylines[strokes.last()];
            for (const QPointF& p : ParsePoints(attributes.value(u"points"_s)))
                content.polylinePoints.insert(strokes.last(), p);
        }
    }
    if (reader.hasError())
        qWarning() << reader.errorString();
    return reader.hasError() ? SvgContent {} : content;
}

} // namespace

class TestChartVector : public QObject {
    Q_OBJECT

private slots:
    void svg_textIsText();
    void svg_linesArePolylinesNotPixels();
    void svg_dashedPenKeepsItsDashes();
    void svg_curveClippedToTheChart();
    void vectorRender_leavesTheScreenRenderAsItWas();
    void unpaintableSurface_reported();
};

void TestChartVector::svg_textIsText()
{
    auto chart = MakeChart();
    const SvgContent svg = Parse(Svg(*chart));
    QVERIFY(svg.elements.value(u"svg"_s) == 1);
    QVERIFY2(svg.text.contains(u"R717 Аммиак"_s), qPrintable(svg.text));
    QVERIFY(svg.text.contains(u"Энтальпия [kJ/kg]"_s));
    QVERIFY(svg.text.contains(u"Давление [Bar]abs"_s));
}

// The 300-point curve is a few polylines, not one per segment nor a
// rectangle per pixel; what is left are frames, ticks, grid lines and the
// pointer.
void TestChartVector::svg_linesArePolylinesNotPixels()
{
    auto chart = MakeChart();
    const SvgContent svg = Parse(Svg(*chart));
    QCOMPARE(svg.onePixelRects, 0);
    const int shapes = svg.elements.value(u"polyline"_s) + svg.elements.value(u"path"_s)
        + svg.elements.value(u"rect"_s) + svg.elements.value(u"polygon"_s);
    QVERIFY2(shapes < CurvePoints / 2, qPrintable(QString::number(shapes)));
    // Every stretch of the curve between its exits from the chart is one.
    QVERIFY(svg.polylines.value(u"#0000ff"_s) <= 6);
    QVERIFY(svg.polylinePoints.count(u"#0000ff"_s) > CurvePoints / 4);
}

void TestChartVector::svg_dashedPenKeepsItsDashes()
{
    auto chart = MakeChart();
    const SvgContent svg = Parse(Svg(*chart));
    QVERIFY2(svg.dashArrays.contains(u"18,6"_s), qPrintable(svg.dashArrays.join(u" | ")));
}

// SVG viewers know no clip of the painter's, so the curve beyond the axis's
// range is cut at the chart's clip rectangle (its frame's inside) by the
// canvas itself.
void TestChartVector::svg_curveClippedToTheChart()
{
    auto chart = MakeChart();
    const SvgContent svg = Parse(Svg(*chart));
    const TRect rect = chart->ChartRect();
    const QList<QPointF> curve = svg.polylinePoints.values(u"#0000ff"_s);
    QVERIFY(!curve.isEmpty());
    double top = Height;
    double bottom = 0;
    for (const QPointF& p : curve) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    QCOMPARE(top, double(rect.Top + 1));
    QCOMPARE(bottom, double(rect.Bottom - 1));
}

// The mode is the vector render's alone: the window's picture before and
// after it is the same to the pixel.
void TestChartVector::vectorRender_leavesTheScreenRenderAsItWas()
{
    auto chart = MakeChart();
    const QImage before = chart->RenderToBitmap(clWhite, chart->ExportRect());
    QVERIFY(!Svg(*chart).isEmpty());
    QVERIFY(!chart->Canvas()->VectorMode());
    QCOMPARE(chart->RenderToBitmap(clWhite, chart->ExportRect()), before);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    chart->repaint();
    QCOMPARE(chart->Canvas()->OffscreenImage(), before);
}

void TestChartVector::unpaintableSurface_reported()
{
    auto chart = MakeChart();
    QImage none;
    QVERIFY(!chart->RenderVectorTo(&none, chart->ExportRect(), QTransform()));
    QVERIFY(!chart->Canvas()->VectorMode());
    QVERIFY(!Svg(*chart).isEmpty());
}

QTEST_MAIN(TestChartVector)
#include "tst_chart_vector.moc"
